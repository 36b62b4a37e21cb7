#!/bin/bash
# Checks that every C++ line changed since .clang-format came in follows it. Lines nobody has
# touched since keep the layout they were written in, so the check never asks for a change to
# code that a commit did not otherwise touch. To put changed lines right, stage them, then:
#     git clang-format "$(git log --diff-filter=A --format=%H -- .clang-format)"
set -euo pipefail
cd "$(dirname "$0")/.."
base=$(git log --diff-filter=A --format=%H -- .clang-format | tail -n 1)
if [ -z "$base" ]; then
    echo "check-format: .clang-format is not in this clone's history (a shallow clone?); nothing checked." >&2
    exit 0
fi
changes=$(git clang-format --diff --extensions cpp,h "$base" -- src tests model bench fuzz)
if [[ "$changes" == diff* ]]; then
    echo "$changes"
    echo "check-format: lines changed since $base do not follow .clang-format (see above)." >&2
    exit 1
fi
echo "check-format: every C++ line changed since $base follows .clang-format."
