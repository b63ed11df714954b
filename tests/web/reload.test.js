// A page reloaded while the game stores a document keeps every star that the storage had kept, and
// every document it holds still reads: the daily gift credits its stars one by one, and the page
// reloads itself a seeded few milliseconds after one of the stores that follow has been handed to
// the storage, and half of the time while the game is still handing it over.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { Game, devices, until } from './support/browser.js';
import { chance } from './support/monkey.js';
import { servedSite } from './support/served.js';

const rounds = Number(process.env.DOVRANA_RELOADS ?? 24);
const seed = Number(process.env.DOVRANA_RELOAD_SEED ?? 5);

// Runs before the page's scripts at every load. Each load is a day after the last, so that the gift
// is due again. The stars of each store of the wallet that the storage has kept are noted where a
// reload does not lose them, and `window.reloadPlan` has the page reload itself after so many
// stores of documents, and how many of them the storage had not answered by then.
const storageWatch = `(() => {
    const days = Number(sessionStorage.getItem('days') ?? 0) + 1;
    sessionStorage.setItem('days', String(days));
    const now = Date.now;
    Date.now = () => now.call(Date) + days * 86400000;

    let unanswered = 0;
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (value, key) {
        const request = put.call(this, value, key);
        const path = String(key);
        if (!path.startsWith('/documents/')) return request;
        unanswered += 1;
        const answered = () => { unanswered -= 1; };
        this.transaction.addEventListener('abort', answered);
        this.transaction.addEventListener('complete', () => {
            answered();
            if (path === '/documents/coins.dat') {
                sessionStorage.setItem('kept', String(JSON.parse(new TextDecoder().decode(value.contents)).coins));
            }
        });
        const plan = window.reloadPlan;
        if (plan && --plan.stores === 0) {
            const reload = () => {
                sessionStorage.setItem('unanswered', String(unanswered));
                location.reload();
            };
            if (plan.delay === 0) reload();
            else setTimeout(reload, plan.delay);
        }
        return request;
    };
})();`;

/// Every document in the browser's storage, by its path there, as text.
const storedDocuments = (game) => game.page.evaluate(() => new Promise((resolve, reject) => {
    const opening = indexedDB.open('/documents');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
        const store = opening.result.transaction('FILE_DATA').objectStore('FILE_DATA');
        const documents = {};
        const walk = store.openCursor();
        walk.onerror = () => reject(walk.error);
        walk.onsuccess = () => {
            const cursor = walk.result;
            if (!cursor) {
                opening.result.close();
                resolve(documents);
                return;
            }
            if (cursor.value.contents) documents[cursor.key] = new TextDecoder().decode(cursor.value.contents);
            cursor.continue();
        };
    };
}));

/// What a reload left in the page's session storage.
const noted = (game, key) => game.page.evaluate((key) => sessionStorage.getItem(key), key);

// The documents in the game's key-value text, and the rest are JSON. That text is one entry after
// another, each a key, "<=>", a value and "~".
const isKeyValue = (path) => path.endsWith('.data') || path.endsWith('/last_vac.dat');
const keyValueText = /^([^:~<>]+(:[^:~<>]+)?<=>[^:~<>]*~)*$/;

/// Every stored document reads as what it is, and the stars in the storage: throws otherwise.
function readStars(documents) {
    for (const [path, text] of Object.entries(documents)) {
        if (isKeyValue(path)) assert.match(text, keyValueText, `${path} reads`);
        else assert.doesNotThrow(() => JSON.parse(text), `${path} reads: ${text}`);
    }
    return JSON.parse(documents['/documents/coins.dat']).coins;
}

describe('on a phone', () => {
    const served = servedSite();

    test(`${rounds} reloads in the middle of the gift's stores keep every star kept`, async (t) => {
        const context = await served.browser.newContext(devices.phone);
        await context.addInitScript(storageWatch);
        const game = await Game.open(context, `${served.server.origin}/`);
        const random = chance(seed);
        let unanswered = 0;
        let first;
        let last;
        for (let round = 0; round < rounds; ++round) {
            await game.pressPlay();
            const shown = await until('the star counter', () => game.stars());
            const kept = Number(await noted(game, 'kept'));
            assert.ok(shown >= kept, `round ${round}: the counter shows ${shown}, the storage had kept ${kept}`);
            first ??= shown;
            last = shown;

            // Half of them at once, while the game is still storing the document.
            const plan = { stores: random.between(1, 4), delay: random.coin() ? 0 : random.between(1, 50) };
            const reloaded = game.page.waitForEvent('load', { timeout: 60000 });
            await game.page.evaluate((plan) => { window.reloadPlan = plan; }, plan);
            await game.tapOn('present_1.png');
            await reloaded;
            await game.started();
            unanswered += Number(await noted(game, 'unanswered')) > 0 ? 1 : 0;

            const stored = await storedDocuments(game);
            const stars = readStars(stored);
            const nowKept = Number(await noted(game, 'kept'));
            assert.ok(stars >= nowKept, `round ${round} (${JSON.stringify(plan)}): ${stars} stars stored, ${nowKept} had been kept`);
            const read = await game.page.evaluate(() => new TextDecoder().decode(window.Module.FS.readFile('/documents/coins.dat')));
            assert.ok(JSON.parse(read).coins >= nowKept, `round ${round}: the game read ${read}, ${nowKept} had been kept`);
            assert.deepEqual((await game.look()).errors, [], `round ${round}: no error report`);
        }
        t.diagnostic(`stars from ${first} to ${last}; ${unanswered} of ${rounds} reloads came before the storage had answered`);
        assert.deepEqual(game.errors, []);
        assert.ok(last > first, `the gifts credited stars that were kept: ${first} at first, ${last} at last`);
        assert.ok(unanswered > 0, 'some reload came before the storage had answered');
    });
});
