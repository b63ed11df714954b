// The probe's page (build/web/probe/), which holds the browser host's fetching and storage without
// the game, and a server on 127.0.0.1 for it to fetch from.
import { existsSync } from 'node:fs';
import { createServer } from 'node:http';
import { join } from 'node:path';
import { devices, launch, until } from './browser.js';
import { builtSite, serveFolder } from './site.js';

/// What `scripts/build web` makes beside the site.
export const builtProbe = join(builtSite, '../probe');

/// Text as the probe gives bytes, in hexadecimal digits.
export const hex = (text) => Buffer.from(text, 'latin1').toString('hex');

/// The probe in a page of its own browser. `script` runs in the page before anything else.
export async function openProbe({ script } = {}) {
    if (!existsSync(join(builtProbe, 'probe.js'))) {
        throw new Error(`${builtProbe}/probe.js is missing: build it with "scripts/build web" first`);
    }
    const server = await serveFolder(builtProbe);
    const browser = await launch();
    const context = await browser.newContext(devices.phone);
    if (script) await context.addInitScript(script);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    const started = () => until('the probe', () => page.evaluate(() => typeof window.probe === 'object'), 30);
    await page.goto(`${server.origin}/`);
    await started();
    return {
        origin: server.origin,
        page,
        errors,
        /// Calls `window.probe[name]` in the page.
        call: (name, ...values) => page.evaluate(([name, values]) => window.probe[name](...values), [name, values]),
        async reload() {
            await page.reload();
            await started();
        },
        async close() {
            await browser.close();
            await server.close();
        },
    };
}

/// Serves `routes`, a map from paths to replies, and lets only `origin` read them. A reply has
/// `status`, `body`, `headers`, `cors` (false: the browser may not read it) and `delivery`:
/// "whole" (the default), "never" (no answer at all), "cut_off" (half of the body, then the
/// connection closes) or "stalled" (the headers, then nothing).
export async function serveAnswers(origin, routes) {
    const requests = [];
    const abandoned = [];
    const server = createServer((request, response) => {
        const path = request.url.split('?')[0];
        requests.push(path);
        const reply = routes[path] ?? { status: 404 };
        const headers = { 'Cache-Control': 'no-store', ...(reply.headers ?? {}) };
        if (reply.cors !== false) {
            headers['Access-Control-Allow-Origin'] = origin;
            headers['Access-Control-Expose-Headers'] = Object.keys(reply.headers ?? {}).join(', ') || 'none';
        }
        response.on('close', () => {
            if (!response.writableFinished) abandoned.push(path);
        });
        const body = Buffer.from(reply.body ?? '', 'latin1');
        const delivery = reply.delivery ?? 'whole';
        if (delivery === 'never') return;
        response.writeHead(reply.status ?? 200, { ...headers, 'Content-Length': body.length });
        if (delivery === 'stalled') {
            response.flushHeaders();
        } else if (delivery === 'cut_off') {
            response.write(body.subarray(0, body.length >> 1), () => response.destroy());
        } else {
            response.end(body);
        }
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    const address = `http://127.0.0.1:${server.address().port}`;
    return {
        address,
        url: (path) => address + path,
        requests,
        /// Paths whose answers the client went away from before they were whole.
        abandoned,
        close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
    };
}
