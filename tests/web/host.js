'use strict';
// The site over http on 127.0.0.1, as a host that compresses nothing serves it. `root` may
// change to serve another version; `offline` makes the host answer nothing; `requests`,
// while a list, gets the path of every request. `PROBE` names a file of no site, answered
// as the site's files are (no cache headers): fetched twice, it comes twice to a browser
// that keeps no HTTP cache.
//
// For a driver that cannot run scripts before the page's own, the host puts them into the
// page: `withScripts(url, scripts)` gives an address whose index.html runs them first. The
// service worker never caches that copy: it fetches index.html by its own name.

const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
               '.json': 'application/json', '.wasm': 'application/wasm', '.png': 'image/png',
               '.webmanifest': 'application/manifest+json'};

const PROBE = '/cache-probe';

function serve(site) {
  const host = {root: site, offline: false, server: null, requests: null};
  const inserts = new Map();
  host.withScripts = (url, scripts) => {
    const id = String(inserts.size + 1);
    inserts.set(id, scripts.map((script) => '<script>(' + script + ')();</script>').join(''));
    return url + '?scripts=' + id;
  };
  host.server = http.createServer((request, response) => {
    if (host.offline) {
      request.socket.destroy();
      return;
    }
    const [pathPart, query] = request.url.split('?');
    const name = decodeURIComponent(pathPart);
    if (host.requests) host.requests.push(name);
    if (name === PROBE) {
      response.writeHead(200, {'Content-Type': 'text/plain'});
      response.end('probe');
      return;
    }
    const file = path.join(host.root, name === '/' ? 'index.html' : path.normalize(name));
    const insert = name === '/' && inserts.get(new URLSearchParams(query).get('scripts'));
    fs.readFile(file, (error, body) => {
      if (error || !file.startsWith(host.root)) {
        response.writeHead(404);
        response.end();
        return;
      }
      if (insert) body = body.toString('utf8').replace(/<head>/i, (head) => head + insert);
      response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream'});
      response.end(body);
    });
  });
  return new Promise((resolve) => host.server.listen(0, '127.0.0.1', () => resolve(host)));
}

module.exports = {serve, PROBE};
