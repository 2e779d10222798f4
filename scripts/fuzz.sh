#!/usr/bin/env bash
# Runs every fuzz target for the given number of seconds from its committed seeds, and says
# how many inputs each one ran and whether it found anything. New interesting inputs go to the
# build folder, never into the committed seeds; a finding is kept under artifacts/<name>/
# (copy it into fuzz/crashes/<name>/ once fixed, so `make test` replays it).
#   scripts/fuzz.sh BUILD_DIR DURATION [TARGET...]
set -uo pipefail

build=$1
duration=$2
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(profile saved_run prefs config language)
fi
root=$(cd "$(dirname "$0")/.." && pwd)

status=0
summary=()
for name in "${targets[@]}"; do
  corpus="$build/fuzz-work/corpus/$name"
  artifacts="$build/fuzz-work/artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  log="$build/fuzz-work/$name.log"
  echo "== fuzz_$name for ${duration}s"
  "$build/fuzz/fuzz_$name" -max_total_time="$duration" -print_final_stats=1 \
    -artifact_prefix="$artifacts/" -dict="$root/fuzz/dict/$name.dict" \
    "$corpus" "$root/fuzz/corpus/$name" "$root/fuzz/crashes/$name" >"$log" 2>&1
  result=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  findings=$(find "$artifacts" -type f | wc -l)
  if [ $result -ne 0 ] || [ "$findings" -ne 0 ]; then
    status=1
    tail -n 40 "$log"
  fi
  summary+=("$(printf '%-10s %12s executions  %d findings  (exit %d)' "$name" "${runs:-?}" "$findings" "$result")")
done
echo
printf '%s\n' "${summary[@]}"
exit $status
