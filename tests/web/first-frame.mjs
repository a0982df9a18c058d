// Loads the web build in headless Chromium and waits for the game to report
// its first drawn frame, then checks that the visual test scene is drawn (not
// one flat colour), that the loading indicator fills while the build arrives
// and is gone with the first frame, and that the build
// ships each file it needs once and nothing else. Prints the first-frame time
// of five loads (and when the program was ready to start) and the download sizes.
// Usage: node first-frame.mjs BUILD_DIR [SCREENSHOT.png]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve, openBrowser, GamePage, run, check } from './page.mjs';

const buildDir = path.resolve(process.argv[2] || 'build-web');
const screenshot = process.argv[3];
const server = await serve(buildDir);
const browser = await openBrowser({ viewport: { width: 1280, height: 640 } });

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

try {
  await run([
    ['on a slow network the loading bar shows from the start and fills until the first frame', async () => {
      const page = await browser.context.newPage();
      // Every width the bar takes, recorded by the page itself (its script may hold the page busy).
      await page.addInitScript(() => {
        window.barWidths = [];
        new MutationObserver(() => {
          const fill = document.getElementById('loading-fill');
          if (fill && fill.style.width !== window.barWidths[window.barWidths.length - 1]) window.barWidths.push(fill.style.width);
        }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['style'] });
      });
      const cdp = await browser.context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40, downloadThroughput: 200000, uploadThroughput: 100000 });
      await page.goto(`${server.url}?args=${encodeURIComponent('--scene visual-test')}`, { waitUntil: 'commit' });
      await page.waitForSelector('#loading', { state: 'visible', timeout: 10000 });
      await page.waitForFunction(() => window.mazerallyFirstFrame === true, null, { timeout: 120000 });
      const widths = (await page.evaluate(() => window.barWidths)).filter(Boolean).map(parseFloat);
      check(widths.length >= 3 && widths.every((w, i) => i === 0 || w >= widths[i - 1]),
        `the bar did not fill step by step: ${widths}`);
      check(await page.waitForSelector('#loading', { state: 'hidden', timeout: 5000 }).then(() => true, () => false),
        'the loading bar stayed after the first frame');
      await page.close();
    }],
    ['the first frame is drawn, the loading indicator goes', async () => {
      const game = await GamePage.open(browser.context, server.url, '--scene visual-test');
      const size = await game.page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
      check(size[0] > 0 && size[1] > 0, `the canvas has no size: ${size}`);
      check(await game.until(async () => !(await game.page.isVisible('#loading')), 5000), 'the loading indicator is still shown');
      const png = await game.page.screenshot(screenshot ? { path: screenshot } : {});
      const colours = await colourCount(game.page, png);
      check(colours >= 20, `the drawn page shows only ${colours} colours`);
      const fatal = game.fatalErrors();
      check(!fatal.length, `the page reported errors:\n  ${fatal.join('\n  ')}`);
      await game.page.close();
    }],
    ['the data package holds the content and each font once, nothing else', async () => {
      const js = fs.readFileSync(path.join(buildDir, 'mazerally.js'), 'utf8');
      const files = [...js.matchAll(/"filename":"([^"]+)"/g)].map((m) => m[1]).sort();
      const levels = fs.readdirSync('assets/levels').filter((f) => /^(level\d+|tiles_\w+)\.json$/.test(f));
      const expected = ['/assets/game.json', '/assets/hints.json', ...levels.map((f) => `/assets/levels/${f}`),
        '/fonts/DejaVuSans-Bold.ttf', '/fonts/DejaVuSans.ttf'].sort();
      check(JSON.stringify(files) === JSON.stringify(expected),
        `the package differs: extra ${files.filter((f) => !expected.includes(f))}, missing ${expected.filter((f) => !files.includes(f))}`);
      const wasm = fs.readFileSync(path.join(buildDir, 'mazerally.wasm'));
      check(!wasm.includes(Buffer.from('DejaVu Sans', 'latin1')), 'a font is compiled into the wasm as well');
    }],
    ['first-frame time of five loads and the download sizes (reported)', async () => {
      const times = [], ready = [];
      for (let i = 0; i < 5; ++i) {
        const game = await GamePage.open(browser.context, server.url, '');
        const [first, program] = await game.page.evaluate(() => [window.mazerallyFirstFrameMs, window.mazerallyRuntimeMs]);
        times.push(first);
        ready.push(program);
        await game.page.close();
      }
      const median = (v) => Math.round([...v].sort((a, b) => a - b)[2]);
      console.log(`web test: first frame of the loading scene after ${times.map((t) => Math.round(t)).join(', ')} ms; ` +
        `median ${median(times)} ms (the program ready to start after ${median(ready)} ms of it)`);
      let raw = 0, packed = 0;
      for (const f of ['mazerally.wasm', 'mazerally.js', 'mazerally.data', 'mazerally.html']) {
        const bytes = fs.readFileSync(path.join(buildDir, f));
        const gz = zlib.gzipSync(bytes, { level: 9 }).length;
        raw += bytes.length;
        packed += gz;
        console.log(`web test: ${f.padEnd(15)} ${String(bytes.length).padStart(9)} B raw ${String(gz).padStart(9)} B gzip`);
      }
      console.log(`web test: ${'total'.padEnd(15)} ${String(raw).padStart(9)} B raw ${String(packed).padStart(9)} B gzip`);
    }],
  ]);
} finally {
  await browser.close();
  await server.close();
}
