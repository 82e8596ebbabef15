#!/usr/bin/env bash
# Runs the whole suite of the sanitizer build (the one `make test` makes, the
# fuzz runs left out) while stress-ng loads the machine, several passes in a
# row, and prints the failures of each pass. Run by hand, not by CI: a test
# that only passes on an idle machine shows up here.
#
#   tools/stress-tests.sh [--passes N] [--cpus LIST] [--jobs N]
#
# --passes N   passes in a row (3)
# --cpus LIST  the cores the load and the tests share, as taskset takes them,
#              e.g. 6,7 to play a busy two-core machine (all cores)
# --jobs N     tests run at once (one per core of LIST)
#
# CHECK_DIR (build-check) and JOBS (all cores) are the build folder and the
# build's jobs, as for `make test`; the build runs before the load starts.
set -euo pipefail

usage() {
  echo "usage: $0 [--passes N] [--cpus LIST] [--jobs N]" >&2
  exit 2
}

passes=3
cpus=$(taskset -cp $$ | sed 's/.*: //')
jobs=""
while [ $# -gt 0 ]; do
  case "$1" in
    --passes) passes=${2:?}; shift 2 ;;
    --cpus) cpus=${2:?}; shift 2 ;;
    --jobs) jobs=${2:?}; shift 2 ;;
    *) usage ;;
  esac
done
[[ "$passes" =~ ^[1-9][0-9]*$ ]] || usage

# The number of cores in a list such as 0-3,6,7.
count_cpus() {
  local n=0 part
  for part in ${1//,/ }; do
    if [[ "$part" =~ ^([0-9]+)-([0-9]+)$ ]]; then
      n=$((n + BASH_REMATCH[2] - BASH_REMATCH[1] + 1))
    elif [[ "$part" =~ ^[0-9]+$ ]]; then
      n=$((n + 1))
    else
      echo "Not a list of cores: $1" >&2
      exit 2
    fi
  done
  echo "$n"
}
cores=$(count_cpus "$cpus")
jobs=${jobs:-$cores}
taskset -c "$cpus" true || usage

root=$(cd "$(dirname "$0")/.." && pwd)
check_dir=${CHECK_DIR:-$root/build-check}

"$root/tools/install-deps.sh" test
# Configured as `make test` configures it, so that both share one build.
cmake -S "$root" -B "$check_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DTAVRIK_SANITIZE=ON -DTAVRIK_FUZZ=ON >/dev/null
cmake --build "$check_dir" -j "${JOBS:-$(nproc)}"

# Four CPU workers per core, memory and disk workers beside them; the disk
# workers write in the build folder.
scratch=$(mktemp -d "$check_dir/stress.XXXXXX")
stress_pid=""
stop_load() {
  if [ -n "$stress_pid" ]; then
    kill "$stress_pid" 2>/dev/null || true
    wait "$stress_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap stop_load EXIT
taskset -c "$cpus" stress-ng --cpu $((4 * cores)) --vm $(((cores + 1) / 2)) --vm-bytes 512M \
  --hdd $(((cores + 3) / 4)) --temp-path "$scratch" --quiet &
stress_pid=$!
echo "Load: stress-ng on cores $cpus (pid $stress_pid); tests $jobs at a time."

rm -f "$check_dir"/stress-pass-*.log
failed_passes=0
for pass in $(seq "$passes"); do
  log="$scratch/pass-$pass.log"
  start=$(date +%s)
  status=0
  (cd "$check_dir" && taskset -c "$cpus" ctest -LE fuzz -j "$jobs" --output-on-failure) >"$log" 2>&1 || status=$?
  seconds=$(($(date +%s) - start))
  if [ "$status" -eq 0 ]; then
    echo "Pass $pass: no failures ($seconds s)."
  else
    failed_passes=$((failed_passes + 1))
    echo "Pass $pass: failures ($seconds s):"
    sed -n '/The following tests FAILED:/,$p' "$log" | grep -v '^Errors while running CTest' || true
    grep -E '^(FAIL!|   Loc:|QFATAL)' "$log" || true
    cp "$log" "$check_dir/stress-pass-$pass.log"
    echo "Whole output: $check_dir/stress-pass-$pass.log"
  fi
done

echo "$passes passes, $failed_passes with failures."
[ "$failed_passes" -eq 0 ]
