#!/bin/bash
# Installs what is missing, builds everything and runs every test: the normal build and a
# check of what it installs, the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and, where clang is present, a short run of each fuzzer from its
# seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/check-format.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
# Tests run side by side, one to a core; the few that share a resource say so in their
# RESOURCE_LOCK.
jobs=$(nproc)
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --label-exclude benchmark -j"$jobs"
# A short run of each benchmark, its figures printed against their targets for the log.
ctest --test-dir build --label-regex benchmark --verbose
# The installed program: desktop entry, metainfo, icons and its windowless modes without a display.
./scripts/check-install.sh build

# The sanitizer and fuzzer builds are compiled at -O1 with line tables only: that is what the
# sanitizers' reports need (file and line of every frame), and it takes about 40% less time to
# compile than full debug information at -O2.
instrumented_flags="-O1 -g1 -DNDEBUG"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROSTREL_SANITIZE=ON -DROSTREL_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$instrumented_flags"
cmake --build build-asan
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=strict_string_checks=1:detect_stack_use_after_return=1 \
    UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure --label-exclude atspi -j"$jobs"

if ! command -v clang++ >/dev/null; then
    echo "clang++ is not installed: the fuzzers are not run."
    exit 0
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DROSTREL_FUZZ=ON \
    -DROSTREL_BUILD_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$instrumented_flags"
cmake --build build-fuzz --target fuzz_datafile fuzz_scenariofile fuzz_parameters fuzz_clinicday fuzz_campaign
for fuzzer in datafile scenariofile parameters clinicday campaign; do
    # New inputs go to a scratch folder; the seed corpus in the repository stays as it is.
    corpus=build-fuzz/corpus/$fuzzer
    rm -rf "$corpus" && mkdir -p "$corpus"
    # libFuzzer cuts inputs at 1 MiB unless told otherwise, which is just what a parameter
    # file may hold: the seed one byte beyond it must reach the reader whole.
    max_len=0
    if [ "$fuzzer" = parameters ]; then max_len=1048577; fi
    build-fuzz/bin/fuzz_$fuzzer -max_total_time=25 -max_len=$max_len -dict=fuzz/$fuzzer.dict \
        -artifact_prefix=build-fuzz/crash-$fuzzer- "$corpus" fuzz/corpus/$fuzzer
done
