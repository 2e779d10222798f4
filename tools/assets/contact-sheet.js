'use strict';
// Lays rendered sprites out on one dark sheet to look at them together:
//   node contact-sheet.js <out.png> <key prefix>... [--cell N] [--cols N] [--bg #rrggbb]
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const args = process.argv.slice(2);
const opt = (name, def) => {
  const i = args.indexOf(name);
  if (i < 0) return def;
  const v = args[i + 1];
  args.splice(i, 2);
  return v;
};
const cell = Number(opt('--cell', 112));
const cols = Number(opt('--cols', 12));
const bg = opt('--bg', '#121722');
const [out, ...prefixes] = args;
const catalog = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'catalog', 'parts', '50-sprites.json'), 'utf8')).assets;
const entries = catalog.filter((e) => prefixes.some((p) => e.key.startsWith(p)));
if (!entries.length) {
  console.error('contact-sheet: no sprite key starts with ' + prefixes.join(', '));
  process.exit(1);
}
const rows = Math.ceil(entries.length / cols);
const label = 14;
const w = cols * cell;
const h = rows * (cell + label);
let body = `<rect width="${w}" height="${h}" fill="${bg}"/>`;
entries.forEach((e, i) => {
  const file = path.join(__dirname, '..', '..', 'assets', e.file);
  const png = fs.readFileSync(file);
  const iw = png.readUInt32BE(16);
  const ih = png.readUInt32BE(20);
  const s = Math.min(1, (cell - 8) / Math.max(iw, ih));
  const x = (i % cols) * cell + (cell - iw * s) / 2;
  const y = Math.floor(i / cols) * (cell + label) + (cell - ih * s) / 2;
  body += `<image x="${x}" y="${y}" width="${iw * s}" height="${ih * s}" href="data:image/png;base64,${png.toString('base64')}"/>`;
  const name = e.key.replace(/^.*\//, '').replace(/\.png$/, '');
  body += `<text x="${(i % cols) * cell + cell / 2}" y="${Math.floor(i / cols) * (cell + label) + cell + 10}" font-family="DejaVu Sans" font-size="10" fill="#8892a6" text-anchor="middle">${name}</text>`;
});
const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}">${body}</svg>`;
const tmp = path.join(__dirname, '.work', 'contact.svg');
fs.mkdirSync(path.dirname(tmp), { recursive: true });
fs.writeFileSync(tmp, svg);
execFileSync('rsvg-convert', ['-o', out, tmp]);
console.log(`${entries.length} sprites on ${out}`);
