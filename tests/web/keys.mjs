// The game in the browser played from the keyboard alone: the loading scene's
// double press, the main menu's Play, the level list's level to play, the
// pause menu by Escape and its Continue by Enter, every press through the
// page's own key events; then a click hides the focus ring and the mouse
// works as before. Every wait is on the game's trace or what it shows.
// Usage: node keys.mjs BUILD_DIR [SCREENSHOT_DIR]
import path from 'node:path';
import { serve, openBrowser, GamePage, run, check } from './page.mjs';

const server = await serve(process.argv[2] || 'build-web');
const shots = process.argv[3];
const browser = await openBrowser({ viewport: { width: 1280, height: 640 } });
let game;

// Saves a screenshot for a person to look at, when a folder was given.
async function shot(name) {
  if (shots) await game.page.screenshot({ path: path.join(shots, `${name}.png`) });
}

// Whether a first-time hint holds the game (its countdown or its continue button is up).
async function hintOpen() { return (await game.rect('CountDown')) !== null || (await game.rect('TutorialContinueButton')) !== null; }

// Continues every hint that holds the game with Enter (each shows its continue button after its countdown).
async function continueHints() {
  for (let tries = 0; tries < 40 && (await hintOpen()); ++tries) {
    if (await game.rect('TutorialContinueButton')) {
      await shot('keys-hint');
      await game.page.keyboard.press('Enter');
    }
    await game.page.waitForTimeout(250);
  }
  check(!(await hintOpen()), 'a hint stayed open');
}

// The statuses the level traced so far, in order.
function statuses() { return game.of('status').map((e) => e.value); }

try {
  await run([
    ['from the loading screen into level 1 and through the pause menu with keys only', async () => {
      game = await GamePage.open(browser.context, server.url);
      check(await game.until(() => game.rect('ClickToStart'), 60000), 'the loading scene never invites to start');
      let started = false;
      for (let tries = 0; tries < 20 && !started; ++tries) {
        await game.page.keyboard.press('Enter');
        await game.page.waitForTimeout(100);
        await game.page.keyboard.press('Enter');
        started = await game.until(() => game.rect('PlayButton'), 1500);
      }
      check(started, 'two presses of Enter did not start the game');
      await game.frames(30);
      await shot('keys-main-menu');
      const before = game.events.length;
      await game.page.keyboard.press('Enter');
      check(await game.waitEvent('screen', 3, before), 'Enter on the main menu did not open the level list');
      await game.until(() => game.rect('Level1'));
      await game.frames(60);
      await shot('keys-level-list');
      // Enter presses the open level, where the focus begins. On a loaded machine a press can land while the
      // list is still coming in: Enter again, as a player would, until the level starts.
      const atList = game.events.length;
      let entered = false;
      for (let presses = 0; presses < 8 && !entered; ++presses) {
        await game.page.keyboard.press('Enter');
        entered = await game.waitEvent('level_start', undefined, atList, 4000);
      }
      check(entered, 'Enter on the level list did not start level 1');
      check(game.of('level_start', atList)[0].level === 1, `started level ${game.of('level_start', atList)[0].level}`);
      check(await game.until(() => statuses().includes('process'), 30000), `the level never played: ${statuses()}`);
      await game.frames(30);
      await continueHints();
      const playing = game.events.length;
      await game.page.keyboard.press('Escape');
      check(await game.waitEvent('status', 'pause', playing), 'Escape did not pause');
      await game.frames(30);
      await shot('keys-pause');
      const paused = game.events.length;
      await game.page.keyboard.press('Enter');
      check(await game.waitEvent('status', 'process', paused), 'Enter in the pause menu did not continue');
      check(game.fatalErrors().length === 0, game.fatalErrors().join('\n'));
    }],
    ['a click after the keys still presses what it lands on', async () => {
      await game.frames(30);   // the pause menu has closed
      await continueHints();
      const before = game.events.length;
      const r = await game.rect('PauseButton');
      check(r, 'no pause button in play');
      await game.page.mouse.click(r.x + r.w / 2, r.y + r.h / 2);
      check(await game.waitEvent('status', 'pause', before), `the click on the pause button did not pause: ${JSON.stringify(r)} ${JSON.stringify(game.events.slice(before))}`);
      await game.frames(30);
      await shot('keys-then-click');
    }],
  ]);
} finally {
  await browser.close();
  await server.close();
}
