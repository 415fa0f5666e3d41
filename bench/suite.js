// Prints bench/run's table from the benchmark JSON (ours), break_infinity.js's
// figures (theirs), the long simulation's JSON and its `time` line.
'use strict';

const fs = require('fs');
const [oursFile, theirsFile, simulationFile, timeFile] = process.argv.slice(2);

const unit = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 };
const ours = {};
const counters = {};
// Google Benchmark writes NaN for a counter of a benchmark that did not run.
const oursText = fs.readFileSync(oursFile, 'utf8').replace(/\bNaN\b/g, 'null');
for (const b of JSON.parse(oursText).benchmarks) {
  if (b.run_type === 'aggregate') continue;
  const name = (b.run_name || b.name).replace(/\/real_time$/, '');
  const ns = b.real_time * unit[b.time_unit];
  if (!(name in ours) || ns < ours[name]) {
    ours[name] = ns;
    counters[name] = b;
  }
}
const theirs = JSON.parse(fs.readFileSync(theirsFile, 'utf8'));
const simulation = JSON.parse(fs.readFileSync(simulationFile, 'utf8'));
const [wallSeconds, peakKb] = fs.readFileSync(timeFile, 'utf8').trim().split(/\s+/).map(Number);

const rows = [];
function row(measure, ratio, figure, target, bound) {
  rows.push([measure, ratio.toFixed(2) + 'x', figure, target, bound]);
}
function ms(ns) {
  return (ns / 1e6).toFixed(ns < 1e7 ? 2 : 1) + ' ms';
}
function us(ns) {
  return (ns / 1e3).toFixed(1) + ' us';
}

const floor = ours.Floor_Log10fPowf;
// What holds an operation of the number type back, from where it stands
// against one log10f and one powf.
function boundOf(name, toFloor) {
  if (name.startsWith('BigFloat_GetStrings')) return 'writing the digits and the unit name';
  if (toFloor < 1) return 'a few float operations and table reads (no libm call)';
  if (toFloor < 1.5) return 'the libm floor: one log10f and one powf';
  return 'its powf calls (about ' + Math.round(toFloor) + ' floors)';
}
const peers = {
  BigFloat_AddClose: 'add', BigFloat_AddFar: 'add', BigFloat_Multiply: 'mul',
  BigFloat_Divide: 'div', BigFloat_CompareTo: 'cmp', BigFloat_Pow: 'pow',
  Incremental_CostNext: 'mul(pow)', Incremental_Cost100: 'sumGeometricSeries',
  Incremental_MaxToBuy: 'affordGeometricSeries', BigFloat_GetStrings: 'toString',
};
for (const [name, peer] of Object.entries(peers)) {
  if (!(name in ours) || !(name in theirs)) continue;
  const speedup = theirs[name] / ours[name];
  row(`${name} vs break_infinity.js ${peer}`, speedup / 2,
    `${ours[name].toFixed(1)} ns (theirs ${theirs[name].toFixed(1)}, ${speedup.toFixed(1)}x faster;` +
      ` ${(ours[name] / floor).toFixed(2)}x the libm floor)`,
    '2x faster', boundOf(name, ours[name] / floor));
}
const frameBudget = 1e9 / 60;
const frame = ours.Scene_SteadyFrame;
row('scene frame, steady, share of a 60 fps frame', 0.02 / (frame / frameBudget),
  `${us(frame)} = ${(100 * frame / frameBudget).toFixed(3)} %`, 'under 2 %',
  'the twelve shop panels redrawing their texts every frame');
const simulated = simulation.seconds;
const perWall = simulated / wallSeconds;
const days = simulated / 86400;
const target30 = 30 * 86400 / 10;
row(`rue simulate --bot optimal --days ${days.toFixed(0)} --frame-time 1`, perWall / target30,
  `${Math.round(perWall).toLocaleString('en')} simulated s per s (${wallSeconds.toFixed(1)} s,` +
    ` ${simulation.frames.toLocaleString('en')} frames)`,
  '30 days in 10 s', 'one scene frame per simulated second (the frame cap)');
const startUp = ours.Scene_StartUpToFirstFrame;
row('start-up to the first frame', 150e6 / startUp, ms(startUp), 'under 150 ms',
  'content parsing and the interface build');
const save = ours.SaveCommitToDisk;
const saveNoSync = ours.SaveCommitWithoutFsync;
const load = ours.SaveLoadFromDisk;
if (save) {
  row('one save, crash-safe (fsync of the file and the folder)', 1, ms(save), '-',
    'the disk: two fsyncs');
}
if (saveNoSync) {
  row('one save without fsync', 1, us(saveNoSync), '-', 'five renames and one write');
}
if (load) {
  row('one load (newest slot, from the page cache)', 1, us(load), '-',
    'open and read of 314 bytes; no fsync on reading');
}
const steps = counters.BM_TwelveShopSteps;
if (steps) {
  const allocs = steps['allocs/frame'];
  row('heap allocations in the economy\'s steps per frame', allocs === 0 ? 1 : 0,
    `${allocs}`, 'none', 'none made');
}
const frameAllocs = counters.Scene_SteadyFrame['allocs/frame'];
row('heap allocations per steady scene frame', 1, frameAllocs.toFixed(1), '-',
  'interface texts rebuilt as strings');
const peakMb = peakKb / 1024;
row(`peak memory of the ${days.toFixed(0)}-day simulation`, 64 / peakMb, `${peakMb.toFixed(1)} MiB`,
  'under 64 MiB', 'the executable and the scene');

rows.sort((a, b) => parseFloat(a[1]) - parseFloat(b[1]));
const header = ['measure', 'vs target', 'figure', 'target', 'what bounds it'];
const all = [header, ...rows];
const widths = header.map((_, c) => Math.max(...all.map((r) => r[c].length)));
for (const [i, r] of all.entries()) {
  console.log(r.map((cell, c) => (c === 1 ? cell.padStart(widths[c]) : cell.padEnd(widths[c])))
    .join('  ').trimEnd());
  if (i === 0) console.log(widths.map((w) => '-'.repeat(w)).join('  '));
}
console.log('\nvs target: above 1.00x meets it; "-" rows have no target and read 1.00x.');
