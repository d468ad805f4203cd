// The pictures and the font into /media before the game starts: page.js fetches them as
// one gzip stream (quorvane.media, written by site.py) and unpacks it with the browser's
// DecompressionStream, from the moment the page starts, and hands the unpacked bytes over
// as Module.media. Linked with --pre-js; each image is decoded by the browser as
// Emscripten's preload plugins do (--use-preload-plugins).

Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  addRunDependency('quorvane.media');
  Module['media'].then(function(buffer) {
    var bytes = new Uint8Array(buffer);
    var end = bytes.indexOf(10);
    var index = JSON.parse(new TextDecoder().decode(bytes.subarray(0, end)));
    var offset = end + 1;
    FS.mkdir('/media');
    index.forEach(function(entry) {
      var data = bytes.subarray(offset, offset + entry[1]);
      offset += entry[1];
      // Read-only, and the file keeps its part of the unpacked bytes rather than a copy.
      FS.createPreloadedFile('/media', entry[0], data, true, false, null, function() {
        abort('the picture media/' + entry[0] + ' could not be decoded');
      }, false, true);
    });
    removeRunDependency('quorvane.media');
  }, function(error) {
    abort('the media could not be unpacked: ' + error);
  });
});
