#!/usr/bin/env bash
# Installs what is missing, builds Vantori and runs every test headless.
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen

configure_and_build "$BUILD_DIR"
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$JOBS"
