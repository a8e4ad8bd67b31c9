#!/usr/bin/env bash
# Checks the installed package orv (as root, after apt-get install ./build/orv_*.deb), then removes
# it: the programs answer their version without a display and without touching the operator's
# files, Orv finds its language modules, manual and sample programs under /usr/share/orv (not
# beside a build), the desktop entries are valid, nothing of the tests came along, and removing
# the package takes the programs away.
set -euo pipefail

fail() {
    echo "check-installed: $*" >&2
    exit 1
}

VERSION=$(dpkg-query -W -f='${Version}' orv) || fail "the package orv is not installed"
SHARE=/usr/share/orv

# No display, and a home of its own that must stay empty: no settings, archive or log made.
HOME_DIR=$(mktemp -d)
trap 'rm -rf "$HOME_DIR"' EXIT
quiet() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$HOME_DIR" \
        XDG_CONFIG_HOME="$HOME_DIR/config" XDG_DATA_HOME="$HOME_DIR/data" "$@"
}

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
