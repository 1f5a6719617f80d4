#!/usr/bin/env bash
# Installs what is missing (the test tools too), builds everything, and runs every test: the unit tests
# once more under the address and undefined-behaviour sanitizers, then through ctest the unit tests, the
# end-to-end tests of the real program under Xvfb and the checks of the install tree and the Debian
# package. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/build.sh test

[ -f build-asan/CMakeCache.txt ] || cmake --preset asan >/dev/null
cmake --build --preset asan --target unit_tests
./build-asan/unit_tests --gtest_brief=1

ctest --preset default --timeout 600 "$@"
