'use strict';
// Writes mono 32-bit float WAV files: the intermediate format handed to SoX.
const fs = require('fs');
const { RATE } = require('./synth');

function writeFloatWav(file, samples) {
  const dataBytes = samples.length * 4;
  const b = Buffer.alloc(46 + 12 + dataBytes);
  b.write('RIFF', 0);
  b.writeUInt32LE(38 + 12 + dataBytes, 4);
  b.write('WAVE', 8);
  b.write('fmt ', 12);
  b.writeUInt32LE(18, 16);
  b.writeUInt16LE(3, 20); // IEEE float
  b.writeUInt16LE(1, 22);
  b.writeUInt32LE(RATE, 24);
  b.writeUInt32LE(RATE * 4, 28);
  b.writeUInt16LE(4, 32);
  b.writeUInt16LE(32, 34);
  b.writeUInt16LE(0, 36);
  // Non-PCM formats carry a fact chunk with the frame count.
  b.write('fact', 38);
  b.writeUInt32LE(4, 42);
  b.writeUInt32LE(samples.length, 46);
  b.write('data', 50);
  b.writeUInt32LE(dataBytes, 54);
  for (let i = 0; i < samples.length; i++) b.writeFloatLE(samples[i], 58 + i * 4);
  fs.writeFileSync(file, b);
}

module.exports = { writeFloatWav };
