// Reads both sides' figures of the number type from the folder
// bench/peers/measure fills: Google Benchmark's JSON (ours.N.json, one entry
// per repetition) and peer.js's output (theirs.N.json, and theirs-shared.N.json
// for the earlier harness, one figure per round), as the fastest and the
// median nanoseconds per operation over all of them. The fastest is the
// least disturbed run on a shared machine; the median says what a typical
// run gives.
'use strict';

const fs = require('fs');
const path = require('path');

// The operation of break_infinity.js each of ours is measured against.
const PeerNames = {
  Harness_ReadOperand: 'o.a[i]',
  BigFloat_AddClose: 'add',
  BigFloat_AddFar: 'add',
  BigFloat_Multiply: 'mul',
  BigFloat_Divide: 'div',
  BigFloat_CompareTo: 'cmp',
  BigFloat_Pow: 'pow',
  Incremental_CostNext: 'mul(pow)',
  Incremental_Cost100: 'sumGeometricSeries(100)',
  Incremental_MaxToBuy: 'affordGeometricSeries',
  BigFloat_GetStrings: 'toString',
  BigFloat_GetStringsRefill: 'toString',
};
// Ours that share a peer figure with another of ours.
const PeerFigure = { BigFloat_GetStringsRefill: 'BigFloat_GetStrings' };

function summary(values) {
  const sorted = [...values].sort((x, y) => x - y);
  const middle = sorted.length >> 1;
  const median = sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
  return { min: sorted[0], median, runs: sorted.length };
}

const Unit = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 };

// Google Benchmark's repetitions of every benchmark, each with its counters
// and its time in nanoseconds (`ns`): name -> [entry, ...].
function readOurs(file) {
  // Google Benchmark writes NaN for a counter of a benchmark that did not run.
  const text = fs.readFileSync(file, 'utf8').replace(/\bNaN\b/g, 'null');
  const runs = {};
  for (const b of JSON.parse(text).benchmarks) {
    if (b.run_type === 'aggregate') continue;
    const name = (b.run_name || b.name).replace(/\/real_time$/, '').replace(/\/iterations:\d+/, '');
    (runs[name] ??= []).push({ ...b, ns: b.real_time * Unit[b.time_unit] });
  }
  return runs;
}

// The files of one side in `dir`, read and merged: name -> [ns, ...].
function readSide(dir, side, read) {
  const merged = {};
  for (const file of fs.readdirSync(dir).filter((f) => f.startsWith(side + '.')).sort()) {
    for (const [name, values] of Object.entries(read(path.join(dir, file)))) {
      (merged[name] ??= []).push(...values);
    }
  }
  return merged;
}

// The two harnesses: the file names of theirs and the prefix of ours.
const Harnesses = {
  inlined: { theirs: 'theirs', ours: '' },
  shared: { theirs: 'theirs-shared', ours: 'Shared/' },
};

// name -> { ours: {min, median, runs}, theirs: {...}, peer } for every
// operation both sides measured in `harness` ('inlined', the one inlined
// loop per operation on 16,384 operands; or 'shared', the earlier one).
function compare(dir, harness = 'inlined') {
  const { theirs: theirFiles, ours: prefix } = Harnesses[harness];
  const ours = readSide(dir, 'ours', (file) => Object.fromEntries(
    Object.entries(readOurs(file)).map(([name, runs]) => [name, runs.map((b) => b.ns)])));
  const theirs = readSide(dir, theirFiles, (file) => Object.fromEntries(
    Object.entries(JSON.parse(fs.readFileSync(file, 'utf8'))).map(([name, v]) => [name, v.rounds])));
  const rows = {};
  for (const [name, peer] of Object.entries(PeerNames)) {
    const theirName = PeerFigure[name] || name;
    if (!(prefix + name in ours) || !(theirName in theirs)) continue;
    rows[name] = { ours: summary(ours[prefix + name]), theirs: summary(theirs[theirName]), peer };
  }
  return rows;
}

// How many times faster we are, from the fastest runs and from the medians;
// the lower of the two is the one a claim may rest on.
function speedups(row) {
  const min = row.theirs.min / row.ours.min;
  const median = row.theirs.median / row.ours.median;
  return { min, median, lower: Math.min(min, median) };
}

module.exports = { compare, speedups, readOurs, summary };
