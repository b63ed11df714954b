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
