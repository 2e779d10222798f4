'use strict';
// A small deterministic synthesiser: oscillators, seeded noise, resonant filters and envelopes
// rendered into Float64Array buffers at 44.1 kHz. Every random number comes from a seeded
// generator, so the same description always gives the same samples.

const RATE = 44100;

function mulberry32(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// A contour is a number or a list of [time, value] points; between points the value moves
// exponentially for frequencies (log = true) and linearly otherwise.
function contour(c, log = true) {
  if (typeof c === 'number') return () => c;
  if (typeof c === 'function') return c;
  const pts = c;
  return (t) => {
    if (t <= pts[0][0]) return pts[0][1];
    for (let i = 1; i < pts.length; i++) {
      const [t1, v1] = pts[i];
      if (t <= t1) {
        const [t0, v0] = pts[i - 1];
        const k = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
        if (log && v0 > 0 && v1 > 0) return v0 * Math.pow(v1 / v0, k);
        return v0 + (v1 - v0) * k;
      }
    }
    return pts[pts.length - 1][1];
  };
}

// Envelope: attack (linear rise), then either an exponential decay with time constant `decay`,
// or a hold at `sustain` until `release` seconds before the end, then a linear fall.
function envelope({ attack = 0.005, decay = null, hold = null, release = 0.05, points = null }, dur) {
  if (points) return contour(points, false);
  if (decay !== null) {
    return (t) => {
      if (t < attack) return t / attack;
      const v = Math.exp(-(t - attack) / decay);
      const tail = dur - t < release ? Math.max(0, (dur - t) / release) : 1;
      return v * tail;
    };
  }
  const holdLevel = hold === null ? 1 : hold;
  return (t) => {
    if (t < attack) return (t / attack) * holdLevel;
    if (t > dur - release) return Math.max(0, (dur - t) / release) * holdLevel;
    return holdLevel;
  };
}

class Buffer {
  constructor(seconds) {
    this.data = new Float64Array(Math.ceil(seconds * RATE));
  }
  get seconds() {
    return this.data.length / RATE;
  }
  // Adds a rendered layer starting at `at` seconds.
  add(layer, at = 0, gain = 1) {
    const offset = Math.round(at * RATE);
    for (let i = 0; i < layer.length && offset + i < this.data.length; i++) {
      if (offset + i >= 0) this.data[offset + i] += layer[i] * gain;
    }
    return this;
  }
}

// PolyBLEP correction: rounds the jumps of saw and square waves so that their harmonics stop
// near the Nyquist frequency instead of folding back as audible aliasing.
function blep(p, dt) {
  if (p < dt) {
    const x = p / dt;
    return x + x - x * x - 1;
  }
  if (p > 1 - dt) {
    const x = (p - 1) / dt;
    return x * x + x + x + 1;
  }
  return 0;
}

function waveValue(wave, phase, rnd, dt) {
  const p = phase - Math.floor(phase);
  const frac = (x) => x - Math.floor(x);
  switch (wave) {
    case 'sine': return Math.sin(2 * Math.PI * p);
    case 'tri': return 1 - 4 * Math.abs(p - 0.5);
    case 'saw': return 2 * p - 1 - blep(p, dt);
    case 'square': return (p < 0.5 ? 1 : -1) + blep(p, dt) - blep(frac(p + 0.5), dt);
    case 'pulse': return (p < 0.25 ? 1 : -1) + blep(p, dt) - blep(frac(p + 0.75), dt);
    case 'noise': return rnd() * 2 - 1;
    default: throw new Error(`unknown wave ${wave}`);
  }
}

// A band-limited-enough oscillator for short effects: sine, triangle, saw, square or pulse,
// with a frequency contour, vibrato, random frequency jitter and an envelope.
function tone({ dur, freq, wave = 'sine', amp = 1, env = {}, vibrato = null, jitter = 0, seed = 1, harmonics = null }) {
  const n = Math.ceil(dur * RATE);
  const out = new Float64Array(n);
  const f = contour(freq);
  const e = envelope(env, dur);
  const rnd = mulberry32(seed);
  const partials = harmonics || [[1, 1]];
  const phases = partials.map(() => 0);
  let jit = 0;
  for (let i = 0; i < n; i++) {
    const t = i / RATE;
    let fr = f(t);
    if (vibrato) fr *= 1 + vibrato.depth * Math.sin(2 * Math.PI * vibrato.rate * t);
    if (jitter) {
      if (i % 64 === 0) jit = (rnd() * 2 - 1) * jitter;
      fr *= 1 + jit;
    }
    let v = 0;
    for (let k = 0; k < partials.length; k++) {
      const [mult, gain] = partials[k];
      const dt = Math.min(0.5, (fr * mult) / RATE);
      phases[k] += dt;
      v += waveValue(wave, phases[k], rnd, dt) * gain;
    }
    out[i] = v * e(t) * amp;
  }
  return out;
}

// A two-operator FM bell: the modulator's index falls with the note, so the strike is bright and
// the tail pure.
function bell({ dur, freq, ratio = 2, index = 2, decay = 0.4, amp = 1, attack = 0.002 }) {
  const n = Math.ceil(dur * RATE);
  const out = new Float64Array(n);
  let pc = 0;
  let pm = 0;
  for (let i = 0; i < n; i++) {
    const t = i / RATE;
    const e = (t < attack ? t / attack : 1) * Math.exp(-t / decay);
    const idx = index * Math.exp(-t / (decay * 0.5));
    pm += (freq * ratio) / RATE;
    pc += freq / RATE;
    out[i] = Math.sin(2 * Math.PI * pc + idx * Math.sin(2 * Math.PI * pm)) * e * amp;
    if (dur - t < 0.02) out[i] *= (dur - t) / 0.02;
  }
  return out;
}

// Inharmonic partials with their own decays: metal and glass.
function partials({ dur, list, amp = 1, attack = 0.001 }) {
  const n = Math.ceil(dur * RATE);
  const out = new Float64Array(n);
  for (const [freq, gain, decay] of list) {
    let p = 0;
    for (let i = 0; i < n; i++) {
      const t = i / RATE;
      p += freq / RATE;
      out[i] += Math.sin(2 * Math.PI * p) * gain * Math.exp(-t / decay) * (t < attack ? t / attack : 1) * amp;
    }
  }
  return out;
}

// Seeded noise: white, pink (Paul Kellet's filter) or brown (leaky integrator).
function noise({ dur, color = 'white', amp = 1, env = {}, seed = 7, grains = null }) {
  const n = Math.ceil(dur * RATE);
  const out = new Float64Array(n);
  const rnd = mulberry32(seed);
  const e = envelope(env, dur);
  let b0 = 0, b1 = 0, b2 = 0, brown = 0;
  let grain = 1;
  let grainLevel = grains ? 0 : 1;
  for (let i = 0; i < n; i++) {
    const t = i / RATE;
    const w = rnd() * 2 - 1;
    let v = w;
    if (color === 'pink') {
      b0 = 0.99765 * b0 + w * 0.099046;
      b1 = 0.963 * b1 + w * 0.2965164;
      b2 = 0.57 * b2 + w * 1.0526913;
      v = (b0 + b1 + b2 + w * 0.1848) * 0.25;
    } else if (color === 'brown') {
      brown = (brown + 0.02 * w) / 1.02;
      v = brown * 3.5;
    }
    // Grains: random bursts of loudness, for crunch, crackle and rustle. The level glides to
    // each new grain over about a millisecond, or every step would click across the spectrum.
    if (grains) {
      if (i % Math.max(1, Math.round(RATE / grains.rate)) === 0) grain = rnd() < grains.density ? 0.3 + rnd() : grains.floor || 0.05;
      grainLevel += (grain - grainLevel) * 0.03;
      v *= grainLevel;
    }
    out[i] = v * e(t) * amp;
  }
  return out;
}

// Sparse clicks (fire crackle, electric sparks): single-sample impulses at random times.
function crackle({ dur, rate = 60, amp = 1, seed = 11, env = {} }) {
  const n = Math.ceil(dur * RATE);
  const out = new Float64Array(n);
  const rnd = mulberry32(seed);
  const e = envelope(env, dur);
  const p = rate / RATE;
  for (let i = 0; i < n; i++) {
    if (rnd() < p) {
      const v = (rnd() * 0.7 + 0.3) * (rnd() < 0.5 ? -1 : 1);
      for (let k = 0; k < 24 && i + k < n; k++) out[i + k] += v * Math.exp(-k / 4) * e(i / RATE) * amp;
    }
  }
  return out;
}

// A state-variable filter with a cutoff contour: 'low', 'high' or 'band'.
function filter(input, { type = 'low', freq, q = 0.7 }) {
  const f = contour(freq);
  const out = new Float64Array(input.length);
  let low = 0, band = 0;
  const damp = 1 / q;
  for (let i = 0; i < input.length; i++) {
    const fc = Math.min(f(i / RATE), RATE / 6);
    const g = 2 * Math.sin((Math.PI * fc) / RATE);
    // Two passes per sample keep the filter stable at high cutoffs.
    for (let pass = 0; pass < 2; pass++) {
      const high = input[i] - low - damp * band;
      band += g * high * 0.5;
      low += g * band * 0.5;
    }
    const high = input[i] - low - damp * band;
    out[i] = type === 'low' ? low : type === 'high' ? high : band;
  }
  return out;
}

function gain(input, g) {
  return input.map((v) => v * g);
}

function am(input, { rate, depth = 1, phase = 0 }) {
  return input.map((v, i) => v * (1 - depth * 0.5 * (1 + Math.sin(2 * Math.PI * rate * (i / RATE) + phase))));
}

function drive(input, amount) {
  const norm = Math.tanh(amount);
  return input.map((v) => Math.tanh(v * amount) / norm);
}

function noteFreq(name) {
  const m = /^([A-G])(#|b)?(-?\d)$/.exec(name);
  if (!m) throw new Error(`bad note ${name}`);
  const base = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 }[m[1]];
  const semis = base + (m[2] === '#' ? 1 : m[2] === 'b' ? -1 : 0) + (Number(m[3]) + 1) * 12;
  return 440 * Math.pow(2, (semis - 69) / 12);
}

module.exports = {
  RATE, mulberry32, contour, envelope, Buffer, tone, bell, partials, noise, crackle, filter, gain, am, drive, noteFreq,
};
