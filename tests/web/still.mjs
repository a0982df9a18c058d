// A page at rest draws nothing: on the idle main menu (its play button's few
// pulses over) the game's animation frames go on without a single WebGL draw; a
// tap draws the change, and the next screen comes to rest too. Counted in the
// page's own animation frames, not in time.
// Usage: node still.mjs BUILD_DIR
import { serve, openBrowser, GamePage, run, check } from './page.mjs';

const server = await serve(process.argv[2] || 'build-web');
const browser = await openBrowser();
// Every animation frame of the page, and whether the game drew in it (any WebGL clear or draw).
await browser.context.addInitScript(() => {
  window.frames = { all: 0, drawn: 0, restingFor: 0 };
  let drew = false;
  for (const f of ['drawArrays', 'drawElements', 'clear']) {
    const original = WebGLRenderingContext.prototype[f];
    WebGLRenderingContext.prototype[f] = function (...args) { drew = true; return original.apply(this, args); };
  }
  const count = () => {
    window.frames.all += 1;
    if (drew) window.frames.drawn += 1;
    window.frames.restingFor = drew ? 0 : window.frames.restingFor + 1;
    drew = false;
    requestAnimationFrame(count);
  };
  requestAnimationFrame(count);
});

let game;
const frames = () => game.peek(() => ({ ...window.frames }));
// Waits until the page has gone `n` animation frames without drawing.
const rests = (n) => game.until(async () => (await frames()).restingFor >= n, 60000);
// The frames drawn during the next `n` animation frames.
async function drawnDuring(n) {
  const before = await frames();
  check(await game.until(async () => (await frames()).all >= before.all + n, 60000), 'the animation frames stopped');
  return (await frames()).drawn - before.drawn;
}

try {
  await run([
    ['the idle main menu draws nothing, a tap draws the change, the next screen rests too', async () => {
      game = await GamePage.open(browser.context, server.url);
      await game.start();
      check(await rests(60), 'the main menu never came to rest');
      const idle = await drawnDuring(300);
      check(idle === 0, `the idle menu drew ${idle} of 300 animation frames`);
      check(await game.tap('SettingsButton'), 'no settings button');
      check(await drawnDuring(30) > 0, 'the tap drew nothing');
      check(await rests(60), 'the settings screen never came to rest');
      check(await drawnDuring(300) === 0, 'the settings screen at rest drew again');
      check(game.fatalErrors().length === 0, `page errors: ${game.fatalErrors().join(' | ')}`);
    }],
  ]);
} finally {
  await browser.close();
  await server.close();
}
