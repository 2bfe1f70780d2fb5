#!/bin/sh
# try-fresh-machine.sh [LEG...]: as root, tries the README on fresh minimal Debian 12 machines, as a new
# player would, from a clean clone of this repository's committed state. The legs, all by default:
#   root     in a fresh root, as root: the README's two commands (`sh tools/setup.sh && make test`, then
#            `sh tools/setup.sh && make run`, the game started headless and told to stop), then
#            `make package`;
#   sudo     in another fresh root, as a user who has sudo: the same two commands;
#   package  the package the root leg made, installed by apt into a third fresh root and started
#            headless there (packaging/try-debian12.sh).
# Each fresh root is a copy of a minimal Debian that debootstrap makes once in WORK
# (/var/tmp/vizizide5-trial by default) and that nothing changes afterwards. Every leg tries the commit
# checked out when the trial began. Ends with the commit and one line per leg with the time it took,
# which it also writes into packaging/fresh-machine-trial.log, the record the README quotes; the legs'
# whole output is kept in WORK/<leg>.log.
set -eu
legs=${*:-root sudo package}
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse HEAD)
record=$repo/packaging/fresh-machine-trial.log
work=${TRIAL_WORK:-/var/tmp/vizizide5-trial}
pristine=$work/minbase
[ "$(id -u)" -eq 0 ] || { echo "try-fresh-machine.sh makes machines with debootstrap: run it as root" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "try-fresh-machine.sh needs debootstrap (apt-get install debootstrap)" >&2; exit 1; }
mkdir -p "$work"

if [ ! -x "$pristine/usr/bin/apt-get" ]; then
    echo "making a minimal Debian 12 in $pristine"
    rm -rf "$pristine"
    debootstrap --variant=minbase bookworm "$pristine" http://deb.debian.org/debian >"$work/debootstrap.log" 2>&1
fi

# The mounts made into the roots, one a line, so that they are released whatever fails.
mounts=$work/mounts
release() {
    [ -f "$mounts" ] && tac "$mounts" | while read -r point; do umount -l "$point" 2>/dev/null || true; done
    rm -f "$mounts"
}
trap release EXIT

# A fresh copy of the minimal Debian in $root, with the host's name service and the kernel's file systems.
fresh_root() {  # NAME
    root=$work/$1
    rm -rf "$root"
    cp -a "$pristine" "$root"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    for point in proc sys dev dev/pts; do
        mount --bind "/$point" "$root/$point"
        echo "$root/$point" >>"$mounts"
    done
}

# The commit under trial, cloned as a new user would.
clean_clone() {  # INTO
    git clone --quiet --no-hardlinks "$repo" "$1"
    git -C "$1" checkout --quiet "$commit"
}

# The README's commands. `make run` first looks over the whole build, which on a busy machine takes a
# while; once it starts the game, the game runs headless for half a minute and is then told to stop.
readme_commands='
    set -e
    cd ~/vizizide5
    sh tools/setup.sh && make test
    player=$(mktemp -d)
    log=$(mktemp)
    HOME=$player SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        setsid sh -c "sh tools/setup.sh && make run" >"$log" 2>&1 &
    runner=$!
    until grep -qx "build/vizizide5" "$log" || ! kill -0 $runner 2>/dev/null; do sleep 1; done
    sleep 30
    if ! kill -0 $runner 2>/dev/null; then
        cat "$log"; echo "make run ended by itself instead of running until told to stop"; exit 1
    fi
    kill -TERM -$runner
    wait $runner || true
    cat "$log"
    # make ends at once; the game writes its settings as it closes.
    waited=0
    until [ -f "$player/Vizizide5/GeneralData_Exp.int" ] || [ $waited -ge 60 ]; do sleep 1; waited=$((waited + 1)); done
    ls -l "$player/Vizizide5/GeneralData_Exp.int"
    echo "make run started the game, and told to stop it ended cleanly with its settings written"'

leg_root() {
    fresh_root root
    clean_clone "$root/root/vizizide5"
    chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin sh -c "$readme_commands"
    chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin sh -ec 'cd ~/vizizide5 && make package'
    cp "$root"/root/vizizide5/build/vizizide5_*.deb "$work/"
}

leg_sudo() {
    fresh_root sudo
    chroot "$root" sh -ec '
        apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q sudo
        useradd --create-home --shell /bin/sh player
        echo "player ALL=(ALL) NOPASSWD: ALL" >/etc/sudoers.d/player'
    clean_clone "$root/home/player/vizizide5"
    chroot "$root" chown -R player:player /home/player/vizizide5
    chroot "$root" su - player -c "$readme_commands"
}

leg_package() {
    package=$(ls "$work"/vizizide5_*.deb 2>/dev/null | tail -n 1)
    [ -n "$package" ] || { echo "no package: the root leg makes it" >&2; return 1; }
    rm -rf "$work/package"
    cp -a "$pristine" "$work/package"
    cp /etc/resolv.conf "$work/package/etc/resolv.conf"
    sh "$repo/packaging/try-debian12.sh" "$package" "$work/package"
}

summary=""
status=0
for leg in $legs; do
    started=$(date +%s)
    echo "leg $leg: see $work/$leg.log"
    set +e
    (set -e; "leg_$leg") >"$work/$leg.log" 2>&1
    [ $? -eq 0 ] && outcome=passed || { outcome=FAILED; status=1; }
    set -e
    release
    summary="$summary
$leg: $outcome in $(( ($(date +%s) - started + 30) / 60 )) min"
done
summary="commit $(git -C "$repo" log -1 --date=short --format='%h of %cd' "$commit")
tried $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores$summary"
echo "$summary" | tee "$record"
exit $status
