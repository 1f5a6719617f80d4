#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
# Installs what is missing, then configures build/ and builds in it.
#   tools/build.sh run     # the program only: build/vintaro (what ./run.sh needs)
#   tools/build.sh test    # the program and every test (what ./test.sh needs); the default
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
what=${1:-test}
case $what in
  run) target=(--target vintaro) ;;
  test) target=() ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
tools/install-deps.sh "$what"
[ -f build/CMakeCache.txt ] || cmake --preset default >/dev/null
# A tree configured before GoogleTest was installed has the tests off; the test tools are there now.
if [ "$what" = test ] && ! grep -q '^VINTARO_TESTS:BOOL=ON$' build/CMakeCache.txt; then
  cmake --preset default -DVINTARO_TESTS=ON >/dev/null
fi
cmake --build --preset default "${target[@]}"
