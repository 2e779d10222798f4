'use strict';
// The UI sprites: panels, buttons, toggles, sliders, bars, card overlays, icons and the
// rich-text sprite sheet. Listed with their sizes and nine-slice borders in SPRITES.md.
const { Defs, doc, rect, circle, path, group, glyph, topRoundedPath } = require('./art/svg');
const P = require('./art/palette');

const sprites = [];
function add(key, w, h, border, draw) {
  const defs = new Defs();
  const body = draw(defs, w, h);
  sprites.push({ key, file: `${key}`, w, h, border, svg: doc(w, h, defs.toString(), body) });
}

// Path of a rounded rectangle in a 512 box (for drawn glyphs).
function rr(x, y, w, h, r) {
  return `M${x + r} ${y}H${x + w - r}A${r} ${r} 0 0 1 ${x + w} ${y + r}V${y + h - r}A${r} ${r} 0 0 1 ${x + w - r} ${y + h}H${x + r}A${r} ${r} 0 0 1 ${x} ${y + h - r}V${y + r}A${r} ${r} 0 0 1 ${x + r} ${y}Z`;
}
const tri = (x, y, w, h) => `M${x} ${y}L${x + w} ${y + h / 2}L${x} ${y + h}Z`;

const drawn = {
  pause: { path: rr(136, 104, 84, 304, 22) + rr(292, 104, 84, 304, 22) },
  play: { path: 'M168 96Q160 92 160 104V408Q160 420 168 416L412 266Q424 256 412 246Z' },
  speed1: { path: tri(176, 116, 200, 280) },
  speed2: { path: tri(96, 126, 170, 260) + tri(250, 126, 170, 260) },
  speed3: { path: tri(56, 146, 136, 220) + tri(188, 146, 136, 220) + tri(320, 146, 136, 220) },
  close: { path: 'M150 106L256 212L362 106L406 150L300 256L406 362L362 406L256 300L150 406L106 362L212 256L106 150Z' },
  plus: { path: rr(218, 96, 76, 320, 18) + rr(96, 218, 320, 76, 18) },
  minus: { path: rr(96, 218, 320, 76, 18) },
  menu: { path: rr(96, 118, 320, 60, 20) + rr(96, 226, 320, 60, 20) + rr(96, 334, 320, 60, 20) },
  back: { path: 'M96 256L256 104V200H416V312H256V408Z' },
  check: { path: 'M84 262L142 204L214 276L374 116L432 174L214 392Z' },
};

// Light glyph with a dark outline and shadow: the look of every UI icon.
function iconGlyph(defs, name, x, y, size, { fill, outlineWidth = 3 } = {}) {
  const f = fill || defs.linear([[0, '#fffaf0'], [0.55, P.cream], [1, P.creamShade]]);
  return glyph(name, { x, y, size, fill: f, outline: { color: P.ink, width: outlineWidth }, filter: defs.shadow({ blur: 1.2, dy: 1.5, opacity: 0.55 }) });
}

// A glyph filled with a two-tone gradient, outlined: full-colour icons.
function colourGlyph(defs, name, x, y, size, top, bottom, { outline = P.ink, outlineWidth = 3, shadow = true, rotate } = {}) {
  const f = defs.linear([[0, top], [1, bottom]]);
  return glyph(name, { x, y, size, fill: f, rotate, outline: { color: outline, width: outlineWidth }, filter: shadow ? defs.shadow({ blur: 1, dy: 1.2, opacity: 0.5 }) : undefined });
}

// ---- Panels ------------------------------------------------------------------------------
add('UI/Panel.png', 128, 128, [40, 40, 40, 40], (d) => {
  const rim = d.linear([[0, P.goldLight], [0.5, P.gold], [1, P.goldDeep]]);
  const sheen = d.linear([[0, '#ffffff', 0.07], [1, '#ffffff', 0]]);
  const shade = d.linear([[0, '#000000', 0], [1, '#000000', 0.22]]);
  const stud = (cx, cy) => path(`M${cx} ${cy - 5}L${cx + 5} ${cy}L${cx} ${cy + 5}L${cx - 5} ${cy}Z`, { fill: P.gold, stroke: P.ink, strokeWidth: 1 });
  return [
    rect(1, 1, 126, 126, 16, { fill: P.panel, stroke: P.ink, strokeWidth: 2 }),
    rect(10, 10, 108, 26, 6, { fill: sheen }),
    rect(10, 92, 108, 26, 6, { fill: shade }),
    rect(5, 5, 118, 118, 12, { fill: 'none', stroke: rim, strokeWidth: 2 }),
    rect(10.5, 10.5, 107, 107, 7, { fill: 'none', stroke: P.goldDark, strokeWidth: 1, strokeOpacity: 0.8 }),
    stud(5, 20), stud(20, 5), stud(108, 5), stud(123, 20), stud(5, 108), stud(20, 123), stud(108, 123), stud(123, 108),
  ].join('');
});

add('UI/PanelInner.png', 64, 64, [20, 20, 20, 20], (d) => {
  const top = d.linear([[0, '#000000', 0.45], [1, '#000000', 0]]);
  return [
    rect(1, 1, 62, 62, 10, { fill: P.well, stroke: P.ink, strokeWidth: 1.5 }),
    rect(2, 2, 60, 14, 9, { fill: top }),
    path('M12 62.2H52', { stroke: P.panelEdge, strokeWidth: 1.2 }),
  ].join('');
});

add('UI/PanelHeader.png', 256, 64, [64, 24, 64, 24], (d) => {
  const band = d.linear([[0, '#343e52'], [0.5, '#252d3c'], [1, '#1a202b']]);
  const rim = d.linear([[0, P.goldLight], [1, P.goldDeep]]);
  const shape = 'M2 8H254L238 32L254 56H2L18 32Z';
  return [
    path(shape, { fill: band, stroke: P.ink, strokeWidth: 2, strokeLinejoin: 'round' }),
    path('M14 13.5H242', { stroke: rim, strokeWidth: 2 }),
    path('M14 50.5H242', { stroke: P.goldDeep, strokeWidth: 2 }),
    path('M24 32L30 26L36 32L30 38Z', { fill: P.gold, stroke: P.ink, strokeWidth: 1 }),
    path('M232 32L226 26L220 32L226 38Z', { fill: P.gold, stroke: P.ink, strokeWidth: 1 }),
  ].join('');
});

add('UI/Tooltip.png', 64, 64, [20, 20, 20, 20], (d) => {
  const rim = d.linear([[0, P.gold], [1, P.goldDeep]]);
  return [
    rect(1, 1, 62, 62, 10, { fill: '#11151d', fillOpacity: 0.97, stroke: P.ink, strokeWidth: 1.5 }),
    rect(3.5, 3.5, 57, 57, 7.5, { fill: 'none', stroke: rim, strokeWidth: 1.5 }),
  ].join('');
});

add('UI/Toast.png', 96, 56, [28, 28, 28, 28], (d) => {
  const fill = d.linear([[0, '#2a3242'], [1, '#171c26']]);
  const rim = d.linear([[0, P.goldLight], [1, P.goldDeep]]);
  return [
    rect(1, 1, 94, 54, 27, { fill, fillOpacity: 0.96, stroke: P.ink, strokeWidth: 1.5 }),
    rect(4, 4, 88, 48, 24, { fill: 'none', stroke: rim, strokeWidth: 1.8 }),
  ].join('');
});

add('UI/Divider.png', 256, 12, [48, 0, 48, 0], (d) => {
  const line = d.linear([[0, P.gold, 0], [0.19, P.gold, 1], [0.81, P.gold, 1], [1, P.gold, 0]], { x2: 1, y2: 0 });
  const under = d.linear([[0, '#000', 0], [0.19, '#000', 0.6], [0.81, '#000', 0.6], [1, '#000', 0]], { x2: 1, y2: 0 });
  return rect(0, 6, 256, 2, 1, { fill: under }) + rect(0, 4.5, 256, 2, 1, { fill: line });
});

function slot(d, selected) {
  const top = d.linear([[0, '#000000', 0.5], [1, '#000000', 0]]);
  const parts = [
    rect(1, 1, 86, 86, 14, { fill: P.well, stroke: P.ink, strokeWidth: 2 }),
    rect(3, 3, 82, 18, 12, { fill: top }),
  ];
  if (selected) {
    const rim = d.linear([[0, '#fff0b8'], [0.5, P.gold], [1, P.goldDeep]]);
    parts.push(rect(4, 4, 80, 80, 11, { fill: 'none', stroke: rim, strokeWidth: 3, filter: d.glow({ blur: 2.5, color: P.gold, opacity: 0.9 }) }));
  } else {
    parts.push(rect(4, 4, 80, 80, 11, { fill: 'none', stroke: P.slate, strokeWidth: 2 }));
    parts.push(rect(7.5, 7.5, 73, 73, 8, { fill: 'none', stroke: P.goldDark, strokeWidth: 1, strokeOpacity: 0.7 }));
  }
  return parts.join('');
}
add('UI/Slot.png', 88, 88, [24, 24, 24, 24], (d) => slot(d, false));
add('UI/SlotSelected.png', 88, 88, [24, 24, 24, 24], (d) => slot(d, true));

// A fixed sequence of numbers in [0, 1) so that every build scatters the same way.
function seeded(seed) {
  let x = seed >>> 0;
  return () => {
    x = (Math.imul(x, 1664525) + 1013904223) >>> 0;
    return x / 4294967296;
  };
}

add('UI/Background.png', 960, 540, null, (d) => {
  const base = d.radial([[0, '#263046'], [0.55, '#161c29'], [1, '#080a0f']], { cx: 0.5, cy: 0.42, r: 0.75 });
  const haze = d.radial([[0, P.gold, 0.16], [1, P.gold, 0]]);
  const rnd = seeded(7);
  const parts = [rect(0, 0, 960, 540, 0, { fill: base }), `<ellipse cx="480" cy="560" rx="520" ry="220" fill="${haze}"/>`];
  // Scattered cards, faint, as if left on a table in the dark.
  const cards = [[130, 130, -14], [250, 390, 9], [820, 110, 12], [720, 420, -8], [70, 470, 20], [900, 300, -18]];
  for (const [x, y, a] of cards) {
    parts.push(rect(x - 50, y - 65, 100, 130, 10, { fill: '#ffffff', fillOpacity: 0.025, stroke: P.gold, strokeOpacity: 0.12, strokeWidth: 1.5, transform: `rotate(${a} ${x} ${y})` }));
  }
  parts.push(glyph('sparrow', { x: 300, y: 80, size: 360, fill: '#ffffff', opacity: 0.035 }));
  for (let i = 0; i < 70; i++) {
    parts.push(circle(rnd() * 960, rnd() * 540, 0.6 + rnd() * 1.4, { fill: P.goldLight, fillOpacity: 0.08 + rnd() * 0.25 }));
  }
  const vignette = d.radial([[0.6, '#000', 0], [1, '#000', 0.55]], { r: 0.72 });
  parts.push(rect(0, 0, 960, 540, 0, { fill: vignette }));
  return parts.join('');
});

// ---- Buttons -----------------------------------------------------------------------------
const buttonLooks = {
  Gold: { stops: [[0, '#fbe29a'], [0.45, '#ecb654'], [1, '#c4852a']], pressed: [[0, '#d9a13e'], [1, '#a86e1e']], rim: '#5e3c0e', lip: '#7a4f14', sheen: 0.45 },
  Dark: { stops: [[0, '#4b5870'], [0.5, '#364054'], [1, '#283042']], pressed: [[0, '#2a3244'], [1, '#222939']], rim: '#b8893a', lip: '#10141c', sheen: 0.14 },
  Grey: { stops: [[0, '#60666f'], [1, '#4a4f57']], rim: '#33363c', lip: '#26282d', sheen: 0.08 },
};
function button(d, look, pressed) {
  const fill = d.linear(pressed ? look.pressed : look.stops);
  const sheen = d.linear([[0, '#ffffff', pressed ? look.sheen * 0.35 : look.sheen], [1, '#ffffff', 0]]);
  const y = pressed ? 5 : 2;
  return [
    rect(1, 6, 126, 48, 13, { fill: look.lip, stroke: P.ink, strokeWidth: 1.5 }),
    rect(1, y, 126, 48, 13, { fill, stroke: look.rim, strokeWidth: 1.5 }),
    rect(4, y + 2.5, 120, 20, 10, { fill: sheen }),
  ].join('');
}
for (const [name, look] of Object.entries(buttonLooks)) {
  add(`UI/Button${name}.png`, 128, 56, [24, 24, 24, 24], (d) => button(d, look, false));
  if (look.pressed) add(`UI/Button${name}Pressed.png`, 128, 56, [24, 24, 24, 24], (d) => button(d, look, true));
}

function roundButton(d, pressed) {
  const fill = d.radial([[0, '#55627c'], [0.7, '#343e52'], [1, '#262e3e']], { cy: 0.3, r: 0.75 });
  const ring = d.linear([[0, P.goldLight], [0.5, P.gold], [1, P.goldDeep]]);
  const cy = pressed ? 42 : 38;
  return [
    circle(40, 43, 36, { fill: P.wellDeep, stroke: P.ink, strokeWidth: 1.5 }),
    circle(40, cy, 35, { fill, stroke: ring, strokeWidth: 3 }),
    circle(40, cy, 31, { fill: 'none', stroke: P.ink, strokeWidth: 1, strokeOpacity: 0.6 }),
    `<ellipse cx="40" cy="${cy - 16}" rx="22" ry="11" fill="#ffffff" fill-opacity="${pressed ? 0.04 : 0.1}"/>`,
  ].join('');
}
add('UI/ButtonRound.png', 80, 80, null, (d) => roundButton(d, false));
add('UI/ButtonRoundPressed.png', 80, 80, null, (d) => roundButton(d, true));

function tab(d, selected) {
  const fill = selected ? d.linear([[0, '#fbe29a'], [0.5, '#ecb654'], [1, '#c98a2e']]) : d.linear([[0, '#3d485d'], [1, '#2a3142']]);
  const sheen = d.linear([[0, '#ffffff', selected ? 0.4 : 0.1], [1, '#ffffff', 0]]);
  const y = selected ? 2 : 7;
  return [
    path(topRoundedPath(1, y, 142, 56 - y, 12), { fill, stroke: selected ? '#5e3c0e' : P.ink, strokeWidth: 1.5 }),
    path(topRoundedPath(4, y + 2.5, 136, 18, 9), { fill: sheen }),
  ].join('');
}
add('UI/Tab.png', 144, 56, [24, 16, 24, 24], (d) => tab(d, false));
add('UI/TabSelected.png', 144, 56, [24, 16, 24, 24], (d) => tab(d, true));

add('UI/ToggleBox.png', 44, 44, [14, 14, 14, 14], (d) => {
  const top = d.linear([[0, '#000000', 0.5], [1, '#000000', 0]]);
  return [
    rect(2, 2, 40, 40, 9, { fill: P.well, stroke: P.ink, strokeWidth: 1.5 }),
    rect(3, 3, 38, 12, 8, { fill: top }),
    rect(4.5, 4.5, 35, 35, 7, { fill: 'none', stroke: '#c99a45', strokeWidth: 1.5 }),
  ].join('');
});
add('UI/ToggleCheck.png', 44, 44, null, (d) => {
  const f = d.linear([[0, '#fff0b8'], [0.5, P.gold], [1, P.goldDeep]]);
  return glyph(drawn.check, { x: 5, y: 4, size: 36, fill: f, outline: { color: P.ink, width: 2.5 }, filter: d.shadow({ blur: 1, dy: 1.2, opacity: 0.6 }) });
});

add('UI/InputField.png', 96, 56, [20, 20, 20, 20], (d) => {
  const top = d.linear([[0, '#000000', 0.5], [1, '#000000', 0]]);
  return [
    rect(1, 1, 94, 54, 11, { fill: '#10141c', stroke: P.ink, strokeWidth: 1.5 }),
    rect(2, 2, 92, 14, 10, { fill: top }),
    rect(3.5, 3.5, 89, 49, 9, { fill: 'none', stroke: P.slate, strokeWidth: 1.5 }),
  ].join('');
});

// ---- Sliders and bars --------------------------------------------------------------------
function pillWell(d) {
  const top = d.linear([[0, '#000000', 0.6], [1, '#000000', 0]]);
  return [
    rect(1, 2, 62, 16, 8, { fill: P.wellDeep, stroke: P.ink, strokeWidth: 1.5 }),
    rect(2, 3, 60, 7, 4, { fill: top }),
    path('M9 18.2H55', { stroke: '#ffffff', strokeOpacity: 0.08, strokeWidth: 1 }),
  ].join('');
}
function pillFill(d, top, mid, bottom) {
  const f = d.linear([[0, top], [0.5, mid], [1, bottom]]);
  const sheen = d.linear([[0, '#ffffff', 0.45], [1, '#ffffff', 0]]);
  return [
    rect(2.5, 3.5, 59, 13, 6.5, { fill: f, stroke: P.darken(bottom, 0.45), strokeWidth: 1 }),
    rect(5, 4.5, 54, 5, 2.5, { fill: sheen }),
  ].join('');
}
add('UI/SliderTrack.png', 64, 20, [10, 10, 10, 10], (d) => pillWell(d));
add('UI/SliderFill.png', 64, 20, [10, 10, 10, 10], (d) => pillFill(d, '#fbe29a', P.gold, '#b87a24'));
add('UI/SliderHandle.png', 40, 40, null, (d) => {
  const f = d.radial([[0, '#fff4cc'], [0.45, '#f2c462'], [1, '#b07522']], { cx: 0.4, cy: 0.35, r: 0.7 });
  return [
    circle(20, 20, 15.5, { fill: f, stroke: P.ink, strokeWidth: 2, filter: d.shadow({ blur: 1.6, dy: 2, opacity: 0.6 }) }),
    circle(20, 20, 12, { fill: 'none', stroke: '#7a4f14', strokeWidth: 1, strokeOpacity: 0.7 }),
    circle(20, 20, 4, { fill: '#7a4f14', fillOpacity: 0.85 }),
  ].join('');
});
add('UI/BarBack.png', 64, 20, [10, 10, 10, 10], (d) => pillWell(d));
const barFills = {
  Life: ['#a8ec8a', '#5cb85c', '#2f7a34'],
  Enemy: ['#ff9a8a', '#d64545', '#8a1e1e'],
  Craft: ['#ffe09a', '#f0a030', '#b0661a'],
  Exp: ['#a8d4ff', '#4a90d9', '#2a5a9a'],
  Day: ['#fff3c4', '#f2d27a', '#c09a3c'],
};
for (const [name, [a, b, c]] of Object.entries(barFills)) add(`UI/BarFill${name}.png`, 64, 20, [10, 10, 10, 10], (d) => pillFill(d, a, b, c));

// ---- Cards and board ---------------------------------------------------------------------
add('UI/CardTitle.png', 96, 44, [20, 20, 20, 20], (d) => {
  const f = d.linear([[0, '#232a38'], [1, '#141922']]);
  return [
    rect(1, 1, 94, 42, 10, { fill: f, fillOpacity: 0.95, stroke: P.ink, strokeWidth: 1.5 }),
    rect(3.5, 3.5, 89, 37, 8, { fill: 'none', stroke: P.gold, strokeOpacity: 0.65, strokeWidth: 1.2 }),
  ].join('');
});
add('UI/CardFrame.png', 200, 260, [24, 24, 24, 24], (d) => {
  const rim = d.linear([[0, P.goldLight], [0.5, P.gold], [1, P.goldDeep]]);
  return [
    rect(1.5, 1.5, 197, 257, 16, { fill: 'none', stroke: P.ink, strokeWidth: 3 }),
    rect(3.5, 3.5, 193, 253, 14, { fill: 'none', stroke: rim, strokeWidth: 3 }),
    rect(7.5, 7.5, 185, 245, 10, { fill: 'none', stroke: P.goldDark, strokeWidth: 1 }),
  ].join('');
});
add('UI/CardShadow.png', 232, 292, [44, 44, 44, 44], (d) => rect(16, 19, 200, 260, 16, { fill: '#000', fillOpacity: 0.6, filter: d.blur(6.5) }));
add('UI/DropHighlight.png', 216, 276, [32, 32, 32, 32], (d) => {
  const g = d.glow({ blur: 3.5, color: '#ffc94a', opacity: 1 });
  return [
    rect(6, 6, 204, 264, 20, { fill: 'none', stroke: '#ffd870', strokeWidth: 4, filter: g }),
    rect(6, 6, 204, 264, 20, { fill: 'none', stroke: '#fff6d0', strokeWidth: 1.5 }),
  ].join('');
});
add('UI/Glow.png', 128, 128, null, (d) => circle(64, 64, 64, { fill: d.radial([[0, '#ffffff', 1], [0.3, '#ffffff', 0.55], [0.65, '#ffffff', 0.15], [1, '#ffffff', 0]]) }));
add('UI/Badge.png', 40, 40, null, (d) => {
  const f = d.linear([[0, '#2e3648'], [1, '#141922']]);
  return circle(20, 20, 17, { fill: f, stroke: P.gold, strokeWidth: 2, filter: d.shadow({ blur: 1.2, dy: 1.5, opacity: 0.6 }) });
});
function buffBg(d, inner, outer, rim) {
  const f = d.radial([[0, inner], [1, outer]], { cy: 0.35, r: 0.75 });
  const sheen = d.linear([[0, '#ffffff', 0.2], [1, '#ffffff', 0]]);
  return [
    rect(1, 1, 62, 62, 13, { fill: f, stroke: P.ink, strokeWidth: 2 }),
    rect(3.5, 3.5, 57, 57, 10.5, { fill: 'none', stroke: rim, strokeWidth: 1.5 }),
    rect(5, 5, 54, 22, 9, { fill: sheen }),
  ].join('');
}
add('UI/BuffBg.png', 64, 64, null, (d) => buffBg(d, '#3f9a72', '#173d30', '#8fe0b4'));
add('UI/DebuffBg.png', 64, 64, null, (d) => buffBg(d, '#a23a3a', '#3d1212', '#f09080'));

function starPath(cx, cy, ro, ri) {
  let dd = '';
  for (let i = 0; i < 10; i++) {
    const a = -Math.PI / 2 + (i * Math.PI) / 5;
    const r = i % 2 ? ri : ro;
    dd += `${i ? 'L' : 'M'}${(cx + r * Math.cos(a)).toFixed(2)} ${(cy + r * Math.sin(a)).toFixed(2)}`;
  }
  return `${dd}Z`;
}
add('UI/Star.png', 40, 40, null, (d) => {
  const f = d.linear([[0, '#fff0b0'], [0.5, P.gold], [1, '#c07a1c']]);
  return path(starPath(20, 21, 17, 7.5), { fill: f, stroke: P.ink, strokeWidth: 2, strokeLinejoin: 'round', filter: d.shadow({ blur: 1, dy: 1.2, opacity: 0.5 }) });
});
add('UI/StarEmpty.png', 40, 40, null, () => path(starPath(20, 21, 17, 7.5), { fill: '#1f2634', stroke: '#5a6275', strokeWidth: 2, strokeLinejoin: 'round' }));

add('UI/Sun.png', 96, 96, null, (d) => {
  const halo = d.radial([[0, '#ffd76a', 0.65], [0.55, '#ffb640', 0.25], [1, '#ff9a20', 0]]);
  const rayFill = d.linear([[0, '#ffe08a'], [1, '#f29a28']]);
  const disk = d.radial([[0, '#fffbe0'], [0.45, '#ffd45a'], [1, '#e8871e']], { cx: 0.42, cy: 0.38, r: 0.7 });
  let rays = '';
  for (let i = 0; i < 12; i++) {
    const long = i % 2 === 0;
    rays += path(`M48 ${long ? 4 : 10}L${long ? 53.5 : 52.5} 24L${long ? 42.5 : 43.5} 24Z`, { fill: rayFill, stroke: '#7a3e0a', strokeWidth: 1.2, strokeLinejoin: 'round', transform: `rotate(${i * 30} 48 48)` });
  }
  return [circle(48, 48, 48, { fill: halo }), rays, circle(48, 48, 22, { fill: disk, stroke: '#7a3e0a', strokeWidth: 2 }), `<ellipse cx="41" cy="39" rx="9" ry="6" fill="#ffffff" fill-opacity="0.35"/>`].join('');
});
add('UI/Moon.png', 96, 96, null, (d) => {
  const halo = d.radial([[0, '#9ab8ff', 0.45], [0.6, '#6a8ae0', 0.15], [1, '#4a6ad0', 0]]);
  const body = d.radial([[0, '#ffffff'], [0.5, '#e4ebfb'], [1, '#9fb0d6']], { cx: 0.35, cy: 0.35, r: 0.75 });
  const cut = d.mask(rect(0, 0, 96, 96, 0, { fill: '#fff' }) + circle(60, 38, 27, { fill: '#000' }));
  return [
    circle(48, 48, 48, { fill: halo }),
    group(circle(44, 52, 31, { fill: body, stroke: '#2c3a66', strokeWidth: 2 }), { mask: cut }),
    group(circle(60, 38, 27, { fill: 'none', stroke: '#2c3a66', strokeWidth: 2 }), { clipPath: d.clip(circle(44, 52, 32)) }),
    circle(34, 60, 4, { fill: '#b8c4e0', fillOpacity: 0.8 }),
    circle(27, 44, 2.6, { fill: '#b8c4e0', fillOpacity: 0.8 }),
    circle(44, 74, 2.2, { fill: '#b8c4e0', fillOpacity: 0.8 }),
    path(starPath(80, 22, 6, 2.5), { fill: '#eef3ff' }),
    path(starPath(70, 82, 4, 1.7), { fill: '#eef3ff', fillOpacity: 0.8 }),
  ].join('');
});

// ---- Icons -------------------------------------------------------------------------------
const iconGlyphs = {
  Pause: drawn.pause, Play: drawn.play, Speed1: drawn.speed1, Speed2: drawn.speed2, Speed3: drawn.speed3,
  Exit: 'exit-door', Guide: 'open-book', Close: drawn.close, Settings: 'cog', Back: drawn.back, Menu: drawn.menu,
  Lock: 'padlock', Music: 'musical-notes', Sound: 'speaker', Language: 'world', Trophy: 'trophy-cup', Rank: 'podium',
  Quest: 'scroll-unfurled', Gift: 'present', Character: 'visored-helm', Reroll: 'rolling-dices', Info: 'info',
  Plus: drawn.plus, Minus: drawn.minus, Check: drawn.check, Battle: 'crossed-swords', Skull: 'death-skull',
  Cards: 'card-random', Shop: 'shop', Ad: 'film-strip', Edit: 'quill-ink', Copy: 'files',
};
for (const [name, g] of Object.entries(iconGlyphs)) {
  add(`UI/Icon_${name}.png`, 64, 64, null, (d) => iconGlyph(d, g, 4, 3, 56));
}

// ---- Rich-text sprites and currency ------------------------------------------------------
function coin(d, s) {
  const k = s / 48;
  const face = d.radial([[0, '#fff2b0'], [0.5, '#f4c24c'], [1, '#c0801c']], { cx: 0.38, cy: 0.32, r: 0.75 });
  const inner = d.linear([[0, '#d8962a'], [1, '#ffe08a']]);
  return group([
    circle(24, 24, 20.5, { fill: face, stroke: '#5a360a', strokeWidth: 2 }),
    circle(24, 24, 15, { fill: 'none', stroke: inner, strokeWidth: 2 }),
    path('M24 14.5L30.5 24L24 33.5L17.5 24Z', { fill: '#fff0b0', stroke: '#8a5a14', strokeWidth: 1.5, strokeLinejoin: 'round' }),
  ].join(''), { transform: `scale(${k})`, filter: d.shadow({ blur: 0.8, dy: 1, opacity: 0.5 }) });
}
function gem(d, s) {
  const k = s / 48;
  const a = d.linear([[0, '#c8f2ff'], [1, '#3aa0e8']]);
  const b = d.linear([[0, '#5ec8ff'], [1, '#1a5cb0']]);
  return group([
    path('M14 9H34L44 19L24 42L4 19Z', { fill: b, stroke: '#0c2450', strokeWidth: 2, strokeLinejoin: 'round' }),
    path('M14 9H34L38 19H10Z', { fill: a }),
    path('M10 19H38L24 42Z', { fill: '#2f86d8', fillOpacity: 0.6 }),
    path('M18 19L24 42L30 19', { fill: 'none', stroke: '#bfe8ff', strokeOpacity: 0.6, strokeWidth: 1 }),
    path('M15 12L19 12L16 17Z', { fill: '#ffffff', fillOpacity: 0.8 }),
  ].join(''), { transform: `scale(${k})`, filter: d.shadow({ blur: 0.8, dy: 1, opacity: 0.5 }) });
}
const heartPath = 'M24 41C10 31 4 24 4 16.5C4 10.5 8.5 6 14 6C18.5 6 21.5 8.5 24 12C26.5 8.5 29.5 6 34 6C39.5 6 44 10.5 44 16.5C44 24 38 31 24 41Z';
const richText = [
  (d) => coin(d, 48),
  (d) => gem(d, 48),
  (d) => rect(3, 7, 42, 34, 8, { fill: d.linear([[0, '#e85a4a'], [1, '#9a1e1e']]), stroke: P.ink, strokeWidth: 2 }) + iconGlyph(d, 'film-strip', 9, 9, 30, { fill: '#fff4e8', outlineWidth: 2 }),
  (d) => path(heartPath, { fill: d.linear([[0, '#ff8a7a'], [0.5, '#e0343a'], [1, '#8a0e1e']]), stroke: '#3a060c', strokeWidth: 2, filter: d.shadow({ blur: 0.8, dy: 1, opacity: 0.5 }) }) + `<ellipse cx="14.5" cy="14" rx="5" ry="3.5" fill="#ffffff" fill-opacity="0.45" transform="rotate(-30 14.5 14)"/>`,
  (d) => colourGlyph(d, 'hourglass', 2, 2, 44, '#ffe8a8', '#d08a2a', { outlineWidth: 2.5 }),
  (d) => colourGlyph(d, 'spiky-explosion', 1, 1, 46, '#ffe27a', '#ff5a1e', { outlineWidth: 2.5 }),
  (d) => colourGlyph(d, 'bright-explosion', 1, 1, 46, '#f4c8ff', '#8a3ad8', { outlineWidth: 2.5 }),
  (d) => colourGlyph(d, 'heart-plus', 1, 1, 46, '#c8ffb0', '#2e9a44', { outlineWidth: 2.5 }),
  (d) => colourGlyph(d, 'round-star', 1, 1, 46, '#c8fff4', '#1e9a9a', { outlineWidth: 2.5 }),
];
richText.forEach((draw, i) => add(`UI/RichText/${i}.png`, 48, 48, null, draw));
add('UI/Coin.png', 96, 96, null, (d) => coin(d, 96));
add('UI/Gem.png', 96, 96, null, (d) => gem(d, 96));

module.exports = { sprites, iconGlyph, colourGlyph, drawn, starPath, heartPath, coin, gem };
