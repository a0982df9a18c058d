// Loads the web build in headless Chromium and waits for the game to report
// its first drawn frame, then checks that the visual test scene is drawn (not
// one flat colour). Usage: node first-frame.mjs BUILD_DIR [SCREENSHOT.png]
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const buildDir = path.resolve(process.argv[2] || 'build-web');
const screenshot = process.argv[3];
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

// A static server for the build on a free loopback port.
function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '');
    const file = path.join(buildDir, name || 'mazerally.html');
    if (!file.startsWith(buildDir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Distinct colours in a PNG picture, counted by the browser's own decoder.
async function colourCount(page, png) {
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = `data:image/png;base64,${data}`;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < px.length; i += 4 * 97) seen.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
    return seen.size;
  }, png.toString('base64'));
}

function fail(message) {
  console.error(`web test: ${message}`);
  process.exitCode = 1;
}

const server = await serve();
const userData = fs.mkdtempSync(path.join(os.tmpdir(), 'mazerally-chromium-'));
const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const context = await chromium.launchPersistentContext(userData, {
  executablePath: process.env.MAZERALLY_CHROMIUM || '/usr/bin/chromium', headless: true, args,
});
const errors = [];
try {
  const page = await context.newPage();
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.setViewportSize({ width: 1280, height: 640 });
  const base = `http://127.0.0.1:${server.address().port}/mazerally.html`;
  await page.goto(`${base}?args=${encodeURIComponent('--scene visual-test')}`);
  try {
    await page.waitForFunction(() => window.mazerallyFirstFrame === true, null, { timeout: 120000 });
    const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    if (!(size[0] > 0 && size[1] > 0)) fail(`the canvas has no size: ${size}`);
    await page.waitForTimeout(500);
    const png = await page.screenshot(screenshot ? { path: screenshot } : {});
    const colours = await colourCount(page, png);
    if (colours < 20) fail(`the drawn page shows only ${colours} colours`);
    console.log(`web test: first frame drawn on a ${size[0]} x ${size[1]} canvas, ${colours} colours seen`);
  } catch (e) {
    fail(`no first frame within the time limit (${e.message.split('\n')[0]})`);
  }
  const fatal = errors.filter((t) => /abort|exception|RuntimeError|WebGL.*(not|fail)/i.test(t));
  if (fatal.length) fail(`the page reported errors:\n  ${fatal.join('\n  ')}`);
} finally {
  await context.close();
  server.close();
  fs.rmSync(userData, { recursive: true, force: true });
}
