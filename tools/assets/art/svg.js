'use strict';
// Small SVG composition helpers: every picture is one SVG document built from game-icons glyphs,
// gradients and rounded shapes, rendered later by rsvg-convert.
const icons = require('../node_modules/@iconify-json/game-icons/icons.json');

// Glyphs drawn into any picture, for the credits.
const usedGlyphs = new Set();

function resolveGlyph(name) {
  let n = name;
  for (let hops = 0; hops < 4 && !icons.icons[n]; hops++) {
    const alias = icons.aliases && icons.aliases[n];
    if (!alias) break;
    n = alias.parent;
  }
  const icon = icons.icons[n];
  if (!icon) throw new Error(`game-icons has no glyph "${name}"`);
  return { name: n, body: icon.body, size: icon.width || icons.width || 512 };
}

function hasGlyph(name) {
  try {
    resolveGlyph(name);
    return true;
  } catch {
    return false;
  }
}

const fmt = (v) => (Number.isInteger(v) ? String(v) : v.toFixed(3).replace(/0+$/, '').replace(/\.$/, ''));

// Ids of one document's gradients and filters.
class Defs {
  constructor() {
    this.items = [];
    this.count = 0;
  }

  id(prefix) {
    this.count += 1;
    return `${prefix}${this.count}`;
  }

  // stops: [[offset 0..1, colour, opacity?], ...]; direction from (x1, y1) to (x2, y2) in the
  // box of the shape.
  linear(stops, { x1 = 0, y1 = 0, x2 = 0, y2 = 1, units } = {}) {
    const id = this.id('lg');
    const u = units ? ` gradientUnits="${units}"` : '';
    this.items.push(`<linearGradient id="${id}" x1="${fmt(x1)}" y1="${fmt(y1)}" x2="${fmt(x2)}" y2="${fmt(y2)}"${u}>${stopList(stops)}</linearGradient>`);
    return `url(#${id})`;
  }

  radial(stops, { cx = 0.5, cy = 0.5, r = 0.5, fx, fy, units } = {}) {
    const id = this.id('rg');
    const f = fx !== undefined ? ` fx="${fmt(fx)}" fy="${fmt(fy)}"` : '';
    const u = units ? ` gradientUnits="${units}"` : '';
    this.items.push(`<radialGradient id="${id}" cx="${fmt(cx)}" cy="${fmt(cy)}" r="${fmt(r)}"${f}${u}>${stopList(stops)}</radialGradient>`);
    return `url(#${id})`;
  }

  // A drop shadow under the element's own shape.
  shadow({ blur = 2, dx = 0, dy = 2, color = '#000', opacity = 0.6 } = {}) {
    const id = this.id('sh');
    this.items.push(
      `<filter id="${id}" x="-30%" y="-30%" width="160%" height="160%" color-interpolation-filters="sRGB">` +
        `<feGaussianBlur in="SourceAlpha" stdDeviation="${fmt(blur)}"/><feOffset dx="${fmt(dx)}" dy="${fmt(dy)}" result="o"/>` +
        `<feFlood flood-color="${color}" flood-opacity="${fmt(opacity)}"/><feComposite in2="o" operator="in"/>` +
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>',
    );
    return `url(#${id})`;
  }

  // A soft glow of the given colour around the element, the element kept on top.
  glow({ blur = 4, color = '#ffd27a', opacity = 0.8 } = {}) {
    const id = this.id('gl');
    this.items.push(
      `<filter id="${id}" x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB">` +
        `<feGaussianBlur in="SourceAlpha" stdDeviation="${fmt(blur)}" result="b"/>` +
        `<feFlood flood-color="${color}" flood-opacity="${fmt(opacity)}"/><feComposite in2="b" operator="in"/>` +
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>',
    );
    return `url(#${id})`;
  }

  // Blurs the element itself.
  blur(amount) {
    const id = this.id('bl');
    this.items.push(`<filter id="${id}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="${fmt(amount)}"/></filter>`);
    return `url(#${id})`;
  }

  // White shows, black hides.
  mask(content) {
    const id = this.id('mk');
    this.items.push(`<mask id="${id}" maskUnits="userSpaceOnUse">${content}</mask>`);
    return `url(#${id})`;
  }

  clip(content) {
    const id = this.id('cp');
    this.items.push(`<clipPath id="${id}">${content}</clipPath>`);
    return `url(#${id})`;
  }

  toString() {
    return this.items.length ? `<defs>${this.items.join('')}</defs>` : '';
  }
}

function stopList(stops) {
  return stops
    .map(([o, c, a]) => `<stop offset="${fmt(o)}" stop-color="${c}"${a !== undefined ? ` stop-opacity="${fmt(a)}"` : ''}/>`)
    .join('');
}

function doc(w, h, defs, body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">${defs}${body}</svg>\n`;
}

function attrs(a) {
  return Object.entries(a)
    .filter(([, v]) => v !== undefined && v !== null)
    .map(([k, v]) => ` ${k.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`)}="${typeof v === 'number' ? fmt(v) : v}"`)
    .join('');
}

function rect(x, y, w, h, r, a = {}) {
  return `<rect x="${fmt(x)}" y="${fmt(y)}" width="${fmt(w)}" height="${fmt(h)}" rx="${fmt(r)}"${attrs(a)}/>`;
}

function circle(cx, cy, r, a = {}) {
  return `<circle cx="${fmt(cx)}" cy="${fmt(cy)}" r="${fmt(r)}"${attrs(a)}/>`;
}

function path(d, a = {}) {
  return `<path d="${d}"${attrs(a)}/>`;
}

function group(content, a = {}) {
  return `<g${attrs(a)}>${content}</g>`;
}

// A rounded rectangle with its top corners rounded and its bottom corners square.
function topRoundedPath(x, y, w, h, r) {
  return `M${fmt(x)} ${fmt(y + h)}V${fmt(y + r)}Q${fmt(x)} ${fmt(y)} ${fmt(x + r)} ${fmt(y)}H${fmt(x + w - r)}Q${fmt(x + w)} ${fmt(y)} ${fmt(x + w)} ${fmt(y + r)}V${fmt(y + h)}Z`;
}

// A glyph (game-icons name, or {path: d} in a 512 box) placed in the square (x, y, size).
// fill: colour or gradient url. outline: {color, width} in pixels drawn under the fill.
function glyph(name, { x = 0, y = 0, size = 64, fill = '#fff', outline, filter, opacity, rotate, flipX } = {}) {
  let body;
  let box = 512;
  if (typeof name === 'object') {
    body = `<path fill="currentColor" d="${name.path}"/>`;
  } else {
    const g = resolveGlyph(name);
    usedGlyphs.add(g.name);
    body = g.body;
    box = g.size;
  }
  const s = size / box;
  let t = `translate(${fmt(x)} ${fmt(y)}) scale(${fmt(s)})`;
  if (rotate) t += ` rotate(${fmt(rotate)} ${box / 2} ${box / 2})`;
  if (flipX) t += ` translate(${box} 0) scale(-1 1)`;
  let out = '';
  if (outline) {
    const w = outline.width / s;
    out += `<g fill="${outline.color}" stroke="${outline.color}" stroke-width="${fmt(w)}" stroke-linejoin="round" color="${outline.color}">${body}</g>`;
  }
  out += `<g fill="${fill}" color="${fill}">${body.replace(/currentColor/g, fill)}</g>`;
  return group(out, { transform: t, filter, opacity });
}

module.exports = { Defs, doc, rect, circle, path, group, glyph, topRoundedPath, usedGlyphs, hasGlyph, resolveGlyph, fmt };
