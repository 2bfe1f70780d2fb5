#!/bin/sh
# Installs the Debian packages the build needs, once; does nothing when they are all there.
# `setup.sh fuzz` adds what the fuzz programs need (clang and its libFuzzer runtime).
set -e
PACKAGES="build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev \
fonts-dejavu-core libjpeg62-turbo-dev libvorbis-dev libgtest-dev libbenchmark-dev"
[ "$1" = fuzz ] && PACKAGES="clang libclang-rt-14-dev"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
