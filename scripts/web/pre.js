// The page's side of the game, run before the program starts: the browser's storage for the
// save files, the first touch that lets the page make sound, and the calls the page and the
// tests make into the game.

// The page's address passes flags: index.html?seed=1 is --seed 1.
if (!Module.arguments) {
  Module.arguments = [];
  if (typeof location !== 'undefined')
    new URLSearchParams(location.search).forEach(function (value, name) {
      if (name === 'seed') Module.arguments.push('--seed', value);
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
    removeRunDependency('storage');
  });
});

// Called after every completed write. IndexedDB takes each sync in one transaction, so the
// stored files are always a set the game itself had on disk at some moment: a closed tab
// loses at most the last write, never half of one. One sync runs at a time; writes made
// meanwhile are taken by one more.
(function () {
  var syncing = false;
  var again = false;
  Module.persistFiles = function () {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      if (error) console.error('rerad: cannot store the saved games: ' + error);
      syncing = false;
      if (again) {
        again = false;
        Module.persistFiles();
      }
    });
  };
  Module.filesPersisted = function () { return !syncing && !again; };
})();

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
