'use strict';
// Writes assets/CREDITS.md: every third-party work in the shipped assets with its licence, and
// for the CC BY icons the author of each glyph drawn. glyph-authors.json names the game-icons.net
// author folder of every glyph; a glyph without an entry stops the build, so the credits never
// fall behind the pictures.
const fs = require('fs');
const path = require('path');

const root = path.resolve(__dirname, '..', '..');
const target = path.join(root, 'assets', 'CREDITS.md');
const authorsFile = path.join(__dirname, 'glyph-authors.json');

// game-icons.net author folders and the names the artists go by.
const AUTHOR_NAMES = {
  lorc: 'Lorc',
  delapouite: 'Delapouite',
  sbed: 'Sbed',
  skoll: 'Skoll',
  darkzaitzev: 'DarkZaitzev',
  faithtoken: 'Faithtoken',
  cathelineau: 'Cathelineau',
  'kier-heyl': 'Kier Heyl',
  willdabeast: 'Willdabeast',
  'caro-asercion': 'Caro Asercion',
};

function iconSection(glyphs) {
  const authors = JSON.parse(fs.readFileSync(authorsFile, 'utf8'));
  const byAuthor = new Map();
  const unknown = [];
  for (const g of glyphs) {
    const folder = authors[g];
    if (!folder || !AUTHOR_NAMES[folder]) {
      unknown.push(g);
      continue;
    }
    if (!byAuthor.has(folder)) byAuthor.set(folder, []);
    byAuthor.get(folder).push(g);
  }
  if (unknown.length) throw new Error(`credits: no author in glyph-authors.json for ${unknown.join(', ')}`);
  const order = [...byAuthor.keys()].sort((a, b) => byAuthor.get(b).length - byAuthor.get(a).length || a.localeCompare(b));
  const lines = order.map((folder) => {
    const list = byAuthor.get(folder).map((g) => `[${g}](https://game-icons.net/1x1/${folder}/${g}.html)`).join(', ');
    return `- Icons made by **${AUTHOR_NAMES[folder]}** (${byAuthor.get(folder).length}): ${list}`;
  });
  return lines.join('\n');
}

function write(glyphs) {
  const text = `# Credits

Everything under assets/ is made by tools/assets/build.sh from the sources below; nothing else
from outside the project is shipped.

## Icons: game-icons.net (CC BY 3.0)

The pictures (card pictures, card faces' emblems, buff, property, chance and set icons, board
decorations, the interface icons) are composed from single-colour glyphs of
[game-icons.net](https://game-icons.net), taken from the npm package @iconify-json/game-icons 1.2.4.
They are licensed under [Creative Commons Attribution 3.0](https://creativecommons.org/licenses/by/3.0/).
Changes: the glyphs are recoloured, outlined, shaded and drawn onto backgrounds of our own, and
rendered to PNG. ${glyphs.length} glyphs are used:

${iconSection(glyphs)}

The panels, buttons, bars, frames, coin, gem, heart, star, sun, moon and the simple interface
signs (pause, play, speed, close, plus, minus, menu, back, tick) are drawn by our own script.

## Flags: flag-icons (MIT)

The language flags come from the npm package flag-icons 7.6.0,
Copyright (c) 2013 Panayiotis Lipiridis, under the MIT License:

> Permission is hereby granted, free of charge, to any person obtaining a copy of this software
> and associated documentation files (the "Software"), to deal in the Software without
> restriction, including without limitation the rights to use, copy, modify, merge, publish,
> distribute, sublicense, and/or sell copies of the Software, and to permit persons to whom the
> Software is furnished to do so, subject to the following conditions:
>
> The above copyright notice and this permission notice shall be included in all copies or
> substantial portions of the Software.
>
> THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING
> BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
> NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM,
> DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
> OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.

## Music: FluidR3_GM sound font (MIT)

The menu music is our own composition, written as MIDI by tools/assets/music.js and played with
the Fluid (R3) General MIDI sound font, Copyright (c) 2000-2002, 2008 Frank Wen, 2008 Toby Smithe
(Debian package fluid-soundfont-gm), released under the MIT License (the same terms as quoted
above for flag-icons).

## Sound effects

Every sound effect is synthesised by tools/assets/sounds.js and shaped with SoX; no recorded or
third-party samples are used.

## Font: WenQuanYi Micro Hei (Apache 2.0 or GPL 3 with font exception)

Text in both languages is drawn with WenQuanYi Micro Hei 文泉驿微米黑 (Debian package
fonts-wqy-microhei, found through fontconfig, not shipped with the game), Copyright 2008-2009
The WenQuanYi Project Board of Trustees, Qianqian Fang and mozbug, based on the Droid fonts
(2006-2008 Google Corporation, Steve Matteson, Ascender Corp.), under the
[Apache License 2.0](https://www.apache.org/licenses/LICENSE-2.0) or the GNU GPL version 3 or later
with the font embedding exception.

## Tools

librsvg (rsvg-convert), OptiPNG, SoX, FluidSynth and vorbis-tools (oggenc) make the files; they
are build tools only and nothing of them is shipped.
`;
  fs.writeFileSync(target, text);
}

module.exports = { write };
