#!/usr/bin/env bash
# Installs what is missing, then configures and builds build/vintaro and the tests.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tools/install-deps.sh
[ -f build/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default
