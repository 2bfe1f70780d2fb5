#!/bin/sh
# try-debian12.sh PACKAGE [FOLDER]: as root, installs the Debian package into a fresh minimal Debian 12
# (made by debootstrap in FOLDER, /var/tmp/vizizide5-bookworm by default, on the first run) and starts
# the game there headless for a few seconds, then tells it to stop: it must find its data, start and
# end cleanly with its settings written.
set -eu
package=$(realpath "$1")
root=${2:-/var/tmp/vizizide5-bookworm}
[ -x "$root/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
cp "$package" "$root/tmp/"
# The program finds its data from its own path, read from /proc.
mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT
chroot "$root" sh -c "apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/${package##*/}"
chroot "$root" sh -ec '
    rm -rf /tmp/player && mkdir -p /tmp/player && cd /tmp/player
    HOME=/tmp/player SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout --preserve-status -s TERM 5 vizizide5
    ls -l /tmp/player/Vizizide5/GeneralData_Exp.int
    echo "the game started, found its data and ended cleanly"'
