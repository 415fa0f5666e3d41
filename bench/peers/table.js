// Prints both sides' figures of the number type as one table: for each
// operation our fastest and median ns/op, break_infinity.js's, and how many
// times faster we are by each.
//   node table.js DIR [load line...]   (DIR as bench/peers/measure fills it)
'use strict';

const { compare, speedups } = require('./figures');

const [dir, ...load] = process.argv.slice(2);
const rows = [['operation', 'ours min', 'median', 'theirs min', 'median', 'x (min)',
  'x (median)']];
let slowest = Infinity;
let runs = '';
for (const [name, row] of Object.entries(compare(dir))) {
  const x = speedups(row);
  if (!name.startsWith('Harness_')) slowest = Math.min(slowest, x.lower);
  runs = `ours: ${row.ours.runs} repetitions, theirs: ${row.theirs.runs} rounds, in turns`;
  rows.push([`${name} (${row.peer})`, row.ours.min.toFixed(1), row.ours.median.toFixed(1),
    row.theirs.min.toFixed(1), row.theirs.median.toFixed(1), x.min.toFixed(2) + 'x',
    x.median.toFixed(2) + 'x']);
}
const widths = rows[0].map((_, c) => Math.max(...rows.map((r) => r[c].length)));
for (const [i, row] of rows.entries()) {
  console.log(row.map((cell, c) => (c === 0 ? cell.padEnd(widths[c]) : cell.padStart(widths[c])))
    .join('  '));
  if (i === 0) console.log(widths.map((w) => '-'.repeat(w)).join('  '));
}
console.log(`\nns per operation (${runs}); x: theirs/ours, above 1 means we are faster.`);
console.log(`slowest: ${slowest.toFixed(2)}x (the lower of the two ratios; Harness_ rows excluded)`);
for (const line of load) console.log(line);
