#!/usr/bin/env bash
# Installs what is missing, builds Vantori and starts it.
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}"
build_preset default "$BUILD_DIR"
exec "$BUILD_DIR/vantori"
