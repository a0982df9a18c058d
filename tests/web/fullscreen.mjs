// Full screen in the real page (headless Chromium, the phone): the setting follows the page when it
// enters full screen at the first tap and when the browser leaves it; the settings' switch asks the
// page into full screen and out again; another setting leaves full screen as it is.
// Usage: node fullscreen.mjs BUILD_DIR
import { serve, openBrowser, GamePage, run, check } from './page.mjs';

const server = await serve(process.argv[2] || 'build-web');
const browser = await openBrowser();
let game;

const full = () => game.peek(() => document.fullscreenElement !== null);
// A choice as the game's Settings.json holds it (undefined before the file is written).
const setting = (key) => game.peek((k) => {
  try {
    return JSON.parse(FS.readFile('/home/web_user/.local/share/mazerally/Settings.json', { encoding: 'utf8' }))[k];
  } catch {
    return undefined;
  }
}, key);
const saved = () => setting('fullScreen');
// Waits until the page and the saved choice both say `on`.
async function follows(on, what) {
  check(await game.until(async () => (await full()) === on, 10000), `${what}: the page is ${on ? 'not ' : ''}in full screen`);
  check(await game.until(async () => (await saved()) === on, 10000), `${what}: the saved choice is ${await saved()}`);
}
// Taps a settings switch until `done()` holds (a tap while the screen still comes in is not taken).
async function flip(name, done) {
  check(await game.settled(name), `no ${name} on the settings screen`);
  check(await game.tapUntil(name, done, 20000, 2000), `${name} did not answer`);
}

try {
  await run([
    ['the first tap enters full screen and the setting follows', async () => {
      game = await GamePage.open(browser.context, server.url, '--trace');
      check(!(await full()), 'full screen before any gesture');
      await game.start();
      await follows(true, 'after the first tap');
    }],
    ['the browser leaving full screen turns the setting off', async () => {
      await game.peek(() => document.exitFullscreen());
      await follows(false, 'after the browser left full screen');
    }],
    ['the switch asks for full screen and leaves it; another setting keeps it', async () => {
      check(await game.tapUntil('SettingsButton', () => game.rect('FullScreenSwitch')), 'the settings did not open');
      await flip('FullScreenSwitch', async () => (await saved()) === true);
      await follows(true, 'after the switch was turned on');
      await flip('RadarSwitch', async () => (await setting('radar')) === false);
      await game.frames(30);
      check(await full(), 'another setting left full screen');
      check(await saved() === true, `another setting changed the saved choice to ${await saved()}`);
      await flip('FullScreenSwitch', async () => (await saved()) === false);
      await follows(false, 'after the switch was turned off');
      check(game.fatalErrors().length === 0, `page errors: ${game.fatalErrors().join(' | ')}`);
    }],
  ]);
} finally {
  await browser.close();
  await server.close();
}
