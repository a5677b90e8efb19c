#!/usr/bin/env bash
# Runs every libFuzzer target of the sanitizer build (build-asan/ or $MARLINQ_ASAN_DIR, made by
# scripts/sanitize.sh) on a copy of its seed corpus.
#   scripts/fuzz.sh                 each target for 2000 runs (what CI does)
#   scripts/fuzz.sh -runs=1000000   each target for a count
#   scripts/fuzz.sh -max_total_time=600 [TARGET...]   each (or the named) target for a time
# Other libFuzzer flags pass through (the last -max_len given wins).
# A crash input is left as crash-* in the work folder; add it to the target's corpus folder as a
# regression input once fixed. Exits non-zero when any target fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MARLINQ_ASAN_DIR:-$root/build-asan}
limit=-runs=2000
flags=(-max_len=65536)
names=()
for arg in "$@"; do
  case "$arg" in
    -runs=* | -max_total_time=*) limit=$arg ;;
    -*) flags+=("$arg") ;; # any other libFuzzer flag, such as -max_len=1024
    *) names+=("$arg") ;;
  esac
done
if [ ${#names[@]} -eq 0 ]; then
  for program in "$build"/fuzz/fuzz_*; do
    names+=("$(basename "$program")")
  done
fi
work=${MARLINQ_FUZZ_WORK:-$build/fuzz-work}
mkdir -p "$work"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=0
passed=0
for target in "${names[@]}"; do
  name=${target#fuzz_}
  program=$build/fuzz/fuzz_$name
  [ -x "$program" ] || { echo "no fuzz program $program (run scripts/sanitize.sh)"; exit 2; }
  corpus=$work/$name
  mkdir -p "$corpus"
  # Seeds are read from the repository; what the run learns stays in the work folder.
  start=$(date +%s)
  if (cd "$work" && "$program" "$limit" "${flags[@]}" -print_final_stats=1 "$corpus" \
        "$root/tests/fuzz/corpus/$name" >"$work/$name.log" 2>&1); then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name.log" | grep -o '[0-9]*$' || echo '?')
    echo "fuzz $name: $runs runs, $(( $(date +%s) - start )) s, no finding"
    passed=$((passed + 1))
  else
    echo "fuzz $name: FAILED (log $work/$name.log)"
    tail -40 "$work/$name.log"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
