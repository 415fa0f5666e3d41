// Prints both sides' figures of the number type as one table, the earlier
// shared harness beside the one inlined loop per operation: for each
// operation our fastest/median ns/op, break_infinity.js's, and how many
// times faster we are by each.
//   node table.js DIR [load line...]   (DIR as bench/peers/measure fills it)
'use strict';

const { compare, speedups } = require('./figures');

const [dir, ...load] = process.argv.slice(2);
const pair = (a, b, digits = 1) => `${a.toFixed(digits)}/${b.toFixed(digits)}`;
const byHarness = { shared: compare(dir, 'shared'), inlined: compare(dir, 'inlined') };
const groups = ['shared harness, 256 operands', 'one inlined loop, 16,384 operands'];
const rows = [['operation', 'ours', 'theirs', 'x', 'ours', 'theirs', 'x']];
let slowest = Infinity;
const runs = {};
for (const [name, inlined] of Object.entries(byHarness.inlined)) {
  const cells = [`${name} (${inlined.peer})`];
  for (const [harness, figures] of [['shared', byHarness.shared[name]], ['inlined', inlined]]) {
    if (!figures) {
      cells.push('-', '-', '-');
      continue;
    }
    const x = speedups(figures);
    if (harness === 'inlined' && !name.startsWith('Harness_')) slowest = Math.min(slowest, x.lower);
    runs[harness] = `ours ${figures.ours.runs} repetitions, theirs ${figures.theirs.runs} rounds`;
    cells.push(pair(figures.ours.min, figures.ours.median), pair(figures.theirs.min,
      figures.theirs.median), pair(x.min, x.median, 2));
  }
  rows.push(cells);
}
const widths = rows[0].map((_, c) => Math.max(...rows.map((r) => r[c].length)));
// Each harness's name over its three columns.
const span = (from) => widths.slice(from, from + 3).reduce((sum, w) => sum + w + 2, -2);
const spans = [span(1), span(4)];
for (const [g, name] of groups.entries()) widths[1 + 3 * g + 2] += Math.max(0, name.length - spans[g]);
console.log(['', ...groups].map((name, g) => (g === 0 ? ''.padEnd(widths[0])
  : name.padStart(span(1 + 3 * (g - 1))))).join('  '));
for (const [i, row] of rows.entries()) {
  console.log(row.map((cell, c) => (c === 0 ? cell.padEnd(widths[c]) : cell.padStart(widths[c])))
    .join('  '));
  if (i === 0) console.log(widths.map((w) => '-'.repeat(w)).join('  '));
}
console.log(`\nns per operation, min/median (shared: ${runs.shared}; inlined: ${runs.inlined});` +
  ' x: theirs/ours by min and by median, above 1 means we are faster.');
console.log(`slowest in one inlined loop: ${slowest.toFixed(2)}x (the lower of the two ratios;` +
  ' Harness_ rows excluded)');
for (const line of load) console.log(line);
