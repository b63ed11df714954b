// The built site, served from 127.0.0.1 as any static server would.
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, extname, join, normalize, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');

/// The resources that the menu reads before its first frame, which the page fetches first.
export const bootList = join(repository, 'src/platform/web/boot.json');

/// What `scripts/build web` makes; DOVRANA_SITE names another.
export const builtSite = resolve(process.env.DOVRANA_SITE ?? join(repository, 'build/web/site'));

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
    '.json': 'application/json', '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm', '.png': 'image/png', '.jpg': 'image/jpeg', '.svg': 'image/svg+xml',
    '.ogg': 'audio/ogg', '.ttf': 'font/ttf', '.otf': 'font/otf', '.css': 'text/css',
    '.data': 'application/octet-stream',
};

/// Throws, saying what to do, where there is no site to test.
export function requireSite() {
    for (const file of ['index.html', 'files.json']) {
        if (!existsSync(join(builtSite, file))) {
            throw new Error(`${join(builtSite, file)} is missing: build the site with "scripts/build web" first`);
        }
    }
    return builtSite;
}

/// A copy of the site in a folder of its own, which a test may change.
export function copySite() {
    const folder = mkdtempSync(join(tmpdir(), 'dovrana-site-'));
    cpSync(requireSite(), folder, { recursive: true });
    return siteIn(folder);
}

/// A site of its own, made by the build's own step from the built game, with `deployment` laid
/// over the bundled one: what `scripts/build web` makes with DOVRANA_DEPLOYMENT set.
export function makeSite(deployment) {
    requireSite();
    const folder = mkdtempSync(join(tmpdir(), 'dovrana-site-'));
    const settings = mkdtempSync(join(tmpdir(), 'dovrana-deployment-'));
    const file = join(settings, 'deployment.json');
    writeFileSync(file, JSON.stringify(deployment));
    try {
        execFileSync('python3', [
            join(repository, 'src/platform/web/make_site.py'),
            '--page', join(repository, 'src/platform/web/site'),
            '--resources', join(builtSite, 'resources'),
            '--program', join(builtSite, 'dovrana'),
            '--target', 'play', `--deployment=${file}`, '--boot', bootList, '--out', folder,
        ], { stdio: ['ignore', 'inherit', 'inherit'] });
    } finally {
        rmSync(settings, { recursive: true, force: true });
    }
    return siteIn(folder);
}

/// The files of a site already in `folder`.
export function siteIn(folder) {
    return {
        folder,
        /// The path, relative to the site, of the file whose relative path ends so.
        find(ending) {
            const walk = (at) => {
                for (const name of readdirSync(at)) {
                    const path = join(at, name);
                    if (statSync(path).isDirectory()) {
                        const found = walk(path);
                        if (found) return found;
                    } else if (relative(folder, path).split(sep).join('/').endsWith(ending)) {
                        return relative(folder, path);
                    }
                }
                return undefined;
            };
            return walk(folder);
        },
        read: (path) => readFileSync(join(folder, path)),
        write: (path, bytes) => writeFileSync(join(folder, path), bytes),
        remove: () => rmSync(folder, { recursive: true, force: true }),
    };
}

/// Serves a folder on 127.0.0.1 at an ephemeral port. Every answer must be checked again, so that
/// only the service worker keeps files.
export async function serveFolder(folder) {
    let root = folder;
    let served = 0;
    const asked = [];
    let isDown = false;
    const server = createServer((request, response) => {
        if (isDown) {
            request.socket.destroy();
            return;
        }
        let path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        if (path.endsWith('/')) path += 'index.html';
        const file = normalize(join(root, path));
        if (!file.startsWith(root + sep) || !existsSync(file) || !statSync(file).isFile()) {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
            return;
        }
        response.writeHead(200, {
            'Content-Type': types[extname(file)] ?? 'application/octet-stream',
            'Cache-Control': 'no-cache',
        });
        const body = request.method === 'HEAD' ? undefined : readFileSync(file);
        served += body?.length ?? 0;
        asked.push(path);
        response.end(body);
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    return {
        origin: `http://127.0.0.1:${server.address().port}`,
        /// The bytes of the files served so far, to whoever asked.
        bytesServed: () => served,
        /// The paths of the files served so far, in order.
        served: () => [...asked],
        /// A server that is down drops every connection, as if the network were gone: unlike a
        /// browser context set offline, this reaches service workers too.
        setDown(down) {
            isDown = down;
            if (down) server.closeAllConnections();
        },
        /// What is served from now on.
        serve: (another) => { root = another; },
        close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
    };
}
