#!/usr/bin/env bash
# Checks the installed package orv (as root, after apt-get install ./build/orv_*.deb), then removes
# it: the programs answer their version without a display and without touching the operator's
# files, Orv finds its language modules, manual and sample programs under /usr/share/orv (not
# beside a build), imports the sample program into a new archive and chooses it (the SQLite
# driver the package depends on), Orvb starts and stays up, the desktop entries are valid, nothing
# of the tests came along, and removing the package takes the programs away.
set -euo pipefail

fail() {
    echo "check-installed: $*" >&2
    exit 1
}

VERSION=$(dpkg-query -W -f='${Version}' orv) || fail "the package orv is not installed"
SHARE=/usr/share/orv

# No display, and a home of its own that must stay empty: no settings, archive or log made.
HOME_DIR=$(mktemp -d)
# A home of its own for the programs that make an archive and settings.
RUN_HOME=$(mktemp -d)
ORVB_PID=
cleanup() {
    [[ -z $ORVB_PID ]] || kill "$ORVB_PID" 2>/dev/null || true
    rm -rf "$HOME_DIR" "$RUN_HOME"
}
trap cleanup EXIT
quiet() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$HOME_DIR" \
        XDG_CONFIG_HOME="$HOME_DIR/config" XDG_DATA_HOME="$HOME_DIR/data" "$@"
}
IN_RUN_HOME=(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$RUN_HOME" XDG_CONFIG_HOME="$RUN_HOME/config"
    XDG_DATA_HOME="$RUN_HOME/data" XDG_RUNTIME_DIR="$RUN_HOME")

for program in Orv Orvb; do
    answer=$(quiet "/usr/bin/$program" --version) || fail "$program --version failed"
    [[ $answer == "$program $VERSION" ]] || fail "$program --version said '$answer', not '$program $VERSION'"
done

paths=$(quiet /usr/bin/Orv --paths) || fail "Orv --paths failed"
for kind in modules manual samples; do
    folder=$(sed -n "s/^$kind=//p" <<<"$paths")
    [[ $folder == "$SHARE" || $folder == "$SHARE"/* ]] || fail "Orv finds its $kind in '$folder', not under $SHARE"
    [[ -d $folder ]] || fail "the folder of the $kind, $folder, does not exist"
done
modules=$(sed -n 's/^modules=//p' <<<"$paths")
for extension in ITA ESO PTG ENG FRA DEU ELL; do
    [[ -s $modules/kl2.$extension ]] || fail "no language module kl2.$extension in $modules"
done
manual=$(sed -n 's/^manual=//p' <<<"$paths")
[[ -s $manual/Orv.html ]] || fail "no manual $manual/Orv.html"
samples=$(sed -n 's/^samples=//p' <<<"$paths")
compgen -G "$samples/*.orvprog" >/dev/null || fail "no sample program in $samples"
[[ -z $(ls -A "$HOME_DIR") ]] || fail "--version or --paths left files in the home: $(ls -A "$HOME_DIR")"

# The first sample program into a new archive, chosen for the next start, without a display.
sample=$(compgen -G "$samples/*.orvprog" | head -n 1)
code=$(sed -n 's/^program;\([0-9][0-9]\);.*/\1/p' "$sample" | head -n 1)
[[ -n $code ]] || fail "no program line in $sample"
(cd "$RUN_HOME" && "${IN_RUN_HOME[@]}" /usr/bin/Orv --import-programs "$sample" \
    --choose-program "$code" >"$RUN_HOME/import.log" 2>&1) ||
    fail "Orv could not import $sample and choose its program $code: $(cat "$RUN_HOME/import.log")"
archive=$RUN_HOME/data/Quarvel/orvdata
[[ -s $archive ]] || fail "the import made no archive $archive"
if command -v sqlite3 >/dev/null; then
    programs=$(sqlite3 "$archive" 'SELECT count(*) FROM programmi') ||
        fail "sqlite3 cannot read the archive $archive"
    [[ $programs -ge 1 ]] || fail "the archive holds $programs programs after the import"
    chosen=$(sqlite3 "$archive" 'SELECT programma FROM temporary')
    [[ $chosen == "$((10#$code))" ]] || fail "the program chosen is '$chosen', not $code"
else
    echo "check-installed: sqlite3 not installed, the archive is checked by Orv's exit code alone"
fi

# Orvb without a display: it must come up and stay up until it is stopped.
(cd "$RUN_HOME" && exec "${IN_RUN_HOME[@]}" QT_QPA_PLATFORM=offscreen /usr/bin/Orvb \
    >"$RUN_HOME/orvb.log" 2>&1) &
ORVB_PID=$!
sleep 2
kill -0 "$ORVB_PID" 2>/dev/null || fail "Orvb ended at once: $(cat "$RUN_HOME/orvb.log")"
kill "$ORVB_PID"
wait "$ORVB_PID" 2>/dev/null || true
ORVB_PID=

for entry in orv orvb; do
    [[ -f /usr/share/applications/$entry.desktop ]] || fail "no desktop entry $entry.desktop"
    [[ -f /usr/share/icons/hicolor/scalable/apps/$entry.svg ]] || fail "no icon $entry.svg"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate /usr/share/applications/orv.desktop /usr/share/applications/orvb.desktop ||
        fail "the desktop entries are not valid"
else
    echo "check-installed: desktop-file-validate not installed, the desktop entries are not validated"
fi
[[ -f /usr/lib/systemd/user/orvb.service ]] || fail "no systemd user unit orvb.service"

unexpected=$(dpkg -L orv | grep -E -i 'test|bench|fuzz|helper' || true)
[[ -z $unexpected ]] || fail "the package carries what only the tests need: $unexpected"

apt-get remove -y -qq orv >/dev/null
[[ ! -e /usr/bin/Orv ]] || fail "/usr/bin/Orv is still there after the package was removed"
echo "check-installed: orv $VERSION installed, checked and removed"
