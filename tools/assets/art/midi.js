'use strict';
// A minimal Standard MIDI File writer (format 1): tracks of timed notes and controller changes.
const NAMES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };

// "C#4" -> 61, "Bb2" -> 46.
function note(name) {
  const m = /^([A-G])([#b]?)(-?\d)$/.exec(name);
  if (!m) throw new Error(`bad note ${name}`);
  return 12 * (Number(m[3]) + 1) + NAMES[m[1]] + (m[2] === '#' ? 1 : m[2] === 'b' ? -1 : 0);
}

class Track {
  constructor(name, channel, program) {
    this.name = name;
    this.channel = channel;
    this.events = [];
    if (program !== null && program !== undefined) this.events.push({ t: 0, order: 0, data: [0xc0 | channel, program] });
  }

  control(t, cc, value) {
    this.events.push({ t, order: 0, data: [0xb0 | this.channel, cc, value] });
    return this;
  }

  // t and dur in ticks.
  note(t, pitch, dur, velocity) {
    const p = typeof pitch === 'string' ? note(pitch) : pitch;
    this.events.push({ t, order: 2, data: [0x90 | this.channel, p, velocity] });
    this.events.push({ t: t + dur, order: 1, data: [0x80 | this.channel, p, 0] });
    return this;
  }

  bytes() {
    const out = [];
    const text = Buffer.from(this.name, 'ascii');
    out.push(0x00, 0xff, 0x03, text.length, ...text);
    // Note-offs before note-ons at the same tick, so a repeated pitch sounds again.
    const sorted = this.events.map((e, i) => ({ ...e, i })).sort((a, b) => a.t - b.t || a.order - b.order || a.i - b.i);
    let now = 0;
    for (const e of sorted) {
      out.push(...varLen(e.t - now), ...e.data);
      now = e.t;
    }
    out.push(0x00, 0xff, 0x2f, 0x00);
    return Buffer.concat([Buffer.from('MTrk'), u32(out.length), Buffer.from(out)]);
  }
}

function varLen(v) {
  const bytes = [v & 0x7f];
  for (let x = v >> 7; x > 0; x >>= 7) bytes.unshift((x & 0x7f) | 0x80);
  return bytes;
}
const u32 = (v) => {
  const b = Buffer.alloc(4);
  b.writeUInt32BE(v);
  return b;
};
const u16 = (v) => {
  const b = Buffer.alloc(2);
  b.writeUInt16BE(v);
  return b;
};

// tempo in beats per minute; the first track carries the tempo and metre.
function file(tracks, { ppq, bpm }) {
  const micro = Math.round(60000000 / bpm);
  const tempo = [0x00, 0xff, 0x51, 0x03, (micro >> 16) & 255, (micro >> 8) & 255, micro & 255, 0x00, 0xff, 0x58, 0x04, 4, 2, 24, 8, 0x00, 0xff, 0x2f, 0x00];
  const conductor = Buffer.concat([Buffer.from('MTrk'), u32(tempo.length), Buffer.from(tempo)]);
  const header = Buffer.concat([Buffer.from('MThd'), u32(6), u16(1), u16(tracks.length + 1), u16(ppq)]);
  return Buffer.concat([header, conductor, ...tracks.map((t) => t.bytes())]);
}

module.exports = { Track, file, note };
