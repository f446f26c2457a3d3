# export_only(<target> <version script>)
#
# Keeps every symbol private that the script does not name, and allows no unresolved one.
function(export_only target script)
    # Not -Wl, which would split the path at a comma.
    target_link_options(${target} PRIVATE "SHELL:-Xlinker \"--version-script=${script}\"" LINKER:--no-undefined)
    set_target_properties(${target} PROPERTIES LINK_DEPENDS "${script}")
endfunction()

# add_plugin(<name> <source>...)
#
# Builds plugins/<name>.so from a model's sources and the frame.
function(add_plugin name)
    add_library(${name} MODULE ${ARGN})
    target_link_libraries(${name} PRIVATE vantrel_frame vantrel)
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY "${VANTREL_PLUGIN_DIRECTORY}")

    # All plug-ins use the same inner names and share a process. With only the five exports public, none
    # binds to a neighbour's symbols and each can be unloaded.
    export_only(${name} "${PROJECT_SOURCE_DIR}/frame/exports.map")
endfunction()
