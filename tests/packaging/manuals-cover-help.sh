#!/usr/bin/env bash
# The manual pages are written by hand: every option a program's --help names must be in the
# program's page too, so that a new option cannot go undocumented.
#   manuals-cover-help.sh <folder of .pod pages> <program>...
set -euo pipefail
pages=$1
shift

status=0
for program in "$@"; do
    name=$(basename "$program")
    page="$pages/$name.pod"
    [[ -f "$page" ]] || { echo "$name has no manual page ($page)" >&2; status=1; continue; }
    help=$("$program" --help)
    options=$(grep -oE '(^|[][ ,|(（])--?[a-z][a-z-]*' <<<"$help" | sed 's/^[^-]*//' | sort -u)
    [[ -n "$options" ]] || { echo "no options found in $name --help" >&2; status=1; }
    for option in $options; do
        grep -qF "B<$option>" "$page" || { echo "$name: $option is not in $page" >&2; status=1; }
    done
done
exit $status
