# Installs Debian packages that are missing, and nothing else; sourced by the other scripts.
# Stops the calling script at the first failure.

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "== installing Debian packages: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "error: installing packages needs root (run as root or with sudo)" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq || { echo "error: apt-get update failed" >&2; exit 1; }
    apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        { echo "error: could not install ${missing[*]}" >&2; exit 1; }
}

# What building and running the program needs.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev fonts-liberation2)

# What the map generator needs on top: PROJ, gmt with the full-resolution GSHHG shorelines,
# Marble's relief and Natural Earth data, the DejaVu fonts.
MAPGEN_PACKAGES=(pkg-config libproj-dev proj-data gmt gmt-gshhg-full marble-qt-data
    fonts-dejavu-core)
