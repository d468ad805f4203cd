// The pictures and the font into /media before the game starts: page.js fetches them as one
// gzip stream (quorvane.media, written by site.py) and unpacks it with the browser's
// DecompressionStream, from the moment the page starts, and hands the unpacked bytes over as
// Module.media. Each font among them also becomes a web font of the page, loaded before the game
// starts, so that the game's TTF_OpenFont finds it at once: Module.fontFamilies maps the font's
// file to the family of the face made from it, and a font the browser refuses is not there.
// Linked with --pre-js; public calls only (FS.mkdir, FS.writeFile, run dependencies).

Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  var families = Module['fontFamilies'] = {};
  var faces = 0;

  function loadFont(path, bytes) {
    if (typeof FontFace === 'undefined') return;
    var family = 'quorvane-font-' + faces++;
    var face = new FontFace(family, bytes);
    addRunDependency('font ' + path);
    face.load().then(function() {
      document.fonts.add(face);
      families[path] = family;
    }, function() {}).then(function() {
      removeRunDependency('font ' + path);
    });
  }

  addRunDependency('quorvane.media');
  Module['media'].then(function(buffer) {
    var bytes = new Uint8Array(buffer);
    var end = bytes.indexOf(10);
    var index = JSON.parse(new TextDecoder().decode(bytes.subarray(0, end)));
    var offset = end + 1;
    FS.mkdir('/media');
    index.forEach(function(entry) {
      var path = '/media/' + entry[0];
      var data = bytes.subarray(offset, offset + entry[1]);
      offset += entry[1];
      // The file keeps its part of the unpacked bytes rather than a copy.
      FS.writeFile(path, data, {canOwn: true});
      if (/\.ttf$/.test(path)) loadFont(path, data);
    });
    removeRunDependency('quorvane.media');
  }, function(error) {
    abort('the media could not be unpacked: ' + error);
  });
});
