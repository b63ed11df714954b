// The online services on 127.0.0.1, over TLS with a certificate made for the run: ad settings by
// which a house ad is due at every hook, and a house ad with its template, pictures and pings.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:https';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const hooks =
    'change_scene, play_button, home_button, menu, splash, scene_reception, minigame_bee, ' +
    'minigame_butterfly, minigame_doughnuts, minigame_seafood, doctors_office_bee, ' +
    'doctors_office_peanuts, doctors_office_pollen, doctors_office_seafood';

// A network that has no ad in the browser comes first, so that the walk must pass over it. The
// house ads' row comes under its old name, with their app as `tid`, as the server sends it.
const adRows = [
    { p: 'admob', pid: '0000000000000000/0000000000', sid: '', tid: '', ty: 'interstitial',
      pr: '1', s: '1', cap: '1', v: '15', par: '' },
    { p: 'chartboost', pid: '', sid: '', tid: '7', ty: 'interstitial', pr: '2', s: '1',
      cap: '1000', v: '15', par: '' },
];

// A house ad made of the game's own pictures, under the names that its template gives them.
const housePictures = {
    back: 'images/ui/bg_splesh',
    close: 'images/ui/button_x_exit',
    logo: 'images/ui/logo',
    play: 'images/ui/button_play',
};

// A poster for a tall screen: the logo, a band with the rating, and a play button, over a blurred
// background, with a close button in the corner.
const houseLayout = {
    blocks: [{ h: 60 }, { h: '190' }, { h: 50 }, {}],
    items: {
        back: { asset: 'back', layer: 'back', w: 360, h: 570, blur: 12, touch_id: 'block' },
        logo: { asset: 'logo', w: 282, h: 172, position: 'relative', block: 2, block_align: true },
        band: { type: 'rect', h: 50, color: [0.16, 0.2, 0.4, 0.85], position: 'relative',
                block: 3, top: true },
        rating: { type: 'rating', z: 2, position: 'relative', block: 3, stars_scale: 1.3,
                  stars_max_x: 123, text_min_x: 140, font_size: 18, font_color: [1, 1, 1] },
        play: { asset: 'play', w: 130, h: 130, position: 'relative', block: 4, block_align: true,
                touch_id: 'action' },
        close: { asset: 'close', layer: 'front', w: 40, h: 40, position: 'relative', right: true,
                 top: true, offset_x: -8, offset_y: 8, touch_id: 'close' },
    },
};

/// The house ad's close button, as the game names the picture it downloaded.
export const houseClose = 'house_close.png';

/// A key and a certificate for 127.0.0.1, valid for a day.
function makeCertificate() {
    const folder = mkdtempSync(join(tmpdir(), 'dovrana-tls-'));
    try {
        execFileSync('openssl', [
            'req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '1', '-subj', '/CN=127.0.0.1',
            '-addext', 'subjectAltName=IP:127.0.0.1', '-keyout', join(folder, 'key.pem'),
            '-out', join(folder, 'cert.pem'),
        ], { stdio: 'ignore' });
        return { key: readFileSync(join(folder, 'key.pem')), cert: readFileSync(join(folder, 'cert.pem')) };
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

/// Serves the hosts. `picture(path)` gives the bytes of a baked picture such as
/// "images/ui/logo.png". `origin` is the page's, which alone may read the answers.
export async function serveHosts({ picture, origin }) {
    const tls = makeCertificate();
    const requests = [];
    let host = '';

    const routes = new Map();
    const settings = { a: 'dovrana', c: 'Nowhere', cc: 'XX', u: '0', uh: '12', tba: '1', s: {}, h: hooks };
    for (const store of ['play', 'amazon', 'itunes', 'windows']) settings.s[store] = adRows;
    routes.set('/ads/get_settings_v3.php', { body: JSON.stringify(settings) });
    for (const [key, name] of Object.entries(housePictures)) {
        for (const suffix of ['', '-hd']) {
            routes.set(`/img/house_${key}${suffix}.png`,
                       { body: picture(`${name}${suffix}.png`), type: 'image/png' });
        }
    }

    // The referrer check, the creative, its template and the pings all go to one script.
    const houseReply = (target) => {
        if (target.includes('?ref=')) return { success: true };
        if (target.includes('&cn=')) return {};
        if (target.includes('&tpl=')) return { success: true, template: { version: 3, layout: houseLayout } };
        const assets = {
            template: 'poster', tpl_version: '3', sku: 'com.tovaro.mimbo', rating_show: true,
            rating_value: 4.3, users_show: true, users_value: '12345',
            url: 'market://details?id=com.tovaro.mimbo',
        };
        assets.assets = {};
        for (const key of Object.keys(housePictures)) assets.assets[key] = `${host}/img/house_${key}.png`;
        return { success: true, request_id: 41, assets };
    };

    const server = createServer(tls, (request, response) => {
        requests.push(request.url);
        const headers = {
            'Access-Control-Allow-Origin': origin,
            'Access-Control-Allow-Methods': 'GET, POST, OPTIONS',
            'Access-Control-Allow-Headers': request.headers['access-control-request-headers'] ?? '*',
            'Cache-Control': 'no-store',
            Vary: 'Origin',
        };
        if (request.method === 'OPTIONS') {
            response.writeHead(204, headers).end();
            return;
        }
        const path = request.url.split('?')[0];
        const route = path === '/tovaro_xp.php' ? { body: JSON.stringify(houseReply(request.url)) }
                                                : routes.get(path);
        if (!route) {
            response.writeHead(404, headers).end();
            return;
        }
        response.writeHead(200, { ...headers, 'Content-Type': route.type ?? 'application/json' });
        response.end(route.body);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    host = `127.0.0.1:${server.address().port}`;

    return {
        host,
        requests,
        /// Points the game's ad hosts at this server; the other hosts stay empty.
        deployment: () => ({ hosts: { ad_settings: host, house_ads: host } }),
        /// The certificate, for a client that should trust it.
        certificate: tls.cert,
        close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
    };
}
