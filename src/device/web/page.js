// The page's side of the game, loaded ahead of the compiled program: the save
// files kept in IndexedDB, touches, page visibility and orientation, the
// canvas's drawing size, the sound started by the first gesture.
Module.mazerallyPage = (function () {
  var DB_NAME = 'mazerally';
  var STORE = 'files';
  var MAX_PIXEL_RATIO = 2;   // sharper than this costs more than it shows
  var MAX_DRAWING_WIDTH = 2560;
  var MAX_WORKER_WAIT_MS = 5000;   // how long the start waits for a newer build to take over
  var db = null;
  var inCharge = true;   // this tab keeps the saves; false while another tab of the game does
  var away = null;
  var gestured = false;

  // Opens the save database (null when the browser refuses IndexedDB).
  function openDatabase(done) {
    var request;
    try {
      request = indexedDB.open(DB_NAME, 1);
    } catch (e) {
      done(null);
      return;
    }
    request.onupgradeneeded = function () { request.result.createObjectStore(STORE); };
    request.onsuccess = function () { done(request.result); };
    request.onerror = function () { done(null); };
  }

  // Every stored save file, read from the start (beside the program's download): calls `done(files)`
  // once with {path: bytes}; empty when nothing is stored or the browser refuses IndexedDB.
  var storedFiles = (function () {
    var files = null;
    var waiting = [];
    function finish(found) {
      files = found;
      waiting.forEach(function (done) { done(files); });
      waiting = [];
    }
    openDatabase(function (opened) {
      db = opened;
      if (!db) return finish({});
      var store = db.transaction(STORE, 'readonly').objectStore(STORE);
      var keys = store.getAllKeys();
      var values = store.getAll();
      values.onsuccess = function () {
        var found = {};
        keys.result.forEach(function (path, i) { found[path] = values.result[i]; });
        finish(found);
      };
      values.onerror = function () { finish({}); };
    });
    return function (done) {
      if (files) done(files);
      else waiting.push(done);
    };
  })();

  // One tab of the game keeps the saves: the first to take the lock holds it while it stays open. Calls
  // `done(true)` in that tab (and where the browser has no locks), `done(false)` in any later one.
  function takeCharge(done) {
    if (!navigator.locks || !navigator.locks.request) return done(true);
    navigator.locks.request('mazerally-saves', { ifAvailable: true }, function (lock) {
      done(Boolean(lock));
      if (lock) return new Promise(function () {});   // never settles: held until the tab goes
    }).catch(function () { done(true); });
  }

  // Before the game starts: every stored file back into the data directory, and whether this tab writes them.
  function restoreSaves() {
    addRunDependency('mazerally-saves');
    takeCharge(function (charge) {
      inCharge = charge;
      document.body.classList.toggle('elsewhere', !charge);
      storedFiles(function (files) {
        Object.keys(files).forEach(function (path) {
          FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
          FS.writeFile(path, files[path]);
        });
        removeRunDependency('mazerally-saves');
      });
    });
  }

  // One file's present content into IndexedDB as one transaction (removed there when gone).
  function mirrorFile(path) {
    if (!db || !inCharge) return;
    var content = null;
    try {
      content = FS.readFile(path);
    } catch (e) {
      content = null;
    }
    var tx = db.transaction(STORE, 'readwrite', { durability: 'strict' });
    if (content) tx.objectStore(STORE).put(content, path);
    else tx.objectStore(STORE).delete(path);
  }

  // A touch point in drawing pixels with y up.
  function drawingPoint(touch) {
    var canvas = Module.canvas;
    var rect = canvas.getBoundingClientRect();
    var x = (touch.clientX - rect.left) * canvas.width / rect.width;
    var y = (touch.clientY - rect.top) * canvas.height / rect.height;
    return [x, canvas.height - y];
  }

  // Every changed finger of a touch event goes to the game; the browser makes no mouse events of it.
  function onTouch(phase) {
    return function (event) {
      event.preventDefault();
      for (var i = 0; i < event.changedTouches.length; ++i) {
        var t = event.changedTouches[i];
        var p = drawingPoint(t);
        Module._mazerally_touch(phase, t.identifier, p[0], p[1]);
      }
      if (phase === 2) onGesture(true);
    };
  }

  // Full screen for the whole page, in landscape where the browser allows it. The browser grants it only within a
  // press: one the game's setting asks for outside a press is asked again at the next one, until the page
  // leaves full screen or the setting is turned off.
  var fullScreenWanted = false;
  function enterFullScreen() {
    var root = document.documentElement;
    if (document.fullscreenElement || !root.requestFullscreen) return;
    root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () {});
  }
  Module.mazerallyFullScreen = function (on) {
    fullScreenWanted = on;
    if (on) enterFullScreen();
    else if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(function () {});
  };
  document.addEventListener('fullscreenchange', function () {
    if (document.fullscreenElement) fullScreenWanted = false;
  });

  // The first gesture opens the sound (later ones resume it where the browser held it); the first tap also asks
  // for full screen in landscape.
  function onGesture(touch) {
    Module._mazerally_gesture();
    if (typeof AL !== 'undefined' && AL.contexts) {
      for (var id in AL.contexts) {
        var ctx = AL.contexts[id];
        if (ctx && ctx.audioCtx && ctx.audioCtx.state === 'suspended' && !away) ctx.audioCtx.resume();
      }
    }
    if (fullScreenWanted) enterFullScreen();
    if (!touch || gestured) return;
    gestured = true;
    enterFullScreen();
  }

  function portrait() { return window.innerWidth < window.innerHeight; }

  // Hidden or upright: the game pauses a run in play and goes silent.
  function updateAway() {
    var now = document.hidden || portrait();
    document.body.classList.toggle('upright', portrait());
    if (now === away) return;
    away = now;
    Module._mazerally_page_away(now ? 1 : 0);
  }

  // The canvas's drawing size for its size on the page; [0, 0] while upright (kept as it was).
  function drawingSize() {
    if (portrait()) return [0, 0];
    var rect = Module.canvas.getBoundingClientRect();
    var ratio = Math.min(window.devicePixelRatio || 1, MAX_PIXEL_RATIO);
    ratio = Math.min(ratio, MAX_DRAWING_WIDTH / Math.max(1, rect.width));
    return [Math.round(rect.width * ratio), Math.round(rect.height * ratio)];
  }

  // Called by the game once its window is open.
  function start() {
    var canvas = Module.canvas;
    // The window library's own touch handling would deliver each touch as a mouse click too.
    if (typeof GLFW !== 'undefined') {
      canvas.removeEventListener('touchstart', GLFW.onMouseButtonDown, true);
      canvas.removeEventListener('touchmove', GLFW.onMousemove, true);
      canvas.removeEventListener('touchend', GLFW.onMouseButtonUp, true);
      canvas.removeEventListener('touchcancel', GLFW.onMouseButtonUp, true);
    }
    var options = { passive: false };
    canvas.addEventListener('touchstart', onTouch(0), options);
    canvas.addEventListener('touchmove', onTouch(1), options);
    canvas.addEventListener('touchend', onTouch(2), options);
    canvas.addEventListener('touchcancel', onTouch(2), options);
    ['mousedown', 'keydown'].forEach(function (type) {
      window.addEventListener(type, function () { onGesture(false); }, true);
    });
    document.addEventListener('visibilitychange', updateAway);
    window.addEventListener('resize', updateAway);
    window.addEventListener('orientationchange', updateAway);
    updateAway();
  }

  // Called by the game after its first frame.
  function firstFrame() {
    window.mazerallyFirstFrame = true;
    window.mazerallyFirstFrameMs = performance.now();
    window.dispatchEvent(new Event('mazerally-first-frame'));
  }

  // Before the game starts: whether a newer build waits to take over (the page's script then hands it the page,
  // which loads that build instead). Waited for, a few seconds at most, so that a browser slow to answer never
  // lets this page start the older build first.
  function awaitNewerBuild() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    addRunDependency('mazerally-worker');
    var waiting = true;
    function release() {
      if (!waiting) return;
      waiting = false;
      removeRunDependency('mazerally-worker');
    }
    setTimeout(release, MAX_WORKER_WAIT_MS);
    navigator.serviceWorker.getRegistration().then(function (registration) {
      if (!registration || !registration.waiting) release();   // else the page reloads once it has taken over
    }, release);
  }

  Module.preRun = [awaitNewerBuild].concat(Module.preRun || []);
  if (typeof indexedDB !== 'undefined') Module.preRun = [restoreSaves].concat(Module.preRun);
  // When the program is ready to start (the rest until the first frame is the game's own start-up).
  Module.onRuntimeInitialized = function () { window.mazerallyRuntimeMs = performance.now(); };

  return { start: start, firstFrame: firstFrame, mirrorFile: mirrorFile, drawingSize: drawingSize };
})();

// What browser tests may read of the running game.
Module.mazerallyProbe = {
  rect: function (name) { return JSON.parse(Module.ccall('mazerally_probe_rect', 'string', ['string'], [name])); },
  position: function (name) { return JSON.parse(Module.ccall('mazerally_probe_position', 'string', ['string'], [name])); },
  clock: function () { return JSON.parse(Module.ccall('mazerally_probe_clock', 'string', [], [])); }
};
