#!/usr/bin/env bash
# Builds everything (installing what is missing) and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
.ci/setup
cd "${DORVEK_BUILD_DIR:-build}/run"
exec ./dorvek
