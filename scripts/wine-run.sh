#!/usr/bin/env bash
# Runs a Windows program of the windows build under Wine: the windows
# preset's CMAKE_CROSSCOMPILING_EMULATOR, through which ctest starts every
# test (scripts/test-windows.sh sets up the prefix and the rest).
#
# Usage: scripts/wine-run.sh PROGRAM.exe [ARGUMENTS...]
#
# Wine leaves out of the Windows environment every variable whose name
# starts with QT_ (and PATH, TEMP, TMP, HOME): it takes them only with WINE
# before the name. So each QT_ variable set here, the tests' own
# QT_QPA_PLATFORM among them, is handed on as WINEQT_... .
#
# VANTORI_WINE_TIMEOUT  seconds a program may run (120 unless set; 0: no
#                       limit); then it is stopped and the run says it hung.
# VANTORI_WINE_TEMPLATE a prefix made once by wineboot: each run gets a
#                       fresh copy of it (files hard-linked, the registry
#                       copied) with a wineserver of its own, removed after.
#                       Without it, the program runs in WINEPREFIX.
set -uo pipefail

[ $# -ge 1 ] || { echo "usage: $0 PROGRAM.exe [ARGUMENTS...]" >&2; exit 2; }

export WINEDEBUG="${WINEDEBUG:--all}"
# No dialog offering to download Mono or Gecko.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
while IFS='=' read -r name _; do
    case "$name" in
        QT_*) [ -n "${!name+set}" ] && export "WINE$name=${!name}" ;;
    esac
done < <(env -0 | tr '\0' '\n' | grep -a '^QT_')

limit="${VANTORI_WINE_TIMEOUT:-120}"
own_prefix=""
if [ -n "${VANTORI_WINE_TEMPLATE:-}" ]; then
    own_prefix="$(mktemp -d "${VANTORI_WINE_TEMPLATE%/}.run.XXXXXX")"
    cp -al "$VANTORI_WINE_TEMPLATE/." "$own_prefix/"
    # Wine rewrites these in place: each run has copies of its own.
    for reg in system.reg user.reg userdef.reg; do
        [ -f "$own_prefix/$reg" ] && cp --remove-destination "$VANTORI_WINE_TEMPLATE/$reg" "$own_prefix/$reg"
    done
    export WINEPREFIX="$own_prefix"
fi

# The output goes through a file: a Windows process the program started
# and left running (Wine hands it the program's Unix descriptors) would
# hold a pipe open, and ctest would wait on it until its own time limit.
output="$(mktemp)"
run() {
    started=$SECONDS
    if [ "$limit" -gt 0 ] 2>/dev/null; then
        timeout --kill-after=10 "$limit" wine "$@" >"$output" 2>&1 </dev/null
    else
        wine "$@" >"$output" 2>&1 </dev/null
    fi
}
run "$@"
status=$?
# When many programs start at once, Wine now and then fails to start one:
# it ends at once, having printed nothing (a test program always prints its
# start line). That is no result of the program's; it is started once more.
if [ "$status" -ne 0 ] && [ ! -s "$output" ] && [ $((SECONDS - started)) -lt 5 ]; then
    echo "wine-run: $(basename "$1") did not start (status $status, no output); starting it once more" >&2
    run "$@"
    status=$?
fi
cat "$output"
rm -f "$output"
if [ "$limit" -gt 0 ] 2>/dev/null && { [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; }; then
    echo "wine-run: HUNG: $(basename "$1") was stopped after $((SECONDS - started)) s (limit $limit s)" >&2
fi
if [ -n "$own_prefix" ]; then
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
    rm -rf "$own_prefix"
fi
exit "$status"
