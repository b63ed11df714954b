// The game in a phone's and a tablet's browser, played by touch alone.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { Game, devices, sleep, until } from './support/browser.js';
import { enterWantedDoor } from './support/clinic.js';
import { servedSite } from './support/served.js';

for (const [name, device] of Object.entries(devices)) {
    describe(`on a ${name}`, () => {
        const served = servedSite();
        let context;
        let game;

        before(async () => {
            context = await served.browser.newContext(device);
            game = await Game.open(context, `${served.server.origin}/`);
        });

        test('the menu shows its first frame, and the page prints no error', async () => {
            await game.awaitScene('menu', 120);
            assert.ok(await game.colours() > 16, 'the menu is drawn in more than a few colours');
            assert.deepEqual(game.errors, []);
        });

        test('play leads to the reception, whose gift credits stars that a reload keeps', async () => {
            await game.pressPlay();
            const before = await until('the star counter', () => game.stars());
            await game.tapOn('present_1.png');
            const credited = await until('the gift to credit its stars', async () => {
                const now = await game.stars();
                return now > before && now;
            });
            // The stars fly in one by one: the count settles before the reload.
            await sleep(3000);
            const settled = await game.stars();
            assert.ok(settled >= credited);

            await game.reload();
            await game.pressPlay();
            assert.equal(await until('the star counter', () => game.stars()), settled);
        });

        test('no picture worker keeps the memory that a large picture made it grow to', async () => {
            await game.awaitScene('scene_reception');
            // The reception's patients are the largest pictures that the menu reads ahead.
            const limit = 4 * 1024 * 1024;
            const sizes = () => Promise.all(game.page.workers().map((worker) =>
                worker.evaluate(() => (typeof wasmMemory !== 'undefined' ? wasmMemory.buffer.byteLength : 0)).catch(() => 0)));
            const settled = await until('the picture workers to be idle and small', async () => {
                const now = await sizes();
                return now.some((bytes) => bytes > 0) && now.every((bytes) => bytes <= limit) && now;
            }, 30);
            assert.ok(settled.length <= 3, `${settled.length} workers`);
            // The workers' peak, as they report it, covers the patients' pictures, which the
            // workers that decoded them no longer hold.
            const { workers } = await game.page.evaluate(() => window.dovrana.memory());
            const patient = 1024 * 525 * 4;
            assert.ok(workers > Math.max(patient, ...settled),
                `a peak of ${workers} bytes, and ${settled.join(', ')} now`);
        });

        test("the patient's door leads to its minigame, and the back key and the browser's back lead home", async () => {
            await game.awaitScene('scene_reception');
            await enterWantedDoor(game);
            await game.page.keyboard.press('Escape');
            await game.awaitScene('scene_reception');

            await enterWantedDoor(game);
            await game.page.goBack();
            await game.awaitScene('scene_reception');

            await sleep(1000);
            await game.page.keyboard.press('Escape');
            await game.awaitScene('menu');
            assert.deepEqual(game.errors, []);
        });
    });
}
