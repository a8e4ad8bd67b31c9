#!/usr/bin/env bash
# How much of one core Orv uses during a running lot on a simulated machine (pacing on): program
# 01 grades the fruit, and the totals with their charts are read again at the shortest automatic
# refresh; user + system time over one minute, from /proc/<pid>/stat, once the machine works.
# Twice: with the office view off, and serving on a loopback port with no client.
#   orv_cpu_bench [SECONDS]
set -euo pipefail
BUILD=@ORV_BUILD_DIR@
SECONDS_MEASURED=${1:-60}
HOME_DIR=$(mktemp -d /tmp/orv-cpu.XXXXXX)
export XDG_CONFIG_HOME=$HOME_DIR/config XDG_DATA_HOME=$HOME_DIR/data XDG_RUNTIME_DIR=$HOME_DIR/run
export QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_DATA_HOME/Quarvel" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cd "$XDG_DATA_HOME/Quarvel"
SIM= ORV= # the simulator and the Orv being measured
cleanup() {
    for pid in $SIM $ORV; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$HOME_DIR"
}
trap cleanup EXIT

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# A fresh simulator: a controller that was never configured, as at power-on.
start_simulator() {
    if [[ -n $SIM ]]; then
        kill "$SIM"
        wait "$SIM" 2>/dev/null || true
    fi
    "$BUILD/sim/orvsim" </dev/null >/dev/null 2>&1 &
    SIM=$!
    sleep 1
}

start_simulator
# A first start creates the archive; a kept run then spares the start-up its information box.
"$BUILD/run/Orv" >/dev/null 2>&1 &
FIRST=$!
# Until the settings file and the archive's tables are there (a busy PC takes longer).
for _ in $(seq 1 60); do
    [[ -s $XDG_CONFIG_HOME/Quarvel/settings.reg ]] &&
        sqlite3 orvdata "SELECT 1 FROM programmi LIMIT 1" >/dev/null 2>&1 && break
    sleep 0.5
done
kill "$FIRST"
wait "$FIRST" 2>/dev/null || true
columns=codiceprog,descrizione
values="'01 ','Mele'" # the code as the archive keeps it, padded to its 3 characters
for q in 1 2 3 4; do
    for t in $(seq 1 16); do columns+=",pesocal${t}q$q"; values+=",$((90 + 10 * t))"; done
    for c in $(seq 1 15); do columns+=",nomecal${c}q$q"; values+=",'C$c'"; done
done
sqlite3 orvdata "INSERT OR REPLACE INTO programmi ($columns) VALUES ($values)"
sqlite3 orvdata "INSERT OR REPLACE INTO temporary (programma, produttore) VALUES (1, 0)"
printf '[HKEY_CURRENT_USER\\Quarvel\\custom]\n"autorefresh"=dword:00000001\n' \
    >>"$XDG_CONFIG_HOME/Quarvel/settings.reg"

# A loopback port nobody answers on now.
free_port() {
    local port
    for port in $(seq 18080 18180); do
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
            echo "$port"
            return
        fi
    done
    echo "no free port for the office view" >&2
    exit 1
}

# $1 what is measured; the settings lines that follow are added to the settings file first.
measure() {
    local label=$1 before after
    shift
    printf '%s\n' "$@" >>"$XDG_CONFIG_HOME/Quarvel/settings.reg"
    start_simulator
    : >kl2.log
    "$BUILD/run/Orv" >/dev/null 2>&1 &
    ORV=$!
    sleep 15 # switched on, configured, through stand-by, encoder wait and tare to working
    before=$(cpu_ticks "$ORV")
    sleep "$SECONDS_MEASURED"
    after=$(cpu_ticks "$ORV")
    awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$SECONDS_MEASURED" -v l="$label" \
        'BEGIN { printf "Orv during a running lot (charts, autorefresh 1), %s: %.2f s CPU in %d s = %.2f %% of one core\n", l, t / hz, s, 100 * t / hz / s }'
    grep -q " | init Kl3 board" kl2.log || echo "warning: the machine was never configured" >&2
    grep -qE " \| reload prog \(1\).?$" kl2.log || echo "warning: program 01 was never sent" >&2
    kill "$ORV"
    wait "$ORV" 2>/dev/null || true
    ORV=
}

measure "office view off"
PORT=$(free_port)
measure "office view on, no client" '[HKEY_CURRENT_USER\Quarvel\orv]' \
    "\"webport\"=dword:$(printf %08x "$PORT")"
grep -q "vista ufficio su 127.0.0.1:$PORT" kl2.log || echo "warning: the office view never started" >&2
