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

test('the page connects to no host but its own and the deployment\'s, and runs no script but its own', async () => {
    const { ad_settings: host } = hosts.deployment().hosts;
    // A server that no deployment names, on this machine too.
    const stranger = await serveFolder(empty);
    try {
        const refused = await game.page.evaluate(async ([allowed, other]) => {
            const violations = [];
            document.addEventListener('securitypolicyviolation', (event) => violations.push(event.violatedDirective));
            const reaches = (url) => fetch(url, { mode: 'no-cors' }).then(() => true, () => false);
            const runs = (attributes) => new Promise((done) => {
                const script = Object.assign(document.createElement('script'), attributes);
                script.onload = () => done(true);
                script.onerror = () => done(false);
                document.head.append(script);
                if (!attributes.src) setTimeout(() => done(Boolean(window.strangerRan)), 200);
            });
            const results = {
                deployment: await reaches(`https://${allowed}/ads/get_settings_v3.php`),
                stranger: await reaches(`${other}/`),
                strangerScript: await runs({ src: `${other}/page.js` }),
                inlineScript: await runs({ textContent: 'window.strangerRan = true;' }),
            };
            await new Promise((done) => setTimeout(done, 100));
            return { results, violations };
        }, [host, stranger.origin]);
        assert.deepEqual(refused.results, { deployment: true, stranger: false, strangerScript: false, inlineScript: false });
        assert.deepEqual(new Set(refused.violations), new Set(['connect-src', 'script-src-elem']));
    } finally {
        await stranger.close();
    }
});
