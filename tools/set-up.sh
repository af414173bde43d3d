# Shared by ./play and ./test: installs what is missing and builds.

build_packages="g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libx11-dev libvorbis-dev libbox2d-dev libsqlite3-dev
    nlohmann-json3-dev libcurl4-openssl-dev fonts-roboto-slab
    librsvg2-bin abcmidi fluidsynth musescore-general-soundfont-small sox libsox-fmt-base"
# The box that tells why the game cannot start is drawn in the X server's fonts, and a server has of its own
# only a cursor and one narrow font; xfonts-base is only recommended by the servers' packages.
run_packages="xfonts-base"
test_packages="libgtest-dev libgmock-dev xvfb xdotool x11-utils clang-format"

# install_missing PACKAGE...: installs those that are not installed, as root or through sudo. A user who cannot
# become root is told the command that root must run, and the script stops.
install_missing() {
    missing=""
    for package in "$@"; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing="$missing $package"
    done
    [ -n "$missing" ] || return 0
    as_root=""
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            missing_for_root "$missing"
            return 1
        fi
        as_root=sudo
    fi
    echo "Installing:$missing"
    if ! { $as_root apt-get update -qq &&
        $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing; }; then
        [ -z "$as_root" ] || missing_for_root "$missing"
        return 1
    fi
}

missing_for_root() {
    echo "$0: these packages are missing:$1" >&2
    echo "$0: as root, run: apt-get install --no-install-recommends$1" >&2
}

# configure FOLDER [cmake option...]
configure() {
    folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@" >/dev/null
}
