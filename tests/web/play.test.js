// The game in a phone's and a tablet's browser, played by touch alone.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { Game, devices, launch, sleep, until } from './support/browser.js';
import { requireSite, serveFolder } from './support/site.js';

const doors = {
    'icon_dust.png': 'door_mng_dust.png',
    'icon_peenuts.png': 'door_mng_peenuts.png',
    'icon_seafood.png': 'door_mng_seafood.png',
    'icon_bee.png': 'door_mng_bee.png',
};

/// Through the door that the patient's bubble asks for, unlocking it if it is closed.
async function enterWantedDoor(game) {
    const icon = await until('the patient to ask for a door', async () => {
        const look = await game.look();
        return Game.find(look, 'bubble.png') && Object.keys(doors).find((each) => Game.find(look, each));
    });
    await game.tapOn(doors[icon]);
    return until('a minigame', async () => {
        const scene = await game.scene();
        if (scene.startsWith('minigame_')) return scene;
        if (await game.sees('unlock_buttom.png')) await game.tapOn('unlock_buttom.png');
        await sleep(300);
        return false;
    });
}

for (const [name, device] of Object.entries(devices)) {
    describe(`on a ${name}`, () => {
        let browser;
        let server;
        let context;
        let game;

        before(async () => {
            server = await serveFolder(requireSite());
            browser = await launch();
            context = await browser.newContext(device);
            game = await Game.open(context, `${server.origin}/`);
        });

        after(async () => {
            await browser?.close();
            await server?.close();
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
