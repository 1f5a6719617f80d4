#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit tests on the simulated platform and
# the end-to-end tests of the real program under Xvfb. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/build.sh
ctest --preset default --timeout 600 "$@"
