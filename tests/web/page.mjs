// What the browser tests share: a static server for the build, Debian's
// chromium through playwright-core, a phone (844 x 390 CSS pixels at scale 3,
// touch), real touches through the DevTools protocol, the game's trace read
// from the console, and the page's probe of where named objects stand.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

export const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// A static server for the build on a free loopback port; `root(dir)` serves another build from then on;
// `close()` stops it (and its open connections).
export function serve(buildDir) {
  let root = path.resolve(buildDir);
  const sockets = new Set();
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '');
    const file = path.join(root, name || 'mazerally.html');
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  server.on('connection', (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/mazerally.html`,
    root: (dir) => { root = path.resolve(dir); },
    close: () => new Promise((done) => {
      for (const s of sockets) s.destroy();
      if (server.listening) server.close(() => done());
      else done();
    }),
  })));
}

// A browser with a profile of its own (IndexedDB, service worker and caches live there until `close()`).
export async function openBrowser(options = PHONE) {
  const userData = fs.mkdtempSync(path.join(os.tmpdir(), 'mazerally-chromium-'));
  const args = ['--autoplay-policy=document-user-activation-required', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(userData, {
    executablePath: process.env.MAZERALLY_CHROMIUM || '/usr/bin/chromium', headless: true, args, ...options,
  });
  return {
    context,
    close: async () => {
      await context.close();
      fs.rmSync(userData, { recursive: true, force: true });
    },
  };
}

// One loaded game page: its trace, its errors, touches and probes.
export class GamePage {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.events = [];
    this.errors = [];
    this.nextFinger = 1;
    page.on('console', (m) => {
      const text = m.text();
      if (m.type() === 'error') this.errors.push(text);
      if (text.startsWith('{')) {
        try { this.events.push(JSON.parse(text)); } catch { /* not a trace line */ }
      }
    });
    page.on('pageerror', (e) => this.errors.push(String(e)));
  }

  // Opens the game in a new tab of `context` and waits for its first frame (read without acting as the player:
  // the page gets no user activation from the test itself).
  static async open(context, url, args = '--trace') {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    const game = new GamePage(page, cdp);
    // Only the navigation is awaited: the first frame below is what tells that the game has started, and a
    // loaded machine can take longer than the browser's 30 s to fire the page's load event.
    await page.goto(`${url}?args=${encodeURIComponent(args)}`, { waitUntil: 'commit', timeout: 120000 });
    if (!(await game.until(() => game.peek(() => window.mazerallyFirstFrame === true), 120000))) throw new Error('no first frame');
    return game;
  }

  // The value of `fn(arg)` in the page, evaluated through the DevTools protocol without a user gesture
  // (playwright's own evaluate would count as one and start the sound or allow full screen).
  async peek(fn, arg) {
    const expression = `(${fn})(${arg === undefined ? '' : JSON.stringify(arg)})`;
    const { result, exceptionDetails } = await this.cdp.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(`in the page: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }

  // Trace events of one kind (optionally after index `from`).
  of(ev, from = 0) { return this.events.slice(from).filter((e) => e.ev === ev); }

  // Waits until `test()` holds, polling; false when `ms` pass first. A test that throws (the page is between two
  // documents, say) does not hold yet.
  async until(test, ms = 20000) {
    const end = Date.now() + ms;
    while (Date.now() < end) {
      if (await Promise.resolve().then(test).catch(() => false)) return true;
      await this.page.waitForTimeout(50);
    }
    return false;
  }

  // Waits for a trace event of kind `ev` (and value `value` when given) after index `from`.
  async waitEvent(ev, value, from = 0, ms = 20000) {
    return this.until(() => this.of(ev, from).some((e) => value === undefined || e.value === value), ms);
  }

  // The named object's rectangle in page CSS pixels, or null.
  async rect(name) {
    return this.peek((n) => {
      const r = Module.mazerallyProbe.rect(n);
      if (!r) return null;
      const c = Module.canvas.getBoundingClientRect();
      return { x: r.x + c.left, y: r.y + c.top, w: r.w, h: r.h };
    }, name);
  }

  // The named object's world position, or null.
  async position(name) { return this.peek((n) => Module.mazerallyProbe.position(n), name); }

  // The game clock: {frame, time (seconds of game time), scale (0 while a hint or a menu holds the game)}.
  async clock() { return this.peek(() => Module.mazerallyProbe.clock()); }

  // Waits until the game has stepped `n` more frames (however slowly the machine runs it); false after `ms`.
  async frames(n, ms = 60000) {
    const first = (await this.clock()).frame;
    return this.until(async () => (await this.clock()).frame >= first + n, ms);
  }

  // Waits until `read()` gives a value (an object of numbers) that holds from one frame to the next; false after `ms`.
  async holdsStill(read, ms = 20000) {
    const same = (a, b) => Object.keys(a).every((k) => Math.abs(a[k] - b[k]) < 0.5e-2);
    return this.until(async () => {
      const before = await read();
      if (!before || !(await this.frames(2, 5000))) return false;
      const after = await read();
      return Boolean(after) && same(after, before);
    }, ms);
  }

  // Waits until the named object is on the screen and holds still (its window has finished opening, however slowly
  // the machine runs it); false after `ms`.
  async settled(name, ms = 20000) { return this.holdsStill(() => this.rect(name), ms); }

  // Taps the named object until `done()` holds: a tap that came before the object took presses is repeated, each
  // after `each` ms without the effect; false after `ms`.
  async tapUntil(name, done, ms = 30000, each = 5000) {
    return this.until(async () => (await this.tap(name)) && this.until(done, each), ms);
  }

  async touch(type, points) { await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points }); }

  // A finger down and up at a page point.
  async tapAt(x, y) {
    const id = this.nextFinger++;
    await this.touch('touchStart', [{ x, y, id }]);
    await this.page.waitForTimeout(60);
    await this.touch('touchEnd', []);
  }

  // A tap in the middle of a named object; false when it is not on the screen.
  async tap(name) {
    const r = await this.rect(name);
    if (!r) return false;
    await this.tapAt(r.x + r.w / 2, r.y + r.h / 2);
    return true;
  }

  // A finger pressed at (x, y), moved by (dx, dy) in `steps`, held `holdMs`, then lifted.
  async drag(x, y, dx, dy, holdMs = 0, steps = 8) {
    const id = this.nextFinger++;
    await this.touch('touchStart', [{ x, y, id }]);
    for (let i = 1; i <= steps; ++i) {
      await this.touch('touchMove', [{ x: x + (dx * i) / steps, y: y + (dy * i) / steps, id }]);
      await this.page.waitForTimeout(16);
    }
    if (holdMs) await this.page.waitForTimeout(holdMs);
    await this.touch('touchEnd', []);
  }

  // Past the loading scene by touch: double taps on the tap surface until the main scene saves the wallet.
  async start() {
    if (!(await this.until(() => this.rect('TapToStart'), 30000))) throw new Error('no tap surface on the loading scene');
    for (let tries = 0; tries < 40; ++tries) {
      const r = await this.rect('TapToStart');
      if (!r) break;
      await this.tapAt(r.x + r.w / 2, r.y + r.h / 2);
      await this.page.waitForTimeout(120);
      await this.tapAt(r.x + r.w / 2, r.y + r.h / 2);
      if (await this.until(async () => !(await this.rect('TapToStart')), 1500)) break;
    }
    if (!(await this.until(() => this.rect('PlayButton'), 30000))) throw new Error('the main menu did not open');
  }

  // Errors the page reported that mean the game broke.
  fatalErrors() { return this.errors.filter((t) => /abort|exception|RuntimeError|WebGL.*(not|fail)/i.test(t)); }
}

// A small test runner: each named case runs in order; a failure is reported and the rest still run.
export async function run(cases) {
  let failed = 0;
  for (const [name, body] of cases) {
    const started = Date.now();
    try {
      await body();
      console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (e) {
      failed += 1;
      console.error(`FAIL ${name}: ${e.stack || e}`);
    }
  }
  process.exitCode = failed ? 1 : 0;
}

// Throws with `message` unless `condition` holds.
export function check(condition, message) {
  if (!condition) throw new Error(message);
}
