#!/usr/bin/env bash
# Builds and runs the Kermit throughput benchmark (about half an hour at the
# default 100 KB; pass --size BYTES for a quicker look).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build-bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSEL_BUILD_TESTS=OFF >/dev/null
ninja -C "$build" bench_kermit
exec "$build/bench/kermit/bench_kermit" "$@"
