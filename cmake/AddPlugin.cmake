# add_plugin(<name> <source>...)
#
# Builds plugins/<name>.so from a model's sources and the frame.
function(add_plugin name)
    set(exports "${PROJECT_SOURCE_DIR}/frame/exports.map")
    add_library(${name} MODULE ${ARGN})
    target_link_libraries(${name} PRIVATE vantrel_frame vantrel)

    # All plug-ins use the same inner names and share a process. The version script keeps every symbol
    # but the five exports private, so that none binds to a neighbour's and each can be unloaded.
    target_link_options(${name} PRIVATE "LINKER:--version-script=${exports}" LINKER:--no-undefined)
    set_target_properties(${name} PROPERTIES
        PREFIX ""
        LIBRARY_OUTPUT_DIRECTORY "${VANTREL_PLUGIN_DIRECTORY}"
        LINK_DEPENDS "${exports}")
endfunction()
