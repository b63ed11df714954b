// The documents in the browser's storage: each change is kept across a reload, a change that the
// storage refuses leaves the old document there and is reported, and goes along with the next
// change of any document.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { until } from './support/browser.js';
import { hex, openProbe } from './support/probe.js';
import { refusals } from './support/refusals.js';

/// A document's text as the browser's storage holds it, or null.
const stored = (probe, path) => probe.page.evaluate((key) => new Promise((resolve, reject) => {
    const opening = indexedDB.open('/documents');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
        const reading = opening.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(key);
        reading.onerror = () => reject(reading.error);
        reading.onsuccess = () => {
            opening.result.close();
            const entry = reading.result;
            resolve(entry ? (entry.contents ? new TextDecoder().decode(entry.contents) : 'a folder') : null);
        };
    };
}), `/documents/${path}`);

const settled = (probe) => until('the stores to be answered', async () => (await probe.call('files')).in_flight === 0, 10);

describe('the documents', () => {
    let probe;

    before(async () => {
        probe = await openProbe();
    });

    after(async () => {
        assert.deepEqual(probe?.errors ?? [], []);
        await probe?.close();
    });

    test('are as they were left when the page comes back', async () => {
        assert.equal(await probe.call('write', 'kept', 'one'), true);
        assert.equal(await probe.call('write', 'kept', 'two'), true);
        assert.equal(await probe.call('makeDirectory', 'cache'), true);
        assert.equal(await probe.call('makeDirectory', 'empty'), true);
        assert.equal(await probe.call('write', 'cache/icon', 'picture'), true);
        assert.equal(await probe.call('write', 'cache/old', 'stale'), true);
        assert.equal(await probe.call('write', 'gone', 'soon'), true);
        await settled(probe);
        assert.equal(await probe.call('remove', 'gone'), true);
        assert.equal(await probe.call('remove', 'cache/old'), true);
        assert.equal(await probe.call('write', 'nowhere/x', 'lost'), false);
        await settled(probe);
        assert.equal(await stored(probe, 'cache/icon'), 'picture');

        await probe.reload();
        assert.equal(await probe.call('read', 'kept'), hex('two'));
        assert.equal(await probe.call('read', 'cache/icon'), hex('picture'));
        for (const path of ['gone', 'cache/old', 'nowhere/x']) assert.equal(await probe.call('read', path), null, path);
        assert.equal(await probe.call('isDirectory', 'empty'), true);
        assert.equal(await probe.call('isDirectory', 'nowhere'), false);
        assert.deepEqual(await probe.call('files'), { unstored: [], in_flight: 0, reports: [] });
    });

    // A document written over and then removed must not come back, in memory or in the storage.
    test('read as each change left them, in the same page', async () => {
        const large = 'x'.repeat(40000);
        const steps = [
            ['read', ['later'], null],
            ['write', ['later', 'one'], true],
            ['read', ['later'], hex('one')],
            ['write', ['later', large], true],
            ['read', ['later'], hex(large)],
            ['write', ['later', 'two'], true],
            ['read', ['later'], hex('two')],
            ['makeDirectory', ['box'], true],
            ['write', ['box/inner', 'kept'], true],
            ['read', ['box/inner'], hex('kept')],
            ['write', ['box', 'not over a folder'], false],
            ['read', ['box'], null],
            ['read', ['box/inner'], hex('kept')],
            ['remove', ['box/inner'], true],
            ['read', ['box/inner'], null],
            ['remove', ['later'], true],
            ['read', ['later'], null],
            ['write', ['nowhere/x', 'lost'], false],
            ['read', ['nowhere/x'], null],
        ];
        for (const step of steps) {
            const [call, args, expected] = step;
            assert.equal(await probe.call(call, ...args), expected, `step ${steps.indexOf(step)}: ${call} ${args[0]}`);
        }
        await settled(probe);
        for (const path of ['later', 'box/inner']) assert.equal(await stored(probe, path), null, path);
    });

    test('changed in one go, go to the storage together as they stand at the end', async () => {
        assert.equal(await probe.call('makeDirectory', 'old'), true);
        assert.equal(await probe.call('write', 'old/file', 'old'), true);
        await settled(probe);

        const { results, transactions, puts } = await probe.page.evaluate(() => {
            const transactions = [];
            const puts = [];
            const transaction = IDBDatabase.prototype.transaction;
            const put = IDBObjectStore.prototype.put;
            IDBDatabase.prototype.transaction = function (stores, mode) {
                if (mode === 'readwrite') transactions.push(stores);
                return transaction.call(this, stores, mode);
            };
            IDBObjectStore.prototype.put = function (value, key) {
                puts.push(String(key));
                return put.call(this, value, key);
            };
            const results = [
                window.probe.makeDirectory('batch'),
                window.probe.write('batch/one', 'first'),
                window.probe.write('batch/one', 'second'),
                window.probe.write('two', '2'),
                window.probe.write('gone', 'soon'),
                window.probe.remove('gone'),
                window.probe.remove('old/file'),
            ];
            return new Promise((resolve) => queueMicrotask(() => {
                IDBDatabase.prototype.transaction = transaction;
                IDBObjectStore.prototype.put = put;
                resolve({ results, transactions, puts });
            }));
        });
        assert.deepEqual(results, Array(results.length).fill(true));
        assert.equal(transactions.length, 1, 'one transaction');
        assert.deepEqual(puts.sort(), ['/documents/batch', '/documents/batch/one', '/documents/old', '/documents/two']);
        await settled(probe);
        assert.equal(await stored(probe, 'batch/one'), 'second');
        for (const path of ['gone', 'old/file']) assert.equal(await stored(probe, path), null, path);
        assert.equal(await stored(probe, 'old'), 'a folder');

        await probe.reload();
        assert.equal(await probe.call('read', 'batch/one'), hex('second'));
        assert.equal(await probe.call('read', 'two'), hex('2'));
        assert.equal(await probe.call('read', 'old/file'), null);
        assert.deepEqual(await probe.call('files'), { unstored: [], in_flight: 0, reports: [] });
    });
});


for (const [refusal, { error, script }] of Object.entries(refusals)) {
    describe(`when ${refusal}`, () => {
        let probe;
        const refuse = (ending) => probe.page.evaluate((ending) => { window.refused = ending; }, ending);

        before(async () => {
            probe = await openProbe({ script });
        });

        after(async () => {
            assert.deepEqual(probe?.errors ?? [], []);
            await probe?.close();
        });

        test('a refused document is reported, and the storage keeps the old one whole', async () => {
            assert.equal(await probe.call('makeDirectory', 'cache'), true);
            assert.equal(await probe.call('write', 'cache/save', 'old'), true);
            await settled(probe);

            await refuse('/cache/save');
            assert.equal(await probe.call('write', 'cache/save', 'new'), true);
            await settled(probe);
            const files = await probe.call('files');
            assert.deepEqual(files.unstored, ['cache/save']);
            assert.deepEqual(files.reports.map((report) => report.path), ['cache/save']);
            assert.match(files.reports[0].error, new RegExp(error));
            assert.equal(await probe.call('read', 'cache/save'), hex('new'), 'memory has the new one');
            assert.equal(await stored(probe, 'cache/save'), 'old');

            await probe.reload();
            assert.equal(await probe.call('read', 'cache/save'), hex('old'));
        });

        test('a refused document is stored with the next change of another one', async () => {
            await refuse('/cache/save');
            assert.equal(await probe.call('write', 'cache/save', 'newer'), true);
            await settled(probe);
            assert.deepEqual((await probe.call('files')).unstored, ['cache/save']);

            await refuse('');
            assert.equal(await probe.call('write', 'other', 'x'), true);
            await settled(probe);
            assert.deepEqual((await probe.call('files')).unstored, []);
            assert.equal(await stored(probe, 'cache/save'), 'newer');
            assert.equal(await stored(probe, 'other'), 'x');

            await probe.reload();
            assert.equal(await probe.call('read', 'cache/save'), hex('newer'));
            assert.equal(await probe.call('read', 'other'), hex('x'));
        });
    });
}
