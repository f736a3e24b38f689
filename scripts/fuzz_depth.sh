#!/usr/bin/env bash
# Runs every fuzz target to a depth (10 million executions by default) on all cores in
# libFuzzer's fork mode, then each once more as a single process for a while to see whether
# its memory stays flat, and prints one table: target, reader, executions, rate, coverage,
# crashes and memory.
#
#   scripts/fuzz_depth.sh [FUZZ_BUILD_DIR] [TARGET...]
#
#   FUZZ_RUNS            executions per target (default 10000000)
#   FUZZ_JOBS            parallel jobs of the fork mode (default: the number of cores)
#   FUZZ_MEMORY_SECONDS  length of the single-process memory run (default 120; 0 skips it)
#   FUZZ_WORK            where corpora, logs and crash inputs go (default FUZZ_BUILD_DIR/depth)
#
# The fuzz build is the one CI makes (clang, -DTARNW_FUZZ=ON -DTARNW_SANITIZE=ON). The exit
# status is 1 when any target crashed, timed out, ran out of memory or fell short of its runs.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-fuzz}
shift || true
runs=${FUZZ_RUNS:-10000000}
jobs=${FUZZ_JOBS:-$(nproc)}
memory_seconds=${FUZZ_MEMORY_SECONDS:-120}
work=${FUZZ_WORK:-$build/depth}

if [ ! -x "$build/datagen/tarnw_datagen" ]; then
  echo "fuzz_depth: no fuzz build in $build (see .ci/run for how CI makes it)" >&2
  exit 2
fi

# What each target reads.
reader_of() {
  case "$1" in
    fuzz_config) echo "configuration file" ;;
    fuzz_container) echo "data container directory and entries" ;;
    fuzz_record_file) echo "record file header and lists" ;;
    fuzz_game_files) echo "trip, tackle box, notebook, angler, trophy files" ;;
    fuzz_pcx) echo "PCX pictures" ;;
    fuzz_font) echo "strike font images" ;;
    fuzz_storage) echo "window-resource and help storage" ;;
    fuzz_sound_entries) echo "sound entries: preloads and effects" ;;
    fuzz_text_entries) echo "text entries, tips and lure texts" ;;
    fuzz_display_fonts) echo "display font table and width table" ;;
    fuzz_script) echo "headless script" ;;
    fuzz_host_settings) echo "host settings (environment)" ;;
    *) echo "?" ;;
  esac
}

mkdir -p "$work/corpus" "$work/logs" "$work/artifacts"
"$build/datagen/tarnw_datagen" --fuzz-seeds "$work/seeds"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for fuzzer in "$build"/fuzz/fuzz_*; do
    [ -f "$fuzzer" ] && [ -x "$fuzzer" ] && targets+=("$(basename "$fuzzer")")
  done
fi

rows=()
status=0
for target in "${targets[@]}"; do
  fuzzer=$build/fuzz/$target
  corpus=$work/corpus/$target
  seeds=$work/seeds/${target#fuzz_}
  log=$work/logs/$target.depth.log
  mkdir -p "$corpus" "$seeds"
  echo "== $target: $runs executions on $jobs jobs" >&2
  start=$(date +%s)
  # Crashes, timeouts and out-of-memory children are counted, not fatal, so the table can
  # say how many there were; each one's input is kept under artifacts/.
  "$fuzzer" -fork="$jobs" -runs="$runs" -timeout=10 -rss_limit_mb=2048 -ignore_crashes=1 -ignore_timeouts=1 \
    -ignore_ooms=1 -artifact_prefix="$work/artifacts/$target-" "$corpus" "$seeds" > "$log" 2>&1 || true
  elapsed=$(($(date +%s) - start))
  [ "$elapsed" -gt 0 ] || elapsed=1
  last=$(grep -E '^#[0-9]+:' "$log" | tail -n 1 || true)
  executions=$(sed -E 's/^#([0-9]+):.*/\1/' <<< "$last")
  coverage=$(sed -E 's/.* cov: ([0-9]+) ft: ([0-9]+) .*/\1 \/ \2/' <<< "$last")
  failures=$(sed -E 's/.*oom\/timeout\/crash: ([0-9]+\/[0-9]+\/[0-9]+).*/\1/' <<< "$last")
  [ -n "$executions" ] || { executions=0; coverage="-"; failures="?"; }
  total_rate=$((executions / elapsed))
  core_rate=$((total_rate / jobs))
  if [ "$failures" != "0/0/0" ] || [ "$executions" -lt "$runs" ]; then status=1; fi

  memory="-"
  if [ "$memory_seconds" -gt 0 ]; then
    mlog=$work/logs/$target.memory.log
    echo "== $target: memory, one process for ${memory_seconds}s" >&2
    # A copy of the corpus, so this run adds nothing to it.
    mcorpus=$work/memory-corpus/$target
    rm -rf "$mcorpus"
    mkdir -p "$mcorpus"
    cp -r "$corpus/." "$mcorpus/"
    "$fuzzer" -max_total_time="$memory_seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/artifacts/$target-memory-" "$mcorpus" > "$mlog" 2>&1 &
    pid=$!
    # The resident size a quarter into the run (the sanitizer's quarantine is full by then)
    # and near its end: a target whose memory grows shows it between the two.
    sleep $((memory_seconds / 4))
    early=$(awk '/^VmRSS/ {print int($2 / 1024)}' "/proc/$pid/status" 2>/dev/null || true)
    sleep $((memory_seconds * 7 / 10))
    late=$(awk '/^VmRSS/ {print int($2 / 1024)}' "/proc/$pid/status" 2>/dev/null || true)
    wait "$pid" || status=1
    peak=$(sed -nE 's/^stat::peak_rss_mb: *([0-9]+)/\1/p' "$mlog")
    memory="${early:-?} -> ${late:-?} (peak ${peak:-?}) MB"
    rm -rf "$mcorpus"
  fi
  rows+=("$(printf '| %s | %s | %s | %s/s (%s/s per job) | %s | %s | %s |' "$target" "$(reader_of "$target")" \
    "$executions" "$total_rate" "$core_rate" "$coverage" "$failures" "$memory")")
done

echo
echo "Depth: $runs executions per target, $jobs jobs (libFuzzer fork mode), ASan and UBSan."
echo
echo "| target | reader | executions | rate | coverage (cov / ft) | oom/timeout/crash | memory (rss at 1/4 -> 19/20 of ${memory_seconds}s) |"
echo "|---|---|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
exit $status
