// Installable and offline: the manifest names icons the build drew, the
// service worker keeps the build after one visit so that the next visit starts
// the game with the server gone and the network off, and a new build's worker
// replaces the old one's store.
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
  ['a new build replaces the old one and its store', async () => {
    // The same origin serves a second build: another version of the worker and a marked page.
    const next = fs.mkdtempSync(path.join(os.tmpdir(), 'mazerally-next-build-'));
    for (const f of fs.readdirSync(buildDir)) {
      if (/^(mazerally\.(html|js|wasm|data)|sw\.js|manifest\.webmanifest|icon-\d+\.png)$/.test(f)) fs.copyFileSync(path.join(buildDir, f), path.join(next, f));
    }
    const sw = fs.readFileSync(path.join(next, 'sw.js'), 'utf8');
    fs.writeFileSync(path.join(next, 'sw.js'), sw.replace(/var VERSION = '([^']*)'/, "var VERSION = '$1-next'"));
    const html = fs.readFileSync(path.join(next, 'mazerally.html'), 'utf8');
    fs.writeFileSync(path.join(next, 'mazerally.html'), html.replace('<title>', '<meta name="build" content="next"><title>'));
    const server = await serve(buildDir);
    const browser = await openBrowser();
    try {
      const old = await GamePage.open(browser.context, server.url);
      const before = await settledStores(old.page);
      await old.page.close();
      server.root(next);
      // A visit to a page of the site that is not the game looks for a new worker.
      const page = await browser.context.newPage();
      await page.goto(server.url.replace('mazerally.html', 'manifest.webmanifest'));
      const stores = () => page.evaluate(() => caches.keys());
      const end = Date.now() + 60000;
      let now = await stores();
      while (Date.now() < end && !(now.length === 1 && now[0] !== before[0].name)) {
        await page.waitForTimeout(200);
        now = await stores();
      }
      check(now.length === 1 && now[0] === `${before[0].name}-next`, `the stores are ${now}, not only the new build's`);
      await page.close();
      const fresh = await GamePage.open(browser.context, server.url);
      const marked = await fresh.page.evaluate(() => document.querySelector('meta[name=build]')?.content);
      check(marked === 'next', 'the page still comes from the old build');
    } finally {
      await browser.close();
      await server.close();
      fs.rmSync(next, { recursive: true, force: true });
    }
  }],
]);
