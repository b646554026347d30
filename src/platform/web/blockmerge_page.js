// The page around the game: flags from the address, the store in IndexedDB, the files folder in
// IDBFS, pauses when the page is hidden, sound after the first touch, the canvas fitted to the window,
// and window.blockmerge for scripts. Runs before the game's module starts.
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  'use strict';
  var params = new URLSearchParams(window.location.search);
  var browserLanguage = (navigator.language || 'en').toLowerCase();
  var lang = params.get('lang') || (browserLanguage.indexOf('ru') === 0 ? 'ru' : 'en');
  if (lang !== 'ru') lang = 'en';
  var args = ['--lang', lang];
  if (params.has('seed')) args.push('--seed', params.get('seed'));
  if (params.has('clock')) args.push('--clock', params.get('clock'));
  Module.arguments = args;
  Module.canvas = document.getElementById('canvas');

  var texts = {
    en: {
      loading: 'Loading…',
      full: 'Your progress cannot be saved: the browser\'s storage for this site is full. Free some space; ' +
        'the game keeps your progress while this page stays open and saves it as soon as it can.',
      refused: 'This window does not let the game save (a private window?): progress lasts only until the ' +
        'page is closed.',
      failed: 'Your progress could not be saved just now; the game will try again. ',
      exportSave: 'Export save', importSave: 'Import save', imported: 'Save imported: ',
      importFailed: 'Cannot import: ', exportFailed: 'Cannot export: ',
    },
    ru: {
      loading: 'Загрузка…',
      full: 'Прогресс не сохраняется: хранилище браузера для этого сайта заполнено. Освободи место; ' +
        'игра помнит прогресс, пока страница открыта, и сохранит его, как только сможет.',
      refused: 'В этом окне браузер не даёт игре сохраняться (приватное окно?): прогресс сохранится только ' +
        'до закрытия страницы.',
      failed: 'Прогресс сейчас не сохранился; игра попробует ещё раз. ',
      exportSave: 'Сохранить в файл', importSave: 'Загрузить из файла', imported: 'Сохранение загружено: ',
      importFailed: 'Не удалось загрузить: ', exportFailed: 'Не удалось сохранить в файл: ',
    },
  }[lang];

  var notice = document.getElementById('notice');
  function say(text) {
    if (!notice) return;
    notice.textContent = text || '';
    notice.style.display = text ? 'block' : 'none';
  }
  say(texts.loading);

  // --- the preference store: one object store, one transaction a commit ---
  var store = {
    db: null, loaded: [], pending: new Map(), failure: null, writes: 0, failures: 0, inFlight: 0,
    put: function (key, value) { store.pending.set(key, value); },
    commit: function () {
      if (!store.db || store.pending.size === 0) return;
      var batch = store.pending;
      store.pending = new Map();
      var failed = false;
      function keepForLater(error) {
        if (failed) return;
        failed = true;
        store.inFlight--;
        store.failures++;
        // Newer changes made meanwhile win over the batch that failed.
        batch.forEach(function (value, key) { if (!store.pending.has(key)) store.pending.set(key, value); });
        var name = error && error.name ? error.name : String(error);
        store.failure = name;
        console.warn('blockmerge: saving failed (' + name + '); the changes wait for the next save');
        say(name === 'QuotaExceededError' ? texts.full : texts.failed + name);
        // Tried again with the next save, and meanwhile after a while, so a quiet game gets saved too.
        clearTimeout(store.retry);
        store.retry = setTimeout(store.commit, 5000);
      }
      store.inFlight++;
      try {
        var tx = store.db.transaction('prefs', 'readwrite');
        var objects = tx.objectStore('prefs');
        batch.forEach(function (value, key) {
          if (value === null) objects.delete(key); else objects.put(value, key);
        });
        tx.oncomplete = function () {
          store.inFlight--;
          store.writes++;
          if (store.failure) { store.failure = null; say(''); }
        };
        tx.onabort = function () { keepForLater(tx.error); };
        tx.onerror = function () { keepForLater(tx.error); };
      } catch (e) {
        keepForLater(e);
      }
      files.persist();
    },
    open: function () {
      return new Promise(function (resolve) {
        function refuse(error) {
          console.warn('blockmerge: no IndexedDB here (' + error + '); playing without saving');
          say(texts.refused);
          resolve();
        }
        var request;
        try {
          request = indexedDB.open('blockmerge', 1);
        } catch (e) {
          refuse(e);
          return;
        }
        request.onupgradeneeded = function () { request.result.createObjectStore('prefs'); };
        request.onerror = function () { refuse(request.error); };
        request.onsuccess = function () {
          var db = request.result;
          var tx = db.transaction('prefs', 'readonly');
          var keys = tx.objectStore('prefs').getAllKeys();
          var values = tx.objectStore('prefs').getAll();
          tx.oncomplete = function () {
            for (var i = 0; i < keys.result.length; i++) store.loaded.push([keys.result[i], values.result[i]]);
            store.db = db;
            resolve();
          };
          tx.onerror = function () { refuse(tx.error); };
        };
      });
    },
  };
  Module.blockmergeStore = store;

  // --- files (cloud copies, exports, the log) in IDBFS, written back a moment after a change ---
  var files = {
    mounted: false, timer: null, busy: false, again: false,
    persist: function () {
      if (!files.mounted) return;
      if (files.busy) { files.again = true; return; }
      files.busy = true;
      FS.syncfs(false, function (error) {
        files.busy = false;
        if (error) console.warn('blockmerge: files not written: ' + error);
        if (files.again) { files.again = false; files.persist(); }
      });
    },
  };
  Module.blockmergeFiles = files;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    addRunDependency('blockmerge-store');
    store.open().then(function () { removeRunDependency('blockmerge-store'); });
    FS.mkdir('/blockmerge');
    try {
      FS.mount(IDBFS, {}, '/blockmerge');
      addRunDependency('blockmerge-files');
      FS.syncfs(true, function (error) {
        if (error) console.warn('blockmerge: saved files not read: ' + error);
        else files.mounted = true;
        removeRunDependency('blockmerge-files');
      });
    } catch (e) {
      console.warn('blockmerge: no saved files: ' + e);
    }
  });

  // --- the app's pause: the page hidden or left ---
  var running = false;
  function pause(paused) {
    if (!running) return;
    Module._bm_set_paused(paused ? 1 : 0);
    if (paused) files.persist();
  }
  document.addEventListener('visibilitychange', function () { pause(document.visibilityState === 'hidden'); });
  window.addEventListener('pagehide', function () { pause(true); });
  window.addEventListener('pageshow', function (e) { if (e.persisted) pause(false); });

  // --- sound starts with the first touch, as browsers require ---
  function wakeSound() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
  }
  ['pointerdown', 'touchstart', 'keydown'].forEach(function (type) {
    window.addEventListener(type, wakeSound, { capture: true });
  });

  // --- the 540x960 portrait canvas, as large as the window allows ---
  var toolbarHeight = 32;
  function fit() {
    var canvas = Module.canvas;
    if (!canvas) return;
    var k = Math.min(window.innerWidth / 540, (window.innerHeight - toolbarHeight) / 960);
    if (!(k > 0)) k = 1;
    canvas.style.width = Math.floor(540 * k) + 'px';
    canvas.style.height = Math.floor(960 * k) + 'px';
  }
  window.addEventListener('resize', fit);
  fit();

  // --- scripts: one runner command at a time ---
  var started;
  var runtimeReady = new Promise(function (resolve) { started = resolve; });
  var playable;
  var playableReady = new Promise(function (resolve) { playable = resolve; });
  var waiting = new Map();
  var nextId = 0;
  Module.onRuntimeInitialized = function () { running = true; started(); };
  Module.blockmergeCommandDone = function (id, ok, text) {
    var w = waiting.get(id);
    if (!w) return;
    waiting.delete(id);
    if (ok) w.resolve(text); else w.reject(new Error(text));
  };
  Module.blockmergePageReady = function () {
    window.blockmerge.playableMs = performance.now();
    if (!store.failure && store.db) say('');
    else if (!store.db) say(texts.refused);
    playable();
  };
  Module.printErr = function (text) { console.log(text); };

  function download(name, bytes) {
    var url = URL.createObjectURL(new Blob([bytes], { type: 'application/json' }));
    var a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 1000);
  }

  window.blockmerge = {
    playableMs: null,
    ready: playableReady,
    command: function (line) {
      return runtimeReady.then(function () {
        return new Promise(function (resolve, reject) {
          var id = ++nextId;
          waiting.set(id, { resolve: resolve, reject: reject });
          Module.ccall('bm_command', null, ['number', 'string'], [id, String(line)]);
        });
      });
    },
    // Resolves once every save so far is in IndexedDB.
    flushed: function () {
      return new Promise(function (resolve) {
        (function check() {
          if (store.inFlight === 0) resolve({ writes: store.writes, failures: store.failures, failure: store.failure });
          else setTimeout(check, 10);
        })();
      });
    },
    pause: pause,
    exportSave: function () {
      return runtimeReady.then(function () {
        var answer = Module.ccall('bm_export', 'string', [], []);
        if (answer.indexOf('/') !== 0) { say(texts.exportFailed + answer); throw new Error(answer); }
        download(answer.split('/').pop(), FS.readFile(answer));
        files.persist();
        return answer;
      });
    },
    importSave: function (text) {
      return runtimeReady.then(function () {
        FS.writeFile('/tmp/import.json', text);
        var answer = Module.ccall('bm_import', 'string', ['string'], ['/tmp/import.json']);
        if (answer.indexOf('ok:') !== 0) { say(texts.importFailed + answer); throw new Error(answer); }
        say(texts.imported + answer.substring(3));
        return answer.substring(3);
      });
    },
  };

  function pickFile() {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.json,application/json,text/plain';
    input.onchange = function () {
      if (input.files && input.files[0]) input.files[0].text().then(window.blockmerge.importSave).catch(function () {});
    };
    input.click();
  }
  var exportButton = document.getElementById('export');
  var importButton = document.getElementById('import');
  if (exportButton) {
    exportButton.textContent = texts.exportSave;
    exportButton.onclick = function () { window.blockmerge.exportSave().catch(function () {}); };
  }
  if (importButton) {
    importButton.textContent = texts.importSave;
    importButton.onclick = pickFile;
  }
})();
