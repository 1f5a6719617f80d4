#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
# Installs what is missing (the test tools too), builds everything, and runs every test: the unit tests
# once more under the address and undefined-behaviour sanitizers, then through ctest the unit tests, the
# end-to-end tests of the real program under Xvfb and the checks of the install tree and the Debian
# package. Exits non-zero on any failure; arguments go to ctest (-L e2e, -R keep, -j 2). Ends by saying
# how long each step took.
#
# ctest runs eight tests at a time (CMakePresets.json): the end-to-end tests spend most of their time
# waiting on the clock, each in a world of its own (tests/e2e/harness.py).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

SECONDS=0
spent=""
step() {
  local name=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  spent+="$name $((SECONDS - start)) s, "
  return "$status"
}

# Configured each time, so that a tree made before the preset changed follows it.
sanitizer_build() {
  cmake --preset asan >/dev/null && cmake --build --preset asan --target unit_tests
}

# In GoogleTest's shards, one per core, side by side.
sanitizer_run() {
  local shards shard pid pids=() status=0
  shards=$(nproc)
  for ((shard = 0; shard < shards; shard++)); do
    GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard ./build-asan/unit_tests --gtest_brief=1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  return "$status"
}

step build tools/build.sh test
step "sanitizer build" sanitizer_build
step "sanitizer run" sanitizer_run
status=0
step ctest ctest --preset default --timeout 600 "$@" || status=$?
echo "test.sh: ${spent}$SECONDS s in all"
exit $status
