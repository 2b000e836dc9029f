#!/usr/bin/env bash
# Installs what is missing (with the MIDI patches), builds and starts a game
# from its run folder: scripts/play.sh [tidemere]
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-tidemere}"
bash scripts/install-deps.sh --play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target "$game"
# MIDI through SDL_mixer's own player and the run folder's timidity.cfg
# (freepats), not through FluidSynth's 148 MB default sound font.
export SDL_FORCE_SOUNDFONTS=1
unset SDL_SOUNDFONTS
cd "build/run/$game" && exec "./$game"
