'use strict';
// Synthesises every sound effect into assets/sounds/; listing() gives their catalog entries. Layers are rendered by lib/synth.js; SoX then adds room, trims the rumble
// and normalises each file to -3 dBFS peak. The game loads sounds by their keys, which keep the
// names the game's code plays them by, whatever the file behind them is.
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const S = require('./lib/synth');
const { writeFloatWav } = require('./lib/wav');

const { Buffer: Buf, tone, bell, partials, noise, crackle, filter, gain, am, drive, noteFreq: N } = S;

const root = path.resolve(__dirname, '..', '..');
const outDir = path.join(root, 'assets', 'sounds');
const tmpDir = path.join(__dirname, '.work', 'sounds');

// Reverb presets for SoX: reverberance, HF damping, room scale.
const ROOM_SMALL = ['reverb', '20', '60', '30'];
const ROOM_MID = ['reverb', '40', '50', '50'];
const ROOM_HALL = ['reverb', '65', '40', '80'];

function chime(buf, notes, { at = 0, step = 0.08, decay = 0.35, ratio = 2, index = 1.2, amp = 0.5, dur = 0.8 } = {}) {
  notes.forEach((n, i) => buf.add(bell({ dur, freq: N(n), ratio, index, decay, amp }), at + i * step));
  return buf;
}

const sounds = [
  {
    key: 'Sound/Click sound 1.wav', file: 'click.wav', use: 'buttons and toggles of every window',
    build() {
      const b = new Buf(0.09);
      b.add(tone({ dur: 0.05, freq: [[0, 2400], [0.03, 1500]], env: { attack: 0.0008, decay: 0.01 }, amp: 0.8 }));
      b.add(tone({ dur: 0.06, freq: 760, wave: 'tri', env: { attack: 0.0008, decay: 0.016 }, amp: 0.5 }));
      b.add(filter(noise({ dur: 0.02, env: { attack: 0.0005, decay: 0.003 } }), { type: 'band', freq: 4500, q: 1.5 }), 0, 0.5);
      return b;
    },
    post: ['highpass', '180', ...ROOM_SMALL],
  },
  {
    key: 'Sound/CardClick.mp3', file: 'card-click.wav', use: 'picking up and dropping a card',
    build() {
      const b = new Buf(0.16);
      b.add(filter(noise({ dur: 0.06, color: 'pink', env: { attack: 0.001, decay: 0.012 } }), { type: 'band', freq: 1700, q: 0.9 }), 0, 1.6);
      b.add(tone({ dur: 0.08, freq: [[0, 230], [0.05, 140]], env: { attack: 0.001, decay: 0.025 }, amp: 0.7 }));
      b.add(tone({ dur: 0.04, freq: 1050, wave: 'tri', env: { attack: 0.0008, decay: 0.008 }, amp: 0.25 }));
      return b;
    },
    post: ['highpass', '90', ...ROOM_SMALL],
  },
  {
    key: 'Sound/CardSpawn.mp3', file: 'card-spawn.wav', use: 'a card appearing on the board',
    build() {
      const b = new Buf(0.7);
      b.add(filter(noise({ dur: 0.3, color: 'pink', env: { points: [[0, 0], [0.16, 1], [0.3, 0]] } }), { type: 'band', freq: [[0, 500], [0.25, 3800]], q: 1.3 }), 0, 1.4);
      b.add(bell({ dur: 0.45, freq: N('G6'), ratio: 2, index: 0.8, decay: 0.12, amp: 0.28 }), 0.17);
      b.add(bell({ dur: 0.45, freq: N('D7'), ratio: 2, index: 0.6, decay: 0.1, amp: 0.16 }), 0.22);
      return b;
    },
    post: ['highpass', '150', ...ROOM_MID],
  },
  {
    key: 'Sound/Snow 1.wav', file: 'snow-1.wav', use: 'a bullet striking its target',
    build() {
      const b = new Buf(0.26);
      b.add(filter(noise({ dur: 0.2, env: { attack: 0.002, decay: 0.05 }, grains: { rate: 900, density: 0.45 }, seed: 21 }), { type: 'band', freq: 2600, q: 0.8 }), 0, 1.2);
      b.add(tone({ dur: 0.12, freq: [[0, 150], [0.1, 70]], env: { attack: 0.001, decay: 0.04 }, amp: 0.7 }));
      return b;
    },
    post: ['highpass', '80', ...ROOM_SMALL],
  },
  {
    key: 'Sound/electric_zap_001-6374.mp3', file: 'electric-zap.wav', use: 'a thunder bolt leaving the caster',
    build() {
      const b = new Buf(0.42);
      const buzz = tone({ dur: 0.38, freq: [[0, 240], [0.38, 120]], wave: 'square', jitter: 0.45, seed: 5, env: { attack: 0.003, decay: 0.12 } });
      b.add(filter(buzz, { type: 'low', freq: 3200, q: 1.2 }), 0, 0.5);
      b.add(filter(noise({ dur: 0.38, env: { attack: 0.002, decay: 0.1 }, grains: { rate: 120, density: 0.5, floor: 0.0 }, seed: 9 }), { type: 'high', freq: 2500 }), 0, 0.7);
      b.add(crackle({ dur: 0.38, rate: 160, seed: 13, env: { attack: 0.001, decay: 0.15 } }), 0, 0.6);
      return b;
    },
    post: ['overdrive', '6', 'highpass', '120', ...ROOM_SMALL],
  },
  {
    key: 'Sound/Notification sound 1.wav', file: 'notification-1.wav', use: 'a craft finishing (white smoke)',
    build() {
      const b = new Buf(1.0);
      chime(b, ['C6', 'E6'], { step: 0.09, decay: 0.3, amp: 0.45, dur: 0.85 });
      b.add(tone({ dur: 0.9, freq: N('C5'), env: { attack: 0.01, decay: 0.35 }, amp: 0.12 }));
      return b;
    },
    post: ['highpass', '200', ...ROOM_MID],
  },
  {
    key: 'Sound/Lost sound 9.wav', file: 'lost-9.wav', use: 'the soul of a fallen main character',
    build() {
      const b = new Buf(1.5);
      const env = { attack: 0.06, hold: 1, release: 0.6 };
      b.add(tone({ dur: 1.3, freq: [[0, N('A4')], [1.2, N('A3')]], wave: 'tri', vibrato: { rate: 5, depth: 0.015 }, env }), 0, 0.5);
      b.add(tone({ dur: 1.3, freq: [[0, N('F#4')], [1.2, N('F#3')]], vibrato: { rate: 5.5, depth: 0.02 }, env }), 0, 0.35);
      b.add(filter(noise({ dur: 1.2, color: 'pink', env: { attack: 0.2, hold: 1, release: 0.8 }, seed: 3 }), { type: 'band', freq: [[0, 1400], [1.2, 500]], q: 2 }), 0, 0.25);
      return b;
    },
    post: ['highpass', '90', ...ROOM_HALL],
  },
  {
    key: 'Sound/Spear Stab (Flesh) 3.wav', file: 'spear-stab-3.wav', use: 'a slash',
    build() {
      const b = new Buf(0.34);
      b.add(filter(noise({ dur: 0.13, env: { points: [[0, 0], [0.03, 1], [0.13, 0]] }, seed: 31 }), { type: 'band', freq: [[0, 6000], [0.12, 1600]], q: 2.2 }), 0, 1.2);
      b.add(tone({ dur: 0.14, freq: [[0, 170], [0.12, 60]], env: { attack: 0.001, decay: 0.05 }, amp: 0.9 }), 0.07);
      b.add(filter(noise({ dur: 0.1, color: 'brown', env: { attack: 0.001, decay: 0.035 }, seed: 32 }), { type: 'low', freq: 700 }), 0.07, 1.5);
      return b;
    },
    post: ['highpass', '60', ...ROOM_SMALL],
  },
  {
    key: 'Sound/Heal.mp3', file: 'heal.wav', use: 'a heal beam',
    build() {
      const b = new Buf(1.3);
      ['C5', 'E5', 'G5', 'C6', 'E6'].forEach((n, i) => {
        b.add(tone({ dur: 0.8, freq: N(n), env: { attack: 0.01, decay: 0.3 }, amp: 0.35 }), i * 0.07);
        b.add(tone({ dur: 0.8, freq: N(n) * 1.004, env: { attack: 0.01, decay: 0.3 }, amp: 0.2, wave: 'tri' }), i * 0.07 + 0.01);
      });
      b.add(filter(noise({ dur: 0.9, env: { points: [[0, 0], [0.3, 1], [0.9, 0]] }, grains: { rate: 60, density: 0.3, floor: 0.1 }, seed: 41 }), { type: 'high', freq: 7000 }), 0, 0.12);
      return b;
    },
    post: ['highpass', '150', ...ROOM_HALL],
  },
  {
    key: 'Sound/Fire Punch 2.wav', file: 'fire-punch-2.wav', use: 'a fireball striking',
    build() {
      const b = new Buf(0.7);
      b.add(tone({ dur: 0.4, freq: [[0, 95], [0.3, 40]], env: { attack: 0.002, decay: 0.12 }, amp: 0.9 }));
      b.add(filter(noise({ dur: 0.55, color: 'brown', env: { attack: 0.003, decay: 0.18 }, seed: 51 }), { type: 'low', freq: [[0, 1600], [0.5, 300]] }), 0, 1.6);
      b.add(filter(crackle({ dur: 0.6, rate: 70, seed: 52, env: { attack: 0.01, decay: 0.25 } }), { type: 'band', freq: 3000, q: 0.8 }), 0.03, 1.5);
      return b;
    },
    post: ['highpass', '40', ...ROOM_SMALL],
  },
  {
    key: 'Sound/Earth Punch 1.wav', file: 'earth-punch-1.wav', use: 'a smash or a flung stone striking',
    build() {
      const b = new Buf(0.6);
      b.add(tone({ dur: 0.5, freq: [[0, 75], [0.3, 40]], env: { attack: 0.002, decay: 0.16 }, amp: 1 }));
      b.add(tone({ dur: 0.2, freq: [[0, 150], [0.15, 70]], wave: 'tri', env: { attack: 0.001, decay: 0.06 }, amp: 0.4 }));
      b.add(filter(noise({ dur: 0.35, color: 'brown', env: { attack: 0.002, decay: 0.1 }, seed: 61 }), { type: 'low', freq: 500 }), 0, 1.8);
      b.add(filter(noise({ dur: 0.35, env: { attack: 0.01, decay: 0.12 }, grains: { rate: 400, density: 0.3 }, seed: 62 }), { type: 'low', freq: 2200 }), 0.02, 0.35);
      return b;
    },
    post: ['highpass', '30', ...ROOM_SMALL],
  },
  {
    key: 'Sound/Dagger Stab (Flesh) 1.wav', file: 'dagger-stab-1.wav', use: 'a ripping strike',
    build() {
      const b = new Buf(0.24);
      b.add(filter(noise({ dur: 0.06, env: { attack: 0.001, decay: 0.015 }, seed: 71 }), { type: 'band', freq: 3600, q: 3 }), 0, 1.4);
      b.add(tone({ dur: 0.1, freq: [[0, 210], [0.08, 90]], env: { attack: 0.001, decay: 0.035 }, amp: 0.8 }), 0.015);
      b.add(am(filter(noise({ dur: 0.12, color: 'pink', env: { attack: 0.003, decay: 0.04 }, seed: 72 }), { type: 'low', freq: 900, q: 2 }), { rate: 45, depth: 0.8 }), 0.02, 1.2);
      return b;
    },
    post: ['highpass', '70', ...ROOM_SMALL],
  },
  {
    key: 'Sound/Grass 1.wav', file: 'grass-1.wav', use: 'holy, dark and energy orbs striking',
    build() {
      const b = new Buf(0.3);
      b.add(filter(noise({ dur: 0.24, color: 'pink', env: { attack: 0.008, decay: 0.07 }, grains: { rate: 300, density: 0.55 }, seed: 81 }), { type: 'band', freq: 3200, q: 0.8 }), 0, 1.6);
      b.add(tone({ dur: 0.12, freq: [[0, 620], [0.1, 300]], env: { attack: 0.002, decay: 0.04 }, amp: 0.35 }));
      return b;
    },
    post: ['highpass', '150', ...ROOM_SMALL],
  },
  {
    key: 'Sound/Body Flesh 1.wav', file: 'body-flesh-1.wav', use: 'a poison orb striking',
    build() {
      const b = new Buf(0.36);
      b.add(filter(noise({ dur: 0.25, color: 'pink', env: { attack: 0.004, decay: 0.08 }, seed: 91 }), { type: 'band', freq: [[0, 400], [0.06, 1500], [0.22, 300]], q: 4 }), 0, 2.2);
      b.add(tone({ dur: 0.16, freq: [[0, 120], [0.14, 55]], env: { attack: 0.002, decay: 0.05 }, amp: 0.7 }));
      b.add(tone({ dur: 0.05, freq: [[0, 300], [0.04, 900]], env: { attack: 0.002, decay: 0.015 }, amp: 0.3 }), 0.07);
      b.add(tone({ dur: 0.05, freq: [[0, 260], [0.04, 760]], env: { attack: 0.002, decay: 0.015 }, amp: 0.25 }), 0.14);
      return b;
    },
    post: ['highpass', '50', ...ROOM_SMALL],
  },
  {
    key: 'Sound/Angry.mp3', file: 'angry.wav', use: 'the Angry buff',
    build() {
      const b = new Buf(0.65);
      const growl = tone({ dur: 0.55, freq: [[0, 98], [0.2, 110], [0.55, 78]], wave: 'saw', jitter: 0.04, seed: 101, env: { attack: 0.03, hold: 1, release: 0.2 } });
      b.add(filter(am(growl, { rate: 19, depth: 0.55 }), { type: 'low', freq: [[0, 600], [0.15, 1300], [0.55, 500]], q: 1.5 }), 0, 0.9);
      b.add(tone({ dur: 0.55, freq: [[0, 49], [0.55, 39]], env: { attack: 0.03, hold: 1, release: 0.2 }, amp: 0.5 }));
      return b;
    },
    post: ['overdrive', '8', 'highpass', '40', ...ROOM_SMALL],
  },
  {
    key: 'Sound/Notification sound 20.wav', file: 'notification-20.wav', use: 'a resurrection',
    build() {
      const b = new Buf(1.8);
      chime(b, ['G5', 'C6', 'E6', 'G6'], { step: 0.1, decay: 0.5, amp: 0.4, dur: 1.3 });
      for (const n of ['C5', 'E5', 'G5']) b.add(tone({ dur: 1.5, freq: N(n), vibrato: { rate: 4, depth: 0.004 }, env: { attack: 0.35, hold: 1, release: 0.8 }, amp: 0.13 }));
      return b;
    },
    post: ['highpass', '150', ...ROOM_HALL],
  },
  {
    key: 'Sound/Flame Whoosh 10.wav', file: 'flame-whoosh-10.wav', use: 'the Burn effect',
    build() {
      const b = new Buf(0.8);
      b.add(filter(noise({ dur: 0.7, color: 'pink', env: { points: [[0, 0], [0.15, 1], [0.7, 0]] }, seed: 111 }), { type: 'band', freq: [[0, 300], [0.2, 1800], [0.7, 700]], q: 1.1 }), 0, 1.8);
      b.add(filter(crackle({ dur: 0.7, rate: 50, seed: 112, env: { attack: 0.1, decay: 0.3 } }), { type: 'band', freq: 2800, q: 0.9 }), 0, 1.2);
      b.add(filter(noise({ dur: 0.7, color: 'brown', env: { points: [[0, 0], [0.2, 1], [0.7, 0]] }, seed: 113 }), { type: 'low', freq: 250 }), 0, 0.8);
      return b;
    },
    post: ['highpass', '50', ...ROOM_SMALL],
  },
  {
    key: 'Sound/Bullet.mp3', file: 'bullet.wav', use: 'a projectile leaving the caster',
    build() {
      const b = new Buf(0.22);
      b.add(filter(noise({ dur: 0.16, env: { points: [[0, 0], [0.02, 1], [0.16, 0]] }, seed: 121 }), { type: 'band', freq: [[0, 1400], [0.12, 5200]], q: 3 }), 0, 1.5);
      b.add(tone({ dur: 0.09, freq: [[0, 700], [0.08, 1500]], env: { attack: 0.002, decay: 0.03 }, amp: 0.22 }));
      return b;
    },
    post: ['highpass', '300', ...ROOM_SMALL],
  },
  {
    key: 'Sound/hit-flesh-03-266308.mp3', file: 'hit-flesh-03.wav', use: 'a heavy blow',
    build() {
      const b = new Buf(0.3);
      b.add(tone({ dur: 0.2, freq: [[0, 160], [0.15, 55]], env: { attack: 0.001, decay: 0.06 }, amp: 1 }));
      b.add(filter(noise({ dur: 0.05, env: { attack: 0.0005, decay: 0.012 }, seed: 131 }), { type: 'low', freq: 2600 }), 0, 1.0);
      b.add(filter(noise({ dur: 0.15, color: 'pink', env: { attack: 0.002, decay: 0.045 }, seed: 132 }), { type: 'band', freq: 700, q: 1.5 }), 0, 1.0);
      return b;
    },
    post: ['highpass', '40', ...ROOM_SMALL],
  },
  {
    key: 'Sound/electric.mp3', file: 'electric.wav', use: 'lightning gathering',
    build() {
      const b = new Buf(0.75);
      const env = { attack: 0.02, hold: 1, release: 0.25 };
      const hum = tone({ dur: 0.7, freq: 118, wave: 'saw', harmonics: [[1, 1], [2.01, 0.5]], jitter: 0.08, seed: 141, env });
      b.add(filter(am(hum, { rate: 31, depth: 0.6 }), { type: 'low', freq: 2400, q: 1.3 }), 0, 0.5);
      b.add(filter(noise({ dur: 0.7, env, grains: { rate: 90, density: 0.35, floor: 0 }, seed: 142 }), { type: 'high', freq: 3500 }), 0, 0.6);
      b.add(crackle({ dur: 0.7, rate: 120, seed: 143, env }), 0, 0.5);
      return b;
    },
    post: ['overdrive', '4', 'highpass', '80', ...ROOM_SMALL],
  },
  {
    key: 'Sound/electric-impact-37128.mp3', file: 'electric-impact.wav', use: 'a thunder strike landing',
    build() {
      const b = new Buf(1.1);
      b.add(filter(noise({ dur: 0.12, env: { attack: 0.0005, decay: 0.025 }, seed: 151 }), { type: 'high', freq: 1400 }), 0, 1.3);
      b.add(filter(noise({ dur: 1.0, color: 'brown', env: { attack: 0.015, decay: 0.35 }, seed: 152 }), { type: 'low', freq: [[0, 500], [1, 150]] }), 0, 2.4);
      b.add(filter(tone({ dur: 0.3, freq: 70, wave: 'square', jitter: 0.5, seed: 153, env: { attack: 0.001, decay: 0.1 } }), { type: 'low', freq: 1800 }), 0, 0.4);
      b.add(crackle({ dur: 0.5, rate: 200, seed: 154, env: { attack: 0.001, decay: 0.12 } }), 0, 0.6);
      return b;
    },
    post: ['highpass', '30', ...ROOM_MID],
  },
  {
    key: 'Sound/Debuff Downgrade 27.wav', file: 'debuff-27.wav', use: 'a harmful effect taking hold',
    build() {
      const b = new Buf(0.65);
      const env = { attack: 0.01, hold: 1, release: 0.2 };
      b.add(filter(tone({ dur: 0.55, freq: [[0, 660], [0.5, 196]], wave: 'saw', vibrato: { rate: 9, depth: 0.03 }, env }), { type: 'low', freq: 1800 }), 0, 0.5);
      b.add(filter(tone({ dur: 0.55, freq: [[0, 652], [0.5, 194]], wave: 'square', vibrato: { rate: 8, depth: 0.03 }, env }), { type: 'low', freq: 1200 }), 0, 0.25);
      return b;
    },
    post: ['highpass', '100', ...ROOM_SMALL],
  },
  {
    key: 'Sound/Drink potion 4.wav', file: 'drink-potion-4.wav', use: 'a helpful effect taking hold',
    build() {
      const b = new Buf(0.75);
      b.add(am(tone({ dur: 0.28, freq: [[0, 480], [0.26, 1500]], env: { attack: 0.01, hold: 1, release: 0.06 }, amp: 0.5 }), { rate: 26, depth: 0.7 }));
      chime(b, ['G6', 'B6'], { at: 0.22, step: 0.07, decay: 0.18, amp: 0.32, dur: 0.45 });
      return b;
    },
    post: ['highpass', '150', ...ROOM_MID],
  },
  {
    key: 'Sound/owl-hooting-223549.mp3', file: 'owl-hooting.wav', use: 'night falling on the board',
    build() {
      const b = new Buf(2.0);
      const hoot = (len, f0) => {
        const env = { attack: 0.05, hold: 1, release: Math.min(0.2, len * 0.6) };
        const h = tone({ dur: len, freq: [[0, f0 * 0.93], [len * 0.3, f0], [len, f0 * 0.9]], harmonics: [[1, 1], [2, 0.12], [3, 0.04]], env });
        const breath = filter(noise({ dur: len, color: 'pink', env, seed: Math.round(f0) }), { type: 'band', freq: f0, q: 6 });
        const out = new Float64Array(h.length);
        for (let i = 0; i < h.length; i++) out[i] = h[i] * 0.8 + breath[i] * 0.6;
        return out;
      };
      b.add(hoot(0.42, 390), 0);
      b.add(hoot(0.16, 410), 0.66);
      b.add(hoot(0.16, 405), 0.88);
      b.add(hoot(0.6, 380), 1.1);
      return b;
    },
    post: ['lowpass', '3000', 'highpass', '150', ...ROOM_HALL],
  },
  {
    key: 'Sound/rooster-cry-chicken-rooster-305576.mp3', file: 'rooster-cry.wav', use: 'day breaking on the board',
    build() {
      const b = new Buf(1.7);
      const syllable = (len, freq, seed) => {
        const env = { attack: 0.015, hold: 1, release: Math.min(0.15, len * 0.4) };
        const src = tone({ dur: len, freq, wave: 'saw', vibrato: { rate: 28, depth: 0.025 }, jitter: 0.01, seed, env });
        const f1 = filter(src, { type: 'band', freq: 1100, q: 2.5 });
        const f2 = filter(src, { type: 'band', freq: 2600, q: 3 });
        return f1.map((v, i) => v + f2[i] * 0.6);
      };
      b.add(syllable(0.11, [[0, 520], [0.11, 700]], 1), 0);
      b.add(syllable(0.1, [[0, 640], [0.1, 800]], 2), 0.15);
      b.add(syllable(0.16, [[0, 780], [0.16, 900]], 3), 0.29);
      b.add(syllable(0.8, [[0, 880], [0.25, 960], [0.6, 900], [0.8, 640]], 4), 0.5);
      return b;
    },
    post: ['highpass', '300', ...ROOM_MID],
  },
  {
    key: 'Sound/Cat meows.wav', file: 'cat-meows.wav', use: 'picking up or dropping the cat card',
    build() {
      const b = new Buf(0.75);
      const len = 0.6;
      const src = tone({ dur: len, freq: [[0, 560], [0.16, 800], [0.45, 640], [0.6, 520]], wave: 'saw', vibrato: { rate: 6, depth: 0.012 }, env: { attack: 0.03, hold: 1, release: 0.15 } });
      const mouth = filter(src, { type: 'band', freq: [[0, 700], [0.18, 1900], [0.6, 800]], q: 3 });
      b.add(mouth, 0, 1);
      b.add(filter(src, { type: 'low', freq: 1000 }), 0, 0.3);
      return b;
    },
    post: ['highpass', '250', ...ROOM_SMALL],
  },
  {
    key: 'Sound/bottle-clink-101000.mp3', file: 'bottle-clink.wav', use: 'picking up or dropping the potion card',
    build() {
      const b = new Buf(0.7);
      const clink = (k) => partials({ dur: 0.5, list: [[2637 * k, 1, 0.22], [4250 * k, 0.6, 0.14], [6640 * k, 0.4, 0.09], [8900 * k, 0.2, 0.05]] });
      b.add(clink(1), 0, 0.45);
      b.add(clink(1.03), 0.095, 0.35);
      b.add(filter(noise({ dur: 0.01, env: { attack: 0.0003, decay: 0.002 }, seed: 161 }), { type: 'high', freq: 6000 }), 0, 0.6);
      return b;
    },
    post: ['highpass', '800', ...ROOM_SMALL],
  },
  {
    key: 'Sound/robot_footstep.mp3', file: 'robot-footstep.wav', use: 'picking up or dropping the construct card',
    build() {
      const b = new Buf(0.42);
      b.add(filter(noise({ dur: 0.15, color: 'brown', env: { attack: 0.001, decay: 0.04 }, seed: 171 }), { type: 'band', freq: 180, q: 2 }), 0, 3);
      b.add(partials({ dur: 0.4, list: [[420, 0.6, 0.12], [1130, 0.5, 0.1], [1710, 0.35, 0.08], [2650, 0.25, 0.05]] }), 0.005, 0.5);
      b.add(filter(tone({ dur: 0.16, freq: [[0, 300], [0.16, 460]], wave: 'saw', env: { attack: 0.02, hold: 1, release: 0.05 } }), { type: 'low', freq: 900 }), 0.1, 0.12);
      return b;
    },
    post: ['highpass', '60', ...ROOM_SMALL],
  },
  {
    key: 'Sound/Collect star 2.wav', file: 'collect-star-2.wav', use: 'gathering from a source',
    build() {
      const b = new Buf(0.7);
      chime(b, ['B5', 'E6'], { step: 0.075, decay: 0.22, amp: 0.45, index: 1.6, dur: 0.55 });
      b.add(tone({ dur: 0.5, freq: N('E7'), env: { attack: 0.002, decay: 0.12 }, amp: 0.08 }), 0.075);
      return b;
    },
    post: ['highpass', '200', ...ROOM_MID],
  },
  {
    key: 'Sound/Powerup upgrade 13.wav', file: 'powerup-13.wav', use: 'equipment put on',
    build() {
      const b = new Buf(0.7);
      b.add(filter(noise({ dur: 0.4, env: { attack: 0.002, decay: 0.12 }, seed: 181 }), { type: 'band', freq: 6200, q: 4 }), 0, 1.1);
      b.add(partials({ dur: 0.6, list: [[2217, 0.5, 0.3], [3322, 0.35, 0.22], [5100, 0.2, 0.14]] }), 0.01, 0.6);
      b.add(tone({ dur: 0.14, freq: [[0, 620], [0.12, 1240]], wave: 'tri', env: { attack: 0.003, decay: 0.06 }, amp: 0.3 }));
      return b;
    },
    post: ['highpass', '200', ...ROOM_MID],
  },
  {
    key: 'Sound/Powerup upgrade 6.wav', file: 'powerup-6.wav', use: 'experience gained without a level',
    build() {
      const b = new Buf(0.36);
      ['A5', 'E6'].forEach((n, i) => b.add(filter(tone({ dur: 0.14, freq: N(n), wave: 'square', env: { attack: 0.002, decay: 0.05 } }), { type: 'low', freq: 3500 }), i * 0.06, 0.45));
      return b;
    },
    post: ['highpass', '200', ...ROOM_SMALL],
  },
  {
    key: 'Sound/Powerup upgrade 21.wav', file: 'powerup-21.wav', use: 'a level gained',
    build() {
      const b = new Buf(1.3);
      ['C5', 'E5', 'G5'].forEach((n, i) => b.add(filter(tone({ dur: 0.16, freq: N(n), wave: 'square', env: { attack: 0.004, decay: 0.08 } }), { type: 'low', freq: 3000 }), i * 0.08, 0.35));
      for (const n of ['C6', 'E6', 'G6']) {
        b.add(filter(tone({ dur: 0.8, freq: N(n), wave: 'tri', vibrato: { rate: 6, depth: 0.006 }, env: { attack: 0.01, hold: 1, release: 0.45 } }), { type: 'low', freq: 4000 }), 0.24, 0.22);
      }
      chime(b, ['C7'], { at: 0.24, decay: 0.3, amp: 0.2, dur: 0.8 });
      return b;
    },
    post: ['highpass', '150', ...ROOM_MID],
  },
  {
    key: 'Sound/Powerup upgrade 35.wav', file: 'powerup-35.wav', use: 'a skill learned',
    build() {
      const b = new Buf(1.4);
      b.add(tone({ dur: 0.6, freq: [[0, 400], [0.55, 2000]], vibrato: { rate: 12, depth: 0.02 }, env: { attack: 0.05, hold: 1, release: 0.2 }, amp: 0.25 }));
      const rnd = S.mulberry32(191);
      for (let i = 0; i < 10; i++) b.add(bell({ dur: 0.5, freq: 2000 + rnd() * 3000, ratio: 2.01, index: 0.8, decay: 0.12, amp: 0.15 }), 0.1 + i * 0.07);
      for (const n of ['D5', 'F#5', 'A5']) b.add(tone({ dur: 1.1, freq: N(n), env: { attack: 0.3, hold: 1, release: 0.6 }, amp: 0.14 }), 0.15);
      return b;
    },
    post: ['highpass', '150', ...ROOM_HALL],
  },
  {
    key: 'Sound/Powerup upgrade 23.wav', file: 'powerup-23.wav', use: 'a change of form',
    build() {
      const b = new Buf(2.1);
      b.add(filter(noise({ dur: 0.95, color: 'pink', env: { points: [[0, 0], [0.85, 1], [0.95, 0]] }, seed: 201 }), { type: 'band', freq: [[0, 200], [0.9, 4000]], q: 1.2 }), 0, 1.1);
      for (const n of ['C4', 'G4', 'C5']) {
        b.add(filter(tone({ dur: 0.95, freq: N(n), wave: 'saw', env: { attack: 0.3, hold: 1, release: 0.05 } }), { type: 'low', freq: [[0, 300], [0.9, 4000]] }), 0, 0.16);
      }
      chime(b, ['C6', 'E6', 'G6', 'C7'], { at: 0.9, step: 0.015, decay: 0.6, amp: 0.3, dur: 1.2 });
      b.add(tone({ dur: 0.7, freq: [[0, 85], [0.5, 40]], env: { attack: 0.002, decay: 0.2 }, amp: 0.7 }), 0.9);
      return b;
    },
    post: ['highpass', '35', ...ROOM_HALL],
  },
  {
    key: 'Sound/Powerup upgrade 7.wav', file: 'powerup-7.wav', use: 'new recipes in the guide',
    build() {
      const b = new Buf(0.95);
      b.add(filter(noise({ dur: 0.18, color: 'pink', env: { points: [[0, 0], [0.05, 1], [0.18, 0]] }, grains: { rate: 200, density: 0.6 }, seed: 211 }), { type: 'band', freq: 2500, q: 1 }), 0, 0.8);
      chime(b, ['E5', 'G#5', 'B5', 'E6'], { at: 0.12, step: 0.06, decay: 0.3, amp: 0.35, dur: 0.75 });
      return b;
    },
    post: ['highpass', '150', ...ROOM_MID],
  },
  {
    key: 'Sound/eat-323883.mp3', file: 'eat.wav', use: 'a creature tamed with food',
    build() {
      const b = new Buf(0.6);
      [0, 0.16, 0.32].forEach((at, i) => {
        b.add(filter(noise({ dur: 0.1, env: { attack: 0.003, decay: 0.03 }, grains: { rate: 700, density: 0.5 }, seed: 221 + i }), { type: 'band', freq: 1300 - i * 150, q: 1 }), at, 1.5);
        b.add(tone({ dur: 0.07, freq: [[0, 140], [0.06, 80]], env: { attack: 0.002, decay: 0.02 }, amp: 0.5 }), at);
      });
      return b;
    },
    post: ['highpass', '80', ...ROOM_SMALL],
  },
  {
    key: 'Sound/Glug.mp3', file: 'glug.wav', use: 'a healing drink',
    build() {
      const b = new Buf(0.62);
      [0, 0.17, 0.34].forEach((at, i) => {
        b.add(tone({ dur: 0.12, freq: [[0, 420 - i * 30], [0.1, 170 - i * 10]], env: { points: [[0, 0], [0.02, 1], [0.12, 0]] }, amp: 0.8 }), at);
        b.add(filter(noise({ dur: 0.1, color: 'brown', env: { attack: 0.005, decay: 0.03 }, seed: 231 + i }), { type: 'low', freq: 700 }), at, 1.2);
      });
      return b;
    },
    post: ['highpass', '60', ...ROOM_SMALL],
  },
  {
    key: 'Sound/Powerup upgrade 19.wav', file: 'powerup-19.wav', use: 'an attribute raised or a slot opened',
    build() {
      const b = new Buf(0.85);
      ['G5', 'B5', 'D6', 'G6'].forEach((n, i) => b.add(tone({ dur: 0.35, freq: N(n), wave: 'tri', env: { attack: 0.003, decay: 0.12 }, amp: 0.4 }), i * 0.05));
      b.add(filter(noise({ dur: 0.5, env: { attack: 0.05, decay: 0.15 }, grains: { rate: 80, density: 0.4, floor: 0.05 }, seed: 241 }), { type: 'high', freq: 7000 }), 0.1, 0.35);
      chime(b, ['G7'], { at: 0.2, decay: 0.2, amp: 0.12, dur: 0.5 });
      return b;
    },
    post: ['highpass', '200', ...ROOM_MID],
  },
  {
    key: 'Sound/Powerup upgrade 22.wav', file: 'powerup-22.wav', use: 'a battle starting',
    build() {
      const b = new Buf(1.45);
      const drum = () => {
        const d = tone({ dur: 0.5, freq: [[0, 70], [0.3, 45]], env: { attack: 0.002, decay: 0.16 } });
        const skin = filter(noise({ dur: 0.3, color: 'brown', env: { attack: 0.002, decay: 0.07 }, seed: 251 }), { type: 'low', freq: 300 });
        return d.map((v, i) => v + (skin[i] || 0) * 1.6);
      };
      b.add(drum(), 0, 0.9);
      b.add(drum(), 0.2, 0.9);
      for (const n of ['D4', 'A4', 'D5']) {
        b.add(filter(tone({ dur: 0.85, freq: N(n), wave: 'saw', vibrato: { rate: 5, depth: 0.004 }, env: { attack: 0.04, hold: 1, release: 0.35 } }), { type: 'low', freq: [[0, 500], [0.15, 2600], [0.85, 1200]] }), 0.2, 0.16);
      }
      return b;
    },
    post: ['highpass', '35', ...ROOM_MID],
  },
  {
    key: 'Sound/Win sound 9.wav', file: 'win-9.wav', use: 'a won run',
    build() {
      const b = new Buf(2.3);
      ['G4', 'C5', 'E5', 'G5'].forEach((n, i) => {
        b.add(filter(tone({ dur: 0.2, freq: N(n), wave: 'saw', env: { attack: 0.01, hold: 1, release: 0.08 } }), { type: 'low', freq: 2600 }), i * 0.13, 0.3);
      });
      for (const n of ['C5', 'E5', 'G5', 'C6']) {
        b.add(filter(tone({ dur: 1.5, freq: N(n), wave: 'saw', vibrato: { rate: 5.5, depth: 0.005 }, env: { attack: 0.03, hold: 1, release: 0.9 } }), { type: 'low', freq: [[0, 3000], [1.5, 900]] }), 0.52, 0.17);
      }
      chime(b, ['C6', 'E6', 'G6', 'C7'], { at: 0.52, step: 0.05, decay: 0.5, amp: 0.22, dur: 1.5 });
      return b;
    },
    post: ['highpass', '100', ...ROOM_HALL],
  },
];

function render(def) {
  const buf = def.build();
  // SoX clips float input beyond full scale when it reads it, so the layers' sum is scaled
  // down first; the last step brings every file to the same peak.
  let peak = 0;
  for (const v of buf.data) peak = Math.max(peak, Math.abs(v));
  if (peak === 0) throw new Error(`${def.key} is silent`);
  const raw = path.join(tmpDir, def.file);
  writeFloatWav(raw, buf.data.map((v) => (v / peak) * 0.5));
  const out = path.join(outDir, def.file);
  // -R keeps SoX's dither repeatable; the fade ends the reverb tail cleanly.
  const tail = def.post.includes('reverb') ? 0.35 : 0.05;
  const total = (buf.seconds + tail).toFixed(4);
  // The padding comes first so that the room rings on into it.
  execFileSync('sox', ['-R', '-V1', raw, '-b', '16', '-r', '44100', out, 'pad', '0', String(tail), ...def.post,
    'fade', 'q', '0.002', total, String(tail), 'norm', '-3'], { stdio: 'inherit' });
}

function main() {
  fs.mkdirSync(outDir, { recursive: true });
  fs.mkdirSync(tmpDir, { recursive: true });
  const keys = new Set();
  const files = new Set();
  for (const def of sounds) {
    if (keys.has(def.key) || files.has(def.file)) throw new Error(`duplicate sound ${def.key}`);
    keys.add(def.key);
    files.add(def.file);
    render(def);
  }
  console.log(`sounds: ${sounds.length} files in assets/sounds`);
}

if (require.main === module) main();
function listing() {
  return sounds.map((d) => ({ key: d.key, type: 'audio', file: `sounds/${d.file}` }));
}

module.exports = { sounds, listing };
