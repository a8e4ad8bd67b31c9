#!/usr/bin/env bash
# Starts the machine simulator, the print server Orvb, and Orv connected to the simulator.
#   run/orv-with-sim.sh <build dir> [--screenshot FILE] [Orv options]
# The simulator publishes COM1 (controller), COM2 (scanner) and COM3 (reject station) in the
# ports folder, which are the ports a fresh configuration uses. Orv works in
# $XDG_DATA_HOME/Quarvel (kl2.log, the embedded archive orvdata). Without a display it runs on a
# virtual one (ORV_SCREEN, default 1280x800) and saves a screenshot of its main window (by
# default into that folder).
set -euo pipefail
BUILD=$(cd "${1:?usage: $0 <build dir> [Orv options]}" && pwd)
shift
WORK=${XDG_DATA_HOME:-$HOME/.local/share}/Quarvel
mkdir -p "$WORK"

"$BUILD/sim/orvsim" </dev/null >"$WORK/orvsim.out" 2>&1 &
SIM=$!
trap 'kill "$SIM" 2>/dev/null || true; wait "$SIM" 2>/dev/null || true' EXIT
# The simulator says so once its ports are published.
for _ in $(seq 50); do
    grep -q "orvsim running" "$WORK/orvsim.out" && break
    sleep 0.1
done
if ! grep -q "orvsim running" "$WORK/orvsim.out"; then
    echo "The simulator did not start:" >&2
    cat "$WORK/orvsim.out" >&2
    exit 1
fi
echo "Simulator running (pid $SIM); its output: $WORK/orvsim.out"

# The print server, on the same archive; without a display it runs on no screen at all.
ORVB_ARGS=()
[[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]] || ORVB_ARGS=(-platform offscreen)
(cd "$WORK" && exec "$BUILD/printserver/Orvb" "${ORVB_ARGS[@]}" >"$WORK/orvb.out" 2>&1) &
ORVB=$!
trap 'kill "$SIM" "$ORVB" 2>/dev/null || true; wait "$SIM" "$ORVB" 2>/dev/null || true' EXIT
echo "Print server Orvb running (pid $ORVB) on 127.0.0.1:5430; its output: $WORK/orvb.out"

cd "$WORK"
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    "$BUILD/run/Orv" "$@"
else
    ARGS=("$@")
    if [[ " ${ARGS[*]-} " != *" --screenshot "* ]]; then
        ARGS+=(--screenshot "$WORK/orv-main-window.png")
    fi
    echo "No display: Orv runs on a virtual display (close it with Ctrl-C)."
    xvfb-run -a -s "-screen 0 ${ORV_SCREEN:-1280x800}x24" "$BUILD/run/Orv" "${ARGS[@]}"
fi
