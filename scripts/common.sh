# What the scripts share. Sourced, not run.

unset CDPATH # With it, cd prints where it went.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

is_debian_12() (
    source /etc/os-release 2>/dev/null && [[ ${ID:-} == debian && ${VERSION_ID:-} == 12 ]]
)

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# install_packages [GROUP...]: installs what is missing of packages.txt, for "all" and these groups.
# On any system but Debian 12 it only names them.
install_packages() {
    local group package missing=()
    while read -r group package; do
        if [[ " all $* " == *" ${group:-#} "* ]] && ! is_installed "$package"; then
            missing+=("$package")
        fi
    done <"$root/scripts/packages.txt"
    ((${#missing[@]} > 0)) || return 0

    if ! is_debian_12; then
        echo "This is not Debian 12, so nothing is installed. The build needs your system's versions of:" >&2
        echo "  ${missing[*]}" >&2
        return 0
    fi

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Some packages are missing, and there is no sudo. As root, run:" >&2
            echo "  apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET: prepares build/PRESET.
configure() {
    cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET]: brings build/PRESET up to date. Standard output is left to the program.
build() {
    configure "$1"
    cmake --build "$root/build/$1" --target "${2:-all}" >&2
}
