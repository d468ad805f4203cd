'use strict';
// The touch buttons: each finger holds the button it is on and follows it as it slides from one
// to another; several fingers hold several buttons. A button is named by its key
// (data-key="UP": LEFT, RIGHT, UP, A, 1, 2, 3, as the game names them in keys.h), and the game
// takes it when its first finger does and lets it go when its last finger leaves, through
// Module.touchKey(name, held), which the game provides while it takes keys (webLibrary.js). A
// tap counts even when the finger is up again before the game's next frame. The keyboard and
// the game controllers reach the game without this page.
(function() {
  var fingers = {};
  var holders = {};

  function tell(name, held) {
    var game = window.Module;
    if (game && game.touchKey) game.touchKey(name, held);
  }

  function showHeld(name) {
    var button = document.querySelector('.pad [data-key="' + name + '"]');
    if (button) button.classList.toggle('held', holders[name] > 0);
  }

  function hold(name) {
    holders[name] = (holders[name] || 0) + 1;
    if (holders[name] === 1) tell(name, true);
    showHeld(name);
  }

  function letGo(name) {
    holders[name]--;
    if (holders[name] === 0) tell(name, false);
    showHeld(name);
  }

  function buttonAt(x, y) {
    var element = document.elementFromPoint(x, y);
    var button = element && element.closest('.pad [data-key]');
    return button ? button.dataset.key : null;
  }

  function follow(id, name) {
    var was = fingers[id] || null;
    if (name === was) return;
    if (was) letGo(was);
    if (name) hold(name);
    fingers[id] = name;
  }

  function lift(event) {
    if (!(event.pointerId in fingers)) return;
    follow(event.pointerId, null);
    delete fingers[event.pointerId];
  }

  // Touch (and a mouse on the buttons).
  document.querySelectorAll('.pad').forEach(function(pad) {
    pad.addEventListener('pointerdown', function(event) {
      if (event.button > 0) return;
      // No focus, no selection, no emulated mouse events.
      event.preventDefault();
      follow(event.pointerId, buttonAt(event.clientX, event.clientY));
    });
    pad.addEventListener('contextmenu', function(event) { event.preventDefault(); });
  });
  document.getElementById('screen').addEventListener('contextmenu', function(event) {
    event.preventDefault();
  });
  document.addEventListener('pointermove', function(event) {
    if (event.pointerId in fingers) follow(event.pointerId, buttonAt(event.clientX, event.clientY));
  });
  document.addEventListener('pointerup', lift);
  document.addEventListener('pointercancel', lift);

  // The page losing the focus or being hidden lets go of what every finger holds, for good (the
  // game lets go of its keys itself then).
  function liftEveryFinger() {
    Object.keys(fingers).forEach(function(id) {
      follow(id, null);
      delete fingers[id];
    });
  }
  window.addEventListener('blur', liftEveryFinger);
  window.addEventListener('pagehide', liftEveryFinger);
  document.addEventListener('visibilitychange', function() {
    if (document.hidden) liftEveryFinger();
  });
})();
