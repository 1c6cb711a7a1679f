#!/usr/bin/env bash
# Installs what is missing, then builds Vantori and runs every test headless,
# three ways: the whole ctest suite in the normal build (the default preset,
# build/), the same suite under AddressSanitizer and UndefinedBehaviorSanitizer
# (the asan preset, build-asan/, where any report fails its test), and each
# libFuzzer target for VANTORI_FUZZ_SECONDS (20 unless set) through
# scripts/fuzz.sh (the fuzz preset, build-fuzz/); then the packages are built
# and checked (scripts/check-package.sh), the windows checked on a virtual
# desktop (scripts/check-desktop.sh), and the sources checked by
# clang-tidy and cppcheck (scripts/check-static.sh, the static-analysis
# preset, build-static/) and against .clang-format (scripts/check-format.sh),
# and every text the programs show is checked for a finished translation in
# each language (scripts/check-translations.sh); and everything is built once
# more in Debug with link-time optimisation, where GCC sees every definition
# of a type across the libraries a program links and -Werror=odr fails the
# link when two differ (the lto-odr preset, build-lto-odr/; built only).
# VANTORI_BUILD_DIR, VANTORI_ASAN_BUILD_DIR, VANTORI_FUZZ_BUILD_DIR,
# VANTORI_STATIC_BUILD_DIR and VANTORI_LTO_BUILD_DIR move those folders.
# Every part runs even when an earlier one fails; the exit status says
# whether all passed.
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" libxml2-utils
export QT_QPA_PLATFORM=offscreen

passed=0
failed=0
summary=()

# run_ctest LABEL PRESET BUILD_DIR: builds BUILD_DIR from PRESET and runs
# its suite, counting each test into the totals from ctest's JUnit report.
run_ctest() {
    local label="$1" preset="$2" dir="$3" report status=0 total bad started=$SECONDS
    if ! build_preset "$preset" "$dir"; then
        failed=$((failed + 1))
        summary+=("$label: FAILED to build (see above), $((SECONDS - started)) s")
        return
    fi
    report="$dir/ctest-junit.xml"
    rm -f "$report"
    ctest --test-dir "$dir" --output-on-failure --no-tests=error --parallel "$JOBS" --output-junit "$report" || status=$?
    if [ -s "$report" ]; then
        total="$(xmllint --xpath 'count(//testcase)' "$report")"
        bad="$(xmllint --xpath 'count(//testcase[@status="fail" or @status="notrun"])' "$report")"
    else
        total=1
        bad=1
    fi
    # A failure ctest reports only by its status (no test found, say) still counts.
    [ "$status" -ne 0 ] && [ "$bad" -eq 0 ] && bad=1
    [ "$total" -lt "$bad" ] && total="$bad"
    passed=$((passed + total - bad))
    failed=$((failed + bad))
    summary+=("$label: $((total - bad)) of $total tests passed, $((SECONDS - started)) s with the build")
}

# run_part LABEL COMMAND...: counts one more passed or failed part.
run_part() {
    local label="$1" started=$SECONDS
    shift
    if "$@"; then
        passed=$((passed + 1))
        summary+=("$label: passed, $((SECONDS - started)) s")
    else
        failed=$((failed + 1))
        summary+=("$label: FAILED (see above), $((SECONDS - started)) s")
    fi
}

run_ctest "normal build" default "$BUILD_DIR"
run_part "packages" "$ROOT/scripts/check-package.sh" "$BUILD_DIR"
run_part "desktop (Xvfb, openbox)" "$ROOT/scripts/check-desktop.sh" "$BUILD_DIR"
run_part "static analysis (clang-tidy, cppcheck)" "$ROOT/scripts/check-static.sh" "$STATIC_BUILD_DIR"
run_part "format" "$ROOT/scripts/check-format.sh"
run_part "translations" "$ROOT/scripts/check-translations.sh"
run_ctest "ASan+UBSan build" asan "$ASAN_BUILD_DIR"
run_part "fuzzing" "$ROOT/scripts/fuzz.sh" "${VANTORI_FUZZ_SECONDS:-20}"
run_part "one definition of each type (Debug, -flto -Werror=odr, built only)" build_preset lto-odr "$LTO_BUILD_DIR"
run_part "Windows build under Wine" \
    "$ROOT/scripts/test-windows.sh"
run_part "Windows packages under Wine (zip, installer)" "$ROOT/scripts/check-windows-package.sh"

echo
printf '%s\n' "${summary[@]}"
echo "test.sh took $SECONDS s"
echo "total: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
