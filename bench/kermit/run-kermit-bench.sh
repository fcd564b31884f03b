#!/usr/bin/env bash
# Builds and runs the Kermit throughput benchmark (about half an hour at the
# default 100 KB; pass --size BYTES for a quicker look).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build-bench}"
# The project's own optimised build: GCC 12 at -O3 stops a Release build with
# a false -Wrestrict in std::string.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSEL_BUILD_TESTS=OFF >/dev/null
ninja -C "$build" bench_kermit
exec "$build/bench/kermit/bench_kermit" "$@"
