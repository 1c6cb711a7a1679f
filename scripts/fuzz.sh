#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ (the fuzz preset; set
# VANTORI_FUZZ_BUILD_DIR to build elsewhere), replays every input that once
# failed (fuzz/regressions/<target>/), then fuzzes all targets at once for
# SECONDS each (default 20). Fails on any crash, leak, hang, sanitizer report
# or broken property, and says where the failing input was saved; fails too
# when fuzz/corpus/ lacks a seed the generator makes, or holds one it no
# longer makes.
#
#   ./scripts/fuzz.sh [SECONDS]
#   ./scripts/fuzz.sh --seeds    rewrite fuzz/corpus/ with our seed generator
source "$(dirname "$0")/common.sh"

FUZZ_DIR="$FUZZ_BUILD_DIR"
FUZZ_TARGETS=(fuzz_startupfile fuzz_preview fuzz_launcherfiles fuzz_sharecode)
SECONDS_EACH=20
MAKE_SEEDS=0
case "${1:-}" in
    --seeds) MAKE_SEEDS=1 ;;
    '') ;;
    *[!0-9]* | 0)
        echo "usage: $0 [SECONDS] | --seeds" >&2
        exit 2
        ;;
    *) SECONDS_EACH="$1" ;;
esac

ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
build_preset fuzz "$FUZZ_DIR"
# shellcheck source=/dev/null
source "$FUZZ_DIR/sanitizer-environment.sh"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

if [ "$MAKE_SEEDS" -eq 1 ]; then
    "$FUZZ_DIR/fuzz/fuzz_make_seeds" "$ROOT/fuzz/corpus"
    for target in "${FUZZ_TARGETS[@]}"; do
        echo "$target: $(find "$ROOT/fuzz/corpus/$target" -type f | wc -l) seeds"
    done
    exit 0
fi

# No single allocation may reach twice the preview's limit of 256 MB: one
# that does got past the limit. Ten seconds on one input is a hang.
FUZZ_FLAGS=(-rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=10 -print_final_stats=1)

# fuzzer_stat LOG NAME: the last value libFuzzer printed for stat::NAME.
fuzzer_stat() {
    sed -n "s/^stat::$2: *//p" "$1" | tail -n 1
}

failed=0

# The corpus in the tree holds the seeds the generator makes, by name: a
# seed it lacks (that of a new hostile file, say) is never fuzzed from.
# Names only, since another Qt's encoders may write other bytes.
SEEDS="$(mktemp -d)"
trap 'rm -rf "$SEEDS"' EXIT
"$FUZZ_DIR/fuzz/fuzz_make_seeds" "$SEEDS"
for target in "${FUZZ_TARGETS[@]}"; do
    if ! diff <(cd "$SEEDS/$target" && find . -type f | sort) \
        <(cd "$ROOT/fuzz/corpus/$target" 2>/dev/null && find . -type f | sort) >"$FUZZ_DIR/$target-seeds.diff"; then
        echo "$target: fuzz/corpus/$target is not what the seed generator makes" \
            "(<: a seed it lacks, >: one the generator no longer makes); ./scripts/fuzz.sh --seeds rewrites it" >&2
        cat "$FUZZ_DIR/$target-seeds.diff" >&2
        failed=1
    fi
done

for target in "${FUZZ_TARGETS[@]}"; do
    regressions="$ROOT/fuzz/regressions/$target"
    [ -d "$regressions" ] || continue
    mapfile -t inputs < <(find "$regressions" -type f ! -name '*.md' | sort)
    [ "${#inputs[@]}" -gt 0 ] || continue
    if "$FUZZ_DIR/fuzz/$target" "${FUZZ_FLAGS[@]}" "${inputs[@]}" >"$FUZZ_DIR/$target-regressions.log" 2>&1; then
        echo "$target: ${#inputs[@]} regression input(s) replayed, all pass"
    else
        echo "$target: a regression input fails again; see $FUZZ_DIR/$target-regressions.log" >&2
        tail -n 40 "$FUZZ_DIR/$target-regressions.log" >&2
        failed=1
    fi
done

pids=()
for target in "${FUZZ_TARGETS[@]}"; do
    work="$FUZZ_DIR/corpus/$target"
    artifacts="$FUZZ_DIR/artifacts/$target"
    mkdir -p "$work" "$artifacts"
    extra=()
    [ -f "$ROOT/fuzz/$target.dict" ] && extra+=(-dict="$ROOT/fuzz/$target.dict")
    # Room for a real crosshair: 64 x 64 at 24 bits is 12 KB.
    [ "$target" = fuzz_preview ] && extra+=(-max_len=16384)
    # New inputs go to the first folder, in the build tree; the seeds stay as
    # the generator made them.
    "$FUZZ_DIR/fuzz/$target" "${FUZZ_FLAGS[@]}" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
        -artifact_prefix="$artifacts/" "$work" "$ROOT/fuzz/corpus/$target" >"$FUZZ_DIR/$target.log" 2>&1 &
    pids+=($!)
done

for i in "${!FUZZ_TARGETS[@]}"; do
    target="${FUZZ_TARGETS[$i]}"
    log="$FUZZ_DIR/$target.log"
    status=0
    wait "${pids[$i]}" || status=$?
    runs="$(fuzzer_stat "$log" number_of_executed_units)"
    echo "$target: ${runs:-?} executions in ${SECONDS_EACH} s ($(fuzzer_stat "$log" average_exec_per_sec) a second)," \
        "peak RSS $(fuzzer_stat "$log" peak_rss_mb) MB, $(fuzzer_stat "$log" new_units_added) new inputs," \
        "slowest input $(fuzzer_stat "$log" slowest_unit_time_sec) s"
    if [ "$status" -ne 0 ]; then
        failed=1
        echo "$target: FAILED (exit $status); log $log" >&2
        grep -E 'ERROR|SUMMARY|property broken|Test unit written|leak' "$log" | head -n 20 >&2
        echo "Keep the input as a regression: cp ARTIFACT $ROOT/fuzz/regressions/$target/" >&2
    else
        echo "$target: 0 crashes"
    fi
done
exit "$failed"
