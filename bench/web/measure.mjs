// Figures of the web build: the sizes of what a browser downloads (raw and
// gzipped), and, in headless Chromium with SwiftShader (software WebGL) on a
// 540 x 960 touch screen, the time to the first drawn frame, the frame rate
// in the street, and how long a save takes to reach IndexedDB. Several runs
// each; min and median.
//   node bench/web/measure.mjs [SITE_DIR] [RUNS]
import { readFileSync, statSync } from 'node:fs';
import { loadavg } from 'node:os';
import { gzipSync } from 'node:zlib';

import { launch, openPage, Phone, serveSite, sleep, waitForGame, waitForLine } from '../../tests/web/browser.mjs';

const site = process.argv[2] || 'build/web/site';
const runs = Number(process.argv[3] || 3);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const summary = (values, unit, digits = 0) =>
  `min ${Math.min(...values).toFixed(digits)} ${unit}, median ${median(values).toFixed(digits)} ${unit}`;

console.log(`load ${loadavg().map((v) => v.toFixed(2)).join(' ')}`);
for (const file of ['rue.wasm', 'rue.js', 'rue.data', 'index.html', 'page.js', 'sw.js']) {
  const bytes = statSync(`${site}/${file}`).size;
  const gzipped = gzipSync(readFileSync(`${site}/${file}`), { level: 9 }).length;
  console.log(`${file.padEnd(10)} ${(bytes / 1024).toFixed(0).padStart(6)} KiB, gzipped ${(gzipped / 1024).toFixed(0).padStart(5)} KiB`);
}

const firstFrame = [];
const fps = [];
const saves = [];
const { server, url } = await serveSite(site);
for (let run = 0; run < runs; run++) {
  const browser = await launch();
  const page = await openPage(browser);
  await page.goto(url);
  await waitForGame(page);
  // The first frame is drawn in the animation frame after the game starts.
  firstFrame.push(await page.evaluate(() => new Promise((done) => {
    requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now())));
  })));
  await waitForLine(page, "Scene 'StartScreen' loaded");
  await sleep(500);
  await page.touchscreen.tap(Math.round(0.5 * Phone.width), Math.round(0.7625 * Phone.height));
  await waitForLine(page, "Scene 'Street' loaded");
  await sleep(2000);
  fps.push(await page.evaluate(() => new Promise((done) => {
    let frames = 0;
    const start = performance.now();
    const count = () => {
      frames++;
      if (performance.now() - start < 10000) requestAnimationFrame(count);
      else done(frames / ((performance.now() - start) / 1000));
    };
    requestAnimationFrame(count);
  })));
  for (let i = 0; i < 10; i++) {
    const before = page.storage.filter((e) => e.kind === 'rue-synced').length;
    await page.evaluate(() => {
      Module._rue_page_visibility(Module.rueGame, 0);
      Module._rue_page_visibility(Module.rueGame, 1);
    });
    while (page.storage.filter((e) => e.kind === 'rue-synced').length === before) await sleep(10);
    saves.push(page.storage.filter((e) => e.kind === 'rue-synced').pop().ms);
    await sleep(200);
  }
  await browser.close();
}
server.close();
console.log(`first frame after ${summary(firstFrame, 'ms')} (from the navigation, ${runs} loads)`);
console.log(`street at 540x960: ${summary(fps, 'fps', 1)} (10 s each)`);
console.log(`save to IndexedDB: ${summary(saves, 'ms', 1)} (${saves.length} saves)`);
