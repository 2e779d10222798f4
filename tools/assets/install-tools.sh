#!/usr/bin/env bash
# Installs what tools/assets/build.sh needs to regenerate the shipped pictures, sounds and music.
# The game's build never runs this: the outputs are committed under assets/. Safe to run again:
# only missing Debian packages are installed, and npm installs the versions locked in
# package-lock.json.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

packages=(librsvg2-bin sox fluidsynth fluid-soundfont-gm vorbis-tools optipng nodejs)
# NodeSource's nodejs carries its own npm and conflicts with Debian's npm package.
if ! command -v npm >/dev/null 2>&1; then
  packages+=(npm)
fi

bash "$here/../../scripts/install-deps.sh" "${packages[@]}"

cd "$here"
if [ ! -d node_modules ] || ! npm ls --silent >/dev/null 2>&1; then
  npm ci --no-audit --no-fund
fi
