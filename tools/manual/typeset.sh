#!/bin/sh
# Typesets the manual from its chapters and what the manual generator wrote into the work folder:
# each picture made a one-page PDF of its own size that groff's PDF output can place, then groff
# twice, the first time only to learn on which pages the headings fall, for the contents. The fonts
# are embedded (gropdf -e) so that the manual looks the same on every reader and printer.
#
#     typeset.sh GROFF GHOSTSCRIPT SOURCE_FOLDER WORK_FOLDER MANUAL.pdf
set -e
groff=$1 gs=$2 source=$3 work=$4 manual=$5
tbl=$(dirname "$groff")/tbl
cd "$work"

for picture in pictures/*.jpg; do
    "$gs" -q -dBATCH -dNOPAUSE -dSAFER "--permit-file-read=$work/pictures/" -sDEVICE=pdfwrite \
        "-sOutputFile=${picture%.jpg}.pdf" viewjpeg.ps \
        -c "($work/$picture) << /PageSize 2 index viewJPEGgetsize 2 array astore >> setpagedevice viewJPEG"
done

# The reference tables are read by a request of the manual, which tbl does not see: they are made
# ready for troff here.
for table in tables/*.ms; do
    [ -e "$table" ] || continue
    "$tbl" "$table" > "${table%.ms}.troff"
done

# The headings report themselves as lines of the contents; anything else groff says is a warning
# for the writer.
typeset() {
    "$groff" -ms -t -Tpdf -P-e -dpaper=a4 -P-pa4 -ww "$source/manual.tmac" "$source"/*.ms 2> groff.said > "$1"
    grep '^\.CONTENTS-ENTRY ' groff.said > contents.ms || true
    if grep -v '^\.CONTENTS-ENTRY ' groff.said >&2; then
        echo "typeset.sh: groff warned about the manual" >&2
        exit 1
    fi
}
: > contents.ms
typeset /dev/null
typeset "$manual.part"
mv "$manual.part" "$manual"
