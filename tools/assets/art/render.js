'use strict';
// Renders sprite definitions ({file, w, h, svg}) to PNGs with rsvg-convert and optimises them
// with optipng, a few at a time. optipng keeps them truecolour (no palette), so their transparency
// never rests on how an image loader reads palette alpha.
const fs = require('fs');
const path = require('path');
const { spawn } = require('child_process');

function run(cmd, args) {
  return new Promise((resolve, reject) => {
    const child = spawn(cmd, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    let err = '';
    child.stderr.on('data', (d) => {
      err += d;
    });
    child.on('error', reject);
    child.on('close', (code) => (code === 0 ? resolve() : reject(new Error(`${cmd} ${args.join(' ')}: ${err.trim()}`))));
  });
}

async function renderAll(sprites, { outDir, workDir, jobs = 3 }) {
  let next = 0;
  async function worker() {
    while (next < sprites.length) {
      const s = sprites[next++];
      const svgFile = path.join(workDir, s.file.replace(/\.png$/, '.svg'));
      const pngFile = path.join(outDir, s.file);
      fs.mkdirSync(path.dirname(svgFile), { recursive: true });
      fs.mkdirSync(path.dirname(pngFile), { recursive: true });
      fs.writeFileSync(svgFile, s.svg);
      await run('rsvg-convert', ['-w', String(s.w), '-h', String(s.h), '-f', 'png', '-o', pngFile, svgFile]);
      await run('optipng', ['-quiet', '-o2', '-nc', '-nb', '-np', '-strip', 'all', pngFile]);
    }
  }
  await Promise.all(Array.from({ length: jobs }, worker));
}

module.exports = { renderAll };
