'use strict';
// One palette for every picture, matched to the widget toolkit's colours.
module.exports = {
  night: '#121722',
  panel: '#1f2634',
  panelLight: '#283142',
  panelEdge: '#2d3648',
  well: '#161c27',
  wellDeep: '#0e121a',
  slate: '#3a4558',
  slateLight: '#4a5670',
  gold: '#e8b04a',
  goldLight: '#f7d98a',
  goldDeep: '#a8741e',
  goldDark: '#6e4a14',
  cream: '#f3e6c8',
  creamShade: '#d6c29a',
  ink: '#0b0e14',
  teal: '#4fb3a9',
  // Card qualities 0..5.
  quality: ['#9aa3ad', '#5cb85c', '#4a90d9', '#a066d3', '#f0a030', '#e05050'],
  // Plates of card pictures by CardType 0..9.
  cardType: [
    '#2f6f8f', // Player
    '#3f7a3a', // Field
    '#5d6878', // Material
    '#7a5230', // Action
    '#7d6a2a', // Event
    '#8a2e2e', // Enemy
    '#6a3f8a', // Consumable
    '#3e4f9a', // Skill
    '#8a6a24', // Chest
    '#2d7a6e', // Businessman
  ],
};

// Mixes two #rrggbb colours; t = 0 gives a, 1 gives b.
module.exports.mix = function mix(a, b, t) {
  const pa = parseInt(a.slice(1), 16);
  const pb = parseInt(b.slice(1), 16);
  const ch = (p, s) => (p >> s) & 255;
  const m = (s) => Math.round(ch(pa, s) + (ch(pb, s) - ch(pa, s)) * t);
  return `#${((m(16) << 16) | (m(8) << 8) | m(0)).toString(16).padStart(6, '0')}`;
};
module.exports.lighten = (c, t) => module.exports.mix(c, '#ffffff', t);
module.exports.darken = (c, t) => module.exports.mix(c, '#000000', t);
