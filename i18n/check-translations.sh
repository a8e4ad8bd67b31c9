#!/bin/bash
# Fails when a text of the program has no finished translation in one of the seven languages:
# every i18n/ts/<part>_<EXT>.ts must exist for all seven languages, hold the same source texts
# as the Italian one, and compile with lrelease without unfinished or untranslated entries.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lrelease=${LRELEASE:-/usr/lib/qt6/bin/lrelease}
extensions=(ITA ESO PTG ENG FRA DEU ELL)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

sources() { grep -o '<source>.*</source>' "$1" | sort; }

shopt -s nullglob
parts=()
for ts in "$here"/ts/*_ITA.ts; do
    name=$(basename "$ts")
    parts+=("${name%_ITA.ts}")
done
for ts in "$here"/ts/*.ts; do
    name=$(basename "$ts" .ts)
    part=${name%_*}
    if [[ ! " ${parts[*]} " == *" $part "* ]]; then
        echo "i18n/ts/$name.ts: no Italian file i18n/ts/${part}_ITA.ts beside it"
        failures=$((failures + 1))
    fi
done

for part in "${parts[@]}"; do
    sources "$here/ts/${part}_ITA.ts" > "$scratch/italian"
    for ext in "${extensions[@]}"; do
        ts="$here/ts/${part}_$ext.ts"
        file="i18n/ts/${part}_$ext.ts"
        if [[ ! -f $ts ]]; then
            echo "$file: missing"
            failures=$((failures + 1))
            continue
        fi
        absent=$(sources "$ts" | comm -13 - "$scratch/italian" | wc -l)
        if ((absent > 0)); then
            echo "$file: $absent source text(s) of ${part}_ITA.ts missing (run lupdate)"
            failures=$((failures + 1))
        fi
        report=$("$lrelease" "$ts" -qm "$scratch/module.qm" 2>&1)
        unfinished=$(sed -n 's/.*finished and \([0-9]*\) unfinished.*/\1/p' <<<"$report")
        untranslated=$(sed -n 's/.*Ignored \([0-9]*\) untranslated.*/\1/p' <<<"$report")
        unfinished=${unfinished:-0}
        untranslated=${untranslated:-0}
        if ! grep -q "Generated" <<<"$report"; then
            echo "$file: lrelease failed: $report"
            failures=$((failures + 1))
        elif ((unfinished + untranslated > 0)); then
            echo "$file: $unfinished unfinished and $untranslated untranslated entries"
            failures=$((failures + 1))
        fi
    done
done

if ((failures > 0)); then
    echo "Translation check failed: $failures problem(s)."
    exit 1
fi
echo "Translation check: ${#parts[@]} part(s) complete in ${#extensions[@]} languages."
