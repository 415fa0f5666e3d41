// Starts the game in the page: one tab at a time (a Web Lock, as the
// desktop's lock file), the service worker that keeps the game playable
// offline, lasting storage for the saves, then rue.js on the canvas.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var message = document.getElementById('message');
  var safe = document.getElementById('safe');

  function show(text) {
    message.textContent = text;
    message.hidden = false;
  }

  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('Rue Marchande: will not work offline (' + error + ')');
    });
  }
  // Saves are only kept for sure when the browser says storage persists.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist();
  }

  // The game's log lines go to the console by their level.
  function log(line) {
    if (/^\[error\]/.test(line)) console.error(line);
    else if (/^\[warning\]/.test(line)) console.warn(line);
    else console.log(line);
  }

  function started(game) {
    message.hidden = true;
    Module.rueGame = game;
    // For the browser test and a developer's console.
    window.rue = {
      money: function () { return Module.UTF8ToString(Module._rue_page_money(game)); },
      storage: Module.rueStorage,
    };
    var visibility = function (visible) {
      Module._rue_page_visibility(game, visible ? 1 : 0);
      // Hidden, the page may be frozen or closed before a later task runs,
      // or before the sync ends: the save is kept at once.
      if (!visible) Module.rueStorage.keepPending();
    };
    document.addEventListener('visibilitychange', function () {
      visibility(document.visibilityState === 'visible');
    });
    window.addEventListener('pagehide', function () { visibility(false); });
    var insets = function () {
      var style = getComputedStyle(safe);
      var ratio = canvas.width / Math.max(1, canvas.clientWidth);
      var px = function (value) { return (parseFloat(value) || 0) * ratio; };
      Module._rue_page_insets(game, px(style.paddingTop), px(style.paddingRight),
                              px(style.paddingBottom), px(style.paddingLeft));
    };
    window.addEventListener('resize', insets);
    window.addEventListener('orientationchange', insets);
    insets();
  }

  window.Module = {
    canvas: canvas,
    print: log,
    printErr: log,
    rueFailed: show,
    rueStarted: started,
  };

  function start() {
    show('Chargement de Rue Marchande…');
    var script = document.createElement('script');
    script.src = 'rue.js';
    script.onerror = function () { show('Rue Marchande could not be loaded.'); };
    document.body.appendChild(script);
  }

  if (!navigator.locks) {
    start();
    return;
  }
  // Held for as long as the page lives: a promise that never settles.
  var forever = function () { return new Promise(function () {}); };
  navigator.locks.request('rue-marchande-saves', { ifAvailable: true }, function (lock) {
    if (lock) {
      start();
      return forever();
    }
    show('Rue Marchande est déjà ouvert dans un autre onglet. ' +
         'Rue Marchande is already open in another tab: the game starts here once it is closed.');
    navigator.locks.request('rue-marchande-saves', function () {
      start();
      return forever();
    });
    return undefined;
  });
})();
