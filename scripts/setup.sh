# Sourced by run.sh and test.sh: installs the Debian packages the build needs and sets up
# ccache so that a fresh clone reuses the objects of earlier builds.
ORVA_PACKAGES="build-essential cmake ninja-build ccache pkg-config qt6-base-dev qt6-svg-dev \
libqcustomplot-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev"

orva_missing_packages() {
    local missing=""
    for p in $ORVA_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    echo "$missing"
}

orva_install_packages() {
    local missing
    missing=$(orva_missing_packages)
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages:$missing"
        echo "Install them with:"
        echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends$missing"
        exit 1
    fi
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends $missing
}

orva_configure_ccache() {
    ORVA_SRC=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    export CCACHE_BASEDIR="$ORVA_SRC"
    export CCACHE_NOHASHDIR=true
    export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
    # The build precompiles headers: without these, ccache would not cache any file that
    # uses a precompiled header (see PRECOMPILED HEADERS in ccache's manual).
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
}

orva_generator() {
    if command -v ninja >/dev/null 2>&1; then echo "-GNinja"; fi
}
