# Sourced by the scripts: the Debian packages each job needs, and their installation.

# The build, the tests and the programs (GUI tests and xvfb-run need the fonts and X server).
build_packages=(cmake ninja-build g++ qt6-base-dev libgtest-dev googletest xvfb xauth
    fonts-liberation)
# The fuzz targets: clang with its sanitizer and libFuzzer runtimes.
fuzz_packages=(clang libclang-rt-dev)
# The formatting check.
format_packages=(clang-format)

# Installs those of the named packages that are missing, with apt-get, through sudo when not
# run as root.
install_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    local sudo_cmd=()
    [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
}
