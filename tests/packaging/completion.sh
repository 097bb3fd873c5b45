#!/usr/bin/env bash
# Completes command lines with mv47ctl's bash completion and compares the offers with a table.
# The helpers it takes from the bash-completion package are stood in for here.
#   completion.sh <completion file> <folder holding mv47ctl>
# shellcheck disable=SC2317,SC2034  # the stand-ins are called by, and set variables for, _mv47ctl
set -uo pipefail
PATH="$2:$PATH"

_init_completion() {
    words=("${COMP_WORDS[@]}")
    cword=$COMP_CWORD
    cur=${words[cword]}
    prev=${words[cword - 1]}
}
_filedir() { COMPREPLY=("<files .$1>"); }
complete() { :; }
# shellcheck source=/dev/null
source "$1"

status=0
check() {
    local line=$1 expected=$2
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _mv47ctl
    local offered="${COMPREPLY[*]}"
    if [[ "$offered" != "$expected" ]]; then
        echo "'$line': offered '$offered', expected '$expected'" >&2
        status=1
    fi
}

check "mv47ctl " "ports detect read write reset send journal"
check "mv47ctl r" "read reset"
check "mv47ctl --port COM1 --baud 9600 w" "write"
check "mv47ctl --l" "--lang"
check "mv47ctl read -" "-o --output --json --port --baud --format --lang --no-journal --fast --help --version"
check "mv47ctl read --j" "--json"
check "mv47ctl --lang en send --h" "--hex --help"
check "mv47ctl write " "<files .MV47>"
check "mv47ctl read -o " "<files .MV47>"
check "mv47ctl ports x" ""
check "mv47ctl journal --since 2026-12-01 --c" "--csv"
check "mv47ctl --format E" "E,8,1 E,8,2"
check "mv47ctl reset --baud 11" "115200"
check "mv47ctl --lang " "zh en"
check "mv47ctl --port a" "all"
exit $status
