// The online services answer from a server on this machine: a house ad shows and closes.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { Game, devices, launch, sleep, until } from './support/browser.js';
import { houseClose, serveHosts } from './support/hosts.js';
import { copySite, serveFolder } from './support/site.js';

let browser;
let server;
let hosts;
let site;
let game;

before(async () => {
    site = copySite();
    const deployment = site.find('deployment.json');
    if (!deployment) throw new Error('the site has no deployment.json among its files');
    server = await serveFolder(site.folder);
    hosts = await serveHosts({
        origin: server.origin,
        picture: (path) => {
            const found = site.find(path);
            if (!found) throw new Error(`the site has no ${path}`);
            return site.read(found);
        },
    });
    const values = JSON.parse(site.read(deployment));
    site.write(deployment, JSON.stringify({ ...values, hosts: { ...values.hosts, ...hosts.deployment().hosts } }));
    // The hosts' certificate was made for this run; nothing else is trusted so.
    browser = await launch(['--ignore-certificate-errors']);
    game = await Game.open(await browser.newContext(devices.phone), `${server.origin}/`);
});

after(async () => {
    await browser?.close();
    await hosts?.close();
    await server?.close();
    site?.remove();
});

test('a house ad from the ad host shows, and closes by its close button', async () => {
    await game.pressPlay();
    // The settings come soon after the start, and a house ad is due at the next change of scene
    // once it has loaded: back and forth between the menu and the reception until it shows.
    await until('a house ad', async () => {
        if (await game.sees(houseClose)) return true;
        const scene = await game.scene();
        if (scene === 'scene_reception') await game.page.keyboard.press('Escape');
        if (scene === 'menu' && await game.sees('button_play.png')) await game.tapOn('button_play.png');
        await sleep(4000);
        return game.sees(houseClose);
    }, 150);
    await game.tapOn(houseClose);
    await until('the house ad to close', async () => !(await game.sees(houseClose)), 30);

    const asked = (part) => hosts.requests.some((request) => request.includes(part));
    assert.ok(asked('/ads/get_settings_v3.php'), 'the ad settings were asked for');
    assert.ok(asked('/img/house_close'), "the ad's pictures were downloaded");
    assert.ok(asked('&cn='), 'the ad told its server that it showed');
    assert.deepEqual(game.errors, []);
});
