// C functions the game calls on the page; the page's side is in blockmerge_page.js.
mergeInto(LibraryManager.library, {
  // SDL's audio calls these runtime helpers from its own JavaScript, which does not declare them.
  bm_store_load__deps: ['$autoResumeAudioContext', '$dynCall'],
  bm_store_load: function (store) {
    var seed = Module.blockmergeStore.loaded;
    for (var i = 0; i < seed.length; i++) {
      Module.ccall('bm_store_seed', null, ['number', 'string', 'string'], [store, seed[i][0], seed[i][1]]);
    }
    Module.blockmergeStore.loaded = [];
  },
  bm_store_put: function (key, value) {
    Module.blockmergeStore.put(UTF8ToString(key), UTF8ToString(value));
  },
  bm_store_delete: function (key) {
    Module.blockmergeStore.put(UTF8ToString(key), null);
  },
  bm_store_commit: function () {
    Module.blockmergeStore.commit();
  },
  bm_command_done: function (id, ok, text) {
    Module.blockmergeCommandDone(id, ok !== 0, UTF8ToString(text));
  },
  bm_page_ready: function () {
    Module.blockmergePageReady();
  },
});
