// The page's side of the game, run before the program starts: the browser's storage for the
// save files, the first touch that lets the page make sound, and the calls the page and the
// tests make into the game.

// The page's address passes flags: index.html?seed=1 is --seed 1, ?developer=1 is --developer.
if (!Module.arguments) {
  Module.arguments = [];
  if (typeof location !== 'undefined')
    new URLSearchParams(location.search).forEach(function (value, name) {
      if (name === 'seed') Module.arguments.push('--seed', value);
      if (name === 'developer' && value === '1') Module.arguments.push('--developer');
    });
}

// A script handed over before the page loads (window.reradStartScript = {name, text}) plays
// from the game's very start, as --script does on the desktop; its answer goes to
// Module.startScriptResult ({ok, output, error}).
if (typeof window !== 'undefined' && window.reradStartScript) {
  var startScript = window.reradStartScript;
  var startScriptFile = '/scripts/' + String(startScript.name || 'start.script').replace(/[^\w.-]/g, '_');
  Module.arguments.push('--script', startScriptFile);
  Module.preRun = [].concat(Module.preRun || [], function writeStartScript() {
    FS.mkdirTree('/scripts');
    FS.writeFile(startScriptFile, String(startScript.text));
  });
}

// Saves and preferences live in IndexedDB, read into /data before the game starts.
Module.preRun = [].concat(Module.preRun || [], function mountStorage() {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('storage');
  FS.syncfs(true, function (error) {
    if (error) console.error('rerad: cannot read the saved games: ' + error);
    watchStorage();
    removeRunDependency('storage');
  });
});

// Called after every completed write. IndexedDB takes each sync in one transaction, so the
// stored files are always a set the game itself had on disk at some moment: a closed tab
// loses at most the last write, never half of one. One sync runs at a time; writes made
// meanwhile are taken by one more. A tab that is not the playing one (Module.mayWrite false,
// see index.html) writes nothing: another tab may have written since this one read.
var syncing = false;
var syncAgain = false;
var recovering = false;
Module.persistFiles = function () {
  if (Module.mayWrite === false) return;
  if (syncing || recovering) {
    syncAgain = true;
    return;
  }
  syncing = true;
  FS.syncfs(false, function (error) {
    syncing = false;
    if (error) {
      console.error('rerad: cannot store the saved games: ' + error);
      syncAgain = false;
      storageChanged();
    } else if (syncAgain) {
      syncAgain = false;
      Module.persistFiles();
    }
  });
};
Module.filesPersisted = function () { return !syncing && !syncAgain && !recovering; };

function savedFiles() {
  try {
    return FS.readdir('/data').filter(function (name) { return name.endsWith('.json'); });
  } catch (error) {
    return [];
  }
}

// The browser closes the database when the site's data are cleared under the game.
function watchStorage() {
  var db = IDBFS.dbs['/data'];
  if (db && !db.reradWatched) {
    db.reradWatched = true;
    db.onclose = storageChanged;
  }
}

// The storage refused a write or went away: a new connection is opened and the files under
// /data are made what the storage holds, so the game never shows a save that is not
// stored; then the game reads its slots again and tells the player. Saves after that go to
// the storage as it now is.
var kReopenTries = 5;
function storageChanged() {
  if (recovering) return;
  recovering = true;
  var before = savedFiles().length;
  // Just after the site's data were cleared the browser may refuse to open the database for
  // a moment: a few tries, a second apart.
  (function reopen(tries) {
    delete IDBFS.dbs['/data'];
    FS.syncfs(true, function (error) {
      if (error && tries > 1) {
        setTimeout(function () { reopen(tries - 1); }, 1000);
        return;
      }
      recovered(before, error);
    });
  })(kReopenTries);
}

function recovered(before, error) {
  recovering = false;
  if (error) console.error('rerad: cannot read the saved games again: ' + (error.message || error.name || error));
  watchStorage();
  var cleared = !error && before > 0 && savedFiles().length === 0;
  if (Module.calledRun) Module._rerad_saved_games_changed(cleared ? 1 : 0);
  if (syncAgain) {
    syncAgain = false;
    Module.persistFiles();
  }
}

// Browsers start sound only inside a touch: the first one makes the audio context SDL then
// opens its device on, and resumes it if the browser suspended it.
(function () {
  var events = ['touchstart', 'pointerdown', 'keydown'];
  function unlock() {
    var AudioContextClass = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextClass) return;
    Module.SDL2 = Module.SDL2 || {};
    if (!Module.SDL2.audioContext) Module.SDL2.audioContext = new AudioContextClass();
    if (Module.SDL2.audioContext.state === 'suspended') Module.SDL2.audioContext.resume();
    events.forEach(function (name) { document.removeEventListener(name, unlock, true); });
  }
  if (typeof document !== 'undefined')
    events.forEach(function (name) { document.addEventListener(name, unlock, true); });
})();

// Plays script steps (as --script does on the desktop) against the running game:
// Module.runScript('tap-text つづきから\nframes 2', 'name.script') answers {ok, output, error}.
Module.runScript = function (text, name) {
  if (!Module.calledRun) return { ok: false, output: '', error: 'the game has not started yet' };
  var answer = Module.ccall('rerad_run_script', 'number', ['string', 'string'], [text, name || 'page.script']);
  try {
    return JSON.parse(UTF8ToString(answer));
  } finally {
    Module._free(answer);
  }
};

// A hidden tab stops its frames and its sound and costs next to nothing; shown again, the
// game goes on where it was (the loop counts no more than a frame's time for the pause).
Module.setSuspended = function (suspended) {
  var context = Module.SDL2 && Module.SDL2.audioContext;
  if (suspended) {
    if (context && context.state === 'running') context.suspend();
    if (Module.pauseMainLoop) Module.pauseMainLoop();
  } else {
    if (context && context.state === 'suspended') context.resume();
    if (Module.resumeMainLoop) Module.resumeMainLoop();
  }
};
if (typeof document !== 'undefined')
  document.addEventListener('visibilitychange', function () {
    if (Module.calledRun && !Module.stopped) Module.setSuspended(document.visibilityState === 'hidden');
  });
