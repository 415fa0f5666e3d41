// The saves' folder /save, kept in IndexedDB: read in before the game
// starts, and written back after every save the game makes durable (see
// library_rue.js). A write takes the folder's files as they are at that
// moment, between two frames (so no save is half written), and stores them
// as one record in one transaction, which happens whole or not at all: a
// page killed at any moment keeps the last save whose write had finished,
// or a newer whole one.
//
// (Emscripten's IDBFS is not used: its sync lists the files to write from
// their times, waits for IndexedDB, and only then reads their contents, so
// a save made meanwhile could reach IndexedDB in part.)
//
// A page being left may be gone before its write can finish. The save made
// then is also put in localStorage, whose writes are immediate; a write
// started after it removes it again, and a page that finds it at load puts
// it back into the folder first.
var RUE_DATABASE = 'rue-marchande';
var RUE_STORE = 'saves';
var RUE_RECORD = 'folder';
var RUE_PENDING = 'rue-marchande-pending-save';

Module.rueStorage = {
  synced: 0,          // writes finished
  lastSyncMs: 0,      // how long the last one took
  _database: null,
  _queued: false,
  _running: false,
  _again: false,
  _pending: 0,        // saves put in localStorage so far

  // A write soon: after the frame that asked.
  request: function () {
    var storage = this;
    if (storage._queued) return;
    storage._queued = true;
    setTimeout(function () {
      storage._queued = false;
      storage.syncNow();
    }, 0);
  },

  // A write now (the page is being hidden or left); one at a time, and one
  // more after it if asked for meanwhile.
  syncNow: function () {
    var storage = this;
    if (!storage._database) return;
    if (storage._running) {
      storage._again = true;
      return;
    }
    storage._running = true;
    var pendingAtStart = storage._pending;
    var started = performance.now();
    var files = storage._snapshot();
    var print = storage._fingerprint(files);
    window.dispatchEvent(new CustomEvent('rue-syncing', { detail: { fingerprint: print } }));
    var finish = function (error) {
      storage._running = false;
      if (error) {
        console.error('Rue Marchande: the save could not be written to IndexedDB (' + error + ')');
      } else {
        storage.synced++;
        storage.lastSyncMs = performance.now() - started;
        if (pendingAtStart === storage._pending) storage._forgetPending();
        window.dispatchEvent(new CustomEvent('rue-synced', {
          detail: { fingerprint: print, ms: storage.lastSyncMs } }));
      }
      if (storage._again) {
        storage._again = false;
        storage.syncNow();
      }
    };
    try {
      var transaction = storage._database.transaction(RUE_STORE, 'readwrite');
      transaction.objectStore(RUE_STORE).put(files, RUE_RECORD);
      transaction.oncomplete = function () { finish(null); };
      transaction.onabort = function () { finish(transaction.error || 'aborted'); };
    } catch (error) {
      finish(error);
    }
  },

  // The page is being left: what the folder holds now goes to localStorage
  // at once, then the write starts.
  keepPending: function () {
    var files = this._snapshot();
    var text = {};
    Object.keys(files).forEach(function (name) {
      var binary = '';
      for (var i = 0; i < files[name].length; i++) binary += String.fromCharCode(files[name][i]);
      text[name] = btoa(binary);
    });
    try {
      localStorage.setItem(RUE_PENDING, JSON.stringify(text));
      this._pending++;
    } catch (error) {
      console.warn('Rue Marchande: the last save waits for IndexedDB alone (' + error + ')');
    }
    this.syncNow();
  },

  // A hash of what the saves' folder holds, to tell one save set from
  // another (the browser test compares them).
  fingerprint: function () {
    return this._fingerprint(this._snapshot());
  },

  // The files of the save set (all but the log and the lock), read now.
  _snapshot: function () {
    var files = {};
    FS.readdir('/save').filter(function (name) {
      return !/^(\.|\.\.|rue\.lock|rue\.log|rue\.previous\.log)$/.test(name) &&
             FS.isFile(FS.stat('/save/' + name).mode);
    }).forEach(function (name) {
      files[name] = FS.readFile('/save/' + name);
    });
    return files;
  },

  _fingerprint: function (files) {
    var names = Object.keys(files).sort();
    var hash = 2166136261;
    var mix = function (byte) {
      hash ^= byte;
      hash = Math.imul(hash, 16777619) >>> 0;
    };
    names.forEach(function (name) {
      for (var i = 0; i < name.length; i++) mix(name.charCodeAt(i) & 255);
      mix(0);
      for (var j = 0; j < files[name].length; j++) mix(files[name][j]);
      mix(0);
    });
    return names.length ? hash.toString(16) : 'empty';
  },

  // Makes the folder hold exactly `files` (the log and the lock aside).
  _restore: function (files) {
    var current = this._snapshot();
    Object.keys(current).forEach(function (name) {
      if (!(name in files)) FS.unlink('/save/' + name);
    });
    Object.keys(files).forEach(function (name) {
      FS.writeFile('/save/' + name, files[name]);
    });
  },

  // A save left in localStorage by a page that went before its write
  // finished; true when there was one (it is then the folder's content).
  _restorePending: function () {
    var text = null;
    try {
      text = localStorage.getItem(RUE_PENDING);
    } catch (error) {
      return false;
    }
    if (text === null) return false;
    var saved = JSON.parse(text);
    var files = {};
    Object.keys(saved).forEach(function (name) {
      var binary = atob(saved[name]);
      var data = new Uint8Array(binary.length);
      for (var i = 0; i < binary.length; i++) data[i] = binary.charCodeAt(i);
      files[name] = data;
    });
    this._restore(files);
    return true;
  },

  _forgetPending: function () {
    try {
      localStorage.removeItem(RUE_PENDING);
    } catch (error) {
      // nothing was kept there
    }
  },
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var storage = Module.rueStorage;
  FS.mkdir('/save');
  addRunDependency('rue-saves');
  var ready = function (files) {
    if (files) storage._restore(files);
    if (storage._restorePending()) storage.request();
    window.dispatchEvent(new CustomEvent('rue-loaded', {
      detail: { fingerprint: storage.fingerprint() } }));
    removeRunDependency('rue-saves');
  };
  var without = function (error) {
    console.warn('Rue Marchande: no saves can be kept in this browser (' + error + ')');
    ready(null);
  };
  var request;
  try {
    request = indexedDB.open(RUE_DATABASE, 1);
  } catch (error) {
    without(error);
    return;
  }
  request.onupgradeneeded = function () { request.result.createObjectStore(RUE_STORE); };
  request.onerror = function () { without(request.error); };
  request.onsuccess = function () {
    storage._database = request.result;
    var read = storage._database.transaction(RUE_STORE, 'readonly').objectStore(RUE_STORE)
      .get(RUE_RECORD);
    read.onsuccess = function () { ready(read.result || null); };
    read.onerror = function () { without(read.error); };
  };
});
