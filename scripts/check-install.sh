#!/bin/bash
# Installs a build into a staging folder and checks the installed program as a desktop and a
# software centre would read it, then runs its windowless modes with no display at all.
# Usage: scripts/check-install.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
share="$stage/usr/share"
desktop-file-validate --no-hints "$share"/applications/*.desktop
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml >/dev/null
for file in rostrel-vodozerezor/Rostrel.csv rostrel-vodozerezor/clinic-parameters.ini \
    rostrel-vodozerezor/RostrelHv20.qhc rostrel-vodozerezor/RostrelHv20.qch doc/rostrel-vodozerezor/clinic-model.md \
    rostrel-vodozerezor/sets/injectable-vaccine-clinic.ini \
    icons/hicolor/scalable/apps icons/hicolor/48x48/apps icons/hicolor/256x256/apps man/man1/rostrel.1.gz; do
    [[ -e "$share/$file" ]] || { echo "not installed: share/$file" >&2; exit 1; }
done

program="$stage/usr/bin/rostrel"
without_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
# Each command's status counts on its own, and grep reads the whole output.
help=$(without_display "$program" --help)
grep -q -- '--report <SCENARIO.RSC>' <<<"$help"
version=$(without_display "$program" --version)
grep -q '^rostrel [0-9]' <<<"$version"

# A scenario the installed data holds: the key of its first row, nine station letters, then
# nine numbers each stored as the byte of code value + 32.
python3 - "$share/rostrel-vodozerezor/Rostrel.csv" >"$stage/plan.RSC" <<'PY'
import sys
with open(sys.argv[1], newline="") as data:
    fields = data.readline().rstrip("\r\n").split(",")
key = "".join(fields[:9]) + "".join(chr(round(float(value)) + 32) for value in fields[9:18])
sys.stdout.buffer.write((key + "\r\n").encode("latin-1"))
PY
without_display "$program" --report "$stage/plan.RSC" --pdf "$stage/plan.pdf"
[[ $(head -c 5 "$stage/plan.pdf") == "%PDF-" ]] || { echo "the installed program wrote no PDF" >&2; exit 1; }
echo "Install check passed: desktop entry, metainfo, icons, manual page, --help, --version, --report."
