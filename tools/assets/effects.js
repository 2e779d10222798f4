'use strict';
// The visual effects: the particle pictures (white, tinted by each effect; rendered with the
// other sprites by sprites.js) and one template per effect type, written as assets/vfx/*.json
// with their catalog fragment (tools/catalog/parts/35-effects.json). Lengths are design pixels
// of the 1920 x 1080 screen, except the wavy line's, which are world units (100 pixels each).
// `node effects.js` writes the templates and the fragment.
const fs = require('fs');
const path = require('path');
const { Defs, doc, circle, path: shape, group } = require('./art/svg');

const root = path.resolve(__dirname, '..', '..');

// ---- Particle pictures ------------------------------------------------------------------------

const sprites = [];
function picture(name, w, h, draw) {
  const defs = new Defs();
  const body = draw(defs, w, h);
  sprites.push({ key: `VFX/${name}.png`, file: `VFX/${name}.png`, w, h, svg: doc(w, h, defs.toString(), body) });
}

const soft = (defs) => defs.radial([[0, '#fff', 1], [0.35, '#fff', 0.75], [1, '#fff', 0]]);

picture('Glow', 64, 64, (defs) => circle(32, 32, 32, { fill: soft(defs) }));

picture('Star', 64, 64, (defs) =>
  group(
    circle(32, 32, 14, { fill: soft(defs) }) +
      shape('M32 2L36.5 27.5L62 32L36.5 36.5L32 62L27.5 36.5L2 32L27.5 27.5Z', { fill: '#fff' }),
    { filter: defs.blur(0.6) },
  ),
);

picture('Smoke', 128, 128, (defs) => {
  const fill = defs.radial([[0, '#fff', 0.95], [0.6, '#fff', 0.55], [1, '#fff', 0]]);
  const puffs = [[64, 70, 40], [40, 58, 28], [88, 56, 30], [58, 40, 26], [82, 86, 24], [44, 86, 22]];
  return group(puffs.map(([x, y, r]) => circle(x, y, r, { fill })).join(''), { filter: defs.blur(3) });
});

picture('Ring', 128, 128, (defs) =>
  group(circle(64, 64, 48, { fill: 'none', stroke: '#fff', 'stroke-width': 9 }), { filter: defs.blur(2.2) }) +
    circle(64, 64, 48, { fill: 'none', stroke: '#fff', 'stroke-width': 3 }),
);

// Blades and bolts point to the right: effects turn them along their flight.
picture('Crescent', 128, 64, (defs) =>
  group(shape('M12 3Q124 18 116 32Q124 46 12 61Q92 32 12 3Z', { fill: '#fff' }), { filter: defs.blur(1.4) }) +
    shape('M30 12Q110 24 108 32Q110 40 30 52Q84 32 30 12Z', { fill: '#fff', opacity: 0.9 }),
);

picture('Bolt', 256, 64, (defs) => {
  const d = 'M2 34L46 22L70 42L116 16L140 44L188 22L212 38L254 32';
  return (
    group(shape(d, { fill: 'none', stroke: '#fff', 'stroke-width': 16, 'stroke-linejoin': 'round', opacity: 0.55 }), {
      filter: defs.blur(4),
    }) + shape(d, { fill: 'none', stroke: '#fff', 'stroke-width': 5, 'stroke-linejoin': 'round' })
  );
});

picture('Shard', 48, 48, (defs) =>
  shape('M10 14L24 4L40 12L44 30L30 44L12 40L4 26Z', {
    fill: defs.linear([[0, '#ffffff'], [1, '#8a8a8a']], { x1: 0, y1: 0, x2: 1, y2: 1 }),
    stroke: '#555', 'stroke-width': 2, 'stroke-linejoin': 'round',
  }) + shape('M10 14L24 4L28 18L16 24Z', { fill: '#fff', opacity: 0.45 }),
);

picture('Slash', 256, 64, (defs) =>
  group(shape('M4 56Q128 -6 252 56Q128 20 4 56Z', { fill: '#fff' }), { filter: defs.blur(2.5) }) +
    shape('M20 52Q128 4 236 52Q128 26 20 52Z', { fill: '#fff' }),
);

picture('Flame', 64, 96, (defs) =>
  shape('M32 3C44 30 58 46 58 66A26 26 0 0 1 6 66C6 46 20 30 32 3Z', {
    fill: defs.radial([[0, '#fff', 1], [0.55, '#fff', 0.8], [1, '#fff', 0]], { cy: 0.66, r: 0.6 }),
  }),
);

picture('Cross', 48, 48, (defs) =>
  group(shape('M19 4H29V19H44V29H29V44H19V29H4V19H19Z', { fill: '#fff' }), { filter: defs.glow({ blur: 2.5, color: '#fff', opacity: 0.8 }) }),
);

picture('Arrow', 48, 48, (defs) =>
  group(shape('M24 4L44 26H32V44H16V26H4Z', { fill: '#fff' }), { filter: defs.glow({ blur: 2, color: '#fff', opacity: 0.7 }) }),
);

picture('Claw', 128, 128, (defs) =>
  group(
    [[18, 34], [46, 30], [74, 26]]
      .map(([x, y]) => shape(`M${x} ${y}Q${x + 30} ${y + 40} ${x + 40} ${y + 76}Q${x + 22} ${y + 42} ${x} ${y}Z`, { fill: '#fff' }))
      .join(''),
    { filter: defs.blur(1) },
  ),
);

// The cross-shaped vein of an angry face: four arcs bowing toward the centre.
picture('Anger', 64, 64, () =>
  [
    'M8 24Q22 22 24 8',
    'M40 8Q42 22 56 24',
    'M56 40Q42 42 40 56',
    'M24 56Q22 42 8 40',
  ]
    .map((d) => shape(d, { fill: 'none', stroke: '#fff', 'stroke-width': 7, 'stroke-linecap': 'round' }))
    .join(''),
);

picture('Bubble', 48, 48, (defs) =>
  circle(24, 24, 19, { fill: defs.radial([[0, '#fff', 0.1], [0.8, '#fff', 0.35], [1, '#fff', 0.9]]) }) +
    circle(24, 24, 19, { fill: 'none', stroke: '#fff', 'stroke-width': 2.5 }) +
    circle(17, 16, 5, { fill: '#fff', opacity: 0.9 }),
);

// ---- Templates --------------------------------------------------------------------------------

const fade = (rgb, from = 'FF') => [`#${rgb}${from}`, `#${rgb}00`];
const tex = (name) => `VFX/${name}.png`;

// A one-shot burst.
function burst(name, o) {
  return { name, duration: 0.2, loop: false, rate: 0, maxParticles: 80, shape: 'circle', blend: 'additive', ...o };
}
// A stream while the effect lives (trails of projectiles, auras): looping, so it ends by timer.
function stream(name, o) {
  return { name, duration: 1, loop: true, maxParticles: 200, shape: 'circle', radius: 4, speed: 0, blend: 'additive', ...o };
}
const flash = (color, size, lifetime = 0.18) =>
  burst('Flash', { bursts: [{ time: 0, count: 1 }], lifetime, size, sizeOverLife: [0.6, 1.3], color, colorOverLife: fade('FFFFFF'), texture: tex('Glow') });
const glowSprite = (color, size) => ({ texture: tex('Glow'), size: [size, size], color, blend: 'additive' });

function projectile(head, trailColor, extra = {}) {
  return {
    sprites: head,
    systems: [
      stream('Trail', { rate: 140, lifetime: [0.18, 0.3], size: [26, 40], sizeOverLife: [1, 0], color: trailColor, colorOverLife: fade('FFFFFF'), texture: tex('Glow'), ...extra.trail }),
      ...(extra.systems || []),
    ],
  };
}

const templates = [
  ['Bullet', 0, projectile([glowSprite('#8FD0FF', 84), glowSprite('#FFFFFF', 34)], '#7FC4FF')],
  ['Thunder', 1, {
    sprites: [glowSprite('#B48CFF', 120), { texture: tex('Bolt'), size: [300, 76], color: '#EEDCFF', blend: 'additive', offset: [-140, 0] }],
    systems: [stream('Sparks', { rate: 90, lifetime: [0.12, 0.22], speed: [120, 320], size: [14, 26], sizeOverLife: [1, 0], color: '#D6B8FF', texture: tex('Star'), rotation: [0, 90] })],
  }],
  ['Hit', 2, {
    systems: [
      flash('#FFF2C8', 210, 0.2),
      burst('Sparks', { bursts: [{ time: 0, count: 16 }], lifetime: [0.2, 0.36], speed: [280, 600], size: [34, 58], sizeOverLife: [1, 0.15], color: '#FFE9A8', colorOverLife: fade('FFFFFF'), texture: tex('Star'), rotation: [0, 90] }),
      burst('Core', { bursts: [{ time: 0, count: 1 }], lifetime: 0.12, size: 90, sizeOverLife: [1.2, 0.4], color: '#FFFFFF', texture: tex('Star'), rotation: [0, 45] }),
    ],
  }],
  ['WhiteSmoke', 3, {
    systems: [burst('Puff', { bursts: [{ time: 0, count: 16 }], lifetime: [0.6, 1.0], speed: [50, 170], size: [80, 130], sizeOverLife: [0.5, 1.5], rotation: [0, 360], angularVelocity: [-80, 80], gravity: -70, radius: 30, color: '#FFFFFF', colorOverLife: fade('FFFFFF', 'D8'), texture: tex('Smoke'), blend: 'alpha' })],
  }],
  ['Soul', 4, {
    systems: [
      burst('Halo', { bursts: [{ time: 0, count: 1 }], lifetime: 1.2, size: 220, sizeOverLife: [0.7, 1.2], color: '#9CCBFF', colorOverLife: fade('FFFFFF', 'B0'), texture: tex('Glow') }),
      burst('Wisp', { duration: 0.9, rate: 45, shape: 'cone', angle: 12, radius: 24, lifetime: [0.6, 1.0], speed: [140, 240], size: [44, 70], sizeOverLife: [1, 0.2], color: '#C8E8FF', colorOverLife: fade('FFFFFF'), texture: tex('Flame') }),
      burst('Motes', { bursts: [{ time: 0, count: 12, cycles: 3, interval: 0.25 }], duration: 0.8, lifetime: [0.6, 1.1], speed: [40, 110], size: [10, 18], gravity: -120, color: '#E6F4FF', colorOverLife: fade('FFFFFF'), texture: tex('Star'), radius: 60 }),
    ],
  }],
  ['Buff', 5, {
    systems: [
      burst('Glow', { bursts: [{ time: 0, count: 1 }], lifetime: 0.7, size: 240, sizeOverLife: [0.6, 1.1], color: '#FFD65A', colorOverLife: fade('FFFFFF', '90'), texture: tex('Glow') }),
      burst('Arrows', { duration: 0.5, bursts: [{ time: 0, count: 4, cycles: 3, interval: 0.15 }], shape: 'cone', angle: 0, radius: 70, lifetime: [0.5, 0.7], speed: [150, 230], size: [30, 44], color: '#FFD24D', colorOverLife: fade('FFFFFF'), texture: tex('Arrow') }),
    ],
  }],
  ['DeBuff', 6, {
    systems: [
      burst('Glow', { bursts: [{ time: 0, count: 1 }], lifetime: 0.7, size: 240, sizeOverLife: [0.6, 1.1], color: '#A45CFF', colorOverLife: fade('FFFFFF', '90'), texture: tex('Glow') }),
      burst('Arrows', { duration: 0.5, bursts: [{ time: 0, count: 4, cycles: 3, interval: 0.15 }], shape: 'cone', angle: 0, radius: 70, lifetime: [0.5, 0.7], speed: [150, 230], size: [30, 44], rotation: 180, turn: 180, offset: [0, 90], color: '#B57BFF', colorOverLife: fade('FFFFFF'), texture: tex('Arrow') }),
    ],
  }],
  ['AddBuff', 7, {
    systems: [
      burst('Halo', { bursts: [{ time: 0, count: 1 }], lifetime: 1.0, size: 190, sizeOverLife: [0.6, 1.0], color: '#FFF0B8', colorOverLife: fade('FFFFFF', 'A0'), texture: tex('Glow'), shape: 'cone', angle: 0, radius: 0, speed: 80 }),
      burst('Icon', { bursts: [{ time: 0, count: 1 }], lifetime: 1.0, size: 96, sizeOverLife: [0.85, 1.05], shape: 'cone', angle: 0, radius: 0, speed: 80, color: '#FFFFFF', colorOverLife: fade('FFFFFF'), blend: 'alpha', maxParticles: 1 }),
    ],
    particleRenderer: 'Icon',
  }],
  ['Slash', 8, {
    systems: [
      burst('Blade', { bursts: [{ time: 0, count: 1 }], lifetime: 0.22, size: 210, rotation: [-55, 55], sizeOverLife: [0.75, 1.15], color: '#F4FAFF', colorOverLife: fade('FFFFFF'), texture: tex('Slash') }),
      burst('Sparks', { bursts: [{ time: 0, count: 8 }], lifetime: [0.12, 0.24], speed: [200, 420], size: [12, 22], sizeOverLife: [1, 0], color: '#FFFFFF', texture: tex('Star') }),
    ],
  }],
  ['Healing', 9, {
    systems: [
      burst('Glow', { bursts: [{ time: 0, count: 1 }], lifetime: 0.8, size: 230, sizeOverLife: [0.7, 1.1], color: '#6CFF8E', colorOverLife: fade('FFFFFF', '80'), texture: tex('Glow') }),
      burst('Crosses', { duration: 0.6, rate: 26, shape: 'cone', angle: 8, radius: 80, lifetime: [0.6, 0.9], speed: [70, 150], size: [24, 40], color: '#8CFFA6', colorOverLife: fade('FFFFFF'), texture: tex('Cross') }),
    ],
  }],
  ['Line', 10, {
    line: { points: 50, amplitude: 0.18, frequency: 2.2, speed: 14, curveHeight: 0.8, curvePos: 0.382, lineWidth: 0.11, startColor: '#D8FFE2E6', endColor: '#57F08AE6', blend: 'additive' },
  }],
  ['LightPoint', 11, {
    systems: [
      flash('#FFF4C2', 160, 0.45),
      burst('Twinkles', { bursts: [{ time: 0, count: 7 }], lifetime: [0.3, 0.5], speed: [30, 90], radius: 30, size: [18, 32], sizeOverLife: [1, 0], color: '#FFFBE0', texture: tex('Star') }),
    ],
  }],
  ['CloseHit', 12, {
    systems: [
      flash('#FFFFFF', 210, 0.12),
      burst('Ring', { bursts: [{ time: 0, count: 1 }], lifetime: 0.22, size: 120, sizeOverLife: [0.4, 1.6], color: '#FFE9C0', colorOverLife: fade('FFFFFF'), texture: tex('Ring') }),
      burst('Debris', { bursts: [{ time: 0, count: 10 }], lifetime: [0.18, 0.3], speed: [240, 480], size: [10, 18], sizeOverLife: [1, 0.2], color: '#FFFFFF', texture: tex('Glow') }),
    ],
  }],
  ['Chance', 13, {
    systems: [
      burst('Halo', { bursts: [{ time: 0, count: 1 }], lifetime: 1.1, size: 200, sizeOverLife: [0.6, 1.0], color: '#FFE27A', colorOverLife: fade('FFFFFF', 'A0'), texture: tex('Glow'), shape: 'cone', angle: 0, radius: 0, speed: 70 }),
      burst('Icon', { bursts: [{ time: 0, count: 1 }], lifetime: 1.1, size: 104, sizeOverLife: [0.85, 1.05], shape: 'cone', angle: 0, radius: 0, speed: 70, color: '#FFFFFF', colorOverLife: fade('FFFFFF'), blend: 'alpha', maxParticles: 1 }),
      burst('Twinkles', { bursts: [{ time: 0, count: 6 }], lifetime: [0.4, 0.7], speed: [60, 140], radius: 30, size: [14, 24], sizeOverLife: [1, 0], color: '#FFF2B0', texture: tex('Star') }),
    ],
    particleRenderer: 'Icon',
  }],
  ['FireBall', 14, projectile([glowSprite('#FF8A2A', 110), glowSprite('#FFE7A0', 46)], '#FF7A22', {
    trail: { colorOverLife: ['#FFD070FF', '#FF300000'], size: [34, 56] },
    systems: [stream('Smoke', { rate: 40, lifetime: [0.3, 0.5], size: [30, 50], sizeOverLife: [0.6, 1.4], color: '#4A3A34', colorOverLife: fade('FFFFFF', '90'), texture: tex('Smoke'), blend: 'alpha', rotation: [0, 360] })],
  })],
  ['Smash', 15, {
    systems: [
      burst('Dust', { bursts: [{ time: 0, count: 14 }], lifetime: [0.4, 0.7], speed: [140, 320], radius: 40, size: [70, 110], sizeOverLife: [0.6, 1.4], rotation: [0, 360], color: '#C9A57E', colorOverLife: fade('FFFFFF', 'C8'), texture: tex('Smoke'), blend: 'alpha' }),
      burst('Rocks', { bursts: [{ time: 0, count: 10 }], shape: 'cone', angle: 60, radius: 30, lifetime: [0.5, 0.8], speed: [380, 620], gravity: 1500, size: [18, 30], rotation: [0, 360], angularVelocity: [-360, 360], color: '#A88464', colorOverLife: ['#FFFFFFFF', '#FFFFFF30'], texture: tex('Shard'), blend: 'alpha' }),
    ],
  }],
  ['Ripped', 16, {
    systems: [
      burst('Claw', { bursts: [{ time: 0, count: 1 }], lifetime: 0.32, size: 220, sizeOverLife: [0.85, 1.1], rotation: [-15, 15], color: '#FF5A4E', colorOverLife: fade('FFFFFF'), texture: tex('Claw') }),
      burst('Drops', { bursts: [{ time: 0, count: 10 }], lifetime: [0.3, 0.5], speed: [160, 340], gravity: 900, size: [10, 18], sizeOverLife: [1, 0.3], color: '#D92B2B', texture: tex('Glow'), blend: 'alpha' }),
    ],
  }],
  ['Ring', 17, {
    systems: [burst('Ring', { bursts: [{ time: 0, count: 1 }, { time: 0.08, count: 1 }], lifetime: 0.45, size: 140, sizeOverLife: [0.35, 2.1], color: '#FFE3A0', colorOverLife: fade('FFFFFF'), texture: tex('Ring') })],
  }],
  ['Stone', 18, projectile([{ texture: tex('Shard'), size: [64, 64], color: '#B08A66' }], '#9C8166', {
    trail: { blend: 'alpha', texture: tex('Smoke'), size: [28, 44], rate: 70, colorOverLife: fade('FFFFFF', 'A0') },
  })],
  ['WindBlade', 19, {
    sprites: [glowSprite('#9CFFE6', 120), { texture: tex('Crescent'), size: [190, 96], color: '#D6FFF6', blend: 'additive' }],
    systems: [stream('Trail', { rate: 110, lifetime: [0.14, 0.24], size: [22, 34], sizeOverLife: [1, 0], color: '#9FFFE0', colorOverLife: fade('FFFFFF'), texture: tex('Glow') })],
  }],
  ['HolyBullet', 20, projectile([glowSprite('#FFF0A0', 100), { texture: tex('Star'), size: [60, 60], color: '#FFFFFF', blend: 'additive' }], '#FFE27A', {
    trail: { texture: tex('Star'), size: [18, 30], rotation: [0, 90] },
  })],
  ['DrakBall', 21, projectile([glowSprite('#8A4DFF', 110), { texture: tex('Glow'), size: [50, 50], color: '#1A0033', blend: 'alpha' }], '#6B2FD0', {
    systems: [stream('Shadow', { rate: 50, lifetime: [0.25, 0.4], size: [30, 46], sizeOverLife: [0.8, 1.3], color: '#240040', colorOverLife: fade('FFFFFF', 'B0'), texture: tex('Smoke'), blend: 'alpha', rotation: [0, 360] })],
  })],
  ['PoisonBall', 22, projectile([glowSprite('#7CFF4D', 100), { texture: tex('Bubble'), size: [50, 50], color: '#C8FF9A', blend: 'alpha' }], '#5BD13A', {
    systems: [stream('Bubbles', { rate: 30, lifetime: [0.3, 0.5], speed: [20, 60], gravity: -200, size: [12, 22], color: '#9CFF6A', texture: tex('Bubble'), blend: 'alpha' })],
  })],
  ['EnergyBall', 23, projectile([glowSprite('#4DE6FF', 104), glowSprite('#FFFFFF', 40)], '#5CEBFF', {
    systems: [stream('Sparks', { rate: 60, lifetime: [0.1, 0.2], speed: [120, 260], size: [12, 20], sizeOverLife: [1, 0], color: '#B8F6FF', texture: tex('Star') })],
  })],
  ['Angry', 24, {
    systems: [
      burst('Mark', { bursts: [{ time: 0, count: 1 }], lifetime: 0.8, size: 100, sizeOverLife: [0.7, 1.1], offset: [70, 90], color: '#FF2E2E', colorOverLife: ['#FFFFFFFF', '#FFFFFF00'], texture: tex('Anger'), blend: 'alpha' }),
      burst('Heat', { bursts: [{ time: 0, count: 1 }], lifetime: 0.6, size: 220, sizeOverLife: [0.6, 1.1], color: '#FF4A3A', colorOverLife: fade('FFFFFF', '80'), texture: tex('Glow') }),
    ],
  }],
  ['BlackSmoke', 25, {
    systems: [burst('Puff', { bursts: [{ time: 0, count: 14 }], lifetime: [0.6, 1.0], speed: [50, 150], radius: 30, size: [80, 130], sizeOverLife: [0.5, 1.5], rotation: [0, 360], angularVelocity: [-70, 70], gravity: -60, color: '#5A5064', colorOverLife: fade('FFFFFF', 'E8'), texture: tex('Smoke'), blend: 'alpha' })],
  }],
  ['Resurrection', 26, {
    systems: [
      burst('Glow', { bursts: [{ time: 0, count: 1 }], lifetime: 1.0, size: 280, sizeOverLife: [0.6, 1.2], color: '#FFE58A', colorOverLife: fade('FFFFFF', 'A0'), texture: tex('Glow') }),
      stream('Pillar', { rate: 90, shape: 'cone', angle: 4, radius: 80, lifetime: [0.5, 0.7], speed: [220, 400], size: [18, 32], sizeOverLife: [1, 0.2], color: '#FFE27A', colorOverLife: fade('FFFFFF'), texture: tex('Star') }),
      burst('Ring', { bursts: [{ time: 0, count: 1 }], lifetime: 0.6, size: 160, sizeOverLife: [0.4, 2.0], color: '#FFF2C0', colorOverLife: fade('FFFFFF'), texture: tex('Ring') }),
    ],
  }],
  ['BallLightning', 27, {
    sprites: [glowSprite('#8FA8FF', 150), glowSprite('#FFFFFF', 54)],
    systems: [
      stream('Arcs', { rate: 70, lifetime: [0.1, 0.18], speed: [140, 300], radius: 20, size: [16, 28], sizeOverLife: [1, 0], color: '#CFE0FF', texture: tex('Star'), rotation: [0, 90] }),
      stream('Trail', { rate: 60, lifetime: [0.2, 0.35], size: [30, 46], sizeOverLife: [1, 0], color: '#6F8CFF', colorOverLife: fade('FFFFFF'), texture: tex('Glow') }),
    ],
  }],
  ['PoisonSmoke', 28, {
    systems: [
      burst('Puff', { bursts: [{ time: 0, count: 14 }], lifetime: [0.6, 1.0], speed: [50, 140], radius: 30, size: [80, 120], sizeOverLife: [0.5, 1.4], rotation: [0, 360], angularVelocity: [-70, 70], gravity: -50, color: '#5FCF3A', colorOverLife: fade('FFFFFF', 'B8'), texture: tex('Smoke'), blend: 'alpha' }),
      burst('Bubbles', { bursts: [{ time: 0, count: 8 }], lifetime: [0.5, 0.9], speed: [40, 100], radius: 40, gravity: -160, size: [12, 22], color: '#B6FF8A', texture: tex('Bubble'), blend: 'alpha' }),
    ],
  }],
  ['Eruption', 29, {
    systems: [
      flash('#FFE9A8', 300, 0.4),
      burst('Ring', { bursts: [{ time: 0, count: 1 }], lifetime: 0.5, size: 180, sizeOverLife: [0.4, 2.2], color: '#FFD66E', colorOverLife: fade('FFFFFF'), texture: tex('Ring') }),
      burst('Fountain', { duration: 0.3, bursts: [{ time: 0, count: 24 }, { time: 0.12, count: 16 }], shape: 'cone', angle: 32, radius: 30, lifetime: [0.7, 1.1], speed: [520, 900], gravity: 1400, size: [18, 34], sizeOverLife: [1, 0.3], color: '#FFD24D', colorOverLife: ['#FFFFFFFF', '#FF8A0000'], texture: tex('Star'), rotation: [0, 90], angularVelocity: [-180, 180] }),
    ],
  }],
  ['Burn', 30, {
    systems: [
      burst('Flames', { duration: 0.5, rate: 60, shape: 'cone', angle: 10, radius: 55, lifetime: [0.4, 0.7], speed: [90, 180], size: [44, 72], sizeOverLife: [1, 0.3], color: '#FFFFFF', colorOverLife: ['#FFD070FF', '#FF300000'], texture: tex('Flame') }),
      burst('Embers', { bursts: [{ time: 0, count: 10 }], shape: 'cone', angle: 30, radius: 40, lifetime: [0.5, 0.9], speed: [120, 260], size: [8, 14], color: '#FFB04A', colorOverLife: fade('FFFFFF'), texture: tex('Glow') }),
    ],
  }],
];

function write() {
  const folder = path.join(root, 'assets', 'vfx');
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
  const seen = new Set();
  const assets = templates.map(([name, vfxType, look]) => {
    if (seen.has(vfxType)) throw new Error(`effects: two templates for type ${vfxType}`);
    seen.add(vfxType);
    const data = { particleCallBack: { vfxType }, ...look };
    fs.writeFileSync(path.join(folder, `${name}.json`), `${JSON.stringify(data, null, 1)}\n`);
    return { key: `VFX/${name}`, type: 'template', template: 'VFX/Effect', file: `vfx/${name}.json`, labels: ['VFX'] };
  });
  fs.writeFileSync(path.join(root, 'tools', 'catalog', 'parts', '35-effects.json'), `${JSON.stringify({ assets }, null, 1)}\n`);
  console.log(`effects: ${assets.length} templates written into assets/vfx`);
}

module.exports = { sprites, templates };

if (require.main === module) write();
