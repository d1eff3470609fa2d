// SPDX-License-Identifier: MIT
// Serves a folder on 127.0.0.1 only, as any static web server would, and
// prints its address; with --open, opens it in the desktop's browser.
//   node scripts/serve-site.mjs <folder> [port] [--open]
// Port 0, or a port in use, takes any free one.
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const open = process.argv.includes('--open');
const [folder, wanted = '8029'] = process.argv.slice(2).filter((a) => a !== '--open');
const types = { '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
    '.wasm': 'application/wasm', '.txt': 'text/plain; charset=utf-8' };
const root = normalize(folder) + sep;

const server = createServer(async (request, response) => {
    const path = normalize(join(root, decodeURIComponent(new URL(request.url, 'http://x').pathname)));
    const file = path.endsWith(sep) ? join(path, 'index.html') : path;
    if (!file.startsWith(root)) {
        response.writeHead(403).end();
        return;
    }
    try {
        const body = await readFile(file);
        response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' }).end(body);
    } catch (error) {
        response.writeHead(404).end();
    }
});
const listen = (port) => new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
});
try {
    await listen(Number(wanted));
} catch (error) {
    await listen(0);
}
const address = `http://127.0.0.1:${server.address().port}/`;
console.log(`Cordalia de Fase: ${address} (Ctrl+C para terminar)`);
if (open) spawn('xdg-open', [address], { stdio: 'ignore', detached: true }).on('error', () => {}).unref();
