'use strict';
// The site over http on 127.0.0.1, as a host that compresses nothing serves it. `root` may
// change to serve another version; `offline` makes the host answer nothing; `requests`,
// while a list, gets the path of every request.

const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
               '.json': 'application/json', '.wasm': 'application/wasm', '.png': 'image/png',
               '.webmanifest': 'application/manifest+json'};

function serve(site) {
  const host = {root: site, offline: false, server: null, requests: null};
  host.server = http.createServer((request, response) => {
    if (host.offline) {
      request.socket.destroy();
      return;
    }
    const name = decodeURIComponent(request.url.split('?')[0]);
    if (host.requests) host.requests.push(name);
    const file = path.join(host.root, name === '/' ? 'index.html' : path.normalize(name));
    fs.readFile(file, (error, body) => {
      if (error || !file.startsWith(host.root)) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream'});
      response.end(body);
    });
  });
  return new Promise((resolve) => host.server.listen(0, '127.0.0.1', () => resolve(host)));
}

module.exports = {serve};
