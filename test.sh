#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test headless,
# then the memory-critical tests again under the sanitizers (.ci/sanitize).
set -euo pipefail
cd "$(dirname "$0")"
.ci/setup
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "${DORVEK_BUILD_DIR:-build}" --output-on-failure -j "${DORVEK_JOBS:-$(nproc)}" --timeout 600
.ci/sanitize
