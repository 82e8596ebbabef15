#!/usr/bin/env bash
# Installs the Debian 12 packages of one set:
#   run   building and running the tool, the substitute processor and the
#         screen grabber, and Xvfb for a machine without a display
#   test  the run set and what only the tests and the stress script need
# Idempotent: prints nothing and installs nothing when the set is there.
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config
  qtbase5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n
  libhidapi-dev libudev-dev libfontconfig-dev
  fonts-wqy-microhei fonts-liberation2
  xvfb xauth
)
# llvm brings llvm-symbolizer: without it the sanitizers cannot name the
# frames that the fuzz runs' leak suppression matches.
test_packages=(
  clang libclang-rt-14-dev llvm
  stress-ng
)

case "${1:-}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

# One query for the whole set: a package dpkg has never heard of is missing too.
installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  grep -qx "$p installed" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
