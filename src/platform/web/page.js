'use strict';
// The page around the game: its layout on every screen, the game's words as page text,
// what it says, the game's start, the offline copy (serviceWorker.js), the screen kept on,
// and fullscreen.
(function() {
  var root = document.documentElement;
  var canvas = document.getElementById('screen');
  var cell = document.getElementById('game');
  var words = document.getElementById('words');
  var statusLine = document.getElementById('status');
  var moneyLine = document.getElementById('money');
  var said = document.getElementById('said');
  var notice = document.getElementById('notice');
  var side = document.getElementById('side');
  var main = document.querySelector('main');
  var legend = document.getElementById('legend');
  var fullscreen = document.getElementById('fullscreen');
  var page = window.quorvanePage = {flips: 0, exitCode: null, layout: null, firstFrame: null,
                                    words: false};
  var coarsePointer = window.matchMedia('(any-pointer: coarse)');
  var downloads = window.quorvaneDownloads;
  // The game's picture, in game pixels: the canvas's own size.
  var gameWidth = canvas.width;
  var gameHeight = canvas.height;
  // Where the game's words show, they have room at least for the status line and a prompt of two lines.
  var WORDS_LEAST_LINES = 3;
  // A desktop shows them where a game pixel is smaller than this many CSS px.
  var WORDS_BELOW_CSS_PX = 1.5;
  // The cache in which a first visit hands its downloads to the offline copy (serviceWorker.js).
  var HANDED_OVER = 'quorvane-downloaded';

  // Device pixels per game pixel for a room of width x height CSS px: the largest whole
  // number that fits, sharp and even; where that leaves more than a quarter of the room
  // unused, or on a touch screen of at least two device pixels per CSS pixel (phones and
  // tablets, whose pixels are too small for an uneven one to show), as much as fits.
  function scaleFor(width, height, ratio, touch) {
    var exact = Math.min(width * ratio / gameWidth, height * ratio / gameHeight);
    var whole = Math.floor(exact);
    return whole < 1 || whole / exact < 0.75 || (touch && ratio >= 2) ? exact : whole;
  }

  // The room a layout leaves the game: its cell with the game taken out, the game's words
  // (where the layout shows them) at their least and the legend folded.
  function roomIn(layout, withWords) {
    root.className = layout + (withWords ? ' words' : '') + ' measuring';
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
    root.style.setProperty('--words-least', wordsLeast() + 'px');
    var legendOpen = legend.open;
    legend.open = false;
    var layout, scale, withWords;
    if (touch) {
      // The words below the game in portrait, over its foot in landscape.
      layout = width > height ? 'landscape' : 'portrait';
      var room = roomIn(layout, layout === 'portrait');
      scale = scaleFor(room.width, room.height, ratio, true);
      withWords = true;
    } else {
      // Beside the game where that costs no scale step, else folded below it; the words
      // where the game's own are small, beside the game or in the room it leaves below.
      var beside = roomIn('beside', false);
      var besideScale = scaleFor(beside.width, beside.height, ratio, false);
      var below = roomIn('below', false);
      var belowScale = scaleFor(below.width, below.height, ratio, false);
      layout = besideScale >= belowScale ? 'beside' : 'below';
      scale = Math.max(besideScale, belowScale);
      withWords = scale / ratio < WORDS_BELOW_CSS_PX &&
                  (layout === 'beside' || below.height - gameHeight * scale / ratio >=
                   parseFloat(getComputedStyle(main).rowGap) + wordsLeast());
    }
    if (layout !== page.layout) legendOpen = layout === 'beside';
    root.className = layout + (withWords ? ' words' : '');
    page.layout = layout;
    page.words = withWords;
    canvas.style.width = Math.floor(gameWidth * scale) / ratio + 'px';
    canvas.style.height = Math.floor(gameHeight * scale) / ratio + 'px';
    placeWords(layout);
    // The legend opens beside the game where it fits there, measured as it is shown; below
    // the game it opens when the player asks.
    legend.open = legendOpen;
    if (layout === 'beside' && legend.open && side.scrollHeight > side.clientHeight) legend.open = false;
  }

  // The least height of the words where they show: WORDS_LEAST_LINES lines and the box.
  var wordsLeastHeight = null;
  function wordsLeast() {
    if (wordsLeastHeight === null) {
      var style = getComputedStyle(words);
      wordsLeastHeight = Math.ceil(WORDS_LEAST_LINES * parseFloat(style.lineHeight) +
                                   parseFloat(style.paddingTop) + parseFloat(style.paddingBottom) +
                                   parseFloat(style.borderTopWidth) + parseFloat(style.borderBottomWidth));
    }
    return wordsLeastHeight;
  }

  // In landscape the words lie over the foot of the game, as wide as the game and at most as
  // high, on whole CSS px so that the font's pixels stay whole.
  function placeWords(layout) {
    var over = layout === 'landscape';
    var box = canvas.getBoundingClientRect();
    words.style.left = over ? Math.round(box.left) + 'px' : '';
    words.style.width = over ? Math.round(box.width) + 'px' : '';
    words.style.bottom = over ? Math.round(window.innerHeight - box.bottom) + 'px' : '';
    words.style.maxHeight = over ? Math.round(box.height) + 'px' : '';
  }

  // The game's words: what the game shows, as it hands it over whenever that changes (a list
  // in drawing order of its text lines, {slot, text}, and its pictures, {picture}), with the
  // words printed on the pictures from the table the media generator writes
  // (pictureWords.json: each picture's rows in reading order, with the places where the game
  // draws its text lines into it).
  var pictureWords = null;
  var shownLast = [];

  function showGameText(shown) {
    shownLast = shown;
    if (pictureWords) showWords(wordsOf(shown, pictureWords.pictures));
  }

  // What the screen shows in words: the status line and the money, the game's lines that
  // have no place on a picture (the prompt), then the rows of the pictures in the order they
  // are drawn, each of the game's lines at its place on its picture. A picture that covers
  // the whole screen hides what was drawn before it.
  function wordsOf(shown, pictures) {
    var covered = 0;
    shown.forEach(function(item, i) {
      if (item.picture && pictures[item.picture] && pictures[item.picture].covers) covered = i;
    });
    var drawn = [];
    var lines = {message1: '', money: ''};
    var loose = [];
    shown.slice(covered).forEach(function(item) {
      if (item.picture) {
        if (pictures[item.picture]) drawn.push({name: item.picture, rows: pictures[item.picture].rows, lines: {}});
        return;
      }
      // The line goes to the last picture drawn that has a place for it still free.
      for (var i = drawn.length - 1; i >= 0; i--) {
        var onIt = drawn[i];
        var placed = onIt.rows.some(function(row) { return row.slot === item.slot; });
        if (placed && !(item.slot in onIt.lines)) {
          onIt.lines[item.slot] = item.text;
          return;
        }
      }
      if (item.slot in lines) lines[item.slot] = item.text;
      else loose.push(item);
    });
    var rows = loose.map(function(item) {
      return {key: item.slot, text: [item.text]};
    });
    drawn.forEach(function(picture) {
      picture.rows.forEach(function(row, i) {
        if (!row.slot) {
          rows.push({key: picture.name + ' ' + i, text: row.text, heading: row.scale > 1});
        } else if (row.slot in picture.lines) {
          rows.push({key: row.slot, text: [picture.lines[row.slot]]});
        }
      });
    });
    return {status: lines.message1, money: lines.money, rows: rows};
  }

  // Rows keep their element while their place stays, and change only where their words
  // change, so that the live region announces what changed and nothing else.
  function showWords(shown) {
    if (statusLine.textContent !== shown.status) statusLine.textContent = shown.status;
    if (moneyLine.textContent !== shown.money) moneyLine.textContent = shown.money;
    var kept = {};
    Array.prototype.forEach.call(said.children, function(element) {
      kept[element.dataset.key] = element;
    });
    shown.rows.forEach(function(row, i) {
      var element = kept[row.key];
      delete kept[row.key];
      if (!element) {
        element = document.createElement('p');
        element.dataset.key = row.key;
      }
      var text = row.text.join('\t');
      if (element.dataset.text !== text) {
        element.dataset.text = text;
        element.className = row.heading ? 'heading' : '';
        element.textContent = '';
        row.text.forEach(function(words, j) {
          var span = document.createElement('span');
          if (j === 0 && row.text.length > 1) span.className = 'label';
          span.textContent = words;
          element.appendChild(span);
        });
      }
      if (said.children[i] !== element) said.insertBefore(element, said.children[i] || null);
    });
    Object.keys(kept).forEach(function(key) {
      said.removeChild(kept[key]);
    });
    words.classList.toggle('empty', !shown.status && !shown.money && !shown.rows.length);
  }

  // The table of the pictures' words, and the game's font from the media as a web font.
  function loadWords(media) {
    downloads['pictureWords.json'].response.then(function(response) {
      if (!response.ok) throw new Error('pictureWords.json: ' + response.status);
      return response.json();
    }).then(function(table) {
      pictureWords = table;
      showGameText(shownLast);
      return media.then(function(files) {
        var font = files.find(function(file) { return file.name === table.font; });
        return font && new FontFace('quorvane-words', font.bytes).load();
      });
    }).then(function(face) {
      if (face) document.fonts.add(face);
    // Without them the game's lines still show, in the browser's own font.
    }).catch(function() {});
  }

  function say(text, isFault) {
    notice.textContent = text;
    notice.className = isFault ? 'fault' : '';
    // A class rather than :empty: Firefox does not restyle the notice by :empty once its text goes.
    notice.classList.toggle('empty', !text);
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
  // first frame nothing. On a first visit the page hands it what it has downloaded, in a
  // cache that the worker empties once it is installed; otherwise the copies go.
  function keepOfflineCopy() {
    var workers = navigator.serviceWorker;
    if (!workers) return;
    var copies = Object.keys(downloads).map(function(name) {
      return downloads[name].copy.then(function(copy) { return copy && [name, copy]; });
    });
    Object.keys(downloads).forEach(function(name) { downloads[name].copy = null; });
    workers.getRegistration().then(function(registration) {
      if (registration || !window.caches) return;
      return Promise.all([caches.open(HANDED_OVER), Promise.all(copies)]).then(function(got) {
        return Promise.all(got[1].filter(Boolean).map(function(file) {
          return got[0].put(file[0], file[1]);
        }));
      });
    }).catch(function() {}).then(function() {
      return workers.register('serviceWorker.js');
    }).catch(function() {});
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
    onAbort: stopped,
    onGameText: showGameText,
    // The game's code from the download index.html started, compiled while it arrives
    // where the host says it is WebAssembly.
    instantiateWasm: function(imports, receiveInstance) {
      downloads['quorvane.wasm'].response.then(function(response) {
        if (!response.ok) throw new Error('quorvane.wasm: ' + response.status);
        if (WebAssembly.instantiateStreaming &&
            /^application\/wasm\b/.test(response.headers.get('Content-Type'))) {
          return WebAssembly.instantiateStreaming(response, imports);
        }
        return response.arrayBuffer().then(function(code) {
          return WebAssembly.instantiate(code, imports);
        });
      }).then(function(result) {
        receiveInstance(result.instance, result.module);
      }, stopped);
      return {};
    },
  };

  function stopped() {
    letScreenSleep();
    say('Quorvane stopped: this browser could not run it.', true);
  }

  // The pictures and the font, as one gzip stream (a tenth of the bytes of the files
  // themselves, on any host), unpacked while the game's code loads, into its files: each
  // {name, bytes}, for the game's file system (mediaPack.js) and the words' font.
  function unpackMedia() {
    return downloads['quorvane.media'].response.then(function(response) {
      if (!response.ok) throw new Error('quorvane.media: ' + response.status);
      return response.arrayBuffer();
    }).then(function(packed) {
      var bytes = new Uint8Array(packed);
      // A host that sends the file gzip-encoded has the browser unpack it already.
      if (bytes[0] !== 0x1f || bytes[1] !== 0x8b) return packed;
      var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
      return new Response(stream).arrayBuffer();
    }).then(mediaFiles);
  }

  // The files of the unpacked media (site.py packs them: a line of JSON, [[name, size], ...],
  // then the files' bytes in that order), each keeping its part of the bytes rather than a copy.
  function mediaFiles(buffer) {
    var bytes = new Uint8Array(buffer);
    var end = bytes.indexOf(10);
    var offset = end + 1;
    return JSON.parse(new TextDecoder().decode(bytes.subarray(0, end))).map(function(entry) {
      var file = {name: entry[0], bytes: bytes.subarray(offset, offset + entry[1])};
      offset += entry[1];
      return file;
    });
  }

  function loadGame() {
    var media = window.Module.media = unpackMedia();
    loadWords(media);
    window.quorvaneRun('quorvane.js').catch(stopped);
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
