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

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    sudo_cmd=()
  elif command -v sudo >/dev/null 2>&1; then
    sudo_cmd=(sudo)
  else
    echo "install-tools: these packages are missing: ${missing[*]}" >&2
    echo "install-tools: run this script as root, or install sudo, to install them." >&2
    exit 1
  fi
  echo "install-tools: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cd "$here"
if [ ! -d node_modules ] || ! npm ls --silent >/dev/null 2>&1; then
  npm ci --no-audit --no-fund
fi
