// The game on a phone, by touch only (844 x 390 at scale 3, real touch events
// through the DevTools protocol): the loading scene's double tap, the sound and
// full screen that the first tap starts, the first run into level 1, the
// joystick driving the car onto an item, a hidden or upright page pausing and
// silencing the run, two fingers at once, swipes of the level list and the
// garage, no ghost presses, and every landscape shape. Every wait is on the
// game's own state (its trace, its clock, what it shows), never on a guess of
// how fast the machine runs it.
// Usage: node phone.mjs BUILD_DIR [SCREENSHOT_DIR]
import path from 'node:path';
import { serve, openBrowser, GamePage, run, check, PHONE } from './page.mjs';

const server = await serve(process.argv[2] || 'build-web');
const shots = process.argv[3];
const browser = await openBrowser();
let game;

// The page's calls to lock the screen's orientation and how each ended (the real call still runs).
await browser.context.addInitScript(() => {
  window.orientationLocks = [];
  if (!screen.orientation || !screen.orientation.lock) return;
  const lock = screen.orientation.lock.bind(screen.orientation);
  screen.orientation.lock = (how) => {
    const asked = lock(how);
    asked.then(() => window.orientationLocks.push(`${how}: locked`), (e) => window.orientationLocks.push(`${how}: ${e.name}`));
    return asked;
  };
});

// Saves a screenshot for a person to look at, when a folder was given.
async function shot(name) {
  if (shots) await game.page.screenshot({ path: path.join(shots, `${name}.png`) });
}

// The game's master volume in the browser's audio graph (null without sound).
async function volume() {
  return game.peek(() => (typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.gain.gain.value : null));
}

// The state of the browser's audio context behind the game's sound ("suspended", "running"; null before it opens).
async function audioState() {
  return game.peek(() => (typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx.state : null));
}

// The length in seconds of each looping clip the game's sound plays now (none before the sound opens).
async function loopsPlaying() {
  return game.peek(() => {
    if (typeof AL === 'undefined' || !AL.currentCtx) return [];
    const AL_PLAYING = 0x1012;
    return Object.values(AL.currentCtx.sources).filter((s) => s.state === AL_PLAYING && s.looping && s.bufQueue.length)
      .map((s) => Math.round(s.bufQueue[0].audioBuf.duration * 10) / 10);
  });
}

// Whether a named object is on the screen now.
async function shown(name) { return (await game.rect(name)) !== null; }

// Whether a first-time hint holds the game (its countdown or its continue button is up; the panel itself has no
// name a probe can reach, "TutorialPanel/Body" being no path from a root).
async function hintOpen() { return (await shown('CountDown')) || (await shown('TutorialContinueButton')); }

// The last level status the game reported.
function lastStatus() {
  const s = game.of('status');
  return s.length ? s[s.length - 1].value : undefined;
}

// Gives a hint that is opening time to show: until 0.4 s of game time have passed, or the game holds still (a
// hint or a menu stopped its clock).
async function hintMayOpen() {
  const from = (await game.clock()).time;
  await game.until(async () => {
    const c = await game.clock();
    return c.scale === 0 || c.time >= from + 0.4 || (await hintOpen());
  }, 20000);
}

// Continues every first-time hint that is open or opening (its panel takes 0.2 s to open, its button shows after
// a countdown).
async function continueHints() {
  for (;;) {
    if (!(await hintOpen())) await hintMayOpen();
    if (!(await hintOpen())) return;
    check(await game.until(() => shown('TutorialContinueButton'), 30000), 'a hint never offered to continue');
    await shot('phone-hint');
    // Tapped again if the first tap came before the button took presses.
    check(await game.until(async () => {
      if (await shown('TutorialContinueButton')) await game.tap('TutorialContinueButton');
      return game.until(async () => !(await hintOpen()), 2000);
    }, 20000), 'a hint stayed open');
  }
}

// In play, whatever an earlier case left: the phone held sideways, no hint open, no pause menu, the run going.
async function inPlay() {
  if (await game.page.isVisible('#turn')) {
    await game.page.setViewportSize(PHONE.viewport);
    check(await game.until(async () => !(await game.page.isVisible('#turn')), 5000), 'the turn prompt stayed in landscape');
  }
  await continueHints();
  if (lastStatus() === 'pause') await continueRun();
  check(lastStatus() === 'process', `not in play: the status is ${lastStatus()}`);
}

// The middle of the joystick on the page and how far a thumb pushes it.
async function joystickReach() {
  const j = await game.rect('Joystick');
  check(j, 'no joystick');
  return { x: j.x + j.w / 2, y: j.y + j.h / 2, push: j.w * 0.4 };
}

// A thumb down on the joystick and pushed by (dx, dy) (page pixels, y down); returns the finger to lift.
async function pushJoystick(dx, dy) {
  const j = await joystickReach();
  const thumb = { x: j.x, y: j.y, id: game.nextFinger++ };
  await game.touch('touchStart', [thumb]);
  for (let i = 1; i <= 4; ++i) await game.touch('touchMove', [{ ...thumb, x: j.x + (dx * j.push * i) / 4, y: j.y + (dy * j.push * i) / 4 }]);
  return { ...thumb, x: j.x + dx * j.push, y: j.y + dy * j.push };
}

// Holds the joystick pushed one way until the car stands still on its own (a wall ahead: it stayed put for half
// a second of game time), continuing any hint that opens on the way. The car's position then.
async function driveUntilStopped(dx, dy) {
  let thumb = await pushJoystick(dx, dy);
  let seen = null;   // where the car was and the game time when it last moved
  const end = Date.now() + 120000;
  while (Date.now() < end) {
    if (await hintOpen()) {
      await game.touch('touchEnd', []);
      await continueHints();
      thumb = await pushJoystick(dx, dy);
      seen = null;
      continue;
    }
    const [at, clock] = [await game.position('PlayerCar'), await game.clock()];
    if (!seen || Math.hypot(at.x - seen.at.x, at.y - seen.at.y) > 0.01) seen = { at, time: clock.time };
    else if (clock.time - seen.time >= 0.5) break;
    await game.page.waitForTimeout(30);
  }
  await game.touch('touchEnd', [thumb]);
  check(seen, 'the car was never seen');
  return seen.at;
}

// Makes the page report itself hidden (or visible again) the way a tab switch or a screen turned off does.
// Headless Chromium never hides a page itself (not for a tab in the background, a minimised window or a frozen
// page), so the document's two visibility properties are set and the browser's visibilitychange event is sent.
async function setHidden(hidden) {
  await game.peek((h) => {
    if (h) {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    } else {
      delete document.hidden;
      delete document.visibilityState;
    }
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// From the pause menu back to the run by its Continue button.
async function continueRun() {
  check(await game.until(() => shown('ContinueButton'), 5000), 'no pause menu');
  const from = game.events.length;
  // The menu's buttons take presses once it has opened.
  check(await game.until(async () => {
    await game.tap('ContinueButton');
    return game.waitEvent('status', 'process', from, 1500);
  }, 10000), 'the pause menu did not resume the run');
}

try {
  await run([
    ['one tap on the loading screen does not start the game, but starts the sound and asks for full screen', async () => {
      game = await GamePage.open(browser.context, server.url, '--trace --seed 7');
      await shot('phone-loading');
      // The invitation shows once the main scene is ready behind the loading screen.
      check(await game.until(() => shown('ClickToStart'), 60000), 'the loading scene never invited to start');
      check(await audioState() === null, `the sound opened before any gesture: ${await audioState()}`);
      check(!(await game.peek(() => document.fullscreenElement)), 'full screen before any gesture');
      const tappedAt = (await game.clock()).time;
      await game.tap('TapToStart');
      check(await game.until(async () => (await audioState()) === 'running', 5000), `the first tap did not start the sound: ${await audioState()}`);
      check(await game.until(() => game.peek(() => document.fullscreenElement !== null), 5000), 'the first tap did not ask for full screen');
      // The orientation lock is asked for too; this browser refuses it (harmless: the game goes on).
      check(await game.until(() => game.peek(() => window.orientationLocks.length > 0), 5000), 'no landscape lock was asked for');
      // Past the double tap's half second of game time.
      check(await game.until(async () => (await game.clock()).time > tappedAt + 0.7, 20000), 'the game clock stood still');
      check(await shown('TapToStart'), 'a single tap left the loading screen');
      check(!(await shown('PlayButton')), 'a single tap opened the main menu');
      console.log(`phone test: orientation lock ${await game.peek(() => window.orientationLocks.join(', '))}`);
    }],
    ['a double tap starts, and Play and Level 1 start the first level by touch', async () => {
      await game.start();
      // The menu music plays on the device the first tap opened (38.4 s, looping).
      check(await game.until(async () => (await loopsPlaying()).includes(38.4), 5000), `no menu music on the main menu: ${await loopsPlaying()}`);
      await shot('phone-menu');
      check(await game.tap('PlayButton'), 'no Play button');
      check(await game.waitEvent('screen', 3), 'Play did not open the level selection');
      check(await game.waitEvent('status', 'menu'), 'the level selection did not settle');
      check(await game.until(() => shown('Level1'), 10000), 'no Level 1 button');
      await game.frames(30);
      await shot('phone-levels');
      const from = game.events.length;
      check(await game.tap('Level1'), 'no Level 1 button');
      check(await game.waitEvent('status', 'process', from, 30000), 'level 1 did not start');
    }],
    ['a touch drag on the joystick drives the car onto an item, and a tap continues its hint', async () => {
      await continueHints();   // an item on the start cell opens its hint before the drive
      const start = await game.position('PlayerCar');
      const pointsBefore = Math.max(0, ...game.of('points').map((e) => e.value));
      // Up, right, down, left, each held until the car stands at a wall: a round on the road below the
      // enemy's patrol, past several items, that leaves the car standing.
      let at = start;
      for (const [dx, dy] of [[0, -1], [1, 0], [0, 1], [-1, 0]]) at = await driveUntilStopped(dx, dy);
      check(at.x !== start.x || at.y !== start.y, `the car did not move: ${JSON.stringify(start)} -> ${JSON.stringify(at)}`);
      await shot('phone-drive');
      await continueHints();   // a new kind of item's points count in once its hint is continued
      check(await game.until(() => game.of('points').some((e) => e.value >= pointsBefore + 45), 10000),
        `driving picked up no item: points ${JSON.stringify(game.of('points').map((e) => e.value))}`);
      check(lastStatus() === 'process', `the drive ended out of play: ${lastStatus()}`);
    }],
    ['portrait shows the turn prompt, pauses and silences; landscape brings the game back', async () => {
      await inPlay();
      const from = game.events.length;
      await game.page.setViewportSize({ width: 390, height: 844 });
      check(await game.waitEvent('status', 'pause', from, 5000), 'turning upright did not pause the run');
      check(await game.page.isVisible('#turn'), 'no turn prompt in portrait');
      check(await volume() === 0, 'the game is not silent in portrait');
      await shot('phone-portrait');
      // The page hears of a new size at its next animation frame, after the call returns: a busy page takes a
      // while, so the checks wait for what the page shows and plays.
      await game.page.setViewportSize({ width: 844, height: 390 });
      check(await game.until(async () => !(await game.page.isVisible('#turn')), 5000), 'the turn prompt stayed in landscape');
      check(await game.until(async () => (await volume()) === 1, 5000), 'the sound did not come back in landscape');
      await continueRun();
      const size = await game.peek(() => [Module.canvas.width, Module.canvas.height]);
      check(size[0] === 1688 && size[1] === 780, `the canvas is not back at twice the page's size: ${size}`);
    }],
    ['a hidden page pauses the run and silences it; shown again, the pause menu waits for the player', async () => {
      await inPlay();
      const from = game.events.length;
      await setHidden(true);
      check(await game.waitEvent('status', 'pause', from, 5000), 'a hidden page did not pause the run');
      check(await volume() === 0, 'a hidden page is not silent');
      await setHidden(false);
      check(await volume() === 1, 'the sound did not come back with the page');
      check(await game.until(() => shown('ContinueButton'), 5000), 'no pause menu when the page came back');
      await game.frames(30);
      check(!game.of('status', from).some((e) => e.value === 'process'), 'the run went on by itself when the page came back');
      await continueRun();
    }],
    ['a tap on empty space after a button press presses nothing', async () => {
      await inPlay();
      const from = game.events.length;
      check(await game.tap('PauseButton'), 'no pause button');
      check(await game.waitEvent('status', 'pause', from, 5000), 'the pause button did not pause');
      await continueRun();
      // The road in the middle of the screen is no button: a ghost press would pause again.
      const after = game.events.length;
      const canvas = await game.peek(() => { const r = Module.canvas.getBoundingClientRect(); return [r.width, r.height]; });
      await game.tapAt(canvas[0] * 0.6, canvas[1] * 0.55);
      await game.frames(60);
      const pressed = game.events.slice(after).filter((e) => e.ev === 'status' || e.ev === 'screen');
      check(pressed.length === 0, `the empty tap pressed something: ${JSON.stringify(pressed)}`);
    }],
    ['one thumb holds the joystick while another finger taps pause', async () => {
      await inPlay();
      const j = await joystickReach();
      const handleOff = async () => {
        const h = await game.rect('Handle');
        return Math.hypot(h.x + h.w / 2 - j.x, h.y + h.h / 2 - j.y);
      };
      const pause = await game.rect('PauseButton');
      const from = game.events.length;
      // Pushed left, into the wall beside the standing car: the joystick shows the push, the car stays.
      const thumb = await pushJoystick(-1, 0);
      check(await game.until(async () => (await handleOff()) > 10, 5000), 'the joystick did not follow the thumb');
      const finger = { x: pause.x + pause.w / 2, y: pause.y + pause.h / 2, id: game.nextFinger++ };
      await game.touch('touchStart', [thumb, finger]);
      await game.frames(3);
      await game.touch('touchEnd', [finger]);   // the finger lifts (the points named are the ones that end)
      check(await game.waitEvent('status', 'pause', from, 5000), 'the second finger did not press pause');
      await game.frames(10);
      check(await handleOff() > 10, 'the joystick let go when the other finger lifted');
      await game.touch('touchEnd', []);
      check(await game.until(async () => (await handleOff()) < 1, 5000), 'the joystick stayed pushed after the thumb lifted');
      await continueRun();
    }],
    ['a swipe turns the level list and the garage carousel', async () => {
      await inPlay();
      await game.tap('PauseButton');
      check(await game.until(() => shown('PauseMenuButton'), 5000), 'no pause menu');
      const from = game.events.length;
      check(await game.until(async () => {
        await game.tap('PauseMenuButton');
        return game.waitEvent('status', 'menu', from, 3000);
      }, 15000), 'the pause menu did not lead to the level selection');
      check(await game.settled('Level1'), 'the level list did not settle');
      const list = game.events.length;
      await game.drag(422, 300, 0, -160, 0, 10);
      check(await game.until(() => game.of('log', list).some((e) => e.text === 'scroll down'), 5000),
        'an upward swipe did not turn the level list to the next chapter');
      await game.frames(40);   // the list slides over
      await shot('phone-chapter2');
      const back = game.events.length;
      await game.tap('LevelSelectBackButton');
      check(await game.until(() => shown('GarageButton'), 10000), 'the home button did not lead to the main menu');
      await game.frames(40);
      check(await game.until(async () => {
        await game.tap('GarageButton');
        return game.waitEvent('screen', 2, back, 3000);
      }, 10000), 'the garage did not open');
      // The screen change's cover lifts and the carousel stands still before it takes a swipe.
      check(await game.until(async () => !(await shown('ScreenLoad/Cover')), 20000), 'the screen change never lifted its cover');
      check(await game.holdsStill(() => game.position('Carousel')), 'the garage carousel did not settle');
      // A swipe to the right brings the next car to the middle (the carousel moves left); one back returns.
      const home = await game.position('Carousel');
      check(home, 'no carousel in the garage');
      await game.drag(300, 200, 250, 0, 0, 10);
      check(await game.until(async () => (await game.position('Carousel')).x < home.x - 1, 5000),
        'a swipe did not turn the carousel');
      await game.frames(60);
      await shot('phone-garage');
      await game.drag(600, 200, -250, 0, 0, 10);
      check(await game.until(async () => Math.abs((await game.position('Carousel')).x - home.x) < 0.01, 5000),
        'a swipe back did not return the carousel to the first car');
    }],
    ['the canvas shows every landscape from 4:3 to 21:9 whole and unstretched, at twice the page pixels', async () => {
      for (const [width, height, aspect] of [[800, 600, 4 / 3], [1050, 450, 21 / 9], [1200, 400, 21 / 9], [844, 390, 844 / 390]]) {
        await game.page.setViewportSize({ width, height });
        const fits = await game.until(async () => {
          const [left, top, w, h, pw, ph] = await game.peek(() => {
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
