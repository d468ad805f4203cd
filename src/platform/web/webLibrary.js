// The web back end's own JavaScript (src/platform/web/sdl/ calls it): the canvas, the page's
// web fonts, the touch buttons' way in, and what the game tells the page. Linked with
// --js-library; it uses public browser APIs and the wasm heap only, and mergeInto, which every
// Emscripten version the build is checked with takes.
//
// The page's side: Module.canvas is the game's canvas; Module.onFlip() is called after every
// frame is shown, Module.onGameText(shown) when what a frame showed differs from the frame
// before (gameText.cpp), and Module.onDayEnded(exitCode, fontError) when the game has ended.
// Module.touchKey(name, held) exists while the game takes keys (input.cpp says what it takes).

mergeInto(LibraryManager.library, {
  // A C string of the heap (the game's texts are ASCII, its file names too).
  $quorvaneString: function(pointer) {
    var end = pointer;
    while (HEAPU8[end]) end++;
    return new TextDecoder().decode(HEAPU8.slice(pointer, end));
  },

  $quorvaneCanvas: null,
  $quorvaneImage: null,

  quorvane_canvas_open__deps: ['$quorvaneCanvas'],
  quorvane_canvas_open: function(width, height) {
    var canvas = Module['canvas'];
    var context = canvas && canvas.getContext('2d');
    if (!context) return 0;
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    quorvaneCanvas = context;
    return 1;
  },

  // One putImageData a frame, straight from the display surface's pixels in the heap.
  quorvane_canvas_show__deps: ['$quorvaneCanvas', '$quorvaneImage'],
  quorvane_canvas_show: function(pixels, width, height) {
    var image = quorvaneImage;
    if (!image || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== pixels ||
        image.width !== width || image.height !== height) {
      image = quorvaneImage =
          new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
    }
    quorvaneCanvas.putImageData(image, 0, 0);
    if (Module['onFlip']) Module['onFlip']();
  },

  quorvane_touch_keys__deps: ['malloc', 'free'],
  quorvane_touch_keys: function(open) {
    if (!open) {
      delete Module['touchKey'];
      return;
    }
    Module['touchKey'] = function(name, held) {
      var bytes = new TextEncoder().encode(String(name));
      var pointer = _malloc(bytes.length + 1);
      HEAPU8.set(bytes, pointer);
      HEAPU8[pointer + bytes.length] = 0;
      Module['_quorvaneTouchKey'](pointer, held ? 1 : 0);
      _free(pointer);
    };
  },

  // The page's web fonts by file (mediaPack.js makes them), as the game opens them.
  $quorvaneFonts: [null],

  quorvane_font_open__deps: ['$quorvaneFonts', '$quorvaneString'],
  quorvane_font_open: function(path, pixelsPerEm) {
    var family = (Module['fontFamilies'] || {})[quorvaneString(path)];
    if (!family) return 0;
    quorvaneFonts.push(pixelsPerEm + 'px "' + family + '"');
    return quorvaneFonts.length - 1;
  },

  $quorvaneScratchContext: null,
  $quorvaneScratch__deps: ['$quorvaneScratchContext'],
  $quorvaneScratch: function(width, height) {
    if (!quorvaneScratchContext) {
      quorvaneScratchContext = document.createElement('canvas').getContext('2d', {willReadFrequently: true});
    }
    quorvaneScratchContext.canvas.width = width;
    quorvaneScratchContext.canvas.height = height;
    return quorvaneScratchContext;
  },

  $quorvaneMeasure: null,

  quorvane_text_width__deps: ['$quorvaneFonts', '$quorvaneMeasure', '$quorvaneString'],
  quorvane_text_width: function(font, text) {
    var context = quorvaneMeasure || (quorvaneMeasure = document.createElement('canvas').getContext('2d'));
    context.font = quorvaneFonts[font];
    var measured = context.measureText(quorvaneString(text));
    return Math.ceil(Math.max(measured.width, measured.actualBoundingBoxRight));
  },

  // The browser's glyphs, each pixel drawn or not as its coverage is at least half or not.
  quorvane_text_draw__deps: ['$quorvaneFonts', '$quorvaneScratch', '$quorvaneString'],
  quorvane_text_draw: function(font, text, baseline, mask, width, height) {
    var context = quorvaneScratch(width, height);
    context.font = quorvaneFonts[font];
    context.fillStyle = '#fff';
    context.fillText(quorvaneString(text), 0, baseline);
    var coverage = context.getImageData(0, 0, width, height).data;
    for (var i = 0; i < width * height; i++) {
      HEAPU8[mask + i] = coverage[4 * i + 3] >= 128 ? 1 : 0;
    }
  },

  // What a frame showed, entry by entry, for Module.onGameText.
  $quorvaneShown: [],

  quorvane_shown_begin__deps: ['$quorvaneShown'],
  quorvane_shown_begin: function() {
    quorvaneShown = [];
  },

  quorvane_shown_text__deps: ['$quorvaneShown', '$quorvaneString'],
  quorvane_shown_text: function(slot, text) {
    quorvaneShown.push({slot: quorvaneString(slot), text: quorvaneString(text)});
  },

  quorvane_shown_picture__deps: ['$quorvaneShown', '$quorvaneString'],
  quorvane_shown_picture: function(name) {
    quorvaneShown.push({picture: quorvaneString(name)});
  },

  quorvane_shown_end__deps: ['$quorvaneShown'],
  quorvane_shown_end: function() {
    if (Module['onGameText']) Module['onGameText'](quorvaneShown);
  },

  quorvane_day_ended__deps: ['$quorvaneString'],
  quorvane_day_ended: function(exitCode, fontError) {
    if (Module['onDayEnded']) Module['onDayEnded'](exitCode, fontError ? quorvaneString(fontError) : null);
  },
});
