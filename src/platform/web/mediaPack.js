// The pictures and the font into /media before the game starts: page.js fetches them as one
// gzip stream (quorvane.media, written by site.py) and unpacks it with the browser's
// DecompressionStream, from the moment the page starts, and hands the unpacked files over as
// Module.media (each {name, bytes}). Each font among them also becomes a web font of the page, loaded before the game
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
  Module['media'].then(function(files) {
    FS.mkdir('/media');
    files.forEach(function(file) {
      var path = '/media/' + file.name;
      // The file keeps its part of the unpacked bytes rather than a copy.
      FS.writeFile(path, file.bytes, {canOwn: true});
      if (/\.ttf$/.test(path)) loadFont(path, file.bytes);
    });
    removeRunDependency('quorvane.media');
  }, function(error) {
    abort('the media could not be unpacked: ' + error);
  });
});
