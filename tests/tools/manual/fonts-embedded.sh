#!/bin/sh
# fonts-embedded.sh PDFFONTS MANUAL.pdf: every font of the manual is embedded, so that it looks the
# same in every reader and on every printer.
set -eu
list=$("$1" "$2")
echo "$list"
fonts=$(echo "$list" | tail -n +3)
[ -n "$fonts" ] || { echo "fonts-embedded: $2 names no font" >&2; exit 1; }
# The column "emb" is the fifth from the right; a font's type may be two words.
missing=$(echo "$fonts" | awk '$(NF-4) != "yes" { print $1 }')
[ -z "$missing" ] || { echo "fonts-embedded: not embedded: $missing" >&2; exit 1; }
