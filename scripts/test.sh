#!/usr/bin/env bash
# Installs what is missing, then builds Vantori and runs every test headless,
# three ways: the whole ctest suite in the normal build (build/), the same
# suite under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/,
# where any report fails its test), and each libFuzzer target for
# VANTORI_FUZZ_SECONDS (20 unless set) through scripts/fuzz.sh (build-fuzz/);
# then the packages are built and checked (scripts/check-package.sh) and the
# sources checked by clang-tidy and cppcheck (scripts/check-static.sh) and
# against .clang-format (scripts/check-format.sh).
# Every part runs even when an earlier one fails; the exit status says
# whether all passed.
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen
ASAN_DIR="${VANTORI_ASAN_BUILD_DIR:-$ROOT/build-asan}"

passed=0
failed=0
summary=()

# run_ctest LABEL BUILD_DIR: counts ctest's closing line into the totals.
run_ctest() {
    local label="$1" dir="$2" log status=0 line total bad
    log="$(mktemp)"
    ctest --test-dir "$dir" --output-on-failure --parallel "$JOBS" 2>&1 | tee "$log" || status=$?
    line="$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)"
    rm -f "$log"
    if [ -n "$line" ]; then
        total="$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")"
        bad="$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$line")"
    else
        total=1
        bad=1
    fi
    [ "$status" -ne 0 ] && [ "$bad" -eq 0 ] && bad=1
    passed=$((passed + total - bad))
    failed=$((failed + bad))
    summary+=("$label: $((total - bad)) of $total tests passed")
}

# run_part LABEL COMMAND...: counts one more passed or failed part.
run_part() {
    local label="$1"
    shift
    if "$@"; then
        passed=$((passed + 1))
        summary+=("$label: passed")
    else
        failed=$((failed + 1))
        summary+=("$label: FAILED (see above)")
    fi
}

configure_and_build "$BUILD_DIR"
run_ctest "normal build" "$BUILD_DIR"
run_part "packages" "$ROOT/scripts/check-package.sh" "$BUILD_DIR"
run_part "static analysis (clang-tidy, cppcheck)" "$ROOT/scripts/check-static.sh" "$BUILD_DIR"
run_part "format" "$ROOT/scripts/check-format.sh"

configure_and_build "$ASAN_DIR" -DVANTORI_SANITIZE=ON
run_ctest "ASan+UBSan build" "$ASAN_DIR"

fuzz_status=0
"$ROOT/scripts/fuzz.sh" "${VANTORI_FUZZ_SECONDS:-20}" || fuzz_status=$?
if [ "$fuzz_status" -eq 0 ]; then
    passed=$((passed + 1))
    summary+=("fuzzing: every target ran without a failure")
else
    failed=$((failed + 1))
    summary+=("fuzzing: FAILED (see above)")
fi

echo
printf '%s\n' "${summary[@]}"
echo "total: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
