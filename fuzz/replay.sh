#!/bin/sh
# Runs a fuzz program once over every file of the given folders (those that exist), fuzzing nothing:
# replay.sh PROGRAM FOLDER...
set -e
program=$1
shift
set -- $(for folder in "$@"; do [ -d "$folder" ] && find "$folder" -type f | sort; done)
[ $# -gt 0 ] || { echo "no inputs to replay" >&2; exit 1; }
exec "$program" "$@"
