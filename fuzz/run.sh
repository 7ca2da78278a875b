#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them.
#   fuzz/run.sh [SECONDS] [TARGET...]     default: 600 seconds each, every target
# JOBS (default 3) targets run at once; BUILD_DIR (default build-fuzz) holds the build,
# the growing corpora (corpus/<name>), findings (artifacts/<name>) and logs (logs/<name>.log).
# The committed seeds in fuzz/corpus/<name> are read, never written.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-600}
shift || true
BUILD=${BUILD_DIR:-build-fuzz}
JOBS=${JOBS:-3}
scripts/setup fuzz
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DKELVARA_FUZZ=ON -DKELVARA_TESTS=OFF -DKELVARA_BENCH=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi
cmake --build "$BUILD" -j4 --target "${targets[@]/#/fuzz_}"

run_one() {
  local t=$1 out=$BUILD/fuzzing
  mkdir -p "$out/corpus/$t" "$out/artifacts/$t" "$out/logs"
  local dict=() start=$SECONDS before
  before=$(find "$out/artifacts/$t" -type f | wc -l)
  [ -f "fuzz/dict/$t.dict" ] && dict=(-dict="fuzz/dict/$t.dict")
  # A hang is one input over 10 s; a blow-up is over 2 GB resident or 1 GB in one allocation.
  "$BUILD/fuzz/fuzz_$t" "$out/corpus/$t" "fuzz/corpus/$t" "${dict[@]}" \
    -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/$t/" >"$out/logs/$t.log" 2>&1 || true
  local execs found
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$out/logs/$t.log" | awk '{print $2}' | tail -1)
  found=$(($(find "$out/artifacts/$t" -type f | wc -l) - before))
  # libFuzzer stops at its first finding, so the time is the time it ran.
  echo "$t: ${execs:-?} executions in $((SECONDS - start)) s, $found new finding(s) in $out/artifacts/$t" |
    tee -a "$out/logs/summary.txt"
}

for t in "${targets[@]}"; do
  run_one "$t" &
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n || true; done
done
wait
