#!/usr/bin/env bash
# Starts or stops a throwaway PostgreSQL server for the data tests.
#   pg_test_server.sh start STATE   writes the socket folder into STATE (nothing when the server
#                                   binaries are missing, so the tests skip with a message)
#   pg_test_server.sh stop STATE    stops the server and removes its folders
set -euo pipefail
action=$1
state=$2
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)

as_owner() {
    if [[ $(id -u) == 0 ]]; then runuser -u postgres -- "$@"; else "$@"; fi
}

case $action in
start)
    rm -f "$state"
    if [[ -z $bin || ! -x $bin/initdb ]]; then
        echo "PostgreSQL server binaries not found: the PostgreSQL data tests will be skipped"
        exit 0
    fi
    data=$(mktemp -d /tmp/orv-pgdata.XXXXXX)
    socket=$(mktemp -d /tmp/orv-pgsock.XXXXXX)
    if [[ $(id -u) == 0 ]]; then chown postgres:postgres "$data" "$socket"; fi
    user=$( [[ $(id -u) == 0 ]] && echo postgres || id -un )
    as_owner "$bin/initdb" -D "$data" -U "$user" -A trust -E UTF8 --no-locale -N --no-instructions >/dev/null
    as_owner "$bin/pg_ctl" -D "$data" -l "$data/log" -w -t 60 \
        -o "-k $socket -c listen_addresses='' -F" start >/dev/null
    printf '%s\n%s\n%s\n' "$socket" "$user" "$data" >"$state"
    ;;
stop)
    [[ -f $state ]] || exit 0
    { read -r socket; read -r _user; read -r data; } <"$state"
    as_owner "$bin/pg_ctl" -D "$data" -m fast stop >/dev/null || true
    rm -rf "$data" "$socket" "$state"
    ;;
esac
