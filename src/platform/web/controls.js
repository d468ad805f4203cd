'use strict';
// The touch buttons and game controllers, as the keyboard: each key they hold is one
// keydown on the document when the first finger, controller or the keyboard takes it and
// one keyup when the last lets go, with the key, code and keyCode a keyboard gives, so that
// the game reads them on the one path the keyboard takes (sdlWeb.js).
(function() {
  var KEYS = {
    37: {key: 'ArrowLeft', code: 'ArrowLeft'},
    38: {key: 'ArrowUp', code: 'ArrowUp'},
    39: {key: 'ArrowRight', code: 'ArrowRight'},
    65: {key: 'a', code: 'KeyA'},
    49: {key: '1', code: 'Digit1'},
    50: {key: '2', code: 'Digit2'},
    51: {key: '3', code: 'Digit3'},
  };
  var holders = {};

  function send(type, keyCode) {
    var event = new KeyboardEvent(type, {key: KEYS[keyCode].key, code: KEYS[keyCode].code,
                                         keyCode: keyCode, which: keyCode, bubbles: true,
                                         cancelable: true});
    // Browsers that take no legacy key code from the event's options.
    if (event.keyCode !== keyCode) {
      Object.defineProperty(event, 'keyCode', {value: keyCode});
      Object.defineProperty(event, 'which', {value: keyCode});
    }
    document.dispatchEvent(event);
  }

  function showHeld(keyCode) {
    var button = document.querySelector('.pad [data-key="' + keyCode + '"]');
    if (button) button.classList.toggle('held', holders[keyCode] > 0);
  }

  function hold(keyCode) {
    holders[keyCode] = (holders[keyCode] || 0) + 1;
    if (holders[keyCode] === 1) send('keydown', keyCode);
    showHeld(keyCode);
  }

  function letGo(keyCode) {
    holders[keyCode]--;
    if (holders[keyCode] === 0) send('keyup', keyCode);
    showHeld(keyCode);
  }

  // The keyboard is one more holder: a key held on it and on a button or a controller at
  // once counts once, down when the first takes it and up when the last lets go. Its own
  // events that would say otherwise stop here, before they reach the game's listener.
  var keyboard = {};

  function fromKeyboard(event) {
    var keyCode = event.keyCode;
    if (!event.isTrusted || !KEYS[keyCode]) return;
    if (event.type === 'keydown') {
      if (keyboard[keyCode] || event.ctrlKey || event.altKey || event.metaKey) return;
      keyboard[keyCode] = true;
      holders[keyCode] = (holders[keyCode] || 0) + 1;
      if (holders[keyCode] > 1) event.stopImmediatePropagation();
    } else if (keyboard[keyCode]) {
      delete keyboard[keyCode];
      holders[keyCode]--;
      if (holders[keyCode] > 0) event.stopImmediatePropagation();
    }
    showHeld(keyCode);
  }
  window.addEventListener('keydown', fromKeyboard, true);
  window.addEventListener('keyup', fromKeyboard, true);

  // Touch (and a mouse on the buttons): each finger holds the button it is on, and follows
  // it as it slides from one to another.
  var fingers = {};

  function buttonAt(x, y) {
    var element = document.elementFromPoint(x, y);
    var button = element && element.closest('.pad [data-key]');
    return button ? +button.dataset.key : 0;
  }

  function follow(id, keyCode) {
    var was = fingers[id] || 0;
    if (keyCode === was) return;
    if (was) letGo(was);
    if (keyCode) hold(keyCode);
    fingers[id] = keyCode;
  }

  function lift(event) {
    if (!(event.pointerId in fingers)) return;
    follow(event.pointerId, 0);
    delete fingers[event.pointerId];
  }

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

  // Game controllers with the standard mapping: the d-pad and the left stick are LEFT,
  // RIGHT and UP, the bottom face button A, and the left, top and right face buttons 1, 2
  // and 3. A stick direction is held once it is pushed past half its travel and let go
  // once it falls below a fifth, so that a stick resting near the edge does not flicker.
  var STICK_HOLD = 0.5;
  var STICK_LET_GO = 0.2;
  var BUTTONS = {0: 65, 2: 49, 3: 50, 1: 51, 14: 37, 15: 39, 12: 38};
  var pads = {};
  var polling = false;
  var away = false;

  function stick(push, held) {
    return held ? push >= STICK_LET_GO : push > STICK_HOLD;
  }

  function readPad(gamepad, pad) {
    var x = gamepad.axes[0] || 0;
    var y = gamepad.axes[1] || 0;
    pad.stick = {37: stick(-x, pad.stick[37]), 39: stick(x, pad.stick[39]), 38: stick(-y, pad.stick[38])};
    var wanted = {};
    Object.keys(BUTTONS).forEach(function(index) {
      var button = gamepad.buttons[index];
      if (button && button.pressed) wanted[BUTTONS[index]] = true;
    });
    Object.keys(pad.stick).forEach(function(keyCode) {
      if (pad.stick[keyCode]) wanted[keyCode] = true;
    });
    return wanted;
  }

  function setPadKeys(pad, wanted) {
    Object.keys(KEYS).forEach(function(keyCode) {
      if (wanted[keyCode] && !pad.held[keyCode]) hold(+keyCode);
      if (!wanted[keyCode] && pad.held[keyCode]) letGo(+keyCode);
      pad.held[keyCode] = !!wanted[keyCode];
    });
  }

  function pollPads() {
    var gamepads = navigator.getGamepads ? Array.from(navigator.getGamepads()) : [];
    var seen = {};
    gamepads.forEach(function(gamepad) {
      if (!gamepad || !gamepad.connected || gamepad.mapping !== 'standard') return;
      seen[gamepad.index] = true;
      var pad = pads[gamepad.index] || (pads[gamepad.index] = {held: {}, stick: {}});
      setPadKeys(pad, away ? {} : readPad(gamepad, pad));
    });
    // A controller that is gone lets go of what it held.
    Object.keys(pads).forEach(function(index) {
      if (seen[index]) return;
      setPadKeys(pads[index], {});
      delete pads[index];
    });
    polling = Object.keys(pads).length > 0;
    if (polling) window.requestAnimationFrame(pollPads);
  }

  function startPolling() {
    if (!polling) pollPads();
  }
  window.addEventListener('gamepadconnected', startPolling);
  window.addEventListener('gamepaddisconnected', startPolling);
  startPolling();

  // The page losing the focus or being hidden lets go of every key the fingers and the
  // controllers hold; a finger lets go for good, a controller's buttons still pressed when
  // the page is back hold their keys again.
  function goAway() {
    away = true;
    // The game lets go of the keyboard's keys itself.
    Object.keys(keyboard).forEach(function(keyCode) {
      holders[keyCode]--;
      delete keyboard[keyCode];
      showHeld(keyCode);
    });
    Object.keys(fingers).forEach(function(id) {
      follow(id, 0);
      delete fingers[id];
    });
    Object.keys(pads).forEach(function(index) {
      setPadKeys(pads[index], {});
      pads[index].stick = {};
    });
  }
  window.addEventListener('blur', goAway);
  window.addEventListener('pagehide', goAway);
  window.addEventListener('focus', function() { away = false; });
  document.addEventListener('visibilitychange', function() {
    if (document.hidden) goAway();
  });
})();
