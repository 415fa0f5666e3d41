// Prints bench/run's table from the files bench/run leaves in one folder:
// the benchmark JSON (ours.json), the number type's and break_infinity.js's
// figures (peers/, as bench/peers/measure leaves them),
// the long simulation's JSON and `time` line, with the street's life
// (simulation.json, time.txt) and without it (simulation-quiet.json,
// time-quiet.txt), the window's measures (window.jsonl) when there are, and
// the machine's load before and after (load.txt).
'use strict';

const fs = require('fs');
const path = require('path');
const { compare, speedups, readOurs } = require('./peers/figures');
const folder = process.argv[2];
const file = (name) => path.join(folder, name);
const oursFile = file('ours.json');

// The fastest repetition of each benchmark, and its counters.
const ours = {};
const counters = {};
for (const [name, runs] of Object.entries(readOurs(oursFile))) {
  counters[name] = runs.reduce((best, b) => (b.ns < best.ns ? b : best));
  ours[name] = counters[name].ns;
}
function simulationRun(json, time) {
  const run = JSON.parse(fs.readFileSync(file(json), 'utf8'));
  const [wall, peakKb] = fs.readFileSync(file(time), 'utf8').trim().split(/\s+/).map(Number);
  return { run, wall, peakKb };
}
const lively = simulationRun('simulation.json', 'time.txt');
const quiet = simulationRun('simulation-quiet.json', 'time-quiet.txt');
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
// Both sides' fastest and median runs; the claim rests on the lower of the
// two ratios.
for (const [name, figures] of Object.entries(compare(file('peers')))) {
  if (name.startsWith('Harness_') || name === 'BigFloat_GetStringsRefill') continue;
  const x = speedups(figures);
  const pair = (side) => `${side.min.toFixed(1)}/${side.median.toFixed(1)}`;
  row(`${name} vs break_infinity.js ${figures.peer}`, x.lower / 2,
    `${pair(figures.ours)} ns min/median (theirs ${pair(figures.theirs)}, ` +
      `${x.lower.toFixed(1)}x faster; ${(figures.ours.min / floor).toFixed(2)}x the libm floor)`,
    '2x faster', boundOf(name, figures.ours.min / floor));
}
const frameBudget = 1e9 / 60;
const crowdFrame = ours['Scene_SteadyFrame/100'];
const crowd = counters['Scene_SteadyFrame/100'].pedestrians;
row(`scene frame with ${crowd} pedestrians, share of a 60 fps frame`,
  0.02 / (crowdFrame / frameBudget),
  `${us(crowdFrame)} = ${(100 * crowdFrame / frameBudget).toFixed(2)} %`, 'under 2 %',
  'the crowd\'s one pass moving every agent; walkers resting between events');
const watchedName = Object.keys(ours).find((n) => n.startsWith('BM_StreetLifeFrameWatched/'));
if (watchedName) {
  const watched = ours[watchedName];
  row(`scene frame with ${counters[watchedName].pedestrians} pedestrians drawn, share of 60 fps`,
    0.02 / (watched / frameBudget),
  `${us(watched)} = ${(100 * watched / frameBudget).toFixed(2)} %`, 'under 2 %',
  'the crowd steering every walker; every character posed');
}
const quietFrame = ours['Scene_SteadyFrame/0'];
row('scene frame without street life, share of a 60 fps frame', 0.02 / (quietFrame / frameBudget),
  `${us(quietFrame)} = ${(100 * quietFrame / frameBudget).toFixed(3)} %`, 'under 2 %',
  'the shops\' steps and the bars and buttons following them (texts are made only when read)');
const target30 = 30 * 86400 / 10;
for (const [label, sim, bound] of [
  ['', lively, 'the street\'s events (next waypoints, shop-keepers\' poses, spawns)'],
  [' --no-street-life', quiet, 'the component loop, shops\' steps, bot'],
]) {
  const perWall = sim.run.seconds / sim.wall;
  const frameUs = (1e6 * sim.wall / sim.run.frames).toFixed(1);
  const days = sim.run.seconds / 86400;
  row(`rue simulate --bot optimal --days ${days.toFixed(0)} --frame-time 1${label}`,
    perWall / target30,
    `${Math.round(perWall).toLocaleString('en')} simulated s per s (${sim.wall.toFixed(1)} s,` +
      ` ${sim.run.frames.toLocaleString('en')} frames)`,
    '30 days in 10 s', `${bound}: ${frameUs} us a frame`);
}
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
for (const [name, what] of [['Scene_SteadyFrame/0', 'without street life'],
  ['Scene_SteadyFrame/100', `with ${crowd} pedestrians`]]) {
  row(`heap allocations per steady scene frame, ${what}`, 1,
    counters[name]['allocs/frame'].toFixed(1), '-',
    counters[name]['allocs/frame'] < 0.05 ? 'none made' : 'the street\'s life now and then, not every frame');
}
const peakMb = lively.peakKb / 1024;
const simDays = (lively.run.seconds / 86400).toFixed(0);
row(`peak memory of the ${simDays}-day simulation`, 64 / peakMb, `${peakMb.toFixed(1)} MiB`,
  'under 64 MiB', 'the executable, the scene and its crowd');

// The window's figures, when bench/window measured them.
if (fs.existsSync(file('window.jsonl'))) {
  const windowFigures = require('./window.js');
  for (const r of windowFigures.windowRows(windowFigures.read(file('window.jsonl')))) {
    row(r[0], r[1], r[2], r[3], r[4]);
  }
}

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
if (fs.existsSync(file('load.txt'))) process.stdout.write(fs.readFileSync(file('load.txt'), 'utf8'));
