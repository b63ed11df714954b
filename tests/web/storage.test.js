// The documents in the browser's storage when the storage refuses a change: the game reports it,
// the storage keeps the old document, and the next change is stored.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { Game, devices, until } from './support/browser.js';
import { refusals } from './support/refusals.js';
import { servedSite } from './support/served.js';


/// The session record as the browser's storage holds it.
const storedSession = (game) => game.page.evaluate(() => new Promise((resolve, reject) => {
    const opening = indexedDB.open('/documents');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
        const reading = opening.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/documents/session.dat');
        reading.onerror = () => reject(reading.error);
        reading.onsuccess = () => {
            opening.result.close();
            resolve(reading.result && JSON.parse(new TextDecoder().decode(reading.result.contents)));
        };
    };
}));

const musicOn = async (game) => {
    const look = await until('the music toggle', async () => {
        const now = await game.look();
        return (Game.find(now, 'button_sound_on.png') || Game.find(now, 'button_sound_off.png')) && now;
    });
    return Boolean(Game.find(look, 'button_sound_on.png'));
};

const toggleMusic = async (game) => {
    const was = await musicOn(game);
    await game.tapOn(was ? 'button_sound_on.png' : 'button_sound_off.png');
    await until('the toggle to turn', async () => (await musicOn(game)) !== was);
};

for (const [refusal, { script }] of Object.entries(refusals)) {
    describe(`when ${refusal}`, () => {
        const served = servedSite();
        let game;

        before(async () => {
            const context = await served.browser.newContext(devices.phone);
            await context.addInitScript(script);
            game = await Game.open(context, `${served.server.origin}/`);
            await game.awaitScene('menu', 120);
        });

        test('a refused save is reported, and a reload reads the old one', async () => {
            assert.equal(await musicOn(game), true);
            assert.equal((await storedSession(game))?.music, true, 'the first start stored the session');

            await game.page.evaluate(() => { window.refused = '/session.dat'; });
            await toggleMusic(game);
            const reported = await until('the game to report the refusal', async () =>
                (await game.look()).errors.find((line) => line.startsWith('cannot store session.dat')));
            assert.match(reported, refusal === 'the storage is full' ? /QuotaExceededError/ : /AbortError/);
            assert.equal((await storedSession(game)).music, true, 'the storage keeps the old session');

            await game.reload();
            await game.awaitScene('menu', 120);
            assert.equal(await musicOn(game), true);
            assert.deepEqual((await game.look()).errors, []);
        });

        test('the next save after a refusal is stored and read back', async () => {
            await toggleMusic(game);
            assert.equal(await musicOn(game), false);
            await until('the storage to hold the new session', async () => (await storedSession(game)).music === false);

            await game.reload();
            await game.awaitScene('menu', 120);
            assert.equal(await musicOn(game), false);
            assert.deepEqual((await game.look()).errors, []);
        });
    });
}
