// Compares the browser build with a bare SDL and OpenGL ES page in one Chromium, at a phone's
// size: how soon each shows its first frame, how long its frames take, what it fetches and how
// much WebAssembly memory it holds, and the game's start-up step by step on a first visit, with its
// service worker. Then fresh visitors walk through the scenes by touch, and it gives for each scene
// the median frame, the worst frame's time outside drawing at the change and in play, and the
// WebAssembly memory after it; a puzzle or a win card open over a room counts as a scene of its own.
// Then what those worst frames, and the worst that built each scene, spent on writing and reading
// files, building, pictures, skeletons, sounds and text, as the page's own record of its frames
// tells it. The bare page's canvas fills the page at the device's pixel ratio, as the game's does.
// A benchmark, not a test: it prints, says what its walks did not reach and why, and fails only when
// a page does not start.
//
//     node tests/web/pace.js [WALKS]      after "scripts/build web" and "npm install" in tests/web
//     PACE_RUNS=N node tests/web/pace.js      the first frames of both N times (5 unless given)
//
// WALKS (4 unless given) visitors walk. Each treats the patients who come to its reception: it plays
// the minigame behind the door a patient asks for, treats the patient in the room the minigame leads
// to, with every tool and the room's puzzle, and takes the win card's star. It goes on until every
// room has shown its win card, in its own walk or an earlier one, and one patient at least.
import { existsSync, readdirSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { Game, devices, launch, sleep, until } from './support/browser.js';
import { enterWantedDoor } from './support/clinic.js';
import { Finger, middle, overlayOf, shown, takeStar, treat } from './support/treat.js';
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

// The frames after a scene change that count as the change's: it is built in one frame, then
// fades in over a few.
const changeFrames = 30;
const playSeconds = 3;

// The page's own record of its frames, and what it shows, read a few times a second while a
// visitor walks. The frames since the last reading belong to the scene seen at this one.
class Recorder {
    constructor(page) {
        this.page = page;
        this.count = 0;
        this.visits = [];
    }

    // Also notes the intervals between the page's animation frames, a bounded number between
    // readings.
    async start() {
        await this.page.evaluate(() => {
            window.paceIntervals = [];
            let last;
            const step = (now) => {
                if (last !== undefined && window.paceIntervals.length < 1000) window.paceIntervals.push(now - last);
                last = now;
                requestAnimationFrame(step);
            };
            requestAnimationFrame(step);
        });
        const read = async () => {
            await this.read().catch(() => {});
            if (!this.stopped) this.timer = setTimeout(read, 250);
        };
        this.timer = setTimeout(read, 0);
    }

    async stop() {
        this.stopped = true;
        clearTimeout(this.timer);
        await this.read().catch(() => {});
    }

    async read() {
        const now = await this.page.evaluate(() => {
            const { page: memory, workers } = window.dovrana.memory();
            const look = window.dovrana.look();
            const intervals = window.paceIntervals?.splice(0) ?? [];
            return { ...window.dovrana.frames(), look: typeof look === 'string' ? look : JSON.stringify(look), memory, workers, intervals };
        });
        // A card or puzzle open over a room counts as a scene of its own.
        const look = JSON.parse(now.look);
        const overlay = overlayOf(look);
        now.scene = overlay ? `${look.scene} + ${overlay}` : look.scene;
        this.parts = now.parts;
        const fresh = now.frames.slice(Math.max(0, now.frames.length - (now.count - this.count)));
        this.count = now.count;
        let visit = this.visits.at(-1);
        if (!visit || visit.scene !== now.scene) {
            visit = { scene: now.scene, change: [], play: [], intervals: [], memory: 0, workers: 0 };
            this.visits.push(visit);
        }
        for (const frame of fresh) (visit.change.length < changeFrames ? visit.change : visit.play).push(frame);
        visit.intervals.push(...now.intervals);
        visit.memory = Math.max(visit.memory, now.memory ?? 0);
        // The picture workers' peak together, as they report it when they answer, apart from the
        // game's own.
        visit.workers = Math.max(visit.workers, now.workers);
    }
}

const near = (a, b, within = 0.5) => Math.abs(a - b) < within;

const doughnuts = [['donut_brown.png', 'button_brown.png'], ['donut_green.png', 'button_green.png'],
    ['donut_orange.png', 'button_orange.png'], ['donut_pink.png', 'button_pink.png'], ['donut_purple.png', 'button_violet.png']];
const seafood = [['crab.png', 'icon_crab.png'], ['calmare.png', 'icon_calmare.png'], ['fish_01.png', 'icon_fish_1.png'],
    ['octopus.png', 'icon_octopus.png'], ['shrimp.png', 'icon_shrimp.png'], ['fish_02.png', 'icon_fish_2.png']];

// One right move in each minigame, as tests/moves makes it; false when there is none to make yet.
const moves = {
    // The button of the colour of the lowest doughnut in the stack.
    async minigame_doughnuts(game, look) {
        const stack = doughnuts.flatMap(([doughnut, button]) => shown(look, doughnut).filter((node) => near(node.x, 160)).map((node) => ({ node, button })));
        if (!stack.length) return false;
        const lowest = stack.reduce((a, b) => (a.node.y > b.node.y ? a : b));
        const button = shown(look, lowest.button)[0];
        if (!button) return false;
        await game.tapAt(...middle(button));
        await sleep(150);
        return true;
    },
    // An animal riding by, into the box with its label.
    async minigame_seafood(game, look, finger) {
        const rider = seafood.flatMap(([animal, label]) => shown(look, animal).filter((node) => near(node.x, 160) && node.y > 130 && node.y < 460).map((node) => ({ node, label })))[0];
        if (!rider) return false;
        await finger.down(rider.node.x, rider.node.y);
        await sleep(200);
        const box = await until('the box', async () => shown(await game.look(), rider.label).find((node) => near(Math.abs(node.x - 160), 120, 0.01)), 5);
        await finger.move(box.x, box.y + 35);
        await finger.up();
        return true;
    },
    // The slingshot, at a jar in reach.
    async minigame_bee(game, look, finger) {
        const jar = shown(look, 'glass_explosion_UntitledSheet.png').find((node) => Math.abs(node.x - 160) < 100);
        if (!jar) return false;
        const pivot = [160, look.visible[3] - 110];
        await finger.down(...pivot);
        await finger.move(pivot[0] + (pivot[0] - jar.x) / 4, pivot[1] + (pivot[1] - jar.y) / 4);
        await finger.up();
        await sleep(850);
        return true;
    },
    // A flap whenever the butterfly is below the next blossom.
    async minigame_butterfly(game, look) {
        const butterfly = shown(look, 'butterfly_UntitledSheet.png')[0];
        const blossoms = ['flover_1.png', 'flover_2.png', 'flover_3.png'].flatMap((name) => shown(look, name)).sort((a, b) => a.x - b.x);
        if (!butterfly || !blossoms.length) return false;
        const next = blossoms[0].x > butterfly.x ? blossoms[0] : blossoms.at(-1);
        if (butterfly.y > next.y) await game.tapAt(160, 240);
        return true;
    },
};

// Plays the minigame until its allergy card leads to the room, and gives the room; false if it
// could not be won in time.
async function winMinigame(game, minigame, finger) {
    const end = Date.now() + 120000;
    while (Date.now() < end) {
        const look = await game.look();
        if (look.scene !== minigame) return look.scene.startsWith('doctors_office_') && look.scene;
        // The card's button, where this reading shows it: by the next, the room may be shown.
        const next = Game.find(look, 'nutton_next.png');
        if (next) {
            await game.tapAt(...middle(next));
            await sleep(500);
        } else if (!(await moves[minigame]?.(game, look, finger))) {
            await sleep(100);
        }
    }
    return false;
}

// Back to the reception by the back key, as a player would leave what is left undone.
function backToReception(game) {
    return until('the way back to the reception', async () => {
        if ((await game.scene()) === 'scene_reception') return true;
        await game.page.keyboard.press('Escape');
        await sleep(1500);
        return false;
    }, 30);
}

// One patient from the reception: the minigame it asks for, its room if the minigame is won, the
// treatment, the win card and its star, and back to the reception. Notes in `reached` what was
// done, and gives why it stopped short, if it did.
async function treatPatient(game, finger, reached) {
    const minigame = await enterWantedDoor(game);
    await sleep(playSeconds * 1000);
    const room = await winMinigame(game, minigame, finger);
    if (!room) return { minigame, missed: `${minigame} was not won in time` };
    reached.add(`${minigame} won`);
    await sleep(playSeconds * 1000);
    const missed = await treat(game, finger);
    if (missed) return { minigame, missed };
    await sleep(playSeconds * 1000);
    await takeStar(game);
    await game.awaitScene('scene_reception', 30);
    reached.add(`${room} cured`);
    return { minigame };
}

// A visitor treats patients until every room has shown its win card, in its own walk or an
// earlier visitor's, and at least one patient; six at most. After a start the first patient asks
// for a door of its own, and then each door comes once in a round of four: five patients see all.
const patientsAtMost = 6;

// One fresh visitor: the menu, the reception, and its patients. Adds what it saw to `scenes`, what
// it did to `reached` and why it stopped short to `missed`, and gives the names of the parts of the
// page's frames.
async function walkThrough(context, url, scenes, reached, missed) {
    const game = await Game.open(context, url);
    const recorder = new Recorder(game.page);
    const finger = new Finger(game);
    await recorder.start();
    try {
        await game.awaitScene('menu', 120);
        await sleep(playSeconds * 1000);
        await game.pressPlay();
        await sleep(playSeconds * 1000);
        const isAllCured = () => rooms.every((room) => reached.has(`${room} cured`));
        for (let patient = 0; patient < patientsAtMost && !(patient > 0 && isAllCured()); ++patient) {
            const done = await treatPatient(game, finger, reached).catch(async (error) => {
                const scene = await game.scene().catch(() => 'no scene');
                return { missed: `${error.message}, in ${scene}` };
            });
            console.error(`a visitor's patient ${patient + 1}: ${done.minigame ?? '-'}, ${done.missed ?? 'treated, star taken'}`);
            if (done.missed) {
                missed.push(done.missed);
                await backToReception(game);
            }
            await sleep(playSeconds * 1000);
        }
    } catch (error) {
        missed.push(`a visitor stopped: ${error.message}`);
    } finally {
        await recorder.stop();
    }
    for (const visit of recorder.visits) {
        const scene = scenes.get(visit.scene) ?? { visits: 0, frames: [], change: [], play: [], intervals: [], memory: 0, workers: 0 };
        scene.visits += 1;
        scene.frames.push(...visit.change, ...visit.play);
        scene.change.push(...visit.change);
        scene.intervals.push(...visit.intervals);
        scene.play.push(...visit.play);
        scene.memory = Math.max(scene.memory, visit.memory);
        scene.workers = Math.max(scene.workers, visit.workers);
        scenes.set(visit.scene, scene);
    }
    return recorder.parts ?? [];
}

// What the walks are to reach: every scene, and each room with its puzzle and its win card open.
const minigames = ['minigame_butterfly', 'minigame_doughnuts', 'minigame_seafood', 'minigame_bee'];
const rooms = ['doctors_office_pollen', 'doctors_office_peanuts', 'doctors_office_seafood', 'doctors_office_bee'];
const everyScene = ['menu', 'scene_reception', ...minigames, ...rooms.flatMap((room) => [room, `${room} + puzzle`, `${room} + win card`])];

// Where the worst frame's update went, at the change and in play, for each scene, and in the worst
// frame that built it: as the desktop's "dovrana-pace frames" tells it. A frame is [update, draw,
// ...the page's parts], its parts only where one of them took a twentieth of a millisecond or more.
function printWorstFrames(scenes, parts) {
    const rows = [['scene', 'frame', 'update', 'draw', 'of the update']];
    const worstFrame = (frames) => frames.reduce((most, frame) => (!most || frame[0] > most[0] ? frame : most), undefined);
    // The frame that built the scene, wherever it fell, apart: its worst visit's.
    const building = parts.indexOf('building') + 2;
    const worstBuild = (frames) => worstFrame(frames.filter((frame) => frame[building] >= 0.05));
    for (const [name, scene] of scenes) {
        for (const [moment, frames] of [['at the change', scene.change], ['in play', scene.play], ['building it', [...scene.change, ...scene.play]]]) {
            const frame = moment === 'building it' ? building > 1 && worstBuild(frames) : worstFrame(frames);
            if (!frame) continue;
            const spent = frame.slice(2).map((ms, at) => [parts[at], ms]).filter(([, ms]) => ms >= 0.05);
            rows.push([name, moment, `${frame[0].toFixed(2)} ms`, `${frame[1].toFixed(2)} ms`,
                spent.map(([part, ms]) => `${part} ${ms.toFixed(2)}`).join(', ') || '-']);
        }
    }
    const widths = rows[0].map((_, column) => Math.max(...rows.map((row) => row[column].length)));
    for (const row of rows) console.log(row.map((cell, column) => cell.padEnd(widths[column])).join('  '));
}

function printScenes(scenes, bare) {
    const ms = (value, digits = 1) => (Number.isFinite(value) ? `${value.toFixed(digits)} ms` : '-');
    const mib = (bytes) => (bytes ? `${(bytes / 1048576).toFixed(0)} MiB` : '-');
    const worst = (frames) => frames.reduce((most, [update]) => Math.max(most, update), -Infinity);
    const worstFrame = (frames) => frames.reduce((most, frame) => (!most || frame[0] > most[0] ? frame : most), undefined);
    const rows = [['scene', 'visits', 'median interval', 'median draw', 'median update', 'worst update at the change', 'in play',
        'memory after', "workers' memory"]];
    for (const [name, scene] of scenes) {
        const atChange = worstFrame(scene.change);
        rows.push([name, String(scene.visits), ms(median(scene.intervals)), ms(median(scene.frames.map(([, draw]) => draw)), 2),
            ms(median(scene.frames.map(([update]) => update)), 2),
            atChange ? `${ms(atChange[0])} (draw ${ms(atChange[1])})` : '-', ms(worst(scene.play)),
            mib(scene.memory), mib(scene.workers)]);
    }
    const widths = rows[0].map((_, column) => Math.max(...rows.map((row) => row[column].length)));
    for (const row of rows) console.log(row.map((cell, column) => cell.padEnd(widths[column])).join('  '));
    console.log(`the bare page: median interval ${ms(bare.frame)}, median draw ${ms(bare.draw, 2)}. Draw is painting the draw`
        + ` list and the GL calls, update all the rest; "at the change" is the scene's first ${changeFrames} frames`);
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

    const walks = Number(process.argv[2] ?? 4);
    const scenes = new Map();
    const reached = new Set();
    const missed = [];
    let parts = [];
    for (let walk = 0; walk < walks; ++walk) {
        const walking = await browser.newContext({ ...devices.phone, serviceWorkers: 'block' });
        try {
            parts = await walkThrough(walking, `${server.origin}/${builtSite.slice(web.length + 1)}/index.html`, scenes, reached, missed);
        } finally {
            await walking.close();
        }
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
        + ' both canvases fill the page at that pixel ratio; the game\'s first frame is when it first shows the menu');
    console.log();
    printScenes(scenes, bare);
    console.log();
    printWorstFrames(scenes, parts);
    const unreached = [...everyScene.filter((scene) => !scenes.has(scene)), ...minigames.map((minigame) => `${minigame} won`).filter((won) => !reached.has(won))];
    console.log(unreached.length ? `not reached: ${unreached.join(', ')}` : 'every scene was reached, and every minigame won');
    for (const reason of new Set(missed)) console.log(`  ${reason} (${missed.filter((each) => each === reason).length}x)`);
} finally {
    await browser.close();
    await server.close();
}
