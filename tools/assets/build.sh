#!/usr/bin/env bash
# Regenerates every shipped picture, sound and music file under assets/, their catalog fragments
# and assets/catalog.json. The outputs are committed; the game's build never runs this. Every
# step is deterministic: two runs on one machine give the same files.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"

bash "$here/install-tools.sh"

cd "$here"
node sounds.js
node -e "const s = require('./sounds'); process.stdout.write(JSON.stringify({ assets: s.listing() }, null, 1) + '\n');" \
  > "$root/tools/catalog/parts/20-sounds.json"
node sprites.js
node effects.js
node music.js
python3 "$root/tools/catalog/merge.py"
echo "assets: done ($(du -sh "$root/assets/sprites" | cut -f1) of pictures, $(du -sh "$root/assets/sounds" | cut -f1) of sound)"
