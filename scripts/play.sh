#!/usr/bin/env bash
# Installs what is missing (with the MIDI patches), builds and starts a game
# from its run folder: scripts/play.sh [tidemere]
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-tidemere}"
bash scripts/install-deps.sh --play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target "$game"
cd "build/run/$game" && exec "./$game"
