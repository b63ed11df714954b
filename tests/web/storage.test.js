// The documents in the browser's storage when the storage refuses a change: the game reports it,
// the storage keeps the old document, and the next change is stored.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { Game, devices, launch, until } from './support/browser.js';
import { requireSite, serveFolder } from './support/site.js';

// Ways for the storage to refuse a document whose name ends with `window.refused`.
const refusals = {
    'the storage is full': `
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (value, key) {
            if (window.refused && String(key).endsWith(window.refused)) {
                throw new DOMException('the quota is used up', 'QuotaExceededError');
            }
            return put.call(this, value, key);
        };`,
    'the transaction is aborted': `
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (value, key) {
            const request = put.call(this, value, key);
            if (window.refused && String(key).endsWith(window.refused)) this.transaction.abort();
            return request;
        };`,
};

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

for (const [refusal, script] of Object.entries(refusals)) {
    describe(`when ${refusal}`, () => {
        let browser;
        let server;
        let game;

        before(async () => {
            server = await serveFolder(requireSite());
            browser = await launch();
            const context = await browser.newContext(devices.phone);
            await context.addInitScript(script);
            game = await Game.open(context, `${server.origin}/`);
            await game.awaitScene('menu', 120);
        });

        after(async () => {
            await browser?.close();
            await server?.close();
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
