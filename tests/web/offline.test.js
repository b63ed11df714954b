// The installed site: it plays offline once loaded, and a new build replaces the kept one.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { Game, devices, launch, until } from './support/browser.js';
import { copySite, serveFolder } from './support/site.js';

let browser;
let server;
let site;
let context;
let game;

before(async () => {
    site = copySite();
    server = await serveFolder(site.folder);
    browser = await launch();
    context = await browser.newContext(devices.phone);
    game = await Game.open(context, `${server.origin}/`);
});

after(async () => {
    await browser?.close();
    await server?.close();
    site?.remove();
});

const keptVersions = () => game.page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('dovrana-site-')));

/// The whole document as the page has it, with the comments around its root.
const shown = () => game.page.evaluate(() => new XMLSerializer().serializeToString(document)).catch(() => '');

const controlled = () => until('a service worker to control the page', () => game.page.evaluate(() => Boolean(navigator.serviceWorker?.controller)));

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

    await context.setOffline(true);
    try {
        await game.reload();
        await game.pressPlay();
    } finally {
        await context.setOffline(false);
    }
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
    await until('the new build to be shown', async () => (await shown()).includes(marker), 120);
    await game.started();
    assert.deepEqual(await keptVersions(), [`dovrana-site-${version}`]);

    await context.setOffline(true);
    try {
        await game.reload();
        assert.ok((await shown()).includes(marker), 'offline, the new build is kept');
    } finally {
        await context.setOffline(false);
    }
});
