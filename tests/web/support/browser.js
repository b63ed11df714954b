// Headless Chromium from the system, and the game in it as a finger knows it.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

export const devices = {
    phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
    tablet: { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, hasTouch: true },
};

function chromiumOnPath() {
    try {
        return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
    } catch {
        throw new Error('chromium is not on PATH: scripts/install-packages scripts/browser-packages.txt');
    }
}

/// WebGL runs on the CPU through SwiftShader, as no GPU is there.
export function launch(extraArgs = []) {
    return chromium.launch({
        executablePath: chromiumOnPath(),
        args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=no-user-gesture-required', ...extraArgs],
    });
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

/// Polls until `condition` gives something true, within `seconds`; throws naming `what` otherwise.
export async function until(what, condition, seconds = 60) {
    const end = Date.now() + seconds * 1000;
    let last;
    for (let tries = 0; tries < seconds * 10 + 1; ++tries) {
        last = await condition();
        if (last) return last;
        if (Date.now() > end) break;
        await sleep(100);
    }
    throw new Error(`waited ${seconds} s in vain for ${what}`);
}

/// One page of the game, with the errors it prints.
export class Game {
    constructor(page) {
        this.page = page;
        this.errors = [];
        page.on('console', (message) => {
            // The browser asks for a favicon of its own accord; the game never does.
            const from = message.location().url;
            if (message.type() === 'error' && !from.endsWith('/favicon.ico')) this.errors.push(`${message.text()} (${from})`);
        });
        page.on('pageerror', (error) => this.errors.push(String(error)));
    }

    static async open(context, url) {
        const game = new Game(await context.newPage());
        await game.load(url);
        return game;
    }

    async load(url) {
        await this.page.goto(url);
        await this.started();
    }

    async reload() {
        await this.page.reload();
        await this.started();
    }

    /// Start-up has run.
    started() {
        return until('window.dovrana', () => this.page.evaluate(() => typeof window.dovrana?.look === 'function'), 120);
    }

    async look() {
        const answer = await this.page.evaluate(() => window.dovrana.look());
        return typeof answer === 'string' ? JSON.parse(answer) : answer;
    }

    async scene() {
        return (await this.look()).scene;
    }

    /// The first node shown whose image or text is, or whose image ends with, `name`.
    static find(look, name) {
        return look.nodes.find((node) => node.text === name || (node.image && (node.image === name || node.image.endsWith('/' + name) || node.image.endsWith(name))));
    }

    async sees(name) {
        return Game.find(await this.look(), name);
    }

    async tapAt(x, y) {
        const [left, top] = await this.page.evaluate(([x, y]) => window.dovrana.page(x, y), [x, y]);
        await this.page.touchscreen.tap(left, top);
    }

    /// Taps the middle of a node of a look.
    async tapNode(node) {
        const [l, t, r, b] = node.bounds;
        await this.tapAt((l + r) / 2, (t + b) / 2);
    }

    /// Taps the middle of a node, waiting for it to be seen.
    async tapOn(name, seconds = 30) {
        await this.tapNode(await until(`${name} to be seen`, () => this.sees(name), seconds));
    }

    awaitScene(scene, seconds = 60) {
        return until(`the scene ${scene}`, async () => (await this.scene()) === scene, seconds);
    }

    /// From the menu to the reception, by the play button.
    async pressPlay() {
        await this.awaitScene('menu', 120);
        await until('the reception', async () => {
            if ((await this.scene()) === 'scene_reception') return true;
            if (await this.sees('button_play.png')) await this.tapOn('button_play.png');
            await sleep(1500);
            return false;
        }, 90);
    }

    /// The number on the reception's star counter.
    async stars() {
        const look = await this.look();
        const counter = Game.find(look, 'star_couter_reception.png');
        if (!counter) return undefined;
        const [l, t, r, b] = counter.bounds;
        const number = look.nodes.find((node) => /^\d+$/.test(node.text ?? '') && node.x >= l && node.x <= r && node.y >= t && node.y <= b);
        return number ? Number(number.text) : undefined;
    }

    /// Distinct colours of a screenshot, counted by the browser itself.
    async colours() {
        const shot = (await this.page.screenshot()).toString('base64');
        // Counted in a context of its own: a second page beside the game's would take the focus
        // from it, and its next touch would begin as though the page were scrolling.
        const counting = await this.page.context().browser().newContext();
        const blank = await counting.newPage();
        try {
            return await blank.evaluate(async (data) => {
                const picture = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
                const canvas = new OffscreenCanvas(picture.width, picture.height);
                const context = canvas.getContext('2d');
                context.drawImage(picture, 0, 0);
                const pixels = new Uint32Array(context.getImageData(0, 0, picture.width, picture.height).data.buffer);
                return new Set(pixels).size;
            }, shot);
        } finally {
            await counting.close();
        }
    }
}

export { sleep };
