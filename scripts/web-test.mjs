// Plays the browser build in headless Chromium: the main scene is drawn, the privacy notice is
// accepted, a spawn and a merge change the record, a reload brings the same record back, and the
// console stays free of errors. Usage: node scripts/web-test.mjs URL OUT_FOLDER
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

// playwright-core sits in the build cache (scripts/web-lib.sh), named by BLOCKMERGE_PLAYWRIGHT.
const { chromium } = createRequire(import.meta.url)(path.join(process.env.BLOCKMERGE_PLAYWRIGHT, 'playwright-core'));
const [url, outFolder] = process.argv.slice(2);
const results = [];
const consoleErrors = [];

function check(name, ok, detail = '') {
  results.push({ name, ok });
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

// How many different colours the PNG shows, counted by the browser itself.
async function distinctColours(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, img.width, img.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4 * 7) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return seen.size;
  }, png.toString('base64'));
}

function withoutClockFields(record) {
  // The save time is stamped at each save; everything else must come back as it was.
  const copy = JSON.parse(JSON.stringify(record));
  for (const key of Object.keys(copy)) if (/time|At$/i.test(key)) delete copy[key];
  // So is the boss's health, which the fighters wear down on every frame until the save.
  if (copy.userProgress && copy.userProgress.DungeonProgress) delete copy.userProgress.DungeonProgress.mobHealth;
  return copy;
}

async function openGame(context, address) {
  const page = await context.newPage();
  page.on('console', (m) => {
    if (m.type() === 'error') consoleErrors.push(m.text());
  });
  page.on('pageerror', (e) => consoleErrors.push(String(e)));
  const started = Date.now();
  await page.goto(address);
  await page.waitForFunction(() => window.blockmerge && window.blockmerge.playableMs !== null, null, {
    timeout: 120000,
  });
  return { page, loadMs: Date.now() - started };
}

// The paths at which two records differ, for the failure message.
function differences(a, b, at = '') {
  if (JSON.stringify(a) === JSON.stringify(b)) return [];
  if (a && b && typeof a === 'object' && typeof b === 'object') {
    const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
    return [...keys].flatMap((k) => differences(a[k], b[k], `${at}.${k}`));
  }
  return [`${at}: ${JSON.stringify(a)} -> ${JSON.stringify(b)}`];
}

const command = (page, line) => page.evaluate((l) => window.blockmerge.command(l), line);

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'blockmerge-web-test-'));
const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
let context;
try {
  context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.BLOCKMERGE_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    viewport: { width: 600, height: 1100 },
    chromiumSandbox: process.getuid && process.getuid() !== 0,
  });
  fs.mkdirSync(outFolder, { recursive: true });
  const address = `${url}?seed=1&lang=en&clock=2027-01-04%2012:00:00`;
  let { page, loadMs } = await openGame(context, address);
  console.log(`load to playable: ${loadMs} ms (page's own count ${Math.round(await page.evaluate(() => window.blockmerge.playableMs))} ms)`);

  const shot = await page.locator('#canvas').screenshot({ path: path.join(outFolder, 'main-scene.png') });
  const colours = await distinctColours(page, shot);
  check('main scene drawn', colours > 20, `${colours} colours in ${path.join(outFolder, 'main-scene.png')}`);

  const targets = await command(page, 'targets');
  check('privacy notice offered', targets.includes('acceptBtn:PrivacyPolicy'));
  await command(page, 'click acceptBtn:PrivacyPolicy');
  const after = await command(page, 'targets');
  check('privacy notice accepted', !after.includes('acceptBtn:PrivacyPolicy'));

  await command(page, 'click okButton:NewPopupCanvas\nwait 0.5');
  const before = JSON.parse(await command(page, 'dump'));
  await command(page, 'click SpawnButton\nclick SpawnButton\nwait 0.5');
  const spawned = JSON.parse(await command(page, 'dump'));
  check('a spawn changes the record', JSON.stringify(spawned) !== JSON.stringify(before));
  await command(page, 'drag mob:0 mob:1\nwait 0.5');
  const merged = JSON.parse(await command(page, 'dump'));
  check('a merge changes the record', JSON.stringify(merged) !== JSON.stringify(spawned));

  let failed = false;
  try {
    await command(page, 'click NoSuchButton');
  } catch (e) {
    failed = /NoSuchButton/.test(String(e));
  }
  check('a bad command is rejected with its error', failed);

  // A record whose tutorial is finished, brought in as a player would import a file; a fresh record
  // that is still in the tutorial would be set aside at the next start, by the game's own rule.
  const chooser = page.waitForEvent('filechooser');
  await page.click('#import');
  await (await chooser).setFiles(new URL('../docs/goals_record.json', import.meta.url).pathname);
  await page.waitForFunction(() => /imported|Save imported/.test(document.getElementById('notice').textContent));
  const imported = await page.evaluate(() => document.getElementById('notice').textContent);
  check('the file picker\'s file is imported', /level/.test(imported), imported);
  // Start once from the stored import, so that what follows plays the record as the game reads it.
  await page.evaluate(() => window.blockmerge.flushed());
  await page.close();
  ({ page } = await openGame(context, address));
  const fromFile = JSON.parse(await command(page, 'dump'));
  await command(page, 'click SpawnButton\nclick SpawnButton\nwait 0.5\ndrag mob:0 mob:1\nwait 0.5');
  const played = JSON.parse(await command(page, 'dump'));
  check('play changes the imported record', JSON.stringify(played) !== JSON.stringify(fromFile));

  // The pause saves, as when the tab is hidden; the reload must read that save from IndexedDB.
  await page.evaluate(() => window.blockmerge.pause(true));
  const store = await page.evaluate(() => window.blockmerge.flushed());
  check('saves reached IndexedDB', store.writes > 0 && store.failures === 0, JSON.stringify(store));
  const saved = JSON.parse(await command(page, 'dump'));
  await page.close();
  ({ page } = await openGame(context, address));
  const reloaded = JSON.parse(await command(page, 'dump'));
  const same = JSON.stringify(withoutClockFields(reloaded)) === JSON.stringify(withoutClockFields(saved));
  check('a reload brings the same record back', same,
    differences(withoutClockFields(saved), withoutClockFields(reloaded)).slice(0, 8).join('; '));
  const downloading = page.waitForEvent('download');
  await page.click('#export');
  const exported = JSON.parse(fs.readFileSync(await (await downloading).path(), 'utf8'));
  check('the export downloads the stored record', exported.currency && exported.currency.Gems !== undefined &&
    JSON.stringify(exported.userProgress.MobCells) === JSON.stringify(saved.userProgress.MobCells));
  const again = await command(page, 'targets');
  check('the accepted privacy notice stays accepted', !again.includes('acceptBtn:PrivacyPolicy'));
  await page.locator('#canvas').screenshot({ path: path.join(outFolder, 'reloaded.png') });

  check('no console error', consoleErrors.length === 0, consoleErrors.slice(0, 5).join(' | '));

  await context.close();
  context = null;
  await storageFailures();
} catch (e) {
  check('the run finished', false, String(e && e.stack ? e.stack : e));
} finally {
  if (context) await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

// A touch on the Accept button, then saving into a full storage and a window without storage.
async function storageFailures() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'blockmerge-web-test-'));
  const touch = await chromium.launchPersistentContext(folder, {
    executablePath: process.env.BLOCKMERGE_CHROMIUM || '/usr/bin/chromium',
    headless: true, args, viewport: { width: 600, height: 1100 }, hasTouch: true,
    chromiumSandbox: process.getuid && process.getuid() !== 0,
  });
  try {
    const address = `${url}?seed=1&lang=en&clock=2027-01-04%2012:00:00`;
    let { page } = await openGame(touch, address);
    // The Accept button, where the 540x960 layout puts it.
    const box = await page.locator('#canvas').boundingBox();
    await page.touchscreen.tap(box.x + box.width * 0.7, box.y + box.height * 0.685);
    await command(page, 'wait 0.5');
    check('a touch presses the Accept button', !(await command(page, 'targets')).includes('acceptBtn:PrivacyPolicy'));

    const notice = () => page.evaluate(() => document.getElementById('notice').textContent);
    await page.evaluate(() => {
      window.realPut = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function () { throw new DOMException('no room', 'QuotaExceededError'); };
    });
    await command(page, 'click okButton:NewPopupCanvas\nwait 0.5\nclick SpawnButton\nwait 0.5');
    await page.evaluate(() => window.blockmerge.pause(true));
    const full = await page.evaluate(() => window.blockmerge.flushed());
    check('a full storage is reported on screen', full.failure === 'QuotaExceededError' && /storage/.test(await notice()),
      await notice());
    const stillPlaying = JSON.parse(await command(page, 'dump'));
    check('the game goes on while it cannot save', stillPlaying.currency !== undefined);
    await page.evaluate(() => { IDBObjectStore.prototype.put = window.realPut; });
    await page.evaluate(() => window.blockmerge.pause(false));
    await page.evaluate(() => window.blockmerge.pause(true));
    const retried = await page.evaluate(() => window.blockmerge.flushed());
    check('the waiting changes are written once there is room', retried.failure === null && (await notice()) === '',
      JSON.stringify(retried));
    await page.close();
    ({ page } = await openGame(touch, address));
    check('what was stored before the failure is still there',
      !(await command(page, 'targets')).includes('acceptBtn:PrivacyPolicy'));
    await page.close();

    page = await touch.newPage();
    await page.addInitScript(() => {
      indexedDB.open = () => { throw new DOMException('refused', 'SecurityError'); };
    });
    await page.goto(address);
    await page.waitForFunction(() => window.blockmerge && window.blockmerge.playableMs !== null, null,
      { timeout: 120000 });
    const refused = await notice();
    check('a window without storage says so and still plays', /does not let the game save/.test(refused) &&
      (await command(page, 'targets')).includes('acceptBtn:PrivacyPolicy'), refused);
  } finally {
    await touch.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}
const failedCount = results.filter((r) => !r.ok).length;
console.log(`web: ${results.length - failedCount} passed, ${failedCount} failed`);
process.exit(failedCount === 0 ? 0 : 1);
