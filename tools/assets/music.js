'use strict';
// The menu music: a sixteen-bar loop in D minor written as MIDI here, played by FluidSynth with
// the FluidR3_GM sound font, its reverb tail folded back onto the start so that the loop joins
// without a gap, and encoded as OGG. listing() gives the catalog entries.
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { Track, file, note } = require('./art/midi');

const root = path.resolve(__dirname, '..', '..');
const outDir = path.join(root, 'assets', 'sounds');
const workDir = path.join(__dirname, '.work', 'music');
const fragment = path.join(root, 'tools', 'catalog', 'parts', '21-music.json');
// Only this font: the other one Debian installs beside it is under the GPL.
const soundFont = '/usr/share/sounds/sf2/FluidR3_GM.sf2';

const PPQ = 480;
const BPM = 80;
const BAR = PPQ * 4;
const beats = (b) => Math.round(b * PPQ);

// Chord per bar: root for the bass, three pad notes, six notes for the harp's figure.
const chords = {
  Dm: { bass: 'D2', fifth: 'A2', pad: ['D4', 'F4', 'A4'], harp: ['D3', 'A3', 'D4', 'F4', 'A4', 'D5'] },
  Bb: { bass: 'Bb1', fifth: 'F2', pad: ['D4', 'F4', 'Bb4'], harp: ['Bb2', 'F3', 'Bb3', 'D4', 'F4', 'Bb4'] },
  F: { bass: 'F2', fifth: 'C3', pad: ['C4', 'F4', 'A4'], harp: ['F2', 'C3', 'F3', 'A3', 'C4', 'F4'] },
  C: { bass: 'C2', fifth: 'G2', pad: ['C4', 'E4', 'G4'], harp: ['C3', 'G3', 'C4', 'E4', 'G4', 'C5'] },
  Gm: { bass: 'G1', fifth: 'D2', pad: ['D4', 'G4', 'Bb4'], harp: ['G2', 'D3', 'G3', 'Bb3', 'D4', 'G4'] },
  A: { bass: 'A1', fifth: 'E2', pad: ['C#4', 'E4', 'A4'], harp: ['A2', 'E3', 'A3', 'C#4', 'E4', 'A4'] },
};
const progression = ['Dm', 'Bb', 'F', 'C', 'Dm', 'Gm', 'Bb', 'A', 'Dm', 'Bb', 'F', 'C', 'Dm', 'Gm', 'Bb', 'A'];

// [note, beats] per bar; null is a rest.
const melody = [
  [['A4', 1.5], ['G4', 0.5], ['F4', 1], ['E4', 1]],
  [['D4', 2], ['F4', 1], ['Bb4', 1]],
  [['A4', 1.5], ['C5', 0.5], ['A4', 1], ['G4', 1]],
  [['E4', 3], ['G4', 1]],
  [['F4', 1.5], ['E4', 0.5], ['D4', 1], ['A4', 1]],
  [['Bb4', 1.5], ['A4', 0.5], ['G4', 1], ['D5', 1]],
  [['D5', 1], ['C5', 1], ['Bb4', 1], ['G4', 1]],
  [['A4', 2], ['E4', 1], ['C#5', 1]],
  [['D5', 2], ['A4', 1], ['F5', 1]],
  [['F5', 1.5], ['E5', 0.5], ['D5', 1], ['Bb4', 1]],
  [['C5', 1.5], ['D5', 0.5], ['C5', 1], ['A4', 1]],
  [['G4', 2], ['E5', 2]],
  [['F5', 1.5], ['E5', 0.5], ['D5', 1], ['A4', 1]],
  [['Bb4', 1], ['D5', 1], ['G5', 2]],
  [['F5', 1], ['D5', 1], ['Bb4', 1], ['C5', 1]],
  [['A4', 3], [null, 1]],
];

function compose() {
  // General MIDI programs, 0-based.
  const strings = new Track('Strings', 0, 48).control(0, 7, 78).control(0, 10, 52).control(0, 91, 70);
  const harp = new Track('Harp', 1, 46).control(0, 7, 92).control(0, 10, 78).control(0, 91, 60);
  const cello = new Track('Cello', 2, 42).control(0, 7, 84).control(0, 10, 40).control(0, 91, 55);
  const flute = new Track('Flute', 3, 73).control(0, 7, 88).control(0, 10, 64).control(0, 91, 72);
  const celesta = new Track('Celesta', 4, 8).control(0, 7, 60).control(0, 10, 90).control(0, 91, 80);
  const timpani = new Track('Timpani', 5, 47).control(0, 7, 70).control(0, 10, 64).control(0, 91, 50);

  progression.forEach((name, bar) => {
    const c = chords[name];
    const t0 = bar * BAR;
    const late = bar >= 8;
    c.pad.forEach((n) => strings.note(t0, n, BAR - 10, late ? 58 : 50));
    cello.note(t0, c.bass, beats(2.5), 62).note(t0 + beats(2.5), c.fifth, beats(1.5) - 10, 54);
    // Up and back down the chord in eighths.
    [0, 1, 2, 3, 4, 5, 4, 2].forEach((k, i) => harp.note(t0 + beats(i * 0.5), c.harp[k], beats(1.2), (i === 0 ? 72 : 58) - (late ? 0 : 4)));
    if (bar % 2 === 0) timpani.note(t0, c.bass.replace(/\d/, '2'), beats(1), late ? 56 : 46);
  });
  // A soft roll into the loop's return.
  [0, 0.25, 0.5, 0.75].forEach((b, i) => timpani.note(15 * BAR + beats(3 + b), 'A2', beats(0.25), 40 + i * 8));

  melody.forEach((bar, i) => {
    let t = i * BAR;
    for (const [n, len] of bar) {
      if (n) {
        flute.note(t, n, beats(len) - 24, i >= 8 ? 84 : 74);
        if (i >= 8) celesta.note(t, note(n) + 12, beats(Math.min(len, 1)), 46);
      }
      t += beats(len);
    }
  });
  return file([strings, harp, cello, flute, celesta, timpani], { ppq: PPQ, bpm: BPM });
}

const tracks = [{ key: 'Sound/BGM_0.mp3', file: 'BGM_0.ogg', use: 'the main menu', compose, bars: 16 }];

function sox(args) {
  execFileSync('sox', ['-R', '-V1', ...args], { stdio: 'inherit' });
}

function render(track) {
  const base = path.join(workDir, track.file.replace(/\.ogg$/, ''));
  fs.writeFileSync(`${base}.mid`, track.compose());
  execFileSync('fluidsynth', ['-n', '-i', '-q', '-g', '0.7', '-r', '44100', '-F', `${base}-raw.wav`, soundFont, `${base}.mid`], { stdio: 'inherit' });
  const loop = ((track.bars * 4 * 60) / BPM).toFixed(6);
  // The part that rings past the loop's end is laid over its start.
  sox([`${base}-raw.wav`, `${base}-body.wav`, 'trim', '0', loop, 'pad', '0', '0']);
  sox([`${base}-raw.wav`, `${base}-tail.wav`, 'trim', loop]);
  sox([`${base}-tail.wav`, `${base}-tailpad.wav`, 'pad', '0', loop, 'trim', '0', loop]);
  sox(['-m', `${base}-body.wav`, `${base}-tailpad.wav`, '-b', '16', `${base}-loop.wav`, 'norm', '-2']);
  execFileSync('oggenc', ['-Q', '-q', '4', '--serial', '1', '-o', path.join(outDir, track.file), `${base}-loop.wav`], { stdio: 'inherit' });
}

function listing() {
  return tracks.map((t) => ({ key: t.key, type: 'audio', file: `sounds/${t.file}` }));
}

function main() {
  if (!fs.existsSync(soundFont)) throw new Error(`${soundFont} is missing: run install-tools.sh`);
  fs.mkdirSync(outDir, { recursive: true });
  fs.mkdirSync(workDir, { recursive: true });
  for (const t of tracks) render(t);
  fs.writeFileSync(fragment, `${JSON.stringify({ assets: listing() }, null, 1)}\n`);
  console.log(`music: ${tracks.length} loop(s) in assets/sounds`);
}

if (require.main === module) main();
module.exports = { tracks, listing };
