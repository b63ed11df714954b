// What the game costs while its page is hidden: the CPU time of the browser's processes and of the
// page's main thread, and the frames run, over 10 s shown, 10 s hidden and 10 s shown again; then
// the browser's processes over 10 s with a blank page in the game's place, which is the browser's
// own. The page is hidden as a browser hides a tab in the background, which headless Chromium does
// not do of itself, so the browser's own throttling of hidden pages plays no part. Not in CI:
//
//     node tests/web/hidden.js
import { Game, devices, launch, sleep, until } from './support/browser.js';
import { requireSite, serveFolder } from './support/site.js';
import { readFileSync, readdirSync } from 'node:fs';

const server = await serveFolder(requireSite());
const browser = await launch();
const context = await browser.newContext(devices.phone);
const game = await Game.open(context, `${server.origin}/`);
await game.awaitScene('menu', 120);
await sleep(8000); // until the rest of the pictures have been fetched and read ahead
const cdp = await context.newCDPSession(game.page);
await cdp.send('Performance.enable');
const metrics = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
// The CPU time of every process of the browser that this script started, in seconds.
function chromeCpu() {
    const parent = new Map();
    const cpu = new Map();
    for (const pid of readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
        try {
            const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
            const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
            parent.set(Number(pid), Number(fields[1]));
            cpu.set(Number(pid), (Number(fields[11]) + Number(fields[12])) / 100);
        } catch {}
    }
    let total = 0;
    for (const [pid, time] of cpu) {
        let up = parent.get(pid);
        while (up && up !== process.pid && up !== 1) up = parent.get(up);
        if (up === process.pid) total += time;
    }
    return total;
}
const setHidden = (hidden) => game.page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
}, hidden);
async function over(what) {
    const m0 = await metrics(); const c0 = chromeCpu(); const f0 = (await game.page.evaluate(() => window.dovrana.frames())).count;
    await sleep(10000);
    const m1 = await metrics(); const c1 = chromeCpu(); const f1 = (await game.page.evaluate(() => window.dovrana.frames())).count;
    const audio = await game.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    console.log(`${what}: main thread busy ${(m1.TaskDuration - m0.TaskDuration).toFixed(3)} s, script ${(m1.ScriptDuration - m0.ScriptDuration).toFixed(3)} s, browser processes ${(c1 - c0).toFixed(2)} s CPU, frames ${f1 - f0}, audio ${audio}`);
}
await over('shown 10 s');
await setHidden(true);
await sleep(1000);
await over('hidden 10 s');
await setHidden(false);
await sleep(1000);
await over('shown again 10 s');
console.log('errors', game.errors);
await game.page.goto('about:blank');
await sleep(1000);
const blank0 = chromeCpu();
await sleep(10000);
console.log(`a blank page 10 s: browser processes ${(chromeCpu() - blank0).toFixed(2)} s CPU`);
await browser.close();
await server.close();
