'use strict';
// Content pictures: card faces and pictures, buff, property, chance and set icons, flags and
// board decorations. Card pictures follow card-icons.json (one glyph per card id) and take
// their plate colour from the card's type in tools/content-gen/card_art.json.
const fs = require('fs');
const path = require('path');
const { Defs, doc, rect, circle, path: svgPath, group, glyph } = require('./art/svg');
const P = require('./art/palette');
const { iconGlyph, colourGlyph, heartPath } = require('./ui');

const sprites = [];
function add(key, w, h, border, draw) {
  const defs = new Defs();
  const body = draw(defs, w, h);
  sprites.push({ key, file: key, w, h, border, svg: doc(w, h, defs.toString(), body) });
}

// ---- Card faces by quality ---------------------------------------------------------------
P.quality.forEach((qc, q) => {
  add(`CardBgs/Bg_${q}.png`, 200, 260, [24, 24, 24, 24], (d) => {
    const face = d.linear([[0, P.mix(P.panel, qc, 0.16)], [1, P.mix(P.well, qc, 0.06)]]);
    const bodyGlow = d.radial([[0, qc, 0.28], [1, qc, 0]]);
    const band = d.linear([[0, P.mix('#10141c', qc, 0.22)], [1, P.mix('#0c0f15', qc, 0.1)]]);
    const rim = d.linear([[0, P.lighten(qc, 0.35)], [0.5, qc], [1, P.darken(qc, 0.35)]]);
    const parts = [
      rect(1, 1, 198, 258, 16, { fill: face, stroke: P.ink, strokeWidth: 2 }),
      `<ellipse cx="100" cy="150" rx="92" ry="96" fill="${bodyGlow}"/>`,
      rect(9, 9, 182, 38, 9, { fill: band }),
      svgPath('M14 47.5H186', { stroke: qc, strokeOpacity: 0.7, strokeWidth: 1.5 }),
      rect(3.5, 3.5, 193, 253, 14, { fill: 'none', stroke: rim, strokeWidth: 3 }),
      rect(7.5, 7.5, 185, 245, 10, { fill: 'none', stroke: qc, strokeOpacity: 0.4, strokeWidth: 1 }),
    ];
    // Rarer faces carry corner gems, one more pair per step.
    if (q >= 2) {
      const gemFill = d.radial([[0, '#ffffff'], [0.4, P.lighten(qc, 0.3)], [1, P.darken(qc, 0.3)]], { cx: 0.35, cy: 0.35 });
      const corners = q >= 4 ? [[12, 12], [188, 12], [12, 248], [188, 248]] : [[12, 248], [188, 248]];
      for (const [x, y] of corners) parts.push(svgPath(`M${x} ${y - 6}L${x + 6} ${y}L${x} ${y + 6}L${x - 6} ${y}Z`, { fill: gemFill, stroke: P.ink, strokeWidth: 1.2 }));
    }
    return parts.join('');
  });
});

// ---- Card pictures -----------------------------------------------------------------------
// A glyph on a plate tinted by card type; a small second glyph in the lower right corner marks
// a variant (skill books, the forms of the slime). Types come by name in card_art.json.
const TYPE_NAMES = ['Player', 'Field', 'Material', 'Action', 'Event', 'Enemy', 'Consumable', 'Skill', 'Chest', 'Businessman'];

function cardPicture(d, c) {
  const tint = P.cardType[c.type];
  const plate = d.radial([[0, P.lighten(tint, 0.28)], [0.6, tint], [1, P.darken(tint, 0.45)]], { cy: 0.42, r: 0.72 });
  const sheen = d.linear([[0, '#ffffff', 0.16], [1, '#ffffff', 0]]);
  const fill = d.linear([[0, '#fffaf0'], [0.6, P.cream], [1, P.creamShade]]);
  const parts = [
    rect(5, 5, 150, 150, 22, { fill: plate, stroke: P.ink, strokeWidth: 2.5 }),
    rect(8.5, 8.5, 143, 143, 18.5, { fill: 'none', stroke: P.lighten(tint, 0.45), strokeOpacity: 0.55, strokeWidth: 1.5 }),
    rect(10, 10, 140, 56, 16, { fill: sheen }),
    glyph(c.glyph, { x: 22, y: 20, size: 116, fill, outline: { color: P.ink, width: 5 }, filter: d.shadow({ blur: 3, dy: 4, opacity: 0.55 }) }),
  ];
  if (c.badge) {
    const disc = d.radial([[0, P.lighten(tint, 0.15)], [1, P.darken(tint, 0.55)]], { cy: 0.35 });
    const badgeFill = d.linear([[0, '#fff0b8'], [0.5, P.gold], [1, P.goldDeep]]);
    parts.push(circle(126, 126, 25, { fill: disc, stroke: P.gold, strokeWidth: 2.5, filter: d.shadow({ blur: 2, dy: 2, opacity: 0.6 }) }));
    parts.push(glyph(c.badge, { x: 107, y: 107, size: 38, fill: badgeFill, outline: { color: P.ink, width: 3 } }));
  }
  return parts.join('');
}

const root = path.resolve(__dirname, '..', '..');
const contentDir = path.join(root, 'tools', 'content-gen');
const cardIconsFile = path.join(__dirname, 'card-icons.json');

// What could not be made, so that a full build fails instead of shipping without it.
const missing = [];
function readArt(name) {
  const file = path.join(contentDir, name);
  if (!fs.existsSync(file)) {
    missing.push(`${path.relative(root, file)} is missing`);
    return null;
  }
  const art = JSON.parse(fs.readFileSync(file, 'utf8'));
  const ids = Object.keys(art).map(Number).sort((a, b) => a - b);
  ids.forEach((id, i) => {
    if (id !== i) throw new Error(`${name}: ids are not 0..${ids.length - 1}`);
  });
  return ids.map((id) => art[String(id)]);
}

const cardArt = readArt('card_art.json');
if (cardArt) {
  const icons = new Map(JSON.parse(fs.readFileSync(cardIconsFile, 'utf8')).cards.map((c) => [c.id, c]));
  cardArt.forEach((art, id) => {
    const icon = icons.get(id);
    if (!icon) throw new Error(`card-icons.json has no glyph for card ${id} (${art.name_en})`);
    const type = TYPE_NAMES.indexOf(art.type);
    if (type < 0) throw new Error(`card_art.json: card ${id} has an unknown type ${art.type}`);
    const c = { glyph: icon.glyph, badge: icon.badge || (type === 7 ? 'book-cover' : null), type };
    add(`CardIcon/Card_${id}.png`, 160, 160, null, (d) => cardPicture(d, c));
  });
}

// ---- Buff icons (BuffGuide order) --------------------------------------------------------
const buffGlyphs = [
  'enrage', // Angry
  'shield', // Shield
  'snowflake-1', // ColdAir
  'poison-bottle', // Poison
  'linked-rings', // DamageLink
  'share', // DamageSharing
  'bleeding-wound', // Bleed
  'barrier', // Barrier
  'frozen-block', // Freeze
  'sprout', // Regeneration
  'diamond-hard', // Harden
  'syringe', // Epinephrine
  'angry-eyes', // Vengefulness
  'acid', // Corrode
  'meditation', // Calm
  'poison-gas', // HighPoison
  'death-juice', // UltimatePoison
  'snail', // Sluggishness
  'flame', // Burn
  'eye-target', // PressurePointStriking
  'bright-explosion', // BodyDetonation
];
buffGlyphs.forEach((g, i) => add(`BuffIcon/Buff_${i}.png`, 64, 64, null, (d) => iconGlyph(d, g, 6, 5, 52)));

// ---- Property icons (PropertyType order) -------------------------------------------------
const propertyIcons = [
  ['biceps', '#ffb08a', '#d2462a'], // Power
  ['shield', '#d8e6f4', '#5a7a9a'], // Def
  [null, '#ff8a7a', '#b01e2a'], // MaxHp (drawn heart)
  ['wingfoot', '#e0fff0', '#3aa87a'], // Spd
  ['fire', '#ffe27a', '#e8481e'], // Fire
  ['drop', '#b8e8ff', '#1e70d0'], // Water
  ['stone-pile', '#e8c89a', '#8b5a2b'], // Earth
  ['lightning-helix', '#f4d8ff', '#9932cc'], // Thunder
  ['whirlwind', '#e8fbff', '#57a8c8'], // Wind
  ['sun-radiations', '#fffbe0', '#e8b030'], // Light
  ['evil-moon', '#c8a8e8', '#3a1a60'], // Dark
  ['poison-bottle', '#c8ffa0', '#2e9a2e'], // Poison
  ['psychic-waves', '#b8fff8', '#3a8ad0'], // Psychic
];
propertyIcons.forEach(([g, top, bottom], i) => add(`Property/Property_${i}.png`, 48, 48, null, (d) => {
  if (!g) return svgPath(heartPath, { fill: d.linear([[0, top], [1, bottom]]), stroke: P.ink, strokeWidth: 2.5, filter: d.shadow({ blur: 0.8, dy: 1, opacity: 0.5 }) });
  return colourGlyph(d, g, 1, 1, 46, top, bottom, { outlineWidth: 2.5 });
}));

// ---- Chance icons (ChanceType order) -----------------------------------------------------
const chanceIcons = [
  ['spiky-explosion', '#ffe27a', '#ff5a1e'], // Crit
  ['shield-reflect', '#e0ecff', '#5a78b0'], // Retaliate
  ['dodging', '#e8fff4', '#3aa88a'], // Dodge
  ['sword-array', '#ffe8c8', '#c06a2a'], // Combo
  ['bright-explosion', '#f4c8ff', '#8a3ad8'], // MagicCrit
  ['heart-plus', '#c8ffb0', '#2e9a44'], // HealCrit
  ['sword-wound', '#ffc8c0', '#c02a2a'], // CritDmg
  ['perspective-dice-one', '#f0f0f0', '#8a94a6'], // FluctLow
  ['clover', '#d8ffb0', '#3a9a2a'], // LuckySummon
  ['perspective-dice-six-faces-random', '#fff4d0', '#c0902a'], // DmgFluct
  ['clockwise-rotation', '#c8f4ff', '#2a8ac0'], // ActAgain
];
chanceIcons.forEach(([g, top, bottom], i) => add(`Chance/Chance_${i}.png`, 48, 48, null, (d) => colourGlyph(d, g, 1, 1, 46, top, bottom, { outlineWidth: 2.5 })));

// ---- Set-bonus emblems -------------------------------------------------------------------
// By set id, as the sets are listed in fetter_art.json: glyph and shield colour.
const fetterLooks = [
  ['wood-axe', '#7a5a3a'], // Woodsman
  ['shield', '#5a7a9a'], // Guardian
  ['hearts', '#b03a4a'], // Vigour
  ['wingfoot', '#3a9a7a'], // Swiftness
  ['archery-target', '#a0702a'], // Marksman
  ['ghost', '#6a6a9a'], // Phantom
  ['crossed-swords', '#8a3a3a'], // Avenger
  ['whirlwind', '#4a9ab0'], // Whirlwind
  ['flame', '#d05a1e'], // Pyromancer
  ['big-wave', '#2a6ab0'], // Tidecaller
  ['stone-block', '#7a6a52'], // Stoneheart
  ['lightning-storm', '#7a3ab0'], // Stormborn
  ['feather', '#5aa0a0'], // Galewalker
  ['sun', '#d0a02a'], // Lightbringer
  ['moon', '#3a3a7a'], // Nightshade
  ['biohazard', '#3a8a2a'], // Plaguebearer
  ['brain', '#3a8aa0'], // Mindweaver
  ['fist', '#b04a2a'], // Fury
  ['castle', '#5a6070'], // Bulwark
  ['oak-leaf', '#4a8a3a'], // Lifebloom
  ['crystal-ball', '#6a4ab0'], // Arcane Focus
];
const fetterArt = readArt('fetter_art.json');
if (fetterArt && fetterArt.length !== fetterLooks.length) {
  throw new Error(`fetter_art.json lists ${fetterArt.length} sets, content.js draws ${fetterLooks.length}`);
}
const shieldShape = 'M32 3L57 11V30C57 45 46 55 32 61C18 55 7 45 7 30V11Z';
fetterLooks.forEach(([g, colour], i) => add(`Fetter/Fetter_${i}.png`, 64, 64, null, (d) => {
  const fill = d.linear([[0, P.lighten(colour, 0.25)], [1, P.darken(colour, 0.4)]]);
  const rim = d.linear([[0, P.goldLight], [1, P.goldDeep]]);
  return [
    svgPath(shieldShape, { fill, stroke: P.ink, strokeWidth: 2.5, strokeLinejoin: 'round', filter: d.shadow({ blur: 1, dy: 1.5, opacity: 0.5 }) }),
    svgPath('M32 7L53 14V30C53 43 44 51.5 32 57C20 51.5 11 43 11 30V14Z', { fill: 'none', stroke: rim, strokeWidth: 1.8 }),
    iconGlyph(d, g, 14, 14, 36, { outlineWidth: 2.5 }),
  ].join('');
}));

// ---- Language flags ----------------------------------------------------------------------
const flagDir = path.join(__dirname, 'node_modules', 'flag-icons', 'flags', '4x3');
const flagCountries = ['cn', 'gb']; // by language id: 0 Chinese, 1 English
function flagInner(country) {
  const text = fs.readFileSync(path.join(flagDir, `${country}.svg`), 'utf8');
  const m = text.match(/<svg[^>]*viewBox="([^"]+)"[^>]*>([\s\S]*)<\/svg>/);
  if (!m) throw new Error(`unexpected flag file ${country}.svg`);
  // Ids inside the flag stay unique within its own picture.
  return { viewBox: m[1], body: m[2] };
}
flagCountries.forEach((c, i) => add(`Flag/Flag_${i}.png`, 60, 40, null, (d) => {
  const f = flagInner(c);
  const clip = d.clip(rect(2, 2, 56, 36, 6));
  const sheen = d.linear([[0, '#ffffff', 0.25], [0.5, '#ffffff', 0], [1, '#000000', 0.15]]);
  return [
    rect(1, 1.5, 58, 38, 7, { fill: P.ink, fillOpacity: 0.6 }),
    group(`<svg x="2" y="2" width="56" height="36" viewBox="${f.viewBox}" preserveAspectRatio="xMidYMid slice">${f.body}</svg>`, { clipPath: clip }),
    rect(2, 2, 56, 36, 6, { fill: sheen }),
    rect(2, 2, 56, 36, 6, { fill: 'none', stroke: P.ink, strokeOpacity: 0.7, strokeWidth: 1.5 }),
  ].join('');
}));

// ---- Board decorations -------------------------------------------------------------------
// Ids 0.. follow scene_art.json; the ones after it are spare kinds a scene may add. Muted so
// that cards stay the brightest things on the board.
const sceneLooks = [
  ['grass', 90, '#7aa04a', '#34561e'], // Grass tuft
  ['flowers', 90, '#e8a0c0', '#8a3a6a'], // Flowers
  ['stone-pile', 96, '#9a9488', '#4a463e'], // Pebbles
  ['mushrooms', 90, '#d08a6a', '#6a3a2a'], // Mushrooms
  ['berry-bush', 110, '#5a8a4a', '#24401e'], // Shrub
  ['butterfly', 72, '#f0c070', '#c0602a'], // Butterfly
  ['falling-leaf', 72, '#d09a4a', '#7a4a1e'], // Fallen leaves
  ['pine-tree', 150, '#4f7a4a', '#1f3a24'],
  ['beech', 150, '#6a8a3e', '#2a4a22'],
  ['willow-tree', 150, '#8aa86a', '#3a5a32'],
  ['rock', 110, '#8a8e96', '#42464e'],
  ['fern', 100, '#6aa05a', '#2a4a22'],
  ['stump-regrowth', 100, '#9a7a5a', '#4a3422'],
  ['sunflower', 100, '#f0c040', '#8a6a1e'],
];
const sceneArt = readArt('scene_art.json');
if (sceneArt && sceneArt.length > sceneLooks.length) {
  throw new Error(`scene_art.json lists ${sceneArt.length} decorations, content.js draws ${sceneLooks.length}`);
}
sceneLooks.forEach(([g, size, top, bottom], i) => add(`SceneObj/SceneObj_${i}.png`, size, size, null, (d) => {
  const fill = d.linear([[0, top], [1, bottom]]);
  const s = size - 12;
  return [
    `<ellipse cx="${size / 2}" cy="${size - 9}" rx="${size * 0.32}" ry="${size * 0.06}" fill="#000" fill-opacity="0.28" filter="${d.blur(2)}"/>`,
    glyph(g, { x: 6, y: 2, size: s, fill, outline: { color: P.darken(bottom, 0.5), width: 2 }, opacity: 0.92 }),
  ].join('');
}));

module.exports = { sprites, missing };
