#!/bin/bash
# Installs the Debian 12 packages needed to build, run and test the program, and to fuzz it
# (clang with its sanitizer and libFuzzer runtimes; llvm gives llvm-symbolizer for reports),
# and to check the layout of changed lines (clang-format, git).
# Qt Charts' CMake files ask for Qt OpenGL's, which its Debian package does not pull in.
# The package build needs rsvg-convert for the icons and dpkg-shlibdeps and file for the
# package's dependencies; desktop-file-validate and appstreamcli check what it installs.
# The accessibility check reads the program over the AT-SPI bus in a D-Bus session of its own.
set -euo pipefail
packages=(
    build-essential cmake ninja-build
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools
    qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libgl-dev qt6-qpa-plugins
    fonts-liberation fonts-dejavu-core
    xvfb xauth poppler-utils python3 locales
    at-spi2-core python3-pyatspi dbus-x11
    librsvg2-bin dpkg-dev file desktop-file-utils appstream
    libbenchmark-dev
    clang libclang-rt-14-dev llvm clang-format git
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    SUDO=""
    [[ $(id -u) -ne 0 ]] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
