// Lighthouse's audit of the page as a phone meets it: the build served with
// compression by scripts/web-server.py, Lighthouse's mobile defaults (a
// simulated slow 4G network, four times slower processor), three runs, the
// median of each figure held to the goal. Prints the table and the long tasks.
// Usage: scripts/bench lighthouse [RUNS] (or node lighthouse.mjs BUILD_DIR [RUNS])
import { spawn } from 'node:child_process';
import path from 'node:path';
import lighthouse from 'lighthouse';
import * as chromeLauncher from 'chrome-launcher';
import { run, check } from './page.mjs';

const buildDir = path.resolve(process.argv[2] || 'build-web');
const runs = Number(process.argv[3] || 3);
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');

// The goal: each figure's bound ('min' for scores out of 100, 'max' for times in milliseconds).
const GOAL = [
  { name: 'performance', min: 95, of: (r) => r.categories.performance.score * 100 },
  { name: 'total blocking time (ms)', max: 200, of: (r) => r.audits['total-blocking-time'].numericValue },
  { name: 'time to interactive (ms)', max: 3800, of: (r) => r.audits.interactive.numericValue },
  { name: 'accessibility', min: 100, of: (r) => r.categories.accessibility.score * 100 },
  { name: 'best practices', min: 100, of: (r) => r.categories['best-practices'].score * 100 },
  { name: 'SEO', min: 100, of: (r) => r.categories.seo.score * 100 },
];
const SHOWN = [
  { name: 'first contentful paint (ms)', of: (r) => r.audits['first-contentful-paint'].numericValue },
  { name: 'largest contentful paint (ms)', of: (r) => r.audits['largest-contentful-paint'].numericValue },
  { name: 'script evaluation (ms)', of: (r) => r.audits['mainthread-work-breakdown'].details?.items?.find((i) => i.group === 'scriptEvaluation')?.duration ?? NaN },
];

// The build served compressed on a free port; its address and a stop.
async function startServer() {
  const child = spawn('python3', [path.join(root, 'scripts/web-server.py'), buildDir, '127.0.0.1', '0'], { stdio: ['ignore', 'pipe', 'ignore'] });
  const url = await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = /(http:\/\/127\.0\.0\.1:\d+\/mazerally\.html)/.exec(out);
      if (m) resolve(m[1]);
    });
    child.on('exit', (code) => reject(new Error(`the server ended (${code})`)));
  });
  return { url, stop: () => new Promise((done) => { child.once('exit', done); child.kill('SIGTERM'); }) };
}

// One Lighthouse run in a fresh headless Chromium: the report's data.
async function audit(url) {
  const flags = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const chrome = await chromeLauncher.launch({ chromePath: process.env.MAZERALLY_CHROMIUM || '/usr/bin/chromium', chromeFlags: flags });
  try {
    const result = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error',
      onlyCategories: ['performance', 'accessibility', 'best-practices', 'seo'] });
    return result.lhr;
  } finally {
    await chrome.kill();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await startServer();
try {
  await run([
    [`Lighthouse's mobile audit, median of ${runs}, holds the goal`, async () => {
      const reports = [];
      for (let i = 0; i < runs; ++i) reports.push(await audit(server.url));
      const rows = [...GOAL, ...SHOWN].map((f) => ({ ...f, values: reports.map(f.of), median: median(reports.map(f.of)) }));
      console.log('| figure | goal | runs | median |\n|---|---:|---:|---:|');
      for (const r of rows) {
        const goal = r.min !== undefined ? `≥ ${r.min}` : r.max !== undefined ? `≤ ${r.max}` : '';
        console.log(`| ${r.name} | ${goal} | ${r.values.map((v) => Math.round(v)).join(', ')} | ${Math.round(r.median)} |`);
      }
      const middle = reports[reports.map((r) => GOAL[0].of(r)).indexOf(rows[0].median)];
      const tasks = middle.audits['long-tasks']?.details?.items ?? [];
      console.log(`long tasks of the median run: ${tasks.map((t) => `${Math.round(t.duration)} ms at ${Math.round(t.startTime)} ms (${t.url})`).join('; ') || 'none'}`);
      for (const category of ['accessibility', 'best-practices', 'seo']) {
        const failing = middle.categories[category].auditRefs
          .map((ref) => middle.audits[ref.id]).filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode !== 'informative');
        if (failing.length) console.log(`${category}: ${failing.map((a) => `${a.id} (${a.title})`).join('; ')}`);
      }
      const missed = rows.filter((r) => (r.min !== undefined && r.median < r.min) || (r.max !== undefined && r.median > r.max));
      check(missed.length === 0, `short of the goal: ${missed.map((r) => `${r.name} ${Math.round(r.median)}`).join(', ')}`);
    }],
  ]);
} finally {
  await server.stop();
}
