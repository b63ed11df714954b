// The online services answer from a server on this machine: a house ad shows and closes.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { Game, devices, launch, sleep, until } from './support/browser.js';
import { enterWantedDoor } from './support/clinic.js';
import { houseClose, serveHosts } from './support/hosts.js';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { makeSite, requireSite, serveFolder, siteIn } from './support/site.js';

let browser;
let server;
let hosts;
let site;
let game;
let empty;

before(async () => {
    // The hosts must know the page's origin, and the site the hosts' addresses: the site is made
    // into a folder that is already being served.
    empty = mkdtempSync(join(tmpdir(), 'dovrana-empty-'));
    server = await serveFolder(empty);
    const built = siteIn(requireSite());
    hosts = await serveHosts({
        origin: server.origin,
        picture: (path) => {
            const found = built.find(path);
            if (!found) throw new Error(`the site has no ${path}`);
            return built.read(found);
        },
    });
    site = makeSite({ hosts: hosts.deployment().hosts });
    server.serve(site.folder);
    // The hosts' certificate was made for this run; nothing else is trusted so.
    browser = await launch(['--ignore-certificate-errors']);
    game = await Game.open(await browser.newContext(devices.phone), `${server.origin}/`);
});

after(async () => {
    await browser?.close();
    await hosts?.close();
    await server?.close();
    site?.remove();
    if (empty) rmSync(empty, { recursive: true, force: true });
});

test('a house ad from the ad host shows, and closes by its close button', async () => {
    await game.pressPlay();
    // The settings come soon after the start, and a house ad is due when the reception is shown
    // again once it has loaded: into the patient's minigame and back until it shows.
    await until('a house ad', async () => {
        if (await game.sees(houseClose)) return true;
        await game.awaitScene('scene_reception');
        await enterWantedDoor(game);
        await game.page.keyboard.press('Escape');
        await sleep(2000);
        return game.sees(houseClose);
    }, 150).catch((error) => {
        throw new Error(`${error.message}; the hosts were asked for: ${hosts.requests.join(' ')}`);
    });
    await game.tapOn(houseClose);
    await until('the house ad to close', async () => !(await game.sees(houseClose)), 30);

    const asked = (part) => hosts.requests.some((request) => request.includes(part));
    assert.ok(asked('/ads/get_settings_v3.php'), 'the ad settings were asked for');
    assert.ok(asked('/img/house_close'), "the ad's pictures were downloaded");
    assert.ok(asked('&cn='), 'the ad told its server that it showed');
    assert.deepEqual(game.errors, []);
});
