#!/usr/bin/env bash
# Builds Vantori for 64-bit Windows and runs its ctest suite under Wine:
# Qt for Windows comes from scripts/build-qt-windows.sh (built once, then
# taken from the cache), the programs and tests are cross-built with the
# windows preset into build-windows/ (VANTORI_WINDOWS_BUILD_DIR moves it),
# and ctest starts each test through scripts/wine-run.sh, offscreen.
#
# Each run makes a fresh Wine prefix under the build folder (wine/prefix):
# wineboot, quiet, with no Mono or Gecko dialogs, Wine's own fonts copied
# into C:\windows\Fonts, where Qt's offscreen platform reads them. TEMP is
# the prefix's C:\users\<user>\Temp, so the tests' temporary folders are on
# drive C:; they run in the build folder (drive Z:), where the paths of
# the programs they start (vantori-cli.exe) are found as given.
# Qt's DLLs and the MinGW runtime are found through WINEPATH.
#
# VANTORI_WINE_PREFIXES  per-test (default): each test in a copy of the
#                        prefix with a wineserver of its own, which ends
#                        with the test and takes along whatever Windows
#                        process the test left running;
#                        shared: every test in the one prefix, whose
#                        wineserver is started once and kept.
#                        Measured on 15 cores, 15 tests at once, the
#                        same tests pass either way (a few pass or hang
#                        from run to run in both), in about the same time:
#                        per-test 129-147 s for the suite in three runs,
#                        shared 142 s, and 218 s with other Wine programs
#                        running beside it. Per-test is the default: what
#                        a test leaves running (the child of one stopped
#                        at its limit) cannot disturb the tests after it.
# VANTORI_WINE_TIMEOUT   seconds each test may run before it is stopped
#                        as hung (120 unless set).
# VANTORI_JOBS           how many compilers and tests run at once.
# Extra arguments go to ctest (-R tst_cli, say). Without them, the window
# tests then run once more on the windows platform on a virtual X server
# (scripts/check-windows-desktop.sh).
#
# scripts/wine-not-yet-passing.txt names the test programs that do not
# pass under Wine yet: they run and are reported, but only a failure of
# another test fails this script.
source "$(dirname "$0")/common.sh"
ensure_packages "${WINDOWS_PACKAGES[@]}"

started=$SECONDS
label="Windows build under Wine"
dir="$WINDOWS_BUILD_DIR"

qt="$("$ROOT/scripts/build-qt-windows.sh")"
export VANTORI_QT_WINDOWS="$qt"

# A folder configured with another Qt starts over: find_package keeps the
# folder each Qt module was found in.
if [ -f "$dir/CMakeCache.txt" ] && ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$dir/CMakeCache.txt"; then
    echo "== test-windows: $dir was configured with another Qt; configuring anew"
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
fi
echo "== test-windows: cross-building into $dir with $qt"
build_started=$SECONDS
if ! build_preset windows "$dir"; then
    echo "$label: FAILED to build (see above), $((SECONDS - started)) s"
    exit 1
fi
echo "== test-windows: cross build took $((SECONDS - build_started)) s"

# The prefix, new for each run.
wine_dir="$dir/wine"
prefix="$wine_dir/prefix"
mode="${VANTORI_WINE_PREFIXES:-per-test}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
export WINEPREFIX="$prefix"
# Z: is the whole file system: /a/b is Z:\a\b.
export WINEPATH="Z:${qt//\//\\}\\bin"
rm -rf "$wine_dir"
mkdir -p "$wine_dir"
echo "== test-windows: making a Wine prefix in $prefix"
wine_started=$SECONDS
wineboot -i >"$wine_dir/wineboot.log" 2>&1 || {
    cat "$wine_dir/wineboot.log" >&2
    echo "$label: FAILED to make the Wine prefix, $((SECONDS - started)) s"
    exit 1
}
wineserver -w
cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/"
# A drive letter of the prefix's own besides C: and Z:, as a second disk:
# the drive lists' tests find it among the drives.
mkdir -p "$wine_dir/drive-m"
ln -s "$wine_dir/drive-m" "$prefix/dosdevices/m:"
export QT_QPA_FONTDIR='C:\windows\Fonts'
echo "== test-windows: prefix made in $((SECONDS - wine_started)) s"

case "$mode" in
    shared)
        # One wineserver for every test, kept until the end, with Wine's
        # own services (services.exe, explorer.exe...) started beside it
        # now: started by the first tests, they would hold those tests'
        # output pipes open, and ctest would wait on them to the end.
        wineserver -p
        wineboot </dev/null >/dev/null 2>&1
        trap 'WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true' EXIT
        ;;
    per-test)
        wineserver -k 2>/dev/null || true
        export VANTORI_WINE_TEMPLATE="$prefix"
        ;;
    *)
        echo "VANTORI_WINE_PREFIXES must be shared or per-test, not $mode" >&2
        exit 2
        ;;
esac
export VANTORI_WINE_TIMEOUT="${VANTORI_WINE_TIMEOUT:-120}"
export QT_QPA_PLATFORM=offscreen
# Qt Test writes its results to a console only; ctest reads a pipe.
export QT_FORCE_STDERR_LOGGING=1

echo "== test-windows: running the tests ($mode prefix, $JOBS at once, $VANTORI_WINE_TIMEOUT s each at most)"
tests_started=$SECONDS
report="$dir/ctest-junit.xml"
rm -f "$report"
status=0
ctest --test-dir "$dir" --output-on-failure --no-tests=error --parallel "$JOBS" --output-junit "$report" "$@" ||
    status=$?
tests_time=$((SECONDS - tests_started))

# The window tests once more on the windows platform, on a virtual desktop
# (scripts/check-windows-desktop.sh); not when ctest was asked for some.
desktop_failed=""
if [ $# -eq 0 ]; then
    echo "== test-windows: the window tests on a desktop"
    "$ROOT/scripts/check-windows-desktop.sh" "$dir" "$prefix" || desktop_failed="(window tests on a desktop: see above)"
fi
if [ -s "$report" ]; then
    total="$(xmllint --xpath 'count(//testcase)' "$report")"
    bad="$(xmllint --xpath 'count(//testcase[@status="fail" or @status="notrun"])' "$report")"
    hung="$( { grep -ao 'wine-run: HUNG: [^ ]*' "$dir/Testing/Temporary/LastTest.log" || true; } | cut -d' ' -f3 |
            sort -u | tr '\n' ' ')"
else
    total=1
    bad=1
    hung=""
fi
[ "$status" -ne 0 ] && [ "$bad" -eq 0 ] && bad=1
[ "$total" -lt "$bad" ] && total="$bad"

# The failures of tests the list does not name; the named ones that passed.
known="$ROOT/scripts/wine-not-yet-passing.txt"
mapfile -t listed < <(grep -v '^#' "$known" | awk 'NF { print $1 }')
failed_names=()
if [ -s "$report" ]; then
    mapfile -t failed_names < <(xmllint --xpath '//testcase[@status="fail" or @status="notrun"]/@name' "$report" \
                                2>/dev/null | sed -E 's/^ *name="([^"]*)"/\1/')
    mapfile -t passed_names < <(xmllint --xpath '//testcase[@status="run"]/@name' "$report" 2>/dev/null |
                                sed -E 's/^ *name="([^"]*)"/\1/')
fi
program() { echo "${1%%:*}"; }
is_listed() {
    local name
    for name in "${listed[@]}"; do [ "$name" = "$(program "$1")" ] && return 0; done
    return 1
}
unexpected=()
for name in "${failed_names[@]}"; do is_listed "$name" || unexpected+=("$name"); done
now_passing=()
for name in "${passed_names[@]}"; do is_listed "$name" && now_passing+=("$name"); done
[ "$status" -ne 0 ] && [ "$bad" -eq 0 ] && unexpected+=("(ctest failed without a failing test: see above)")
[ -s "$report" ] || unexpected+=("(no test report)")
[ -z "$desktop_failed" ] || unexpected+=("$desktop_failed")

echo
[ -n "$hung" ] && echo "stopped after $VANTORI_WINE_TIMEOUT s (hung): $hung"
echo "tests under Wine took $tests_time s"
[ "${#now_passing[@]}" -eq 0 ] || echo "named in $(basename "$known") but passed this time: ${now_passing[*]}"
[ "${#unexpected[@]}" -eq 0 ] || echo "FAILED under Wine and not named in $(basename "$known"): ${unexpected[*]}"
echo "$label: $((total - bad)) of $total tests passed; of the rest, ${#unexpected[@]} not named as not yet passing, $((SECONDS - started)) s with the build"
[ "${#unexpected[@]}" -eq 0 ]
