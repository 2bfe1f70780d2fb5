#!/bin/sh
# installed-start.sh BUILD SCRATCH [CMAKE]: installs the build into a scratch root as a package is made from
# it, then starts the installed program there headless, with no VIZIZIDE_DATA and no data folder
# beside it. It must find the installed data folder, reach its start menu and, told to stop (by the
# hang-up of the terminal it was started from), end cleanly with its settings written; its manual
# page must agree with its --help.
set -eu
build=$1
scratch=$2
cmake=${3:-cmake}
rm -rf "$scratch"
mkdir -p "$scratch/home"
fail() {
    echo "installed-start: $*" >&2
    exit 1
}

DESTDIR="$scratch/root" "$cmake" --install "$build" --prefix /usr >/dev/null
root=$scratch/root/usr
data=$root/share/vizizide5
for file in bin/vizizide5 share/vizizide5/TheOstrand.vgx share/applications/vizizide5.desktop \
            share/icons/hicolor/16x16/apps/vizizide5.png share/icons/hicolor/256x256/apps/vizizide5.png \
            share/metainfo/org.vizizide.vizizide5.metainfo.xml share/doc/vizizide5/copyright; do
    [ -f "$root/$file" ] || fail "the installation lacks $file"
done
[ -z "$(find "$data" -name '.*')" ] || fail "the generators' hidden bookkeeping was installed into $data"

# The manual page (man vizizide5) is set by groff without a warning and names every option that
# --help names: both are made from the program's usage.
page=$root/share/man/man6/vizizide5.6.gz
[ -f "$page" ] || fail "the installation lacks the manual page"
if command -v groff >/dev/null; then
    gzip -dc "$page" | groff -man -Tascii -P-bcou -ww >"$scratch/manpage.txt" 2>"$scratch/manpage.said"
    [ ! -s "$scratch/manpage.said" ] || fail "groff warned about the manual page: $(cat "$scratch/manpage.said")"
    options=$("$root/bin/vizizide5" --help | grep '^  -' | cut -c1-22 | grep -oE -- '--?[a-z]+')
    [ -n "$options" ] || fail "--help names no option"
    for option in $options; do
        grep -qE -- "(^|[ ,])$option([ ,]|$)" "$scratch/manpage.txt" || fail "the manual page does not name $option"
    done
fi

# Without its music and sounds the program names the data folder it found in one line at start-up,
# once its window is open: the sign that it is running and which folder it took.
rm -f "$data"/*.wav "$data"/*.ogg
said=$scratch/said
mkfifo "$said"
env -u VIZIZIDE_DATA -u DISPLAY -u WAYLAND_DISPLAY HOME="$scratch/home" XDG_DOCUMENTS_DIR="$scratch/home/Documents" \
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$root/bin/vizizide5" 2>"$said" &
program=$!
exec 3<"$said"
found=""
while read -r line <&3; do
    echo "$line"
    case $line in
        *"missing from $data"*) found=yes; break ;;
    esac
done
# Told to stop as a closed terminal tells it: the hang-up ends it as SIGTERM does.
kill -HUP "$program" 2>/dev/null || true
status=0
wait "$program" || status=$?
cat <&3
[ -n "$found" ] || fail "the installed program did not start from its installed data folder $data (exit status $status)"
[ "$status" -eq 0 ] || fail "the installed program ended with status $status when told to stop"
[ -f "$scratch/home/Documents/Vizizide5/GeneralData_Exp.int" ] || fail "the installed program wrote no settings"

# The menu entry's "Open the manual" (vizizide5 --manual) hands the installed manual to the desktop's
# opener, here a stand-in that notes what it was given. A build without groff has no manual.
if [ -f "$build/gamedata/Vizizide5_Manual.pdf" ]; then
    [ -f "$data/Vizizide5_Manual.pdf" ] || fail "the installation lacks the manual"
    mkdir -p "$scratch/opener"
    printf '#!/bin/sh\necho "$1" > "%s/opened"\n' "$scratch" >"$scratch/opener/xdg-open"
    chmod +x "$scratch/opener/xdg-open"
    env -u VIZIZIDE_DATA PATH="$scratch/opener:$PATH" "$root/bin/vizizide5" --manual || fail "--manual failed"
    waited=0
    while [ ! -s "$scratch/opened" ] && [ "$waited" -lt 50 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    [ -s "$scratch/opened" ] || fail "--manual did not start the desktop's opener"
    [ "$(realpath "$(cat "$scratch/opened")")" = "$(realpath "$data/Vizizide5_Manual.pdf")" ] ||
        fail "--manual opened $(cat "$scratch/opened") instead of the installed manual"
fi
