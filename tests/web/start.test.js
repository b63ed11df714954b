// What the page fetches before the menu shows: what the menu reads at once, of the device's own
// density, the packed copy of a file that has one where the browser can inflate it, and nothing
// twice. DOVRANA_RECORD_BOOT=1 writes what the menu read as the boot list.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { describe, test } from 'node:test';
import { Game, devices, until } from './support/browser.js';
import { servedSite } from './support/served.js';
import { bootList, copySite, requireSite, serveFolder } from './support/site.js';

const lowDensity = { viewport: { width: 320, height: 480 }, deviceScaleFactor: 1, hasTouch: true };
/// Where the browser cannot inflate, the page fetches the plain files.
const cannotInflate = () => delete window.DecompressionStream;
const sides = [
    ['phone', devices.phone, true],
    ['tablet', devices.tablet, true],
    ['small phone', lowDensity, false],
    ['phone whose browser cannot inflate', devices.phone, true, cannotInflate],
];

/// The name the boot list gives a file: a picture by its name without the density.
const logical = (files, path) => {
    const plain = path.replace(/-hd(\.[^./]*)$/, '$1');
    return plain !== path && files.includes(plain) ? plain : path;
};

const served = servedSite();

/// Opens the site in a new context and waits for the menu's first frame.
async function start(device, origin = served.server.origin, before = undefined) {
    const context = await served.browser.newContext(device);
    if (before) await context.addInitScript(before);
    const game = await Game.open(context, `${origin}/`);
    const reads = await until('the menu', () => game.page.evaluate(() => window.dovrana.start().menuShown && window.dovrana.start()), 120);
    // What was asked for before the menu's first frame.
    const fetched = await game.page.evaluate(() => {
        const menu = performance.getEntriesByName('dovrana-menu')[0].startTime;
        return performance.getEntriesByType('resource').filter((entry) => entry.startTime < menu).map((entry) => new URL(entry.name).pathname);
    });
    return { context, game, reads, fetched };
}

describe('start-up', () => {
    for (const [name, device, isHd, before] of sides) {
        test(`on a ${name}, the menu reads only what was fetched before it started, of its density`, async () => {
            const { context, game, reads, fetched } = await start(device, served.server.origin, before);
            try {
                const files = JSON.parse(readFileSync(`${requireSite()}/resources.json`)).files;
                const read = [...new Set(reads.reads.map((path) => logical(files, path)))].sort();
                if (process.env.DOVRANA_RECORD_BOOT && isHd) writeFileSync(bootList, `${JSON.stringify({ files: read }, null, 1)}\n`);
                assert.equal(reads.isHd, isHd);
                assert.deepEqual(reads.late, [], 'read before they had arrived');
                const hd = fetched.filter((path) => path.startsWith('/resources/') && /-hd\.[^./]*$/.test(path));
                if (!isHd) assert.deepEqual(hd, [], 'pictures of the other density');
                const site = JSON.parse(readFileSync(`${requireSite()}/files.json`)).files;
                const name = (path) => decodeURIComponent(path.slice(1));
                const hasCopy = (path) => `${name(path)}.gz` in site;
                const isCopy = (path) => path.endsWith('.gz') && name(path) in site;
                assert.ok(fetched.includes(before ? '/dovrana.wasm' : '/dovrana.wasm.gz'), 'the game');
                assert.deepEqual(fetched.filter(before ? isCopy : hasCopy), [], before ? 'packed copies that cannot be inflated' : 'plain files that have a packed copy');
                assert.equal(new Set(fetched).size, fetched.length, 'fetched twice');
                const listed = JSON.parse(readFileSync(bootList)).files;
                assert.deepEqual(read, [...listed].sort(),
                    'the boot list is not what the menu reads: record it with DOVRANA_RECORD_BOOT=1 scripts/test-browser start.test.js');
                await game.awaitScene('menu');
                assert.deepEqual(game.errors, []);
            } finally {
                await context.close();
            }
        });
    }

    test('a resource read before it has arrived is fetched then, and reads the same', async () => {
        const site = copySite();
        const own = await serveFolder(site.folder);
        try {
            // The page's boot list, which the build wrote into it, without one of the menu's pictures.
            const page = site.read('page.js').toString();
            const missing = JSON.stringify(['images/ui/button_play.png', 'images/ui/button_play-hd.png']);
            const without = page.replace(`${missing},`, '').replace(`,${missing}`, '');
            assert.notEqual(without, page);
            site.write('page.js', without);
            const { context, game, reads } = await start(devices.phone, own.origin);
            try {
                assert.deepEqual(reads.late, ['images/ui/button_play-hd.png']);
                await game.pressPlay();
                assert.deepEqual(game.errors, []);
            } finally {
                await context.close();
            }
        } finally {
            await own.close();
            site.remove();
        }
    });
});
