#!/usr/bin/env bash
# Installs what is missing (with the MIDI patches), builds and starts a game
# from its run folder: scripts/play.sh [tidemere|brenmoor|caldrith] (tidemere when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-tidemere}"
# Without a display SDL would draw the game as text in the terminal.
if [ -z "${DISPLAY:-}" ]; then
  echo "play.sh: a display is needed (DISPLAY is not set): run it in a graphical session" >&2
  exit 1
fi
bash scripts/install-deps.sh --play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target "$game"
# A display that does not answer fails the start ("Could not load SDL") rather
# than falling back to the terminal too.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-x11}"
cd "build/run/$game" && exec "./$game"
