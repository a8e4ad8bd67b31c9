#!/usr/bin/env bash
# How much of one core Orv uses during a running lot on a simulated machine (pacing on): program
# 01 grades the fruit, and the totals with their charts are read again at the shortest automatic
# refresh; user + system time over one minute, from /proc/<pid>/stat, once the machine works.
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
columns=codiceprog,descrizione
values="'01','Mele'"
for q in 1 2 3 4; do
    for t in $(seq 1 16); do columns+=",pesocal${t}q$q"; values+=",$((90 + 10 * t))"; done
    for c in $(seq 1 15); do columns+=",nomecal${c}q$q"; values+=",'C$c'"; done
done
sqlite3 orvdata "INSERT OR REPLACE INTO programmi ($columns) VALUES ($values)"
sqlite3 orvdata "INSERT OR REPLACE INTO temporary (programma, produttore) VALUES (1, 0)"
printf '[HKEY_CURRENT_USER\\Quarvel\\custom]\n"autorefresh"=dword:00000001\n' \
    >>"$XDG_CONFIG_HOME/Quarvel/settings.reg"

"$BUILD/run/Orv" >/dev/null 2>&1 &
ORV=$!
PIDS+=($ORV)
sleep 15 # switched on, configured, through stand-by, encoder wait and tare to working
before=$(cpu_ticks "$ORV")
sleep "$SECONDS_MEASURED"
after=$(cpu_ticks "$ORV")
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$SECONDS_MEASURED" \
    'BEGIN { printf "Orv during a running lot (charts, autorefresh 1): %.2f s CPU in %d s = %.2f %% of one core\n", t / hz, s, 100 * t / hz / s }'
grep -q " | init Kl3 board" kl2.log || echo "warning: the machine was never configured" >&2
grep -q " | reload prog (1)" kl2.log || echo "warning: program 01 was never sent" >&2
