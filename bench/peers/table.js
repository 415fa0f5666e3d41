// Joins Google Benchmark's JSON (ours) and peer.js's output (theirs) into one
// table: operation, our ns/op, theirs, and how many times faster we are.
'use strict';

const fs = require('fs');
const [oursFile, theirsFile] = process.argv.slice(2);
// The fastest repetition of each benchmark, as peer.js takes its fastest
// round.
const ours = {};
for (const b of JSON.parse(fs.readFileSync(oursFile, 'utf8')).benchmarks) {
  if (b.run_type === 'aggregate') continue;
  const name = b.run_name || b.name;
  const ns = b.real_time * { ns: 1, us: 1e3, ms: 1e6, s: 1e9 }[b.time_unit];
  ours[name] = Math.min(ours[name] ?? Infinity, ns);
}
const theirs = JSON.parse(fs.readFileSync(theirsFile, 'utf8'));
const peerName = {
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
const rows = [['operation', 'ours ns/op', 'break_infinity.js ns/op', 'theirs/ours']];
let slowest = Infinity;
for (const name of Object.keys(peerName)) {
  if (!(name in ours) || !(name in theirs)) continue;
  const ratio = theirs[name] / ours[name];
  slowest = Math.min(slowest, ratio);
  rows.push([`${name} (${peerName[name]})`, ours[name].toFixed(1), theirs[name].toFixed(1),
    ratio.toFixed(2) + 'x']);
}
const widths = rows[0].map((_, c) => Math.max(...rows.map((r) => r[c].length)));
for (const [i, row] of rows.entries()) {
  console.log(row.map((cell, c) => (c === 0 ? cell.padEnd(widths[c]) : cell.padStart(widths[c])))
    .join('  '));
  if (i === 0) console.log(widths.map((w) => '-'.repeat(w)).join('  '));
}
console.log(`\nslowest ratio: ${slowest.toFixed(2)}x (theirs/ours; above 1 means we are faster)`);
