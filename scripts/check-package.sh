#!/usr/bin/env bash
# Makes the portable archive and the Debian package from a build folder and
# checks them: the same bytes from a second cpack run (reproducible), lintian
# --pedantic on the package, the distribution's hardening on its programs
# and no RUNPATH, no mailcap entry made of its desktop entry,
# desktop-file-validate and appstreamcli on the translated metadata, the completions and man pages in the package, the
# window's WM_CLASS against the desktop entry (under Xvfb), the program
# started from the unpacked archive, and the program started from an install
# into a temporary prefix, where it must keep its setting in the user's
# configuration folder. Then scripts/check-bundle.sh
# checks the self-contained archive, as root also in a minimal Debian without
# Qt (VANTORI_CHECK_BUNDLE_ROOT=0 leaves that part out; the first run
# downloads that system). Fails on the first error.
#
# Usage: scripts/check-package.sh [BUILD_DIR]   (default: build/, or
# $VANTORI_BUILD_DIR; configured from the default preset and built first)
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" dpkg-dev lintian desktop-file-utils appstream xvfb xauth xdotool x11-utils \
    mailcap
BUILD_DIR="$(realpath -m "${1:-$BUILD_DIR}")"
build_preset default "$BUILD_DIR"

WORK="$(mktemp -d)"
PIDS=()
cleanup() {
    local pid
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "check-package: FAIL: $*" >&2
    exit 1
}

step() {
    echo "== $*"
}

APP_ID=test.vantori.Vantori
PROGRAMS=(vantori)
[ -x "$BUILD_DIR/vantori-cli" ] && PROGRAMS+=(vantori-cli)

# wait_in_fifo_open PID: waits until process PID sleeps in the open of a
# FIFO, for a partner to open its other end (the kernel's wait_for_partner;
# pipe_wait in older kernels). False after 30 s.
wait_in_fifo_open() {
    local wchan=""
    for _ in $(seq 300); do
        wchan="$(cat "/proc/$1/wchan" 2>/dev/null || true)"
        case "$wchan" in wait_for_partner | pipe_wait) return 0 ;; esac
        sleep 0.1
    done
    echo "process $1 did not wait in the open of the FIFO within 30 s (it waits in '$wchan')" >&2
    return 1
}

# start_and_watch EXE STARTUP_FILE NAME [VAR=value...]
# Starts EXE offscreen with the given environment and waits until it opens
# STARTUP_FILE, the file it reads its setting from while its first window
# loads. That file is made a FIFO, and a writer opens it first: its open
# waits until someone opens the FIFO to read. The program opens it once,
# without blocking, and at once closes it when it finds a pipe (it reads
# nothing and says so), so the writer must already be waiting when the
# program starts; one that came to its open later would wait for ever. The
# writer's open returning is the sign; its write may then find no reader.
# The program runs until Exit, so it must then still be running a second
# later; then it is ended.
start_and_watch() {
    local exe="$1" startup="$2" name="$3"
    shift 3
    local log="$WORK/$name.log"
    mkdir -p "$(dirname "$startup")"
    rm -f "$startup"
    mkfifo "$startup"
    mkdir -p -m 0700 "$WORK/runtime"
    sh -c 'trap "" PIPE; exec 3>"$1"; printf "\"/games/Tribes/base\"\r\n" >&3 2>/dev/null; exit 0' \
        sh "$startup" &
    local writer=$!
    PIDS+=("$writer")
    wait_in_fifo_open "$writer" || fail "$name: the writer of $startup did not start"
    env "$@" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$WORK/runtime" "$exe" >"$log" 2>&1 &
    local pid=$!
    PIDS+=("$pid")
    # Generous: on a loaded machine the program may take long to start.
    local deadline=$((SECONDS + 60))
    while kill -0 "$writer" 2>/dev/null; do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" && status=0 || status=$?
            cat "$log" >&2
            fail "$name: $exe ended (status $status) before it read $startup"
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            cat "$log" >&2
            fail "$name: $exe did not read $startup within 60 s"
        fi
        sleep 0.1
    done
    wait "$writer" || fail "$name: the writer of $startup failed"
    sleep 1
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" && status=0 || status=$?
        cat "$log" >&2
        fail "$name: $exe ended (status $status) within a second of reading its setting"
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$name: $exe started and read $startup"
}

# Every library the program needs is found on this machine.
check_libraries() {
    local missing
    missing="$(ldd "$1" | grep 'not found' || true)"
    [ -z "$missing" ] || fail "$1 needs libraries that are not installed: $missing"
}

step "cpack: portable archive and Debian package"
cpack --config "$BUILD_DIR/CPackConfig.cmake" -G "TGZ;DEB" -B "$WORK/packages" >"$WORK/cpack.log" 2>&1 \
    || { cat "$WORK/cpack.log" >&2; fail "cpack failed"; }
shopt -s nullglob
archives=("$WORK"/packages/vantori-*-portable-*.tar.gz)
debs=("$WORK"/packages/vantori_*.deb)
shopt -u nullglob
[ ${#archives[@]} -eq 1 ] || fail "expected one portable archive in $WORK/packages"
[ ${#debs[@]} -eq 1 ] || fail "expected one Debian package in $WORK/packages"
ARCHIVE="${archives[0]}"
DEB="${debs[0]}"
echo "$(basename "$ARCHIVE"): $(stat -c %s "$ARCHIVE") bytes; $(basename "$DEB"): $(stat -c %s "$DEB") bytes"

step "reproducible: the same packages again"
# Every file in them carries the release's time (SOURCE_DATE_EPOCH, set by
# default from the release date), so a second run gives the same bytes.
sleep 1
cpack --config "$BUILD_DIR/CPackConfig.cmake" -G "TGZ;DEB" -B "$WORK/again" >"$WORK/cpack-again.log" 2>&1 \
    || { cat "$WORK/cpack-again.log" >&2; fail "the second cpack failed"; }
for package in "$ARCHIVE" "$DEB"; do
    cmp -s "$package" "$WORK/again/$(basename "$package")" \
        || fail "a second cpack made another $(basename "$package") ($(sha256sum "$package" "$WORK/again/$(basename "$package")" | cut -c1-16 | paste -sd' '))"
done
echo "byte for byte the same: $(sha256sum "$DEB" | cut -c1-16)... $(basename "$DEB")"

step "lintian $(basename "$DEB")"
lintian --fail-on error,warning,info,pedantic --display-info --pedantic "$DEB" >"$WORK/lintian.log" 2>&1 \
    && status=0 || status=$?
grep -v 'running with root privileges is not recommended' "$WORK/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reported the tags above (status $status)"

step "Debian package contents and dependencies"
contents="$(dpkg-deb -c "$DEB" | awk '{print $6}')"
expected=(./usr/share/applications/$APP_ID.desktop ./usr/share/metainfo/$APP_ID.metainfo.xml
    ./usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/$APP_ID.png
    ./usr/share/icons/hicolor/scalable/apps/$APP_ID.svg ./usr/share/doc/vantori/copyright
    ./usr/share/doc/vantori/README.md.gz)
for program in "${PROGRAMS[@]}"; do
    expected+=("./usr/bin/$program" "./usr/share/man/man1/$program.1.gz")
done
# Shell completions, in each shell's folder for packages' completions.
[ -x "$BUILD_DIR/vantori-cli" ] && expected+=(./usr/share/bash-completion/completions/vantori-cli
    ./usr/share/zsh/vendor-completions/_vantori-cli ./usr/share/fish/vendor_completions.d/vantori-cli.fish)
for file in "${expected[@]}"; do
    grep -qxF "$file" <<<"$contents" || fail "$(basename "$DEB") lacks $file"
done
if [ -x "$BUILD_DIR/vantori-cli" ]; then
    # The completions it ships are the ones tests/packaging/tst_completion.cpp asks.
    dpkg-deb -x "$DEB" "$WORK/deb"
    for shipped in bash-completion/completions/vantori-cli:vantori-cli.bash \
        zsh/vendor-completions/_vantori-cli:_vantori-cli fish/vendor_completions.d/vantori-cli.fish:vantori-cli.fish; do
        cmp -s "$WORK/deb/usr/share/${shipped%%:*}" "$ROOT/packaging/completions/${shipped#*:}" \
            || fail "$(basename "$DEB")'s ${shipped%%:*} is not packaging/completions/${shipped#*:}"
    done
fi
! grep -q '/ini/' <<<"$contents" || fail "$(basename "$DEB") ships an ini folder"

step "the distribution's hardening on the packaged programs"
dpkg-deb -x "$DEB" "$WORK/hardening"
for program in "${PROGRAMS[@]}"; do
    file="$WORK/hardening/usr/bin/$program"
    dynamic="$(readelf -d "$file")"
    ! grep -qE '\((RUNPATH|RPATH)\)' <<<"$dynamic" \
        || fail "usr/bin/$program has a $(grep -oE '(RUNPATH|RPATH).*' <<<"$dynamic")"
    # Read whole first: grep -q leaving a pipe early would fail it (pipefail).
    symbols="$(readelf --dyn-syms --wide "$file")"
    grep -qw '__stack_chk_fail' <<<"$symbols" || fail "usr/bin/$program has no stack protector (no __stack_chk_fail)"
    segments="$(readelf -lW "$file")"
    grep -qE '\(FLAGS\).*BIND_NOW' <<<"$dynamic" && grep -q GNU_RELRO <<<"$segments" \
        || fail "usr/bin/$program lacks full RELRO"
    grep -q 'DYN (' <<<"$(readelf -h "$file")" || fail "usr/bin/$program is not position independent"
done
echo "${PROGRAMS[*]}: stack protector, full RELRO, PIE, no RUNPATH"

step "Open With, not the default viewer"
entry="$WORK/hardening/usr/share/applications/$APP_ID.desktop"
for line in MimeType=image/bmp\; StartupNotify=true; do
    grep -qxF "$line" "$entry" || fail "the desktop entry lacks $line"
done
for language in de fr; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "$entry" || fail "the desktop entry has no $key[$language]"
    done
done
# update-mime, as mailcap's trigger runs it, here on the package's own
# folders (a copy with its paths changed: it reads no settings for them):
# it makes no mailcap entry of the desktop entry, as it would without the
# package's empty list under the entry's name.
mailcap_for() {
    local out="$WORK/mailcap-$1"
    sed -e "s|^my \$mimedir\t*=.*|my \$mimedir = '$2';|" \
        -e "s|^my \$appsdir\t*=.*|my \$appsdir = '$WORK/hardening/usr/share/applications';|" \
        -e "s|^my \$mailcap\t*=.*|my \$mailcap = '$out';|" \
        -e "s|^my \$orderfile\t*=.*|my \$orderfile = '$WORK/no-order';|" \
        -e "s|^my \$conffile\t*=.*|my \$conffile = '$WORK/no-conf';|" /usr/sbin/update-mime >"$WORK/update-mime"
    grep -qF "$out" "$WORK/update-mime" || fail "update-mime has changed: it keeps its paths elsewhere"
    printf '# ----- User Section Begins ----- #\n# -----  User Section Ends  ----- #\n' >"$out"
    perl "$WORK/update-mime" || fail "update-mime failed"
    cat "$out"
}
[ -f "$WORK/hardening/usr/lib/mime/packages/$APP_ID" ] || fail "the package has no usr/lib/mime/packages/$APP_ID"
! mailcap_for package "$WORK/hardening/usr/lib/mime/packages" | grep -q vantori \
    || fail "update-mime makes a mailcap entry of the desktop entry"
mkdir -p "$WORK/no-mime-packages"
mailcap_for none "$WORK/no-mime-packages" | grep -q '^image/bmp; vantori' \
    || fail "without its mime-packages file update-mime makes no entry either: the check above proves nothing"
echo "mailcap: no entry for Vantori (one without usr/lib/mime/packages/$APP_ID)"
depends="$(dpkg-deb -f "$DEB" Depends)"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 libxxhash0 libyaml-0-2; do
    grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
echo "Depends: $depends"

step "install into a temporary prefix"
PREFIX="$WORK/prefix"
cmake --install "$BUILD_DIR" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 \
    || { cat "$WORK/install.log" >&2; fail "cmake --install failed"; }
for program in "${PROGRAMS[@]}"; do
    [ -x "$PREFIX/bin/$program" ] || fail "the install lacks bin/$program"
done
[ ! -e "$PREFIX/bin/ini" ] || fail "the install put an ini folder beside bin/vantori"
if [ -x "$PREFIX/bin/vantori-cli" ]; then
    # Outside /usr, zsh looks in site-functions.
    for file in share/bash-completion/completions/vantori-cli share/zsh/site-functions/_vantori-cli \
        share/fish/vendor_completions.d/vantori-cli.fish; do
        [ -f "$PREFIX/$file" ] || fail "the install lacks $file"
    done
fi

step "desktop-file-validate and appstreamcli"
desktop-file-validate "$PREFIX/share/applications/$APP_ID.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$PREFIX/share/metainfo/$APP_ID.metainfo.xml" || fail "appstreamcli validate"
# The metadata, the desktop entry and the icon it names, checked together.
DESTDIR="$WORK/root" cmake --install "$BUILD_DIR" --prefix /usr >/dev/null
appstreamcli validate-tree --no-net "$WORK/root" || fail "appstreamcli validate-tree"

step "the window's class is the desktop entry's StartupWMClass"
# A dock matches a window to its entry by the class in WM_CLASS, which Qt
# takes from the application name.
wm_class="$(sed -n 's/^StartupWMClass=//p' "$PREFIX/share/applications/$APP_ID.desktop")"
[ -n "$wm_class" ] || fail "the desktop entry has no StartupWMClass"
cat >"$WORK/wm-class.sh" <<'WMCLASS'
"$1" & pid=$!
for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$id" ] && break
    sleep 0.1
done
[ -n "$id" ] && xprop -id "$id" WM_CLASS
kill "$pid"
WMCLASS
# On the X server, even when the caller runs everything else offscreen.
mkdir -p -m 0700 "$WORK/runtime"
shown="$(QT_QPA_PLATFORM=xcb HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime" \
    xvfb-run -a -s "$(xvfb_server_args 1280x1024x24)" bash "$WORK/wm-class.sh" "$PREFIX/bin/vantori" 2>/dev/null)" || true
# WM_CLASS(STRING) = "instance", "class"
[ "$(sed -n 's/.*", "\(.*\)"$/\1/p' <<<"$shown")" = "$wm_class" ] \
    || fail "the window's WM_CLASS is not the desktop entry's $wm_class: ${shown:-no window shown}"
echo "WM_CLASS: ${shown#*= }"

step "start the installed program"
check_libraries "$PREFIX/bin/vantori"
# No ini folder beside bin/vantori: the setting lives in the config folder.
start_and_watch "$PREFIX/bin/vantori" "$WORK/config/Vantori/startup.vtr" installed \
    HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config"
[ ! -e "$PREFIX/bin/ini" ] || fail "the installed program made an ini folder beside itself"
if [ -x "$PREFIX/bin/vantori-cli" ]; then
    check_libraries "$PREFIX/bin/vantori-cli"
    version="$(HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" "$PREFIX/bin/vantori-cli" --version)" \
        || fail "the installed vantori-cli --version failed"
    grep -qF "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD_DIR/CMakeCache.txt")" <<<"$version" \
        || fail "the installed vantori-cli --version says: $version"
    echo "installed: vantori-cli runs: $version"

    # The console program reads the same setting, and a crosshair it
    # replaces is kept in the config folder too, not beside bin/.
    config="$WORK/cli-config"
    base="$WORK/Tribes/base"
    mkdir -p "$config/Vantori" "$base"
    printf '"%s"\r\n' "$base" >"$config/Vantori/startup.vtr"
    cp "$ROOT/assets/logo.bmp" "$base/h_reticle.bmp"
    status_out="$(HOME="$WORK/home" XDG_CONFIG_HOME="$config" "$PREFIX/bin/vantori-cli" status)" \
        || fail "the installed vantori-cli status failed"
    grep -qF "$base" <<<"$status_out" || fail "the installed vantori-cli did not read $config: $status_out"
    HOME="$WORK/home" XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$WORK/cli-data" \
        "$PREFIX/bin/vantori-cli" install "$ROOT/assets/banner.bmp" \
        >/dev/null || fail "the installed vantori-cli install failed"
    cmp -s "$ROOT/assets/banner.bmp" "$base/h_reticle.bmp" || fail "vantori-cli install did not install the bitmap"
    # Kept copies are data: the data folder, one folder per base folder.
    kept=("$WORK"/cli-data/Vantori/backup/*/h_reticle-*.bmp)
    [ -f "${kept[0]}" ] && cmp -s "$ROOT/assets/logo.bmp" "${kept[0]}" \
        || fail "vantori-cli kept no copy of the replaced crosshair in $WORK/cli-data/Vantori/backup"
    [ ! -e "$config/Vantori/backup" ] || fail "vantori-cli kept its copies in the config folder"
    [ ! -e "$PREFIX/bin/ini" ] || fail "the installed vantori-cli made an ini folder beside itself"
    echo "installed: vantori-cli reads its setting from the config folder, keeps copies in the data folder"
fi

step "unpack the portable archive and start it"
mkdir "$WORK/portable"
tar -xzf "$ARCHIVE" -C "$WORK/portable"
top="$WORK/portable/$(basename "$ARCHIVE" .tar.gz)"
for file in "${PROGRAMS[@]}" ini/startup.vtr README.md LICENSE; do
    [ -f "$top/$file" ] || fail "$(basename "$ARCHIVE") lacks $file"
done
[ "$(od -An -tx1 "$top/ini/startup.vtr" | tr -d ' \n')" = "22220d0a" ] \
    || fail "the archive's ini/startup.vtr is not the shipped empty record"
check_libraries "$top/vantori"
# Its own ini folder is writable: the setting stays there, not in the config folder.
start_and_watch "$top/vantori" "$top/ini/startup.vtr" portable \
    HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/portable-config"
[ ! -e "$WORK/portable-config/Vantori" ] || fail "the portable program used the config folder"

step "self-contained archive: scripts/check-bundle.sh"
bundle_args=()
if [ "${VANTORI_CHECK_BUNDLE_ROOT:-1}" = 0 ]; then
    echo "not in a minimal Debian: VANTORI_CHECK_BUNDLE_ROOT=0"
elif [ "$(id -u)" -ne 0 ]; then
    echo "not in a minimal Debian: that needs root"
else
    bundle_args+=(--root)
fi
"$ROOT/scripts/check-bundle.sh" "${bundle_args[@]}" "$BUILD_DIR" || fail "the self-contained archive (above)"

echo "check-package: all checks passed"
