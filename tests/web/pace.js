// Compares the browser build with a bare SDL and OpenGL ES page in one Chromium, at a phone's
// size: how soon each shows its first frame, how long its frames take, what it fetches and how
// much WebAssembly memory it holds, and the game's start-up step by step on a first visit, with its
// service worker. A benchmark, not a test: it prints, and fails only when a page does not start.
//
//     node tests/web/pace.js          after "scripts/build web" and "npm install" in tests/web
//     PACE_RUNS=N node tests/web/pace.js      the first frames of both N times (5 unless given)
import { existsSync, readdirSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { devices, launch, until } from './support/browser.js';
import { builtSite, requireSite, serveFolder } from './support/site.js';

const web = dirname(builtSite);
const barePage = join(web, 'bare', 'bare.html');
const sampleSeconds = 5;
const startRuns = Number(process.env.PACE_RUNS ?? 5);

function folderBytes(folder) {
    let total = 0;
    for (const name of readdirSync(folder)) {
        const path = join(folder, name);
        total += statSync(path).isDirectory() ? folderBytes(path) : statSync(path).size;
    }
    return total;
}

// Runs in the page before its own scripts: keeps every resource's timing, and notes with
// performance.now the first animation frame at which `window.dovrana` shows the menu with nodes.
function watchForMenu() {
    performance.setResourceTimingBufferSize(100000);
    const check = () => {
        try {
            const look = window.dovrana && window.dovrana.look();
            if (look && look.scene === 'menu' && look.nodes && look.nodes.length > 0) {
                window.menuShownAt = performance.now();
                return;
            }
        } catch {
            // Not started yet.
        }
        requestAnimationFrame(check);
    };
    requestAnimationFrame(check);
}

// Intervals between animation frames, in milliseconds, over `seconds`.
function frameIntervals(seconds) {
    return new Promise((done) => {
        const intervals = [];
        let last;
        const end = performance.now() + seconds * 1000;
        const step = (now) => {
            if (last !== undefined) intervals.push(now - last);
            last = now;
            if (now < end) requestAnimationFrame(step);
            else done(intervals);
        };
        requestAnimationFrame(step);
        setTimeout(() => done(intervals), seconds * 1000 + 5000);
    });
}

// Bytes over the wire, headers included, of the page and of what it fetched until `moment`.
function bytesUntil(moment) {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    return entries.filter((entry) => entry.responseEnd <= moment).reduce((sum, entry) => sum + entry.transferSize, 0);
}

// The size of the WebAssembly memory, which only grows: its peak so far.
function wasmBytes() {
    /* global wasmMemory, HEAP8 */
    if (typeof wasmMemory !== 'undefined') return wasmMemory.buffer.byteLength;
    if (typeof HEAP8 !== 'undefined') return HEAP8.length;
    return window.Module?.HEAP8?.length ?? null;
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
};

async function measure(context, url, firstFrame) {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    try {
        await page.addInitScript(watchForMenu);
        await page.goto(url);
        const firstFrameAt = await until(`the first frame of ${url}`, async () => {
            const at = await page.evaluate(firstFrame).catch(() => undefined);
            if (errors.length) throw new Error(`${url}: ${errors.join('; ')}`);
            return at;
        }, 120);
        const intervals = await page.evaluate(frameIntervals, sampleSeconds);
        const draws = await page.evaluate(() => window.bare?.frames ?? []);
        return {
            firstFrameAt,
            frame: median(intervals),
            draw: draws.length ? median(draws) : undefined,
            bytes: await page.evaluate(bytesUntil, firstFrameAt),
            memory: await page.evaluate(wasmBytes),
        };
    } finally {
        await page.close();
    }
}

// When each step of the game's start-up ended, in milliseconds since navigation: the marks that the
// page sets, and the arrival of the WebAssembly.
function startSteps() {
    const steps = {};
    for (const mark of performance.getEntriesByType('mark')) {
        if (mark.name.startsWith('dovrana-')) steps[mark.name.slice('dovrana-'.length)] = mark.startTime;
    }
    const wasm = performance.getEntriesByType('resource').find((entry) => /\/dovrana\.wasm(\.gz)?$/.test(entry.name));
    if (wasm) steps['wasm-fetched'] = wasm.responseEnd;
    return steps;
}

// The game's first visit, with its service worker: how its start-up went, and what the page and
// the worker fetch in all until the site is kept for offline play.
async function firstVisit(browser, url, server) {
    const context = await browser.newContext(devices.phone);
    const page = await context.newPage();
    try {
        const servedBefore = server.bytesServed();
        await page.addInitScript(watchForMenu);
        await page.goto(url);
        await until('the menu', () => page.evaluate(() => window.menuShownAt), 120);
        const steps = await page.evaluate(startSteps);
        await until('the site to be kept for offline play', () => page.evaluate(async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            return registration?.active?.state === 'activated' && (await caches.keys()).some((name) => name.startsWith('dovrana-site-'));
        }), 120);
        return { steps, whole: server.bytesServed() - servedBefore };
    } finally {
        await context.close();
    }
}

requireSite();
if (!existsSync(barePage)) throw new Error(`${barePage} is missing: build it with "scripts/build web" first`);
const server = await serveFolder(web);
const browser = await launch();
try {
    // No service worker here: a first visit with one is measured on its own below.
    const context = await browser.newContext({ ...devices.phone, serviceWorkers: 'block' });
    const bare = await measure(context, `${server.origin}/bare/bare.html`, () => window.bare?.firstFrameAt);
    const game = await measure(context, `${server.origin}/${builtSite.slice(web.length + 1)}/index.html`, () => window.menuShownAt);
    await context.close();
    const visit = await firstVisit(browser, `${server.origin}/${builtSite.slice(web.length + 1)}/index.html`, server);
    // Both first frames again, each in a fresh context, for the spread of their ratio.
    const ratios = [game.firstFrameAt / bare.firstFrameAt];
    const times = [[bare.firstFrameAt, game.firstFrameAt]];
    for (let run = 1; run < startRuns; ++run) {
        const again = async (address, firstFrame) => {
            const fresh = await browser.newContext({ ...devices.phone, serviceWorkers: 'block' });
            const page = await fresh.newPage();
            try {
                await page.addInitScript(watchForMenu);
                await page.goto(address);
                return await until(`the first frame of ${address}`, () => page.evaluate(firstFrame).catch(() => undefined), 120);
            } finally {
                await fresh.close();
            }
        };
        const bareAt = await again(`${server.origin}/bare/bare.html`, () => window.bare?.firstFrameAt);
        const gameAt = await again(`${server.origin}/${builtSite.slice(web.length + 1)}/index.html`, () => window.menuShownAt);
        ratios.push(gameAt / bareAt);
        times.push([bareAt, gameAt]);
    }

    const ms = (value) => (value === undefined ? '-' : `${value.toFixed(1)} ms`);
    const kib = (value) => (value === null || value === undefined ? 'not exposed' : `${(value / 1024).toFixed(0)} KiB`);
    const rows = [
        ['', 'bare page', 'game'],
        ['first frame (since navigation)', ms(bare.firstFrameAt), ms(game.firstFrameAt)],
        [`median frame interval (${sampleSeconds} s)`, ms(bare.frame), ms(game.frame)],
        ['median draw of a frame', ms(bare.draw), '-'],
        ['fetched before the first frame', kib(bare.bytes), kib(game.bytes)],
        ['fetched in all, with the service worker', '-', kib(visit.whole)],
        ['whole folder on disk', kib(folderBytes(dirname(barePage))), kib(folderBytes(builtSite))],
        ['WebAssembly memory at the end', kib(bare.memory), kib(game.memory)],
    ];
    const widths = rows[0].map((_, column) => Math.max(...rows.map((row) => row[column].length)));
    for (const row of rows) console.log(row.map((cell, column) => cell.padEnd(widths[column])).join('  '));
    const order = Object.entries(visit.steps).sort((one, other) => one[1] - other[1]);
    console.log(`game's start-up, first visit: ${order.map(([step, at]) => `${step} ${at.toFixed(0)} ms`).join(', ')}`);
    console.log(`first frame, game / bare page, ${ratios.length} runs: ${ratios.map((ratio, run) => `${ratio.toFixed(2)} (${times[run].map((at) => at.toFixed(0)).join('/')} ms)`).join(', ')}`);
    console.log(`phone: ${devices.phone.viewport.width}x${devices.phone.viewport.height} at ${devices.phone.deviceScaleFactor}x;`
        + ' the bare page draws 640x1136 pixels; the game\'s first frame is when it first shows the menu');
} finally {
    await browser.close();
    await server.close();
}
