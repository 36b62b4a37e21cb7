#!/bin/bash
# Reads the built program's accessibility tree as a screen reader would, in a D-Bus session of
# its own with the AT-SPI bus started inside it (the script starts its own virtual display).
# Debian's python3-pyatspi is for its own Python, which another python3 on the path may not be.
# Usage: check_atspi.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")
exec dbus-run-session -- /usr/bin/python3 "$here/check_atspi.py" "$@"
