#!/usr/bin/env bash
# Installs the Debian packages that the map generator needs: the build tools, Qt and PROJ,
# gmt with the full-resolution GSHHG shorelines, Marble's relief and Natural Earth data, and
# the DejaVu fonts. Installs only what is missing; stops at the first failure.
set -euo pipefail

packages=(
    cmake g++ pkg-config
    qt6-base-dev libgtest-dev
    libproj-dev proj-data
    gmt gmt-gshhg-full
    marble-qt-data
    fonts-dejavu-core
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg -s "$package" >/dev/null 2>&1; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: all packages present"
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: missing ${missing[*]}; run as root to install them" >&2
    exit 1
fi

echo "install-deps: installing ${missing[*]}"
if ! apt-get update; then
    echo "install-deps: apt-get update failed" >&2
    exit 1
fi
for package in "${missing[@]}"; do
    if ! DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$package"; then
        echo "install-deps: cannot install $package" >&2
        exit 1
    fi
done
echo "install-deps: done"
