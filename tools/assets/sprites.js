'use strict';
// Renders every picture into assets/sprites/ and writes its catalog fragment
// (tools/catalog/parts/50-sprites.json). `node sprites.js UI/ CardIcon/` renders only the keys
// with those prefixes (the fragment always lists everything).
const fs = require('fs');
const path = require('path');
const { renderAll } = require('./art/render');
const { usedGlyphs } = require('./art/svg');

const root = path.resolve(__dirname, '..', '..');
const outDir = path.join(root, 'assets', 'sprites');
const workDir = path.join(__dirname, '.work', 'sprites');
const fragment = path.join(root, 'tools', 'catalog', 'parts', '50-sprites.json');

function allSprites() {
  return [...require('./ui').sprites, ...require('./content').sprites, ...require('./effects').sprites];
}

function listing(sprites) {
  return sprites.map((s) => {
    const entry = { key: s.key, type: 'sprite', file: `sprites/${s.file}` };
    if (s.border) entry.border = s.border;
    if (s.pivot) entry.pivot = s.pivot;
    return entry;
  });
}

async function main() {
  const sprites = allSprites();
  const keys = new Set();
  for (const s of sprites) {
    if (keys.has(s.key)) throw new Error(`duplicate sprite ${s.key}`);
    keys.add(s.key);
  }
  const prefixes = process.argv.slice(2);
  const chosen = prefixes.length ? sprites.filter((s) => prefixes.some((p) => s.key.startsWith(p))) : sprites;
  if (!prefixes.length) {
    // Pictures that no definition makes any more would linger in the catalog's folder.
    fs.rmSync(outDir, { recursive: true, force: true });
  }
  await renderAll(chosen, { outDir, workDir, jobs: 3 });
  fs.writeFileSync(fragment, `${JSON.stringify({ assets: listing(sprites) }, null, 1)}\n`);
  console.log(`sprites: ${chosen.length} of ${sprites.length} rendered into assets/sprites`);
  const { missing } = require('./content');
  if (missing.length) throw new Error(`sprites: not made: ${missing.join('; ')}`);
  if (!prefixes.length) require('./credits').write([...usedGlyphs].sort());
}

if (require.main === module) {
  main().catch((e) => {
    console.error(e.message);
    process.exit(1);
  });
}
