#!/bin/bash
# Installs what is missing, builds the program with its data file and help, and starts it
# (under a virtual display when there is no display, so the command also works on a headless
# machine).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target rostrel
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/rostrel
fi
exec build/bin/rostrel
