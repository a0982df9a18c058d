// Saves in the browser, in real IndexedDB: nothing stored is a first run; a
// purchase and the balance survive a reload; a page closed in the middle of a
// burst of saves leaves every file whole, holding the state before or after.
// Usage: node saves.mjs BUILD_DIR
import { serve, openBrowser, GamePage, run, check } from './page.mjs';

const server = await serve(process.argv[2] || 'build-web');
const browser = await openBrowser();
const FIRST_RUN_TOKENS = 250;
const HORN_PRICE = 220;

// Every save file the page keeps in IndexedDB, by file name, as text.
async function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('mazerally', 1);
    open.onupgradeneeded = () => open.result.createObjectStore('files');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction('files', 'readonly').objectStore('files');
      const keys = store.getAllKeys();
      const values = store.getAll();
      values.onsuccess = () => {
        const files = {};
        keys.result.forEach((k, i) => { files[k.split('/').pop()] = new TextDecoder().decode(values.result[i]); });
        open.result.close();
        resolve(files);
      };
    };
  }));
}

// The wallet's balance as the game's last tokens event showed it.
// Starts the game and waits for the wallet's first balance in the trace (it may follow the menu's first frame).
async function startAndReadBalance(game) {
  await game.start();
  await game.until(() => balance(game) !== undefined, 10000);
}

function balance(game) {
  const tokens = game.of('tokens');
  return tokens.length ? tokens[tokens.length - 1].value : undefined;
}

// From the main menu: the garage's customization, the next horn, the purchase confirmed (not waited for).
async function buyHorn(game) {
  await game.tap('GarageButton');
  check(await game.settled('CustomizeButton'), 'no customize button in the garage');
  check(await game.tapUntil('CustomizeButton', () => game.rect('HornRight')), 'the customize window did not open');
  check(await game.settled('HornRight'), 'the customize window has no horn arrow');
  await game.tap('HornRight');
  await game.frames(2);   // the step to the next horn is taken
  await game.tap('CustomizeBuyButton');
  check(await game.settled('BuyConfirmButton'), 'no confirmation of the purchase');
  await game.tap('BuyConfirmButton');
}

// The balance the page's IndexedDB copy of the wallet holds, or undefined.
async function storedBalance(page) {
  const text = (await storedFiles(page))['DataTokens.json'];
  return text && parses(text) ? JSON.parse(text).tokensCount : undefined;
}

// Whether a save file's text parses as a JSON object.
function parses(text) {
  try {
    const j = JSON.parse(text);
    return j !== null && typeof j === 'object';
  } catch {
    return false;
  }
}

try {
  await run([
    ['nothing stored is a first run; a bought horn and the balance survive a reload', async () => {
      let game = await GamePage.open(browser.context, server.url);
      check(Object.keys(await storedFiles(game.page)).length === 0, 'a new profile already has save files');
      await startAndReadBalance(game);
      check(balance(game) === FIRST_RUN_TOKENS, `a first run starts with ${balance(game)} tokens`);
      await buyHorn(game);
      check(await game.until(() => balance(game) === FIRST_RUN_TOKENS - HORN_PRICE, 10000),
        `the horn was not paid for: ${balance(game)} tokens`);
      check(await game.until(async () => (await storedBalance(game.page)) === FIRST_RUN_TOKENS - HORN_PRICE, 10000),
        'the paid balance never reached the browser store');
      await game.page.close();

      game = await GamePage.open(browser.context, server.url);
      await startAndReadBalance(game);
      check(balance(game) === FIRST_RUN_TOKENS - HORN_PRICE, `after the reload the balance is ${balance(game)}`);
      const files = await storedFiles(game.page);
      const cars = JSON.parse(files['Data.json']).cars;
      check(cars[0].horns.some((owned) => owned), `the bought horn is gone: ${JSON.stringify(cars[0].horns)}`);
      check(JSON.parse(files['DataTokens.json']).tokensCount === FIRST_RUN_TOKENS - HORN_PRICE, 'the stored wallet differs');
      await game.page.close();
    }],
    ['a second tab of the game says that it saves nothing, and leaves the stored files to the first', async () => {
      const profile = await openBrowser();
      try {
        const first = await GamePage.open(profile.context, server.url);
        await startAndReadBalance(first);
        check(await first.until(async () => (await storedBalance(first.page)) === FIRST_RUN_TOKENS, 10000),
          'the first tab did not store its wallet');
        const shown = () => {
          const notice = document.getElementById('elsewhere');
          return notice && getComputedStyle(notice).display !== 'none' ? notice.textContent : '';
        };
        check(!(await first.peek(shown)), 'the first tab says another one keeps the saves');

        const second = await GamePage.open(profile.context, server.url);
        const notice = await second.peek(shown);
        console.log(`  the second tab shows: "${notice}"`);
        check(/open in another tab: nothing is saved here/.test(notice), `the second tab shows "${notice}"`);
        // Its start loads the stored files and, in charge, would store their last good copies at once.
        await startAndReadBalance(second);
        check(balance(second) === FIRST_RUN_TOKENS, `the second tab plays on ${balance(second)} tokens`);
        check(await second.frames(30), 'the second tab stopped');
        const stored = await storedFiles(first.page);
        check(!('DataTokens.json.bak' in stored), `the second tab wrote to the store: ${Object.keys(stored)}`);
        check(await first.frames(5), 'the first tab stopped');
        check(!(await first.peek(shown)), 'the first tab lost the saves to the second');
      } finally {
        await profile.close();
      }
    }],
    ['a page closed during a burst of saves leaves whole files, each old or new', async () => {
      // The purchase writes the wallet and the car records one after the other.
      for (const delay of [0, 40]) {
        const profile = await openBrowser();
        try {
          let game = await GamePage.open(profile.context, server.url);
          await startAndReadBalance(game);
          check(await game.until(async () => (await storedBalance(game.page)) === FIRST_RUN_TOKENS, 10000),
            'the first-run wallet never reached the browser store');
          const before = await storedFiles(game.page);
          await buyHorn(game);
          // Closed as soon as the purchase's saves begin, or a little later.
          await game.until(() => game.of('save').length && balance(game) !== FIRST_RUN_TOKENS, 10000);
          if (delay) await game.page.waitForTimeout(delay);
          await game.page.close({ runBeforeUnload: false });

          game = await GamePage.open(profile.context, server.url);
          const after = await storedFiles(game.page);
          for (const name of ['DataTokens.json', 'Data.json']) {
            check(name in after && parses(after[name]), `${name} is missing or broken after a close ${delay} ms in`);
          }
          const tokens = JSON.parse(after['DataTokens.json']).tokensCount;
          check(tokens === FIRST_RUN_TOKENS || tokens === FIRST_RUN_TOKENS - HORN_PRICE,
            `the wallet holds ${tokens} tokens, neither the old nor the new state`);
          check(JSON.parse(before['DataTokens.json']).tokensCount === FIRST_RUN_TOKENS, 'the old state was not stored');
          // The restored files are what the game plays on: it starts with that balance.
          await startAndReadBalance(game);
          check(balance(game) === tokens, `the game started with ${balance(game)} tokens, the store holds ${tokens}`);
          await game.page.close();
        } finally {
          await profile.close();
        }
      }
    }],
  ]);
} finally {
  await browser.close();
  await server.close();
}
