#!/usr/bin/env bash
# How much of one core Orv uses while it follows a working simulated machine (pacing on):
# user + system time over one minute, from /proc/<pid>/stat, once the machine is running.
set -euo pipefail
BUILD=@ORV_BUILD_DIR@
SECONDS_MEASURED=${1:-60}
HOME_DIR=$(mktemp -d /tmp/orv-cpu.XXXXXX)
export XDG_CONFIG_HOME=$HOME_DIR/config XDG_DATA_HOME=$HOME_DIR/data XDG_RUNTIME_DIR=$HOME_DIR/run
export QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_DATA_HOME/Quarvel" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cd "$XDG_DATA_HOME/Quarvel"
PIDS=()
cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$HOME_DIR"
}
trap cleanup EXIT

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

"$BUILD/sim/orvsim" </dev/null >/dev/null 2>&1 &
PIDS+=($!)
sleep 1
# A first start creates the archive; a kept run then spares the start-up its information box.
"$BUILD/run/Orv" >/dev/null 2>&1 &
FIRST=$!
sleep 3
kill "$FIRST"
wait "$FIRST" 2>/dev/null || true
sqlite3 orvdata "INSERT OR REPLACE INTO temporary (programma, produttore) VALUES (0, 0)"

"$BUILD/run/Orv" >/dev/null 2>&1 &
ORV=$!
PIDS+=($ORV)
sleep 15 # switched on, configured, through stand-by, encoder wait and tare to working
before=$(cpu_ticks "$ORV")
sleep "$SECONDS_MEASURED"
after=$(cpu_ticks "$ORV")
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$SECONDS_MEASURED" \
    'BEGIN { printf "Orv following a working machine: %.2f s CPU in %d s = %.2f %% of one core\n", t / hz, s, 100 * t / hz / s }'
grep -q " | init Kl3 board" kl2.log || echo "warning: the machine was never configured" >&2
