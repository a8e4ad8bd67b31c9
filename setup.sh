#!/usr/bin/env bash
# Sets up this machine for Orv and runs it.
#   ./setup.sh run    build, then start the machine simulator, the print server Orvb and Orv
#                     connected to the simulator
#   ./setup.sh test   build (warnings are errors), run every test, then the link and simulator
#                     tests again under AddressSanitizer and UndefinedBehaviorSanitizer (clang, with
#                     the standard library's bounds checks), replaying the fuzz target's corpus
#   ./setup.sh bench  build and print the benchmark figures
#   ./setup.sh package  build, then make the Debian package build/orv_<version>_<arch>.deb
# On a fresh Debian 12 machine, as root, it first installs every package it needs; when they are
# all present it installs nothing and an up-to-date build costs seconds.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$PWD
BUILD=$ROOT/build
BUILD_ASAN=$ROOT/build-asan
JOBS=$(nproc)

PACKAGES=(
    cmake ninja-build ccache g++ clang libclang-rt-14-dev clang-format
    qt6-base-dev qt6-charts-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
    libqt6sql6-sqlite libqt6sql6-psql libqt6opengl6-dev libgl-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    postgresql-15 sqlite3 fonts-dejavu-core xvfb xauth qcoro-qt6-dev
    cups cups-client printer-driver-cups-pdf poppler-utils
    qt6-httpserver-dev qt6-websockets-dev libjs-chart.js chromium
    dpkg-dev desktop-file-utils
)

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

build() {
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_WERROR=ON >/dev/null
    cmake --build "$BUILD" -j "$JOBS"
}

build_sanitized() {
    CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD_ASAN" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DORV_WERROR=ON -DORV_SANITIZE=ON -DORV_LINK_ONLY=ON >/dev/null
    cmake --build "$BUILD_ASAN" -j "$JOBS"
}

run_tests() {
    mkdir -p /tmp/orv-runtime && chmod 700 /tmp/orv-runtime
    "$ROOT/i18n/check-translations.sh"
    ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS"
    build_sanitized
    ctest --test-dir "$BUILD_ASAN" --output-on-failure -j "$JOBS"
}

run_program() {
    if [[ -x $BUILD/run/Orv ]]; then
        exec "$ROOT/run/orv-with-sim.sh" "$BUILD"
    elif [[ -x $BUILD/sim/orvsim ]]; then
        echo "Orv is not built yet: starting the machine simulator alone (Ctrl-C stops it)."
        exec "$BUILD/sim/orvsim"
    fi
    echo "Nothing runnable is built yet." >&2
    exit 1
}

run_benchmarks() {
    for b in "$BUILD"/tests/*/bench/*_bench; do
        if [[ -x $b ]]; then "$b"; fi
    done
}

# The package's dependencies on libraries come from dpkg-shlibdeps (dpkg-dev).
make_package() {
    (cd "$BUILD" && cpack -G DEB)
}

case "${1:-}" in
    run) install_packages; build; run_program ;;
    test) install_packages; build; run_tests ;;
    bench) install_packages; build; run_benchmarks ;;
    package) install_packages; build; make_package ;;
    *) echo "usage: $0 run|test|bench|package" >&2; exit 2 ;;
esac
