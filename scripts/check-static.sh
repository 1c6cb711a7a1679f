#!/usr/bin/env bash
# Static analysis of the project's own sources (core ui app cli tests bench fuzz,
# whichever exist): clang-tidy with the checks in .clang-tidy, then cppcheck
# with scripts/cppcheck-suppressions.txt, once as the Linux build sees the
# code and once as the Windows one does. Fails on any finding; a finding
# that is no fault gets a NOLINT or a suppression saying why.
#
#   ./scripts/check-static.sh [BUILD_DIR]
#
# BUILD_DIR (default build-static/, or $VANTORI_STATIC_BUILD_DIR) is
# configured from the static-analysis preset, which compiles every source,
# benchmarks included; clang-tidy reads the compile commands it exports. Only
# its generated sources are built (moc's output, which the tests include),
# and what they need. The fuzz targets build only with clang, so their
# commands come from the fuzz preset's folder (build-fuzz/, as
# scripts/fuzz.sh uses it), configured but not built. Both are configured
# again each time (a second), so a new source is listed.
# Full logs go to BUILD_DIR/static-check/.
source "$(dirname "$0")/common.sh"
STATIC_PACKAGES=(clang-tidy-14 cppcheck jq)
ensure_packages "${BUILD_PACKAGES[@]}" "${STATIC_PACKAGES[@]}"
[ -d "$ROOT/fuzz" ] && ensure_packages "${FUZZ_PACKAGES[@]}"

BUILD_DIR="$(realpath -m "${1:-$STATIC_BUILD_DIR}")"
FUZZ_DIR="$FUZZ_BUILD_DIR"
OUT="$BUILD_DIR/static-check"
started=$SECONDS

# generate BUILD_DIR: configures it and builds each target's moc output.
generate() {
    local dir="$1" targets
    configure_preset static-analysis "$dir" || return
    mapfile -t targets < <(ninja -C "$dir" -t targets all | sed -n 's/^\([^ :]*_autogen\): phony$/\1/p')
    cmake --build "$dir" --parallel "$JOBS" --target "${targets[@]}"
}

build_log="$(mktemp)"
if ! { generate "$BUILD_DIR" && { [ ! -d "$ROOT/fuzz" ] || configure_preset fuzz "$FUZZ_DIR"; }; } >"$build_log" 2>&1; then
    cat "$build_log" >&2
    exit 1
fi
rm -f "$build_log"
databases=("$BUILD_DIR/compile_commands.json")
[ -d "$ROOT/fuzz" ] && databases+=("$FUZZ_DIR/compile_commands.json")

cd "$ROOT"
folders=()
for folder in core ui app cli tests bench fuzz; do
    [ -d "$folder" ] && folders+=("$folder")
done
# Generated sources (moc, rcc) live in the build folders, never in these.
# Largest first, so that no long file starts last.
mapfile -t sources < <(find "${folders[@]}" -name '*.cpp' -not -path '*_autogen/*' -printf '%s %p\n' \
    | sort -k1,1nr -k2 | cut -d' ' -f2-)

# One command per source: fuzz/ from the fuzz build, the rest from BUILD_DIR.
rm -rf "$OUT"
mkdir -p "$OUT/tidy"
jq -n --arg root "$ROOT/" --argjson wanted "$(printf '%s\n' "${sources[@]}" | jq -R . | jq -s .)" '
    [inputs] as [$main, $fuzz]
    | ($main | map(select(.file | startswith($root + "fuzz/") | not)))
      + (($fuzz // []) | map(select(.file | startswith($root + "fuzz/"))))
    | map(select((.file | ltrimstr($root)) as $f | $wanted | index($f)))
    | unique_by(.file)' "${databases[@]}" >"$OUT/compile_commands.json"
mapfile -t missing < <(comm -23 <(printf '%s\n' "${sources[@]}" | sort) \
    <(jq -r --arg root "$ROOT/" '.[].file | ltrimstr($root)' "$OUT/compile_commands.json" | sort))
# Sources of the Windows build alone (they include <windows.h>) cannot be
# parsed with this machine's headers; the Windows build compiles them with
# the same warnings (scripts/test-windows.sh).
windows_only=()
unchecked=()
for file in "${missing[@]}"; do
    if grep -q '^#include <windows.h>' "$file"; then windows_only+=("$file"); else unchecked+=("$file"); fi
done
missing=("${unchecked[@]}")
if [ "${#windows_only[@]}" -gt 0 ]; then
    mapfile -t sources < <(printf '%s\n' "${sources[@]}" | grep -vxF -f <(printf '%s\n' "${windows_only[@]}"))
fi
[ "${#windows_only[@]}" -eq 0 ] || echo "Windows only, left to the Windows build: ${windows_only[*]}"
if [ "${#missing[@]}" -gt 0 ]; then
    echo "No build compiles these, so they cannot be checked:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
fi

echo "clang-tidy: ${#sources[@]} files, $JOBS at a time"
printf '%s\n' "${sources[@]}" | xargs -P "$JOBS" -I{} sh -c '
    log="$2/$(printf %s "$3" | tr / _)"
    clang-tidy-14 --quiet -p "$1" "$3" >"$log.log" 2>&1
    echo $? >"$log.rc"' _ "$OUT" "$OUT/tidy" {}
tidy_findings="$(grep -hE '^[^ ]+:[0-9]+:[0-9]+: (warning|error): ' "$OUT"/tidy/*.log | sed "s|^$ROOT/||" | sort -u || true)"
tidy_failed="$(grep -L '^0$' "$OUT"/tidy/*.rc | wc -l)"
tidy_count=0
if [ -n "$tidy_findings" ]; then
    tidy_count="$(wc -l <<<"$tidy_findings")"
    echo "$tidy_findings"
fi
if [ "$tidy_failed" -gt 0 ] && [ "$tidy_count" -eq 0 ]; then
    # Failed without a finding to show: print what it said.
    for rc in $(grep -L '^0$' "$OUT"/tidy/*.rc); do
        cat "${rc%.rc}.log"
    done
    tidy_count="$tidy_failed"
fi

# Qt's headers stay out: cppcheck's qt library knows Qt's macros, and
# parsing the headers would take minutes. So the platform macros they would
# define are given per pass. The .moc files the tests include need those
# headers, so the folders they are in go too.
jq 'map(.command |= (gsub(" -I[^ ]*_autogen/include"; "") | gsub(" -isystem [^ ]+"; "")))' \
    "$OUT/compile_commands.json" >"$OUT/cppcheck-project.json"
cppcheck_count=0
summary_cppcheck=()
run_cppcheck() {
    local label="$1" log="$OUT/cppcheck-$1.log" count=0 status=0
    shift
    cppcheck --project="$OUT/cppcheck-project.json" --library=qt --library="$ROOT/scripts/cppcheck-qt.cfg" \
        --enable=warning,performance,portability --inline-suppr \
        --suppressions-list="$ROOT/scripts/cppcheck-suppressions.txt" \
        --error-exitcode=1 -j "$JOBS" --quiet \
        --template='{file}:{line}:{column}: {severity}: {message} [{id}]' "$@" >"$log" 2>&1 || status=$?
    sed -i "s|^$ROOT/||" "$log"
    count="$(grep -cE '^[^ ]+:[0-9]+:[0-9]+: ' "$log" || true)"
    [ "$status" -ne 0 ] && [ "$count" -eq 0 ] && count=1
    if [ -s "$log" ]; then
        echo "cppcheck ($label):"
        cat "$log"
    fi
    cppcheck_count=$((cppcheck_count + count))
    summary_cppcheck+=("cppcheck ($label): $count finding(s)")
}
echo "cppcheck: ${#sources[@]} files, Linux and Windows"
run_cppcheck linux -DQ_OS_LINUX -DQ_OS_UNIX --platform=unix64
run_cppcheck windows -DQ_OS_WIN -D_WIN32 --platform=win64

echo
echo "clang-tidy: $tidy_count finding(s)"
printf '%s\n' "${summary_cppcheck[@]}"
echo "static checks took $((SECONDS - started)) s; logs in $OUT"
[ "$tidy_count" -eq 0 ] && [ "$cppcheck_count" -eq 0 ]
