// The pictures and the font, fetched as one gzip stream (quorvane.media, written by
// site.py) and unpacked by the browser's DecompressionStream: a tenth of the bytes of the
// files themselves, on any host. Linked with --pre-js: the fetch starts with the script,
// beside the game's code, and the game starts once every file is in /media, each image
// decoded by the browser as Emscripten's preload plugins do (--use-preload-plugins).

(function() {
  var unpacked = fetch('quorvane.media').then(function(response) {
    if (!response.ok) throw new Error('quorvane.media: ' + response.status);
    return response.arrayBuffer();
  }).then(function(packed) {
    var bytes = new Uint8Array(packed);
    // A host that sends the file gzip-encoded has the browser unpack it already.
    if (bytes[0] !== 0x1f || bytes[1] !== 0x8b) return packed;
    var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(stream).arrayBuffer();
  });

  Module['preRun'] = [].concat(Module['preRun'] || [], function() {
    addRunDependency('quorvane.media');
    unpacked.then(function(buffer) {
      var bytes = new Uint8Array(buffer);
      var end = bytes.indexOf(10);
      var index = JSON.parse(new TextDecoder().decode(bytes.subarray(0, end)));
      var offset = end + 1;
      FS.mkdir('/media');
      index.forEach(function(entry) {
        var data = bytes.subarray(offset, offset + entry[1]);
        offset += entry[1];
        FS.createPreloadedFile('/media', entry[0], data, true, false, null, function() {
          abort('the picture media/' + entry[0] + ' could not be decoded');
        });
      });
      removeRunDependency('quorvane.media');
    }, function(error) {
      abort('the media could not be unpacked: ' + error);
    });
  });
})();
