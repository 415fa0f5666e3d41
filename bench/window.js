// The window's figures from bench/window's measures (one JSON object a
// line): its own table when run, and rows for bench/run's table.
//   node bench/window.js FILE [CORES] [LOAD]
'use strict';

const fs = require('fs');

function read(file) {
  return fs.readFileSync(file, 'utf8').split('\n').filter((l) => l.trim()).map((l) => JSON.parse(l));
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Rows of [measure, ratio to target (above 1 meets it), figure, target, what bounds it].
function windowRows(measures) {
  const rows = [];
  const draws = measures.filter((m) => m.mode === 'draw');
  const find = (w, quality, empty, threads = '', pan = false) => draws.find((m) => m.width === w &&
    m.empty === empty && (empty || m.quality === quality) && m.threads === threads &&
    Boolean(m.pan) === pan);
  for (const [w, h] of [[540, 960], [1080, 1920]]) {
    const empty = find(w, '', true);
    if (empty) {
      rows.push([`empty frame (clear + swap) ${w}x${h}`, 1,
        `${empty.drawMsMedian.toFixed(2)} ms (min ${empty.drawMsMin.toFixed(2)}), ` +
          `${Math.round(empty.fpsMedian)} fps`, '-', 'clearing and handing the picture to the X server']);
    }
    for (const quality of ['low', 'high']) {
      const street = find(w, quality, false);
      if (!street) continue;
      const ratio = empty ? street.drawMsMedian / empty.drawMsMedian : NaN;
      const isTarget = quality === 'low';
      rows.push([`street ${w}x${h} ${quality === 'low' ? 'Low' : 'High'}`,
        isTarget && empty ? 3 / ratio : 1,
        `${street.drawMsMedian.toFixed(1)} ms (min ${street.drawMsMin.toFixed(1)}), ` +
          `${street.fpsMedian.toFixed(1)} fps, ${ratio.toFixed(1)}x the empty frame, ` +
          `${(street.cpuMsMedian || 0).toFixed(0)} ms of processor` +
          (street.drawThreadMsMedian !== undefined
            ? ` (${street.drawThreadMsMedian.toFixed(1)} ms the drawing thread's)` : '') +
          `, peak ${street.peakRssMiB.toFixed(0)} MiB`,
        isTarget ? 'at most 3x the empty frame' : '-',
        quality === 'low' ? 'the drawing thread: gathering the street and building the interface ' +
          'every frame, then the draws of the parts that changed (what moves and its shadows, ' +
          'the graphics over them); and the copy to the window'
          : 'four samples a pixel and nine shadow taps, the whole street every frame']);
    }
  }
  const pan = find(540, 'low', false, '', true);
  if (pan) {
    const empty = find(540, '', true);
    rows.push(['street 540x960 Low, the camera moving every frame', 1,
      `${pan.drawMsMedian.toFixed(1)} ms (min ${pan.drawMsMin.toFixed(1)}), ${pan.fpsMedian.toFixed(1)} fps` +
        (empty ? `, ${(pan.drawMsMedian / empty.drawMsMedian).toFixed(1)}x the empty frame` : '') +
        `, ${(pan.cpuMsMedian || 0).toFixed(0)} ms of processor, the still street's picture drawn in ` +
        `${(100 * (pan.picturesPerFrame || 0)).toFixed(0)} % of frames`, '-',
      'the whole street drawn every frame, as before it was kept']);
  }
  const four = find(540, 'low', false, '4');
  if (four) {
    rows.push(['street 540x960 Low, LP_NUM_THREADS=4', four.fpsMedian / 60,
      `${four.fpsMedian.toFixed(1)} fps (best block ${four.fpsMax.toFixed(1)}), ` +
        `${four.drawMsMedian.toFixed(1)} ms a frame`, '60 fps', 'four threads shading the pixels']);
  }
  for (const hidden of [false, true]) {
    const idle = measures.find((m) => m.mode === 'idle' && m.hidden === hidden);
    if (!idle) continue;
    const target = hidden ? 0.05 : 1;
    rows.push([`${hidden ? 'hidden' : 'untouched'} window ${idle.width}x${idle.height}, cores over ` +
      `${idle.seconds.toFixed(0)} s`, target / Math.max(idle.cores, 1e-3),
      `${idle.cores.toFixed(3)} cores (X server ${idle.xServerCores.toFixed(3)}), ` +
        `${idle.framesPerSecond.toFixed(1)} frames a second, peak ${idle.peakRssMiB.toFixed(0)} MiB`,
      `at most ${target} core${hidden ? '' : ' (60 fps cap)'}`,
      hidden ? 'four scene steps a second, nothing drawn'
        : 'frames a second (the cap, or the drawing\'s own pace) times a frame\'s cost']);
  }
  const firsts = measures.filter((m) => m.mode === 'first-frame');
  for (const [label, list] of [['cold shader cache', firsts.slice(0, 3)], ['warm shader cache', firsts.slice(3)]]) {
    if (list.length === 0) continue;
    const first = median(list.map((m) => m.firstFrameMs));
    const best = Math.min(...list.map((m) => m.firstFrameMs));
    const typical = list.find((m) => m.firstFrameMs === first);
    rows.push([`first drawn frame, ${label}`, 500 / first,
      `${first.toFixed(0)} ms (min ${best.toFixed(0)}): content ${typical.contentMs.toFixed(0)}, ` +
        `window ${typical.windowMs.toFixed(0)}, scene ${typical.sceneMs.toFixed(0)}, ` +
        `first draw ${typical.drawMs.toFixed(0)} ms`, 'under 500 ms',
      label.startsWith('cold')
        ? 'opening the window and its GL context (~120 ms), then the lit shapes\' shader variant compiling on a worker context (160-290 ms; the others compile beside it), then the frame'
        : 'opening the window and its GL context, and the driver loading the six shader variants from its cache']);
  }
  return rows;
}

function printTable(rows) {
  const cells = rows.map((r) => [r[0], (typeof r[1] === 'number' ? r[1].toFixed(2) : r[1]) + 'x', r[2], r[3], r[4]]);
  const header = ['measure', 'vs target', 'figure', 'target', 'what bounds it'];
  const all = [header, ...cells];
  const widths = header.map((_, c) => Math.max(...all.map((r) => r[c].length)));
  for (const [i, r] of all.entries()) {
    console.log(r.map((cell, c) => (c === 1 ? cell.padStart(widths[c]) : cell.padEnd(widths[c])))
      .join('  ').trimEnd());
    if (i === 0) console.log(widths.map((w) => '-'.repeat(w)).join('  '));
  }
}

module.exports = { read, windowRows };

if (require.main === module) {
  printTable(windowRows(read(process.argv[2])));
  console.log('\nvs target: above 1.00x meets it; "-" rows have no target and read 1.00x.');
  if (process.argv[3]) console.log(`machine: ${process.argv[3]} cores, ${(process.argv[4] || '').trim()}`);
}
