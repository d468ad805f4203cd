'use strict';
// The page around the game: its layout on every screen, what it says, the game's start,
// the offline copy (serviceWorker.js), the screen kept on, and fullscreen.
(function() {
  var root = document.documentElement;
  var canvas = document.getElementById('screen');
  var cell = document.getElementById('game');
  var notice = document.getElementById('notice');
  var legend = document.getElementById('legend');
  var fullscreen = document.getElementById('fullscreen');
  var page = window.quorvanePage = {flips: 0, exitCode: null, layout: null, firstFrame: null};
  var coarsePointer = window.matchMedia('(any-pointer: coarse)');
  // The game's picture, in game pixels: the canvas's own size.
  var gameWidth = canvas.width;
  var gameHeight = canvas.height;

  // Device pixels per game pixel for a room of width x height CSS px: the largest whole
  // number that fits, sharp and even; where that leaves more than a quarter of the room
  // unused, or on a touch screen of at least two device pixels per CSS pixel (phones and
  // tablets, whose pixels are too small for an uneven one to show), as much as fits.
  function scaleFor(width, height, ratio, touch) {
    var exact = Math.min(width * ratio / gameWidth, height * ratio / gameHeight);
    var whole = Math.floor(exact);
    return whole < 1 || whole / exact < 0.75 || (touch && ratio >= 2) ? exact : whole;
  }

  // The room the layout leaves the game: its cell with the game taken out.
  function roomIn(layout) {
    root.className = layout;
    canvas.style.width = canvas.style.height = '0';
    var box = cell.getBoundingClientRect();
    return {width: box.width, height: box.height};
  }

  function layOut() {
    var ratio = window.devicePixelRatio || 1;
    var width = window.innerWidth;
    var height = window.innerHeight;
    var touch = navigator.maxTouchPoints > 0 || coarsePointer.matches;
    root.style.setProperty('--page-height', height + 'px');
    // The legend folded while the room is measured: it opens below the game, not over it.
    var legendOpen = legend.open;
    legend.open = false;
    var layout, scale;
    if (touch) {
      layout = width > height ? 'landscape' : 'portrait';
      var room = roomIn(layout);
      scale = scaleFor(room.width, room.height, ratio, true);
    } else {
      // Beside the game where that costs no scale step, else folded below it.
      var beside = roomIn('beside');
      var besideScale = scaleFor(beside.width, beside.height, ratio, false);
      var below = roomIn('below');
      scale = scaleFor(below.width, below.height, ratio, false);
      layout = besideScale >= scale ? 'beside' : 'below';
      scale = Math.max(besideScale, scale);
      root.className = layout;
    }
    if (layout !== page.layout) legendOpen = layout === 'beside';
    legend.open = legendOpen;
    page.layout = layout;
    canvas.style.width = Math.floor(gameWidth * scale) / ratio + 'px';
    canvas.style.height = Math.floor(gameHeight * scale) / ratio + 'px';
  }

  function say(text, isFault) {
    notice.textContent = text;
    notice.className = isFault ? 'fault' : '';
  }

  function offerNewDay() {
    say('The day is over.', false);
    var button = document.createElement('button');
    button.textContent = 'Start a new day';
    button.addEventListener('click', function() { location.reload(); });
    notice.appendChild(button);
    button.focus();
  }

  // The screen stays on while the game runs, where the browser lets it; a refusal
  // changes nothing. The browser lets go of the lock whenever the page is hidden.
  var wakeLock = null;
  function keepScreenOn() {
    if (!navigator.wakeLock || document.visibilityState !== 'visible' || page.flips === 0 ||
        page.exitCode !== null) {
      return;
    }
    navigator.wakeLock.request('screen').then(function(lock) {
      wakeLock = lock;
    }, function() {});
  }
  document.addEventListener('visibilitychange', keepScreenOn);

  function letScreenSleep() {
    if (wakeLock) wakeLock.release().catch(function() {});
    wakeLock = null;
  }

  var fullscreenElement = function() {
    return document.fullscreenElement || document.webkitFullscreenElement;
  };
  if (document.fullscreenEnabled || document.webkitFullscreenEnabled) {
    fullscreen.hidden = false;
    fullscreen.addEventListener('click', function() {
      var done;
      if (fullscreenElement()) {
        done = (document.exitFullscreen || document.webkitExitFullscreen).call(document);
      } else {
        done = (root.requestFullscreen || root.webkitRequestFullscreen).call(root);
      }
      if (done) done.catch(function() {});
      canvas.focus();
    });
    var showFullscreen = function() {
      fullscreen.textContent = fullscreenElement() ? 'Leave fullscreen' : 'Fullscreen';
    };
    document.addEventListener('fullscreenchange', showFullscreen);
    document.addEventListener('webkitfullscreenchange', showFullscreen);
  }

  // The offline copy: the worker of this version once the game runs, so that it costs the
  // first frame nothing.
  function keepOfflineCopy() {
    if (navigator.serviceWorker) navigator.serviceWorker.register('serviceWorker.js').catch(function() {});
  }

  window.Module = {
    canvas: canvas,
    print: function() {},
    onFlip: function() {
      if (page.flips++ === 0) {
        page.firstFrame = performance.now();
        say('', false);
        keepScreenOn();
        keepOfflineCopy();
      }
    },
    onDayEnded: function(exitCode, fontError) {
      page.exitCode = exitCode;
      letScreenSleep();
      if (exitCode === 0) {
        offerNewDay();
      } else if (fontError) {
        say('Quorvane cannot start: its font ' + fontError + ' could not be loaded.', true);
      } else {
        say('Quorvane cannot start in this browser.', true);
      }
    },
    onAbort: function() {
      letScreenSleep();
      say('Quorvane stopped: this browser could not run it.', true);
    },
  };

  // The pictures and the font, as one gzip stream (a tenth of the bytes of the files
  // themselves, on any host), unpacked while the game's code loads (mediaPack.js).
  function unpackMedia() {
    return fetch('quorvane.media').then(function(response) {
      if (!response.ok) throw new Error('quorvane.media: ' + response.status);
      return response.arrayBuffer();
    }).then(function(packed) {
      var bytes = new Uint8Array(packed);
      // A host that sends the file gzip-encoded has the browser unpack it already.
      if (bytes[0] !== 0x1f || bytes[1] !== 0x8b) return packed;
      var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
      return new Response(stream).arrayBuffer();
    });
  }

  function loadGame() {
    window.Module.media = unpackMedia();
    var script = document.createElement('script');
    script.src = 'quorvane.js';
    document.body.appendChild(script);
  }

  // A newer version that a worker has already cached takes over before the game loads,
  // and the page loads again from it; otherwise the version at hand runs. The browser
  // gives up a take-over when the old worker gets a request meanwhile: ask again a few
  // times, then play the version at hand, which a late take-over leaves running.
  function start() {
    var workers = navigator.serviceWorker;
    if (!workers || !workers.controller) return loadGame();
    workers.getRegistration().then(function(registration) {
      var next = registration && registration.waiting;
      if (!next) return loadGame();
      var asks = 0;
      var playing = false;
      next.addEventListener('statechange', function() {
        if (!playing && (next.state === 'activated' || next.state === 'redundant')) location.reload();
      });
      var askToTakeOver = function() {
        if (next.state !== 'installed') return;
        if (asks === 3) {
          playing = true;
          return loadGame();
        }
        asks++;
        next.postMessage('take over');
        setTimeout(askToTakeOver, 1000);
      };
      askToTakeOver();
    }).catch(loadGame);
  }

  window.addEventListener('resize', layOut);
  window.addEventListener('orientationchange', layOut);
  if (coarsePointer.addEventListener) coarsePointer.addEventListener('change', layOut);
  layOut();
  window.focus();
  canvas.focus();
  start();
})();
