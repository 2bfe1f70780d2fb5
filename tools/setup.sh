#!/bin/sh
# Installs the Debian packages the build needs, once; does nothing when they are all there. Needs
# nothing beyond a minimal Debian (not even make, which it installs). It says what it does in one
# line and keeps apt's whole output in the log (SETUP_LOG, build/setup.log by default).
# `setup.sh fuzz` adds what the sanitizer and fuzz programs need (clang's runtime with libFuzzer);
# `setup.sh --packages` only lists every package the build may take files from, for the check that
# the build takes nothing from the system that these lists leave out.
set -e
# xvfb and openbox: make test starts the game in a real window on a virtual screen under a window manager.
BUILD_PACKAGES="build-essential clang make cmake pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev \
fonts-dejavu-core fonts-dejavu-extra libjpeg62-turbo-dev libvorbis-dev libgtest-dev libbenchmark-dev groff \
ghostscript libpng-dev desktop-file-utils appstream poppler-utils xvfb openbox"
FUZZ_PACKAGES="libclang-rt-14-dev"
case "$1" in
    --packages) echo $BUILD_PACKAGES $FUZZ_PACKAGES; exit 0 ;;
    fuzz) PACKAGES=$FUZZ_PACKAGES ;;
    *) PACKAGES=$BUILD_PACKAGES ;;
esac
LOG="${SETUP_LOG:-build/setup.log}"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "Installing the packages$missing needs root: run tools/setup.sh as root, or install sudo." >&2
        exit 1
    fi
    SUDO="sudo"
    sudo -v  # asks for the password now, not in the middle of the line below
fi

# How far apt has come, read from its log: the phase, and the count of packages where apt gives one.
progress() {
    total=$(sed -n 's/.* \([0-9][0-9]*\) newly installed.*/\1/p' "$1" | tail -n 1)
    if grep -q '^Setting up ' "$1"; then
        echo "setting up $(grep -c '^Setting up ' "$1") of ${total:-?} packages"
    elif grep -q '^Unpacking ' "$1"; then
        echo "unpacking $(grep -c '^Unpacking ' "$1") of ${total:-?} packages"
    elif [ -n "$total" ]; then
        echo "downloading $(grep -c '^Get:' "$1") files for $total packages"
    else
        echo "reading the package lists"
    fi
}

mkdir -p "$(dirname "$LOG")"
intro="Installing $(echo $missing | wc -w) Debian packages (${missing# })"
printf '%s ...' "$intro"
{ $SUDO apt-get update && $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y $missing; } >"$LOG" 2>&1 &
apt=$!
# On a terminal a second line tells how far apt has come, so minutes of downloading do not look like
# a hang; it gives way to the outcome.
if [ -t 1 ]; then
    echo
    while kill -0 "$apt" 2>/dev/null; do
        printf '\r\033[K  %s' "$(progress "$LOG")"
        sleep 1
    done
    printf '\r\033[K'
fi
if wait "$apt"; then
    echo " done; full output in $LOG"
else
    echo " failed; the end of $LOG:"
    tail -n 15 "$LOG"
    exit 1
fi
