#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
# Installs what building and running need and the machine lacks, builds build/vintaro, and starts it.
# Extra arguments go to the program, e.g. ./run.sh --dry-run to try the shutdown modes without powering off.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/build.sh run
exec ./build/vintaro "$@"
