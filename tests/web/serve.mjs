// `scripts/web serve` as a player runs it to try the game on a phone: it
// builds, serves, and answers each file in the encoding the browser accepts
// (brotli, gzip or none: the same bytes once decoded), an unchanged file again
// with no body, nothing but the game's own files; and a first visit in the browser,
// the offline copy included, downloads each file once.
// Usage: node serve.mjs BUILD_DIR
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { openBrowser, GamePage, run, check } from './page.mjs';

const buildDir = path.resolve(process.argv[2] || 'build-web');
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const FILES = ['mazerally.html', 'mazerally.js', 'mazerally.wasm', 'mazerally.data', 'manifest.webmanifest', 'sw.js'];

// `scripts/web serve --port 0` on this build: its address, the lines it logged (`served PATH STATUS ENC BYTES`)
// and a stop.
async function startServer() {
  const child = spawn(path.join(root, 'scripts/web'), ['serve', '--port', '0'], {
    env: { ...process.env, MAZERALLY_WEB_BUILD_DIR: buildDir }, stdio: ['ignore', 'pipe', 'pipe'],
  });
  const log = [];
  let output = '';
  let stderrRest = '';
  child.stderr.on('data', (d) => {
    const lines = (stderrRest + d).split('\n');
    stderrRest = lines.pop();
    for (const line of lines) {
      const m = /^served (\S+) (\d+) (\S+) (\d+)$/.exec(line);
      if (m) log.push({ path: m[1], status: Number(m[2]), encoding: m[3], bytes: Number(m[4]) });
      else output += `${line}\n`;
    }
  });
  const port = await new Promise((resolve, reject) => {
    child.stdout.on('data', (d) => {
      output += d;
      const m = /serving http:\/\/127\.0\.0\.1:(\d+)\//.exec(output);
      if (m) resolve(Number(m[1]));
    });
    child.on('exit', (code) => reject(new Error(`scripts/web serve ended (${code}) before serving:\n${output}`)));
  });
  return {
    base: `http://127.0.0.1:${port}`,
    log,
    stop: () => new Promise((done) => { child.once('exit', done); child.kill('SIGTERM'); }),
  };
}

// A raw GET (no decoding by the client, the path sent as it stands): status, headers, body bytes.
function get(url, headers = {}) {
  const { hostname, port, pathname, search } = new URL(url);
  const rawPath = url.slice(url.indexOf('/', url.indexOf('//') + 2)) || `${pathname}${search}`;
  return new Promise((resolve, reject) => {
    http.get({ hostname, port, path: rawPath, headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

function decode(body, encoding) {
  if (encoding === 'br') return zlib.brotliDecompressSync(body);
  if (encoding === 'gzip') return zlib.gunzipSync(body);
  return body;
}

const server = await startServer();
const hasBrotli = fs.existsSync(path.join(buildDir, 'mazerally.wasm.br'));
try {
  await run([
    ['each file comes in the best encoding the browser accepts, the same bytes once decoded', async () => {
      const cases = [
        { accept: 'gzip, deflate, br', expected: hasBrotli ? 'br' : 'gzip' },
        { accept: 'gzip', expected: 'gzip' },
        { accept: 'br;q=0, gzip;q=0.5', expected: 'gzip' },
        { accept: '', expected: undefined },
        { accept: 'identity', expected: undefined },
      ];
      for (const file of FILES) {
        const original = fs.readFileSync(path.join(buildDir, file));
        check(fs.existsSync(path.join(buildDir, `${file}.gz`)), `the build wrote no ${file}.gz`);
        for (const c of cases) {
          const r = await get(`${server.base}/${file}`, c.accept ? { 'Accept-Encoding': c.accept } : {});
          check(r.status === 200, `${file} (${c.accept}): status ${r.status}`);
          check(r.headers['content-encoding'] === c.expected,
            `${file} (${c.accept}): encoding ${r.headers['content-encoding']}, not ${c.expected}`);
          check(/accept-encoding/i.test(r.headers.vary || ''), `${file}: no Vary: Accept-Encoding`);
          check(decode(r.body, c.expected).equals(original), `${file} (${c.accept}): other bytes than the build's`);
        }
      }
      const wasm = await get(`${server.base}/mazerally.wasm`, { 'Accept-Encoding': 'gzip' });
      check(wasm.headers['content-type'] === 'application/wasm', `the program comes as ${wasm.headers['content-type']}`);
      const manifest = await get(`${server.base}/manifest.webmanifest`);
      check(manifest.headers['content-type'] === 'application/manifest+json', `the manifest comes as ${manifest.headers['content-type']}`);
      const page = await get(`${server.base}/`);
      check(page.status === 200 && page.body.equals(fs.readFileSync(path.join(buildDir, 'mazerally.html'))), 'the bare address is not the game page');
    }],
    ['a file asked again with its validators comes without a body', async () => {
      for (const accept of ['gzip', '']) {
        const first = await get(`${server.base}/mazerally.wasm`, { 'Accept-Encoding': accept });
        check(first.headers.etag, 'no ETag');
        const again = await get(`${server.base}/mazerally.wasm`, { 'Accept-Encoding': accept, 'If-None-Match': first.headers.etag });
        check(again.status === 304 && again.body.length === 0, `asked again (${accept}): status ${again.status}, ${again.body.length} bytes`);
        const other = await get(`${server.base}/mazerally.wasm`, { 'Accept-Encoding': accept, 'If-None-Match': '"another-build"' });
        check(other.status === 200, `with an old validator (${accept}): status ${other.status}`);
      }
      // The gzip copy's validator does not stand for the plain bytes.
      const zipped = await get(`${server.base}/mazerally.js`, { 'Accept-Encoding': 'gzip' });
      const plain = await get(`${server.base}/mazerally.js`, { 'If-None-Match': zipped.headers.etag });
      check(plain.status === 200 && plain.headers['content-encoding'] === undefined, `plain after gzip: status ${plain.status}`);
    }],
    ["only the game's files: nothing outside the build, none of the build's own, no compressed copy by its own name", async () => {
      for (const p of ['/../CMakeCache.txt', '/%2e%2e/%2e%2e/README.md', '/CMakeCache.txt', '/deps/stb/stb_image.h', '/nothing-here.js',
        '/mazerally.wasm.gz', '/mazerally.js.br', '/deps', '/.build-lock']) {
        const r = await get(`${server.base}${p}`);
        check(r.status === 404, `${p}: status ${r.status}`);
      }
    }],
    ['a first visit downloads each file once, the offline copy included', async () => {
      const browser = await openBrowser({ viewport: { width: 1280, height: 640 } });
      try {
        const from = server.log.length;
        // The address as a player opens it (no arguments: the offline copy keeps the page by that address).
        const page = await browser.context.newPage();
        const game = new GamePage(page, await browser.context.newCDPSession(page));
        await page.goto(`${server.base}/mazerally.html`);
        check(await game.until(() => game.peek(() => window.mazerallyFirstFrame === true), 120000), 'no first frame');
        check(await game.until(() => game.peek(async () => {
          const r = await navigator.serviceWorker.getRegistration();
          if (!r || !r.active) return false;
          const names = await caches.keys();
          return names.length === 1 && (await (await caches.open(names[0])).keys()).length === 7;
        }), 60000), 'the offline copy was not made');
        const bodies = {};
        for (const e of server.log.slice(from)) {
          if (e.status !== 200) continue;
          bodies[e.path] = bodies[e.path] || [];
          bodies[e.path].push(e);
        }
        const twice = Object.entries(bodies).filter(([, list]) => list.length > 1).map(([p]) => p);
        check(twice.length === 0, `downloaded more than once: ${twice.join(', ')}`);
        for (const f of ['mazerally.html', 'mazerally.js', 'mazerally.wasm', 'mazerally.data', 'sw.js']) {
          check(bodies[`/${f}`], `/${f} was never downloaded`);
          check(bodies[`/${f}`][0].encoding !== '-', `/${f} came uncompressed`);
        }
        const total = Object.values(bodies).reduce((sum, list) => sum + list[0].bytes, 0);
        const lines = Object.entries(bodies).sort().map(([p, [e]]) => `  ${p} ${e.encoding} ${e.bytes} B`);
        console.log(`first visit: ${total} B over the network\n${lines.join('\n')}`);
        check(game.fatalErrors().length === 0, `page errors: ${game.fatalErrors().join(' | ')}`);
      } finally {
        await browser.close();
      }
    }],
  ]);
} finally {
  await server.stop();
}
