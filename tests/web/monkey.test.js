// A short run of the browser's monkey on a phone; `node monkey.js` makes a long one.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { Game, devices, sleep } from './support/browser.js';
import { letLoose } from './support/monkey.js';
import { servedSite } from './support/served.js';

const events = Number(process.env.DOVRANA_MONKEY_EVENTS ?? 3000);
const seed = Number(process.env.DOVRANA_MONKEY_SEED ?? 7);

describe('on a phone', () => {
    const served = servedSite();

    test('a touch that the browser cancels ends without an error printed', async () => {
        const context = await served.browser.newContext(devices.phone);
        try {
            const game = await Game.open(context, `${served.server.origin}/`);
            await game.awaitScene('menu', 120);
            const cdp = await context.newCDPSession(game.page);
            await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 20, y: 20, id: 0 }] });
            await cdp.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
            await sleep(500);
            assert.deepEqual(game.errors, []);
        } finally {
            await context.close();
        }
    });

    test(`${events} seeded touches and back keys leave the game playable, and the page in its tab`, async () => {
        const run = await letLoose(served.browser, served.server.origin, { device: devices.phone, events, seed });
        assert.deepEqual(run.errors, []);
        assert.ok(run.events >= events);
        assert.ok(run.scenes.length > 1, `it got beyond the menu: ${run.scenes}`);
        assert.ok(run.stayed, 'the game stays in its own tab');
        assert.match(run.minigame ?? '', /^minigame_/);
    });
});
