#!/usr/bin/env bash
# A print queue for the test run: cupsd with a cups-pdf queue "PDF" as the default printer, its
# files in /var/spool/cups-pdf/out.
#   cups_test_server.sh start STATE   starts cupsd (or finds one running) and sets up the queue
#   cups_test_server.sh stop STATE    stops the cupsd it started
# STATE receives "unavailable <why>" when CUPS cannot run here, or "pid <n>" / "pid none" (a
# scheduler that was running already) and the output folder. Never fails: the test reads STATE
# and skips with the reason.
set -uo pipefail
ACTION=${1:?start|stop} STATE=${2:?state file}
OUT=/var/spool/cups-pdf/out
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

unavailable() {
    echo "unavailable $*" >"$STATE"
    exit 0
}

running() { lpstat -r 2>/dev/null | grep -q "is running"; }

start() {
    [[ $(id -u) == 0 ]] || unavailable "the test run is not root, so it cannot start cupsd"
    for f in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/bin/lpstat "$PPD" /etc/cups/cups-pdf.conf; do
        [[ -e $f ]] || unavailable "$f is missing (packages cups, cups-client, printer-driver-cups-pdf)"
    done
    # cups-pdf writes into the folder of its configuration, not into the home of the job's user.
    if ! grep -q "^Out $OUT\$" /etc/cups/cups-pdf.conf; then
        sed -i '/^Out /d' /etc/cups/cups-pdf.conf && echo "Out $OUT" >>/etc/cups/cups-pdf.conf
    fi
    mkdir -p /run/cups "$OUT"
    local pid=none
    if ! running; then
        /usr/sbin/cupsd -f >/dev/null 2>&1 &
        pid=$!
        for _ in $(seq 100); do running && break; sleep 0.1; done
        running || { kill "$pid" 2>/dev/null; unavailable "cupsd did not start"; }
    fi
    if ! lpstat -p PDF >/dev/null 2>&1; then
        lpadmin -p PDF -E -v cups-pdf:/ -P "$PPD" || unavailable "lpadmin could not add the PDF queue"
    fi
    lpadmin -d PDF || unavailable "lpadmin could not make PDF the default printer"
    printf 'pid %s\nout %s\n' "$pid" "$OUT" >"$STATE"
}

stop() {
    local pid
    pid=$(awk '$1 == "pid" { print $2 }' "$STATE" 2>/dev/null)
    if [[ -n $pid && $pid != none ]]; then
        kill "$pid" 2>/dev/null
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    fi
    rm -f "$STATE"
}

case $ACTION in
    start) start ;;
    stop) stop ;;
    *) echo "usage: $0 start|stop STATE" >&2; exit 2 ;;
esac
