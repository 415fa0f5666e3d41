// Headless Chromium (the system's) for the web build's test and benchmark,
// driven by puppeteer-core from the node modules the Makefile installs in
// build/web-node, and the site served on 127.0.0.1.
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

import { serve } from '../../web/serve.mjs';

const modules = resolve(process.env.RUE_WEB_NODE || 'build/web-node') + '/';
const puppeteer = createRequire(modules)('puppeteer-core');

export const Phone = { width: 540, height: 960, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };

// A browser with a profile of its own (removed by close), software WebGL
// (SwiftShader: no GPU here), and nothing that reaches for the network,
// which this machine does not have.
export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'rue-chromium-'));
  const args = [
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--no-default-browser-check',
  ];
  // Chromium's sandbox refuses to run as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.RUE_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

export async function serveSite(site = 'build/web/site', port = 0) {
  const server = await serve(site, port);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// A phone-sized tab that records the page's console errors and the game's
// log lines, and the storage events (syncing, synced, loaded) of storage.js.
export async function openPage(browser) {
  const page = await browser.newPage();
  await page.setViewport(Phone);
  page.errors = [];
  page.lines = [];
  page.storage = [];
  page.on('console', (message) => {
    if (message.type() === 'error') page.errors.push(message.text());
    page.lines.push(message.text());
  });
  page.on('pageerror', (error) => page.errors.push(String(error)));
  await page.exposeFunction('rueTestStorage', (kind, detail) => page.storage.push({ kind, ...detail }));
  await page.evaluateOnNewDocument(() => {
    for (const kind of ['rue-syncing', 'rue-synced', 'rue-loaded']) {
      window.addEventListener(kind, (event) => window.rueTestStorage(kind, event.detail));
    }
  });
  return page;
}

export async function waitForLine(page, text, timeout = 30000) {
  const end = Date.now() + timeout;
  while (!page.lines.some((line) => line.includes(text))) {
    if (Date.now() > end) throw new Error(`no log line with "${text}" in ${timeout} ms`);
    await sleep(50);
  }
}

export async function waitForGame(page, timeout = 60000) {
  await page.waitForFunction(() => window.rue !== undefined, { timeout });
}
