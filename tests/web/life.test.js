// What the page does around the game: hiding and showing it, and links that leave it.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { Game, devices, sleep, until } from './support/browser.js';
import { servedSite } from './support/served.js';

// In a suite, so that its hooks run once the served site's have.
describe('on a phone', () => {
    const served = servedSite();
    let context;
    let game;
    const leaving = [];

    before(async () => {
        context = await served.browser.newContext(devices.phone);
        // Nothing leaves the machine: what would is noted and refused.
        await context.route((url) => url.hostname !== '127.0.0.1', (route) => {
            leaving.push(route.request().url());
            return route.abort();
        });
        game = await Game.open(context, `${served.server.origin}/`);
        await game.awaitScene('menu', 120);
    });

    /// What a browser does as its tab goes to the background and comes back, which headless Chromium
    /// does not do of itself.
    const setHidden = (hidden) => game.page.evaluate((hidden) => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);

    /// Where the nodes are, which changes from frame to frame on the menu.
    const positions = async () => JSON.stringify((await game.look()).nodes.map((node) => [node.x, node.y, node.alpha]));

    /// The state of the page's sound output.
    const output = () => game.page.evaluate(() => Module.SDL2.audioContext.state);

    test('a hidden page is a suspended game, and showing it again resumes it', async () => {
        await until('the music', async () => (await game.look()).playing.includes('sfx/bg_music.ogg'));
        assert.equal(await output(), 'running');
        await setHidden(true);
        await until('the music to stop', async () => (await game.look()).playing.length === 0);
        const hidden = await positions();
        const frames = (await game.page.evaluate(() => window.dovrana.frames())).count;
        await sleep(1000);
        assert.equal(await positions(), hidden, 'no frame runs while hidden');
        assert.equal((await game.page.evaluate(() => window.dovrana.frames())).count, frames);
        await until('the sound output to rest', async () => (await output()) === 'suspended');

        await setHidden(false);
        await until('the sound output again', async () => (await output()) === 'running');
        await until('the music again', async () => (await game.look()).playing.includes('sfx/bg_music.ogg'));
        await until('frames to run again', async () => (await positions()) !== hidden);
        assert.equal(await game.scene(), 'menu');
        assert.deepEqual(game.errors, []);
    });

    /// Answers the open alert by touching its button.
    async function answer(label) {
        await until(`an alert with ${label}`, async () => (await game.look()).alert?.buttons.includes(label));
        await game.tapOn(label);
        await until('the alert to close', async () => (await game.look()).alert === null);
    }

    test('an outside link opens in a new tab only once the player has said yes', async () => {
        const tabs = [];
        context.on('page', (page) => tabs.push(page));

        await game.tapOn('privacy_policy.png');
        await answer('No');
        await sleep(500);
        assert.deepEqual(tabs, []);
        assert.deepEqual((await game.look()).opened, []);

        await game.tapOn('privacy_policy.png');
        await answer('Yes');
        const [tab] = await until('a new tab', () => tabs.length > 0 && tabs);
        const { opened } = await game.look();
        assert.equal(opened.length, 1);
        assert.match(opened[0], /^https:\/\/.+\/privacy-policy\.shtml$/);
        await until('the new tab to ask for the policy', () => leaving.includes(opened[0]));
        assert.equal(tabs.length, 1);
        await tab.close();

        assert.equal(new URL(game.page.url()).origin, served.server.origin, 'the game stays in its own tab');
        assert.equal(await game.scene(), 'menu');
        assert.deepEqual(game.errors, []);
    });
});
