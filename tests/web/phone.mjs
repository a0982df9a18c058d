// The game on a phone, by touch only (844 x 390 at scale 3, real touch events
// through the DevTools protocol): the loading scene's double tap, the first
// run into level 1, the joystick driving the car onto an item, swipes of the
// level list and the garage, no ghost presses, and the portrait prompt.
// Usage: node phone.mjs BUILD_DIR [SCREENSHOT_DIR]
import path from 'node:path';
import { serve, openBrowser, GamePage, run, check } from './page.mjs';

const server = await serve(process.argv[2] || 'build-web');
const shots = process.argv[3];
const browser = await openBrowser();
let game;

// Saves a screenshot for a person to look at, when a folder was given.
async function shot(name) {
  if (shots) await game.page.screenshot({ path: path.join(shots, `${name}.png`) });
}

// The game's master volume in the browser's audio graph (null without sound).
async function volume() {
  return game.page.evaluate(() => (typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.gain.gain.value : null));
}

// Waits for `picked()`, continuing every hint that opens meanwhile; false when `ms` pass first.
async function pickedContinuingHints(picked, ms) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    if (picked()) return true;
    if (await shown('TutorialContinueButton')) await game.tap('TutorialContinueButton');
    await game.page.waitForTimeout(250);
  }
  return picked();
}

// Continues every first-time hint that opens within a moment (its button shows after a countdown).
async function continueHints() {
  while (await game.until(() => shown('TutorialPanel/Body'), 4000)) {
    check(await game.until(() => shown('TutorialContinueButton'), 15000), 'a hint showed no continue button');
    await shot('phone-hint');
    await game.tap('TutorialContinueButton');
    check(await game.until(async () => !(await shown('TutorialPanel/Body')), 5000), 'a hint stayed open');
    await game.page.waitForTimeout(300);
  }
}

// Taps the pause menu's Continue until the run is in play again; a first-time hint that opened
// just before the pause lies over the menu and is continued first. False when `ms` pass first.
async function resumeFromPause(from, ms) {
  const end = Date.now() + ms;
  while (Date.now() < end && !game.of('status', from).some((e) => e.value === 'process')) {
    if (await shown('TutorialContinueButton')) await game.tap('TutorialContinueButton');
    else if (!(await shown('TutorialPanel/Body'))) await game.tap('ContinueButton');
    await game.waitEvent('status', 'process', from, 1500);
  }
  return game.of('status', from).some((e) => e.value === 'process');
}

// Whether a named object is on the screen now.
async function shown(name) { return (await game.rect(name)) !== null; }

try {
  await run([
    ['one tap on the loading screen does not start the game', async () => {
      game = await GamePage.open(browser.context, server.url, '--trace --seed 7');
      await shot('phone-loading');
      check(await game.until(() => shown('TapToStart'), 30000), 'no tap surface on the loading scene');
      await game.page.waitForTimeout(4000);   // the main scene is ready behind the loading screen
      await game.tap('TapToStart');
      await game.page.waitForTimeout(2500);
      check(await shown('TapToStart'), 'a single tap left the loading screen');
      check(!(await shown('PlayButton')), 'a single tap opened the main menu');
    }],
    ['a double tap starts, and Play and Level 1 start the first level by touch', async () => {
      await game.start();
      await shot('phone-menu');
      check(await game.tap('PlayButton'), 'no Play button');
      check(await game.waitEvent('screen', 3), 'Play did not open the level selection');
      check(await game.waitEvent('status', 'menu'), 'the level selection did not settle');
      await game.page.waitForTimeout(500);
      await shot('phone-levels');
      const from = game.events.length;
      check(await game.tap('Level1'), 'no Level 1 button');
      check(await game.waitEvent('status', 'process', from, 30000), 'level 1 did not start');
    }],
    ['a touch drag on the joystick drives the car onto an item, and a tap continues its hint', async () => {
      await continueHints();   // an item on the start cell opens its hint before the drive
      const joystick = await game.rect('Joystick');
      check(joystick, 'no joystick');
      const start = await game.position('PlayerCar');
      const pointsBefore = Math.max(0, ...game.of('points').map((e) => e.value));
      const picked = () => game.of('points').some((e) => e.value >= pointsBefore + 45);
      const cx = joystick.x + joystick.w / 2, cy = joystick.y + joystick.h / 2;
      // Up, right, down, each held while the car drives, until an item is collected.
      for (const [dx, dy] of [[0, -1], [1, 0], [0, 1], [1, 0], [0, -1], [-1, 0]]) {
        if (picked() || await shown('TutorialContinueButton')) break;
        await game.drag(cx, cy, dx * joystick.w * 0.4, dy * joystick.h * 0.4, 1800);
      }
      const now = await game.position('PlayerCar');
      check(now && (now.x !== start.x || now.y !== start.y), `the car did not move: ${JSON.stringify(start)} -> ${JSON.stringify(now)}`);
      await shot('phone-drive');
      // A new kind of item opens its hint (held while it shows; its button comes after a countdown
      // that a loaded machine stretches); its points count in once the hint is continued.
      check(await pickedContinuingHints(picked, 30000), 'driving picked up no item (no points)');
    }],
    ['portrait shows the turn prompt, pauses and silences; landscape brings the game back', async () => {
      await continueHints();
      check(await game.waitEvent('status', 'process', 0, 1000), 'not in play before turning');
      const from = game.events.length;
      await game.page.setViewportSize({ width: 390, height: 844 });
      check(await game.waitEvent('status', 'pause', from, 5000), 'turning upright did not pause the run');
      check(await game.page.isVisible('#turn'), 'no turn prompt in portrait');
      check(await volume() === 0, 'the game is not silent in portrait');
      await shot('phone-portrait');
      await game.page.setViewportSize({ width: 844, height: 390 });
      check(!(await game.page.isVisible('#turn')), 'the turn prompt stayed in landscape');
      check(await volume() === 1, 'the sound did not come back in landscape');
      check(await game.until(() => shown('ContinueButton'), 5000), 'no pause menu after turning back');
      check(await resumeFromPause(game.events.length, 10000), 'the pause menu did not resume the run');
      const size = await game.page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
      check(size[0] === 1688 && size[1] === 780, `the canvas is not back at twice the page's size: ${size}`);
    }],
    ['a tap on empty space after a button press presses nothing', async () => {
      // The car may still be rolling onto a new kind of item: its hint would cover the button.
      await continueHints();
      const from = game.events.length;
      check(await game.tap('PauseButton'), 'no pause button');
      check(await game.waitEvent('status', 'pause', from, 5000), 'the pause button did not pause');
      check(await resumeFromPause(game.events.length, 10000), 'continue did not resume');
      // The road in the middle of the screen is no button: a ghost press would pause again.
      const after = game.events.length;
      const canvas = await game.page.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return [r.width, r.height]; });
      await game.tapAt(canvas[0] * 0.6, canvas[1] * 0.55);
      await game.page.waitForTimeout(1200);
      const pressed = game.events.slice(after).filter((e) => e.ev === 'status' || e.ev === 'screen');
      check(pressed.length === 0, `the empty tap pressed something: ${JSON.stringify(pressed)}`);
    }],
    ['one thumb holds the joystick while another finger taps pause', async () => {
      const joystick = await game.rect('Joystick');
      const pause = await game.rect('PauseButton');
      const cx = joystick.x + joystick.w / 2, cy = joystick.y + joystick.h / 2;
      // A first-time hint (the car may reach a new kind of item) covers the screen: continue it and try again.
      let paused = false;
      for (let tries = 0; tries < 4 && !paused; ++tries) {
        if (await shown('TutorialContinueButton')) await game.tap('TutorialContinueButton');
        const from = game.events.length;
        const thumb = { x: cx, y: cy, id: 41 + 2 * tries };
        await game.touch('touchStart', [thumb]);
        const held = { ...thumb, x: cx + joystick.w * 0.4 };
        await game.touch('touchMove', [{ ...thumb, x: cx + joystick.w * 0.2 }]);
        await game.touch('touchMove', [held]);
        const finger = { x: pause.x + pause.w / 2, y: pause.y + pause.h / 2, id: 42 + 2 * tries };
        await game.touch('touchStart', [held, finger]);
        await game.page.waitForTimeout(60);
        await game.touch('touchEnd', [finger]);   // the lifted finger (the thumb stays down)
        paused = await game.waitEvent('status', 'pause', from, 3000);
        await game.touch('touchEnd', [held]);
        if (!paused) await game.until(() => shown('TutorialContinueButton'), 8000);
      }
      check(paused, 'the second finger did not press pause');
      const from = game.events.length;
      check(await game.until(() => shown('ContinueButton'), 5000), 'no pause menu');
      check(await resumeFromPause(from, 10000), 'continue did not resume');
    }],
    ['a swipe turns the level list and the garage carousel', async () => {
      await continueHints();
      await game.tap('PauseButton');
      check(await game.until(() => shown('PauseMenuButton'), 5000), 'no pause menu');
      const from = game.events.length;
      await game.tap('PauseMenuButton');
      check(await game.waitEvent('status', 'menu', from, 15000), 'the pause menu did not lead to the level selection');
      await game.page.waitForTimeout(800);
      const list = game.events.length;
      await game.drag(422, 300, 0, -160, 0, 10);
      check(await game.until(() => game.of('log', list).some((e) => e.text === 'scroll down'), 5000),
        'an upward swipe did not turn the level list to the next chapter');
      await shot('phone-chapter2');
      const back = game.events.length;
      await game.tap('LevelSelectBackButton');
      check(await game.until(() => shown('GarageButton'), 10000), 'the home button did not lead to the main menu');
      await game.page.waitForTimeout(800);
      await game.tap('GarageButton');
      check(await game.waitEvent('screen', 2, back, 10000), 'the garage did not open');
      await game.page.waitForTimeout(800);
      // A swipe to the right brings the next car to the middle (the carousel moves left); one back returns.
      const home = await game.position('Carousel');
      check(home, 'no carousel in the garage');
      await game.drag(300, 200, 250, 0, 0, 10);
      check(await game.until(async () => (await game.position('Carousel')).x < home.x - 1, 5000),
        'a swipe did not turn the carousel');
      await game.page.waitForTimeout(1000);
      await shot('phone-garage');
      await game.drag(600, 200, -250, 0, 0, 10);
      check(await game.until(async () => Math.abs((await game.position('Carousel')).x - home.x) < 0.01, 5000),
        'a swipe back did not return the carousel to the first car');
    }],
    ['the canvas shows every landscape from 4:3 to 21:9 whole and unstretched, at twice the page pixels', async () => {
      for (const [width, height, aspect] of [[800, 600, 4 / 3], [1050, 450, 21 / 9], [1200, 400, 21 / 9], [844, 390, 844 / 390]]) {
        await game.page.setViewportSize({ width, height });
        const fits = await game.until(async () => {
          const [left, top, w, h, pw, ph] = await game.page.evaluate(() => {
            const r = Module.canvas.getBoundingClientRect();
            return [r.left, r.top, r.width, r.height, Module.canvas.width, Module.canvas.height];
          });
          return left >= 0 && top >= 0 && left + w <= width + 0.5 && top + h <= height + 0.5 &&
            Math.abs(w / h - aspect) < 0.01 && Math.abs(pw / w - 2) < 0.01 && Math.abs(ph / h - 2) < 0.01;
        }, 5000);
        check(fits, `a ${width} x ${height} page does not show the canvas whole at the ${aspect.toFixed(2)} aspect, twice its pixels`);
      }
    }],
  ]);
  const fatal = game ? game.fatalErrors() : [];
  if (fatal.length) {
    console.error(`FAIL the page reported errors:\n  ${fatal.join('\n  ')}`);
    process.exitCode = 1;
  }
} finally {
  await browser.close();
  await server.close();
}
