// The web build in a real browser: headless Chromium on a phone-sized,
// touch screen, playing the page that `make web` builds, as a player would.
// Prints a line per check and "N passed, N failed" at the end; exits 1 on a
// failure.
//   node tests/web/browser-test.mjs [SITE_DIR] [KILLS]
import { launch, openPage, Phone, serveSite, sleep, waitForGame, waitForLine } from './browser.mjs';

const site = process.argv[2] || 'build/web/site';
const kills = Number(process.argv[3] || 8);
let passed = 0;
let failed = 0;

async function check(name, body) {
  try {
    await body();
    passed++;
    console.log(`ok: ${name}`);
  } catch (error) {
    failed++;
    console.log(`FAILED: ${name}: ${error.message}`);
  }
}

function expect(condition, message) {
  if (!condition) throw new Error(message);
}

// Where things are on the 540 x 960 screen, as fractions of it.
const at = (x, y) => [Math.round(x * Phone.width), Math.round(y * Phone.height)];
const AcceptButton = at(0.5, 0.7625);
const TermsButton = at(0.5, 0.5875);
const BakeryBar = at(0.57, 0.248);
const MenuButton = at(0.116, 0.943);
const SettingsButton = at(0.5, 0.659);
const ExportButton = at(0.333, 0.740);
const ImportButton = at(0.667, 0.740);
const ConfirmImport = at(0.305, 0.731);
const ImportWindowOk = at(0.5, 0.731);
const SettingsClose = at(0.878, 0.207);

const money = (page) => page.evaluate(() => window.rue.money());

async function waitForMoneyOtherThan(page, old, timeout = 10000) {
  const end = Date.now() + timeout;
  for (;;) {
    const now = await money(page);
    if (now !== '' && now !== old) return now;
    if (Date.now() > end) throw new Error(`the money stayed at "${old}"`);
    await sleep(100);
  }
}

const { server, url } = await serveSite(site);
const port = server.address().port;
const browser = await launch();
const page = await openPage(browser);
let moneyBeforeReload = '';

await check('the page loads with no console error', async () => {
  await page.goto(url);
  await waitForGame(page);
  await waitForLine(page, "Scene 'StartScreen' loaded");
  await sleep(500);
  expect(page.errors.length === 0, `console errors: ${page.errors.join(' | ')}`);
});

await check('the terms open in a new tab, over https', async () => {
  const opened = new Promise((done) => browser.once('targetcreated', done));
  await page.touchscreen.tap(...TermsButton);
  const target = await Promise.race([opened, sleep(5000).then(() => null)]);
  expect(target !== null, 'no tab opened');
  expect(target.url().startsWith('https://'), `the tab opened ${target.url()}`);
  const tab = await target.page();
  if (tab) await tab.close();
});

await check('a tap accepts the terms and opens the street', async () => {
  await page.touchscreen.tap(...AcceptButton);
  await waitForLine(page, "Scene 'Street' loaded");
  await sleep(500);
  expect(page.errors.length === 0, `console errors: ${page.errors.join(' | ')}`);
});

await check("a tap on the bakery's bar earns money", async () => {
  const before = await money(page);
  await page.touchscreen.tap(...BakeryBar);
  moneyBeforeReload = await waitForMoneyOtherThan(page, before);
  // The picture the README shows (docs/browser.png).
  await page.screenshot({ path: 'build/web/screenshot.png' });
});

await check('the money is kept across a reload', async () => {
  // Leaving the page saves, as the desktop saves when it loses focus.
  page.lines.length = 0;
  await page.reload();
  await waitForGame(page);
  await waitForLine(page, "Scene 'Street' loaded");
  await sleep(300);
  const after = await money(page);
  expect(after === moneyBeforeReload, `"${after}" after the reload, "${moneyBeforeReload}" before`);
});

// Export hands the code to the browser's clipboard; Import asks for one in
// the browser's prompt, refuses a cut one and restarts the street from a
// whole one.
await check('a save code goes to the clipboard and back in through the prompt', async () => {
  await browser.defaultBrowserContext().overridePermissions(
    new URL(url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const openSettings = async () => {
    await page.touchscreen.tap(...MenuButton);
    await sleep(400);
    await page.touchscreen.tap(...SettingsButton);
    await sleep(400);
  };
  const importAnswering = async (answer) => {
    const asked = new Promise((done) => page.once('dialog', async (dialog) => {
      await dialog.accept(answer);
      done(dialog.message());
    }));
    await page.touchscreen.tap(...ImportButton);
    const question = await Promise.race([asked, sleep(5000).then(() => null)]);
    expect(question === 'Paste a save code:', `the prompt asked ${question}`);
    await sleep(400);
  };
  page.lines.length = 0;
  await openSettings();
  await page.touchscreen.tap(...ExportButton);
  await waitForLine(page, 'Copied a save code');
  let code = '';
  for (let tries = 0; tries < 20 && code === ''; tries++) {
    await sleep(100);
    code = await page.evaluate(() => navigator.clipboard.readText());
  }
  expect(/^RMS1-[A-Za-z0-9_-]+$/.test(code), `the clipboard holds "${code}"`);
  const exported = await money(page);
  // The game moves on: another cycle of the bakery.
  await page.touchscreen.tap(...SettingsClose);
  await sleep(400);
  await page.touchscreen.tap(...BakeryBar);
  await waitForMoneyOtherThan(page, exported);
  await openSettings();

  await importAnswering(code.slice(0, code.length - 9));
  await page.touchscreen.tap(...ImportWindowOk);
  await sleep(400);
  expect(!page.lines.some((line) => line.includes('Imported a save')), 'a cut code was imported');

  page.lines.length = 0;
  await importAnswering(code);
  const moved = await money(page);
  await page.touchscreen.tap(...ConfirmImport);
  await waitForLine(page, 'Imported a save from a code');
  // The street starts again from the code's game.
  const after = await waitForMoneyOtherThan(page, moved);
  expect(after === exported, `"${after}" after the import, "${exported}" in the code`);
  expect(page.errors.length === 0, `console errors: ${page.errors.join(' | ')}`);
});

await check('a second tab is told the game is open in another tab', async () => {
  const second = await openPage(browser);
  await second.goto(url);
  await second.waitForFunction(
    () => /another tab/.test(document.getElementById('message').textContent) &&
          !document.getElementById('message').hidden, { timeout: 15000 });
  await sleep(1000);
  const started = await second.evaluate(() => window.rue !== undefined);
  expect(!started, 'the game started in the second tab as well');
  await second.close();
});

await check('offline, a reload still starts the game', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  // The worker controls the page from its next load; then the network goes.
  await page.reload();
  await waitForGame(page);
  await page.setOfflineMode(true);
  server.closeAllConnections();
  await new Promise((done) => server.close(done));
  page.lines.length = 0;
  await page.reload();
  await waitForGame(page);
  await waitForLine(page, "Scene 'Street' loaded");
  expect(await page.evaluate(() => navigator.serviceWorker.controller !== null),
         'no service worker controls the page');
  await page.setOfflineMode(false);
});
await page.close();

// The page killed (its renderer crashed) at random moments while it saves
// and writes again and again: what the next load finds must be a whole save
// set the game loads without complaint, and never older than the last write
// the killed page had reported finished: that one, or one after it (whose
// report may have died with the page).
await check(`${kills} kills during saves lose nothing written`, async () => {
  // The same address as before, so the same origin: terms accepted, saves.
  const { server: killServer, url: killUrl } = await serveSite(site, port);
  let seed = 20240501;
  const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
  let older = new Set();  // what the writes before the last finished one held
  let duringWrite = 0;
  for (let kill = 1; kill <= kills; kill++) {
    const tab = await openPage(browser);
    await tab.goto(killUrl);
    await waitForGame(tab);
    const loaded = tab.storage.find((event) => event.kind === 'rue-loaded');
    expect(loaded, `kill ${kill}: the saves were never read`);
    expect(!older.has(loaded.fingerprint),
           `kill ${kill}: loaded ${loaded.fingerprint}, older than the last write finished`);
    await waitForLine(tab, "Scene 'Street' loaded");
    const complaints = tab.lines.filter((line) => /^\[(warning|error)\]/.test(line));
    expect(complaints.length === 0, `kill ${kill}: ${complaints.join(' | ')}`);
    // Save as fast as the page can: hidden (the game saves, the write
    // starts), shown again, a few milliseconds apart.
    await tab.evaluate(() => {
      setInterval(() => {
        Module._rue_page_visibility(Module.rueGame, 0);
        Module.rueStorage.syncNow();
        Module._rue_page_visibility(Module.rueGame, 1);
      }, 3);
    });
    await sleep(100 + Math.floor(random() * 400));
    const session = await tab.createCDPSession();
    session.send('Page.crash').catch(() => {});
    await sleep(300);
    const events = tab.storage;
    const last = events.map((event) => event.kind).lastIndexOf('rue-synced');
    if (last >= 0) {
      const finished = events[last].fingerprint;
      for (const event of events.slice(0, last)) {
        if (event.kind === 'rue-syncing' && event.fingerprint !== finished) older.add(event.fingerprint);
      }
      older.delete(finished);
      if (events.slice(last + 1).some((event) => event.kind === 'rue-syncing')) duringWrite++;
    }
    await tab.close().catch(() => {});
  }
  expect(older.size > 0, 'no write ever finished');
  console.log(`  ${kills} kills, ${duringWrite} of them with a write under way`);
  killServer.close();
});

await browser.close();
server.close();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
