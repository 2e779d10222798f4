'use strict';
// Composes a mock screen from the rendered sprites, nine-slicing the ones with a border the way
// the game's sliced images do, to judge how they look together at their real sizes:
//   node preview.js <out.png>
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const root = path.resolve(__dirname, '..', '..');
const catalog = new Map(JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'catalog', 'parts', '50-sprites.json'), 'utf8')).assets.map((e) => [e.key, e]));
const cache = new Map();
function png(key) {
  if (!cache.has(key)) {
    const e = catalog.get(key);
    if (!e) throw new Error(`no sprite ${key}`);
    const data = fs.readFileSync(path.join(root, 'assets', e.file));
    cache.set(key, { uri: `data:image/png;base64,${data.toString('base64')}`, w: data.readUInt32BE(16), h: data.readUInt32BE(20), border: e.border || [0, 0, 0, 0] });
  }
  return cache.get(key);
}

// A part of the picture (sx, sy, sw, sh) stretched over (x, y, w, h).
function piece(p, sx, sy, sw, sh, x, y, w, h) {
  if (sw <= 0 || sh <= 0 || w <= 0 || h <= 0) return '';
  return `<svg x="${x}" y="${y}" width="${w}" height="${h}" viewBox="${sx} ${sy} ${sw} ${sh}" preserveAspectRatio="none"><image width="${p.w}" height="${p.h}" href="${p.uri}"/></svg>`;
}
function sliced(key, x, y, w, h) {
  const p = png(key);
  const [l, b, r, t] = p.border;
  const xs = [[0, l, x, l], [l, p.w - l - r, x + l, w - l - r], [p.w - r, r, x + w - r, r]];
  const ys = [[0, t, y, t], [t, p.h - t - b, y + t, h - t - b], [p.h - b, b, y + h - b, b]];
  let out = '';
  for (const [sy, sh, dy, dh] of ys) for (const [sx, sw, dx, dw] of xs) out += piece(p, sx, sy, sw, sh, dx, dy, dw, dh);
  return out;
}
function simple(key, x, y, w, h) {
  const p = png(key);
  return piece(p, 0, 0, p.w, p.h, x, y, w === undefined ? p.w : w, h === undefined ? p.h : h);
}
function filled(key, x, y, w, h, amount) {
  return `<svg x="${x}" y="${y}" width="${w * amount}" height="${h}" overflow="hidden">${sliced(key, 0, 0, w, h)}</svg>`;
}
const text = (x, y, s, size = 22, fill = '#f3e6c8', anchor = 'start', weight = 'normal') =>
  `<text x="${x}" y="${y}" font-family="WenQuanYi Micro Hei, DejaVu Sans" font-size="${size}" font-weight="${weight}" fill="${fill}" text-anchor="${anchor}">${s}</text>`;

const W = 1920;
const H = 1080;
const parts = [simple('UI/Background.png', 0, 0, W, H)];

// A window with its title, tabs, controls and a list.
parts.push(sliced('UI/Panel.png', 80, 90, 760, 860));
parts.push(sliced('UI/PanelHeader.png', 200, 60, 520, 64), text(460, 102, '设置 Settings', 28, '#f7d98a', 'middle', 'bold'));
parts.push(simple('UI/ButtonRound.png', 800, 60, 64, 64), simple('UI/Icon_Close.png', 808, 66, 48, 48));
['常规 General', '声音 Sound', '语言 Language'].forEach((t, i) => {
  parts.push(sliced(i === 0 ? 'UI/TabSelected.png' : 'UI/Tab.png', 130 + i * 220, 150, 210, 56), text(235 + i * 220, 186, t, 20, i === 0 ? '#2a1a06' : '#d8dde6', 'middle', 'bold'));
});
parts.push(sliced('UI/PanelInner.png', 120, 206, 680, 420));
parts.push(text(150, 260, '音乐 Music', 22, '#d8dde6'), sliced('UI/SliderTrack.png', 350, 244, 340, 20), filled('UI/SliderFill.png', 350, 244, 340, 20, 0.7), simple('UI/SliderHandle.png', 568, 234));
parts.push(text(150, 320, '音效 Sound', 22, '#d8dde6'), sliced('UI/SliderTrack.png', 350, 304, 340, 20), filled('UI/SliderFill.png', 350, 304, 340, 20, 0.4), simple('UI/SliderHandle.png', 466, 294));
parts.push(simple('UI/ToggleBox.png', 150, 360), simple('UI/ToggleCheck.png', 150, 360), text(206, 390, '全屏 Full screen', 22, '#d8dde6'));
parts.push(simple('UI/ToggleBox.png', 450, 360), text(506, 390, '快速 Fast', 22, '#d8dde6'));
parts.push(sliced('UI/InputField.png', 150, 430, 520, 56), text(170, 466, '旅人 Wanderer', 22, '#f3e6c8'));
parts.push(sliced('UI/Divider.png', 150, 510, 620, 12));
parts.push(simple('Flag/Flag_0.png', 150, 545), text(222, 573, '简体中文', 22), simple('Flag/Flag_1.png', 420, 545), text(492, 573, 'English', 22));
// Buttons of several widths.
parts.push(sliced('UI/ButtonGold.png', 130, 660, 220, 56), text(240, 697, '开始 Start', 22, '#2a1a06', 'middle', 'bold'));
parts.push(sliced('UI/ButtonGoldPressed.png', 370, 660, 160, 56), text(450, 700, '按下 Down', 22, '#2a1a06', 'middle', 'bold'));
parts.push(sliced('UI/ButtonDark.png', 550, 660, 250, 56), text(675, 697, '返回 Back', 22, '#f3e6c8', 'middle', 'bold'));
parts.push(sliced('UI/ButtonDarkPressed.png', 130, 740, 300, 56), text(280, 780, '设置 Settings', 22, '#f3e6c8', 'middle', 'bold'));
parts.push(sliced('UI/ButtonGrey.png', 450, 740, 350, 56), text(625, 777, '锁定 Locked', 22, '#c0c4cc', 'middle', 'bold'));
parts.push(sliced('UI/BarBack.png', 130, 830, 660, 20), filled('UI/BarFillExp.png', 130, 830, 660, 20, 0.62), simple('UI/RichText/8.png', 100, 816, 40, 40));
parts.push(text(130, 900, `价格 25 <tspan dy="0"></tspan>`, 22), simple('UI/RichText/0.png', 240, 878, 28, 28), text(290, 900, '宝石 3', 22), simple('UI/RichText/1.png', 372, 878, 28, 28), text(420, 900, '-57', 26, '#FF5E3A', 'start', 'bold'), simple('UI/RichText/6.png', 468, 876, 32, 32), text(520, 900, '+30', 26, '#66BB6A', 'start', 'bold'), simple('UI/RichText/7.png', 568, 876, 32, 32));

// The board: cards, a stack, the clock and the speed controls.
function card(x, y, id, quality, name, opts = {}) {
  let s = '';
  if (opts.shadow !== false) s += sliced('UI/CardShadow.png', x - 16, y - 16 + 8, 232, 292);
  s += sliced(`CardBgs/Bg_${quality}.png`, x, y, 200, 260);
  s += simple(`CardIcon/Card_${id}.png`, x + 20, y + 64, 160, 160);
  s += text(x + 100, y + 36, name, 20, '#f3e6c8', 'middle', 'bold');
  if (opts.life !== undefined) s += sliced('UI/BarBack.png', x + 20, y + 230, 160, 16) + filled('UI/BarFillLife.png', x + 20, y + 230, 160, 16, opts.life);
  if (opts.craft !== undefined) s += sliced('UI/BarBack.png', x + 10, y - 30, 180, 20) + filled('UI/BarFillCraft.png', x + 10, y - 30, 180, 20, opts.craft);
  if (opts.highlight) s += sliced('UI/DropHighlight.png', x - 8, y - 8, 216, 276);
  return s;
}
parts.push(simple('SceneObj/SceneObj_7.png', 1780, 880), simple('SceneObj/SceneObj_0.png', 900, 960), simple('SceneObj/SceneObj_1.png', 1240, 980), simple('SceneObj/SceneObj_3.png', 1560, 700));
parts.push(card(920, 200, 15, 0, '低语森林'), card(1160, 200, 16, 2, '流浪者', { life: 0.8 }), card(1400, 200, 92, 1, '野猫', { life: 0.45, highlight: true }));
parts.push(card(920, 560, 42, 1, '铁剑'), card(920, 604, 44, 0, '皮甲', { shadow: false }), card(920, 648, 65, 3, '传家宝剑', { shadow: false, craft: 0.55 }));
parts.push(card(1160, 560, 138, 4, '龙王', { life: 1 }), card(1400, 560, 139, 5, '商人'));
parts.push(sliced('UI/Panel.png', 1500, 20, 400, 110), simple('UI/Sun.png', 1520, 27), sliced('UI/BarBack.png', 1630, 66, 250, 20), filled('UI/BarFillDay.png', 1630, 66, 250, 20, 0.35), text(1630, 56, '第 3 天 Day 3', 22, '#f7d98a', 'start', 'bold'));
['Pause', 'Speed1', 'Speed2', 'Speed3', 'Guide', 'Exit'].forEach((n, i) => parts.push(simple(i === 2 ? 'UI/ButtonRoundPressed.png' : 'UI/ButtonRound.png', 900 + i * 90, 30, 72, 72), simple(`UI/Icon_${n}.png`, 912 + i * 90, 42, 48, 48)));
// Tooltip, toast and a buff row.
parts.push(sliced('UI/Tooltip.png', 1640, 250, 260, 150), text(1660, 290, '<tspan fill="#e8b04a">铁剑</tspan> Iron Sword', 20), text(1660, 325, '攻击 +8', 20, '#d8dde6'), simple('Property/Property_0.png', 1660, 340, 36, 36), simple('Chance/Chance_0.png', 1704, 340, 36, 36), simple('Fetter/Fetter_0.png', 1748, 336, 44, 44));
parts.push(sliced('UI/Toast.png', 1180, 960, 520, 56), text(1440, 996, '配方已解锁 Recipe unlocked', 22, '#f3e6c8', 'middle'));
[0, 3, 8, 18].forEach((b, i) => {
  const bg = b === 3 || b === 8 || b === 18 ? 'UI/DebuffBg.png' : 'UI/BuffBg.png';
  parts.push(simple(bg, 1160 + i * 56, 480, 50, 50), simple(`BuffIcon/Buff_${b}.png`, 1165 + i * 56, 485, 40, 40), simple('UI/Badge.png', 1188 + i * 56, 506, 24, 24), text(1200 + i * 56, 524, String(i + 1), 14, '#f3e6c8', 'middle', 'bold'));
});

const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}">${parts.join('')}</svg>`;
const tmp = path.join(__dirname, '.work', 'preview.svg');
fs.mkdirSync(path.dirname(tmp), { recursive: true });
fs.writeFileSync(tmp, svg);
execFileSync('rsvg-convert', ['-o', process.argv[2] || 'preview.png', tmp]);
