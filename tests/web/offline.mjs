// Installable and offline: the manifest names icons the build drew, the
// service worker keeps the build after one visit so that the next visit starts
// the game with the server gone and the network off, and a new build arriving
// while a game page plays replaces the old one cleanly: never a page made of
// both builds, the playing page undisturbed, the old store gone at the end.
// Usage: node offline.mjs BUILD_DIR
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, openBrowser, GamePage, run, check, PHONE } from './page.mjs';

const buildDir = path.resolve(process.argv[2] || 'build-web');

// The names of the page's service-worker stores, once the worker controls the page and has filled its store.
async function settledStores(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
  return page.evaluate(async () => {
    const names = await caches.keys();
    const counts = await Promise.all(names.map(async (n) => (await (await caches.open(n)).keys()).length));
    return names.map((n, i) => ({ name: n, files: counts[i] }));
  });
}

// A second build of the same site beside this one: another version of the worker, and its page and script
// marked "next" (so that a page made of both builds shows). Returns its folder.
function nextBuild() {
  const next = fs.mkdtempSync(path.join(os.tmpdir(), 'mazerally-next-build-'));
  for (const f of fs.readdirSync(buildDir)) {
    if (/^(mazerally\.(html|js|wasm|data)|sw\.js|manifest\.webmanifest|icon-\d+\.png)$/.test(f)) fs.copyFileSync(path.join(buildDir, f), path.join(next, f));
  }
  const edit = (f, change) => fs.writeFileSync(path.join(next, f), change(fs.readFileSync(path.join(next, f), 'utf8')));
  edit('sw.js', (t) => t.replace(/var VERSION = '([^']*)'/, "var VERSION = '$1-next'"));
  edit('mazerally.html', (t) => t.replace('<title>', '<meta name="build" content="next"><title>'));
  edit('mazerally.js', (t) => `window.mazerallyScriptBuild = 'next';\n${t}`);
  return next;
}

// Which build a game page's document and script came from: ["next", "next"], or null for the first build.
function buildOf(game) {
  return game.page.evaluate(() => [document.querySelector('meta[name=build]')?.content ?? null, window.mazerallyScriptBuild ?? null]);
}

// Whether the new build's worker is in charge: none waits any more.
async function switched() {
  return !(await navigator.serviceWorker.getRegistration())?.waiting;
}

// PNG width and height from its header.
function pngSize(file) {
  const b = fs.readFileSync(file);
  return [b.readUInt32BE(16), b.readUInt32BE(20)];
}

await run([
  ['the manifest names 192 and 512 pixel icons that the build drew', async () => {
    const manifest = JSON.parse(fs.readFileSync(path.join(buildDir, 'manifest.webmanifest'), 'utf8'));
    for (const size of [192, 512]) {
      const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}`);
      check(icon, `no ${size} px icon in the manifest`);
      const [w, h] = pngSize(path.join(buildDir, icon.src));
      check(w === size && h === size, `${icon.src} is ${w} x ${h}`);
    }
  }],
  ['after one visit the game starts with no network', async () => {
    const server = await serve(buildDir);
    const browser = await openBrowser();
    try {
      const first = await GamePage.open(browser.context, server.url);
      const stores = await settledStores(first.page);
      check(stores.length === 1 && stores[0].files >= 7, `the worker's store is not filled: ${JSON.stringify(stores)}`);
      await first.page.close();
      await server.close();
      await browser.context.setOffline(true);
      const again = await GamePage.open(browser.context, server.url);
      await again.start();
      check(!again.fatalErrors().length, `the offline page reported errors: ${again.fatalErrors()}`);
    } finally {
      await browser.close();
      await server.close();
    }
  }],
  ['a new build while a game page plays: it waits, the page plays on, the next page loads it whole, its store alone stays', async () => {
    const next = nextBuild();
    const server = await serve(buildDir);
    const browser = await openBrowser();
    try {
      const playing = await GamePage.open(browser.context, server.url);
      const before = await settledStores(playing.page);
      check(before.length === 1, `one store expected: ${JSON.stringify(before)}`);
      const started = await playing.page.evaluate(() => performance.timeOrigin);
      server.root(next);
      // A visit to a page of the site that is not the game looks for a new worker; it installs and waits.
      const visit = await browser.context.newPage();
      await visit.goto(server.url.replace('mazerally.html', 'manifest.webmanifest'));
      const waiting = () => visit.evaluate(async () => !!(await navigator.serviceWorker.getRegistration())?.waiting);
      check(await playing.until(waiting, 90000), 'the new build\'s worker never arrived');
      const both = await visit.evaluate(() => caches.keys());
      check(both.includes(before[0].name) && both.includes(`${before[0].name}-next`), `the stores while it waits: ${both}`);
      await visit.close();
      await playing.page.bringToFront();   // a page behind another one draws about once a second
      check(await playing.frames(10), 'the playing page stopped when the new build arrived');

      // A new page takes the new build over before it starts the game, then loads all of it. On a loaded
      // machine the old build can reach its first frame before the page has asked the waiting worker to take
      // over: that page plays on with the old build (a playing page keeps its build, so it asks no more), and
      // a later load, which has not started the game yet, asks again. Only the old build whole, or the new
      // one whole, may ever run.
      let fresh = await GamePage.open(browser.context, server.url);
      for (let load = 1; JSON.stringify(await buildOf(fresh)) === '[null,null]'; ++load) {
        check(load <= 5, 'five loads of a new page never ran the new build');
        console.log('     (the new page started the old build before the takeover; loading it again)');
        // A take-over asked by a page that then started the old build can stay pending in Chromium until another
        // visit to the site, whose navigation it then holds for good (a reload of the asking page as well): the
        // asking page is closed, a page of the site that is not the game is visited to let the switch happen, and a
        // new game page opens once the new build is in charge.
        if (await fresh.peek(() => window.mazerallyTakeOverAsked === true) && !(await fresh.until(() => fresh.peek(switched), 20000))) {
          console.log('     (its take-over stayed pending: a new page in place of a reload)');
          await fresh.page.close();
          const visit = await browser.context.newPage();
          await visit.goto(server.url.replace('mazerally.html', 'manifest.webmanifest'), { waitUntil: 'commit', timeout: 20000 }).catch(() => {});
          check(await playing.until(() => playing.peek(switched), 60000), 'the pending take-over never came');
          await visit.close();
          fresh = await GamePage.open(browser.context, server.url);
          continue;
        }
        await fresh.page.reload({ waitUntil: 'commit', timeout: 120000 });
        check(await fresh.until(() => fresh.peek(() => window.mazerallyFirstFrame === true), 60000), 'the new page did not start again');
      }
      check(JSON.stringify(await buildOf(fresh)) === '["next","next"]', `the new page runs ${JSON.stringify(await buildOf(fresh))} (page, script)`);
      const after = await fresh.page.evaluate(() => caches.keys());
      check(after.length === 1 && after[0] === `${before[0].name}-next`, `the stores are ${after}, not only the new build's`);
      // The page that played goes on with its own build, the same document, with no errors.
      await playing.page.bringToFront();
      check(await playing.frames(10), 'the playing page stopped when the new build took over');
      check(await playing.page.evaluate(() => performance.timeOrigin) === started, 'the playing page was reloaded');
      check(JSON.stringify(await buildOf(playing)) === '[null,null]', `the playing page runs ${JSON.stringify(await buildOf(playing))}`);
      await fresh.page.reload({ waitUntil: 'commit', timeout: 120000 });
      check(await fresh.until(() => fresh.peek(() => window.mazerallyFirstFrame === true), 60000), 'a reload of the new build did not start');
      check(JSON.stringify(await buildOf(fresh)) === '["next","next"]', 'a reload left the new build');
      for (const page of [playing, fresh]) check(!page.fatalErrors().length, `a page reported errors: ${page.fatalErrors()}`);
    } finally {
      await browser.close();
      await server.close();
      fs.rmSync(next, { recursive: true, force: true });
    }
  }],
]);
