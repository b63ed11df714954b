// The installed site: it plays offline once loaded, and a new build replaces the kept one.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { after, before, test } from 'node:test';
import { Game, devices, launch, until } from './support/browser.js';
import { copySite, serveFolder } from './support/site.js';

let browser;
let server;
let site;
let context;
let game;
const warnings = [];
const workerLines = [];

before(async () => {
    site = copySite();
    server = await serveFolder(site.folder);
    browser = await launch();
    context = await browser.newContext(devices.phone);
    // What the service workers print, where the browser lets it be read.
    const listen = (worker) => worker.on?.('console', (message) => workerLines.push(`${message.type()}: ${message.text()}`));
    context.on('serviceworker', listen);
    game = await Game.open(context, `${server.origin}/`);
    game.page.on('console', (message) => {
        if (message.type() === 'warning') warnings.push(message.text());
    });
});

after(async () => {
    await browser?.close();
    await server?.close();
    site?.remove();
});

const keptVersions = () => game.page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('dovrana-site-')));

/// The whole document as the page has it, with the comments around its root.
const shown = () => game.page.evaluate(() => new XMLSerializer().serializeToString(document)).catch(() => '');

/// Neither the page nor its service worker reaches the server meanwhile.
async function offline(during) {
    await context.setOffline(true);
    server.setDown(true);
    try {
        await during();
    } finally {
        server.setDown(false);
        await context.setOffline(false);
    }
}

/// What explains a new build that is not shown: the workers of the registration, the kept caches,
/// and what the page and the workers printed.
async function diagnosis() {
    const state = await game.page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        const worker = (which) => (registration?.[which] ? `${registration[which].scriptURL} (${registration[which].state})` : 'none');
        return {
            controller: navigator.serviceWorker.controller?.scriptURL ?? 'none',
            installing: worker('installing'),
            waiting: worker('waiting'),
            active: worker('active'),
            caches: await caches.keys(),
        };
    }).catch((error) => ({ unreadable: String(error) }));
    return JSON.stringify({ ...state, warnings, workers: workerLines }, null, 2);
}

/// `until`, telling on failure what explains it.
async function explained(what, condition, seconds) {
    try {
        return await until(what, condition, seconds);
    } catch (error) {
        throw new Error(`${error.message}\n${await diagnosis()}`);
    }
}

const controlled = () => until('a service worker to control the page', () => game.page.evaluate(() => Boolean(navigator.serviceWorker?.controller)));

test("the service worker keeps what the page fetched on its first visit without fetching it again", async () => {
    await controlled();
    await until('the site to be kept', async () => (await keptVersions()).length === 1);
    const counts = new Map();
    for (const path of server.served()) counts.set(path, (counts.get(path) ?? 0) + 1);
    // The page's own scripts come by the document, which hands nothing over, and the browser
    // fetches the page's icon of its own accord.
    const icon = new URL(await game.page.evaluate(() => document.querySelector('link[rel=icon]').href)).pathname;
    const isHandedOver = (path) => /^\/(resources|dovrana\.wasm)/.test(path) && path !== icon;
    const twice = [...counts].filter(([path, count]) => count > 1 && isHandedOver(path));
    assert.deepEqual(twice, []);
    // Of a file with a packed copy, only the copy is kept, and the file itself is not fetched.
    const { files } = JSON.parse(site.read('files.json'));
    const keptAs = (path) => (`${path}.gz` in files ? `${path}.gz` : path);
    const plain = Object.keys(files).filter((path) => keptAs(path) !== path && path !== icon.slice(1));
    assert.ok(plain.includes('dovrana.wasm'));
    for (const path of Object.keys(files)) assert.ok(counts.has(`/${keptAs(path)}`), `${path} is not kept`);
    assert.deepEqual(plain.filter((path) => counts.has(`/${path}`)), [], 'fetched as they are though packed');
});

test('the manifest names the game, its icons and full-screen portrait play', async () => {
    const link = await game.page.evaluate(() => document.querySelector('link[rel=manifest]')?.href);
    assert.ok(link, 'the page links its manifest');
    const manifest = await (await fetch(link)).json();
    assert.equal(manifest.name, 'Dovrana');
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'portrait');
    for (const icon of manifest.icons) {
        const answer = await fetch(new URL(icon.src, link));
        assert.equal(answer.status, 200, icon.src);
        assert.equal(answer.headers.get('content-type'), 'image/png', icon.src);
    }
});

test('once loaded, the game plays offline', async () => {
    await controlled();
    const { version } = JSON.parse(site.read('files.json'));
    assert.deepEqual(await keptVersions(), [`dovrana-site-${version}`]);

    await offline(async () => {
        await game.reload();
        await game.pressPlay();
        // A file that is asked for as it is comes inflated from its kept copy.
        const { files } = JSON.parse(site.read('files.json'));
        const packed = Object.keys(files).filter((path) => `${path}.gz` in files);
        const read = await game.page.evaluate((paths) => Promise.all(paths.map(async (path) => {
            const answer = await fetch(path);
            const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', await answer.arrayBuffer()));
            return [answer.status, Array.from(hash, (byte) => byte.toString(16).padStart(2, '0')).join('')];
        })), packed);
        const digest = (path) => createHash('sha256').update(site.read(path)).digest('hex');
        assert.deepEqual(read, packed.map((path) => [200, digest(path)]));
    });
    assert.deepEqual(game.errors, []);
});

test('a new build replaces the kept one at the next load', async () => {
    const list = JSON.parse(site.read('files.json'));
    const version = `${list.version}-next`;
    const marker = `<!-- ${version} -->`;
    site.write('files.json', JSON.stringify({ ...list, version }));
    site.write('index.html', Buffer.concat([site.read('index.html'), Buffer.from(`\n${marker}\n`)]));

    await game.reload();
    // The page that the old build showed reloads itself once the new one has taken over.
    await explained('the new build to be shown', async () => (await shown()).includes(marker), 120);
    await game.started();
    await explained('the old build to be dropped', async () => {
        const kept = await keptVersions().catch(() => []);
        return kept.length === 1 && kept[0] === `dovrana-site-${version}`;
    }, 30);

    await offline(async () => {
        await game.reload();
        assert.ok((await shown()).includes(marker), 'offline, the new build is kept');
    });
});
