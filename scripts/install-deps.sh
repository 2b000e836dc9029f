#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need; skips what is there.
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev libsdl-gfx1.2-dev
  libgtest-dev libbenchmark-dev libpng-dev libvorbis-dev libogg-dev
  clang libclang-rt-14-dev
)
if [ "${1:-}" = "--play" ]; then
  # MIDI: the freepats patches for SDL_mixer's own player (see scripts/play.sh), and timidity.
  packages+=(timidity freepats)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  # Without the recommended packages: timidity alone would bring a 120 MB sound font.
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
