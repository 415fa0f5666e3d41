// Reads one `rue simulate --json` run of the optimal bot on stdin and
// prints the economy's intent against it (bench/balance).
'use strict';

const run = JSON.parse(require('fs').readFileSync(0, 'utf8'));
const opened = run.shops.map((s) => s.firstOpenedSeconds);
const resets = run.events.filter((e) => e.event === 'prestige').map((e) => e.seconds);

function duration(s) {
  if (s === null || s === undefined) return 'never';
  if (s < 60) return `${Math.round(s)} s`;
  if (s < 3600) return `${(s / 60).toFixed(1)} min`;
  if (s < 86400) return `${(s / 3600).toFixed(1)} h`;
  return `${(s / 86400).toFixed(1)} d`;
}

const gaps = [];
for (let i = 2; i < opened.length && opened[i] !== null; i++) {
  gaps.push([run.shops[i].name, opened[i] - opened[i - 1], opened[i - 1] - (opened[i - 2] ?? 0)]);
}
const shrinking = gaps.filter(([, gap, before]) => gap < 1.1 * before);
// Resets a day: a few on the first day, fewer once runs grow longer; dozens
// a day would mean each reset pays for the next (the multiplier snowballing).
const perDay = [];
for (let day = 0; day < Math.ceil(run.seconds / 86400); day++) {
  perDay.push(resets.filter((s) => s >= day * 86400 && s < (day + 1) * 86400).length);
}
const laterMost = Math.max(0, ...perDay.slice(1));
const rows = [
  ['second shop within about a minute (at most 90 s)', duration(opened[1]),
    opened[1] !== null && opened[1] <= 90],
  ['each later shop noticeably later (gap at least 1.1x the one before)',
    shrinking.length === 0 ? 'every gap grows' :
      'gap shrinks before ' + shrinking.map(([name]) => name).join(', '), shrinking.length === 0],
  ['twelfth shop within days (one to seven)', duration(opened[11]),
    opened[11] !== null && opened[11] >= 86400 && opened[11] <= 7 * 86400],
  ['first worthwhile reset within a few hours (one to four)', duration(resets[0]),
    resets.length > 0 && resets[0] >= 3600 && resets[0] <= 4 * 3600],
  ['resets slow down (after the first day at most six a day)',
    `${perDay.join(', ')} a day`, perDay.length < 2 || laterMost <= 6],
];
const width = Math.max(...rows.map((r) => r[0].length));
console.log(`optimal bot, ${duration(run.seconds)} of the real game, ${resets.length} resets\n`);
for (const [intent, figure, met] of rows) {
  console.log(`${met ? 'met    ' : 'MISSED '} ${intent.padEnd(width)}  ${figure}`);
}
console.log('\nshops first opened after:');
run.shops.forEach((s) => console.log(`  ${s.name.padEnd(22)} ${duration(s.firstOpenedSeconds)}`));
process.exit(rows.every((r) => r[2]) ? 0 : 1);
