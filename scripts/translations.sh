#!/usr/bin/env bash
# Keeps the catalogues in step with the sources.
#   scripts/translations.sh [--check] [lupdate]
# Without --check: adds every new text of src/ and tools/ to translations/*.ts (for a translator
# to fill in, e.g. with Qt Linguist) and drops the texts the sources no longer have.
# With --check: changes nothing; fails and names each text of the sources that a catalogue does
# not translate yet.
# Texts are declared as UiText("Context", "source") besides Qt's own tr() forms, so lupdate is
# told that UiText reads like QT_TRANSLATE_NOOP.
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
if [[ "${1:-}" == "--check" ]]; then
    check=true
    shift
fi
lupdate=${1:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}

shopt -s nullglob
status=0
for catalogue in translations/*.ts; do
    target=$catalogue
    if $check; then
        target=$(mktemp --suffix=.ts)
        trap 'rm -f "$target"' EXIT
        cp "$catalogue" "$target"
    fi
    "$lupdate" -silent -no-obsolete -locations none \
        -tr-function-alias QT_TRANSLATE_NOOP+=UiText \
        -extensions cpp,h src tools -ts "$target"
    if $check; then
        unfinished=$(python3 - "$target" <<'PY'
import sys
import xml.etree.ElementTree as tree

for context in tree.parse(sys.argv[1]).getroot().iter("context"):
    for message in context.iter("message"):
        translation = message.find("translation")
        if translation is not None and translation.get("type") == "unfinished":
            print(f'{context.findtext("name")}: {message.findtext("source")!r}')
PY
        )
        if [[ -n "$unfinished" ]]; then
            echo "$catalogue does not translate these texts yet (scripts/translations.sh adds them):"
            echo "$unfinished"
            status=1
        fi
        rm -f "$target"
    fi
done
exit $status
