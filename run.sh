#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kestu Vintaro. Extra arguments go to the program,
# e.g. ./run.sh --dry-run to try the shutdown modes without powering off.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/build.sh
exec ./build/vintaro "$@"
