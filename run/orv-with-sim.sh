#!/usr/bin/env bash
# Starts the machine simulator, the print server Orvb, and Orv connected to the simulator.
#   run/orv-with-sim.sh <build dir> [--screenshot FILE] [Orv options]
# The simulator publishes COM1 (controller), COM2 (scanner) and COM3 (reject station) in the
# ports folder, which are the ports a fresh configuration uses; it scans one sample barcode a few
# seconds after the machine begins to work. Orv works in $XDG_DATA_HOME/Quarvel (kl2.log, the
# embedded archive orvdata). Without a display it runs on a virtual one (ORV_SCREEN, default
# 1280x800) and saves a screenshot of its main window (by default into that folder).
# A first run grades at once: with no settings file yet, one is written (four lines on the four
# qualities, totals read automatically, the notes' PDF copies in $XDG_DATA_HOME/Quarvel/pdf); with
# no program in the default archive, the sample apples program is imported and chosen. A user's
# own settings, alias file and programs are never touched.
set -euo pipefail
BUILD=$(cd "${1:?usage: $0 <build dir> [Orv options]}" && pwd)
shift
SOURCE=$(cd "$(dirname "$0")/.." && pwd)
SAMPLE=$SOURCE/programs/samples/apples.orvprog
WORK=${XDG_DATA_HOME:-$HOME/.local/share}/Quarvel
CONFIG=${XDG_CONFIG_HOME:-$HOME/.config}/Quarvel
mkdir -p "$WORK" "$CONFIG"

# A settings file for a first run, written only where none is: a user's own stays as it is.
# Sections and values in the store's form (docs/SETTINGS.md); readable by its owner alone.
write_first_settings() {
    local file=$CONFIG/settings.reg pdf=$WORK/pdf
    [[ -e $file ]] && return 0
    mkdir -p "$pdf"
    local quoted=${pdf//\\/\\\\}
    quoted=${quoted//\"/\\\"}
    (
        umask 077
        printf '%s\n' 'Windows Registry Editor Version 5.00' '' \
            '[HKEY_CURRENT_USER\Quarvel\orv]' '"numlinee"="4"' \
            '"qualitaL1"="1"' '"qualitaL2"="2"' '"qualitaL3"="3"' '"qualitaL4"="4"' \
            "\"dirpdf\"=\"$quoted\"" '' \
            '[HKEY_CURRENT_USER\Quarvel\custom]' '"autorefresh"="1"' >"$file.first-run"
    )
    mv -T "$file.first-run" "$file"
    echo "First run: settings written to $file (notes' PDF copies in $pdf)"
}

# The number of programs in the default archive (0 when it does not exist yet); nothing when
# it cannot be told, or when an alias file points Orv to an archive of the user's own.
archived_programs() {
    compgen -G "$CONFIG/*.alias" >/dev/null && return 0
    local db=$WORK/orvdata
    [[ -e $db ]] || { echo 0; return 0; }
    command -v sqlite3 >/dev/null || return 0
    local table
    table=$(sqlite3 -readonly "$db" "SELECT count(*) FROM sqlite_master WHERE name = 'programmi'") || return 0
    if [[ $table == 0 ]]; then echo 0; else sqlite3 -readonly "$db" "SELECT count(*) FROM programmi" || true; fi
}

write_first_settings
if [[ $(archived_programs) == 0 ]]; then
    echo "First run: importing the sample program $SAMPLE"
    # A user's own settings may hold a weight step the sample's grams do not fit: the run then
    # goes on without a program, as it would without the sample.
    if ! (cd "$WORK" && "$BUILD/run/Orv" --import-programs "$SAMPLE" --choose-program 01); then
        echo "The sample program was not imported (see above); Orv starts without a program." >&2
    fi
fi

"$BUILD/sim/orvsim" --demo --state-time 1500 </dev/null >"$WORK/orvsim.out" 2>&1 &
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
