#!/usr/bin/env bash
# Builds Vantori's benchmarks and runs them under a virtual X server: every
# figure is printed as a ratio to a baseline measured in the same run
# (medians over repeated runs; start-up also as instructions counted by
# callgrind), then a summary table. Nothing is asserted; the exit status
# only says whether the run itself worked.
#
#   bench/run.sh [--quick] [--verbose] [--only=startup,list,folders,drives,install,preview,gallery,player]
#   bench/run.sh --only=player-folders,player-gallery,player-installs,player-large   (parts of player)
#
# --quick runs each measurement at most three times, with 100 MB bitmaps in
# place of the 1 GB ones, to try the script out. The data (up to 1,000,000
# empty files, 100,000 empty folders, 2.1 GB of bitmaps to install and
# eleven sparse ones of 1 GB, about 15 GB at most with the copies their
# installs keep and the full copies they are weighed against, and for the
# gallery 10,000 small bitmaps and one of 48 MB linked 200 times) lives in a
# temporary folder on disk that is removed afterwards; set VANTORI_BENCH_TMP
# to choose where. The drive list is timed among up to a thousand mounts
# made in mount namespaces of their own (unshare), which end with the
# processes that made them. The player's part (player) drives the real
# programs from outside with XTest and sees their frames through XDamage,
# under openbox, which it starts on the virtual X server for itself: start,
# Proceed, previews up to 8000 x 8000, browsing, Dir1 into folders of up to
# 1,000,000 files (made in the temporary folder and removed once timed),
# the gallery, and installs clicked against the durable floor. Set
# QT_QPA_PLATFORM=offscreen to run without X (the player's part is then
# left out).
source "$(dirname "$0")/../scripts/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"

# The bench preset: the programs and the benchmarks, no tests, in build-bench/
# (or $VANTORI_BENCH_BUILD_DIR).
build_preset bench "$BENCH_BUILD_DIR"

# Installing is timed against flushes to a real disk: a tmpfs would make
# every flush free, so the data goes elsewhere when the temporary folder is one.
tmp="${VANTORI_BENCH_TMP:-${TMPDIR:-/tmp}}"
if [ -z "${VANTORI_BENCH_TMP:-}" ] && [ "$(stat -f -c %T "$tmp")" = tmpfs ]; then
    tmp=/var/tmp
fi
WORK="$(mktemp -d "$tmp/vantori-bench.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
echo "Data in $WORK ($(stat -f -c %T "$WORK")); build in $BENCH_BUILD_DIR"

# Qt wants a private runtime folder; the program folder and the data are
# made by the benchmark itself inside WORK, never in the build's ini/.
mkdir -m 700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime"

# A raised priority keeps other work on a shared machine from landing in one
# program's runs more than in the other's; it applies to both alike.
nice_cmd=()
[ "$(id -u)" -eq 0 ] && nice_cmd=(nice -n -10)

bench=("$BENCH_BUILD_DIR/bench/vantori_bench" "$@" "$WORK/data")
mkdir "$WORK/data"
started=$SECONDS
if [ "${QT_QPA_PLATFORM:-}" = offscreen ]; then
    "${nice_cmd[@]}" "${bench[@]}"
else
    QT_QPA_PLATFORM=xcb "${nice_cmd[@]}" xvfb-run -a -s "$(xvfb_server_args 1280x1024x24)" "${bench[@]}"
fi
# The designer's redraw while a slider is dragged, in the same display.
designer=("$BENCH_BUILD_DIR/bench/bench_designer")
if [ "${QT_QPA_PLATFORM:-}" = offscreen ]; then
    "${nice_cmd[@]}" "${designer[@]}"
else
    QT_QPA_PLATFORM=xcb "${nice_cmd[@]}" xvfb-run -a -s "$(xvfb_server_args 1280x1024x24)" "${designer[@]}"
fi
echo "bench/run.sh took $((SECONDS - started)) s after the build."
