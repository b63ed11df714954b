// What the page sends to its speakers, and the browser's rule that sound starts only after a touch.
import { Game, devices, launch, sleep } from './browser.js';
import { requireSite, serveFolder } from './site.js';

/// Runs in the page before its own scripts.
///
/// This headless Chromium lets an AudioContext run from the start, whatever its autoplay policy,
/// so the rule of a browser on a phone is copied here: a context stays suspended until
/// navigator.userActivation says the page has been touched, clicked or typed into, and resume()
/// before then waits for a later one that is allowed.
///
/// The game's output is a ScriptProcessorNode connected to the destination: each block that it
/// hands on is kept, with the time it was made at, in window.heard.
export function holdAndTap() {
    const Context = window.AudioContext;
    const activated = () => navigator.userActivation.hasBeenActive;
    const waiting = [];

    class HeldContext extends Context {
        constructor(...options) {
            super(...options);
            if (!activated()) Context.prototype.suspend.call(this);
        }

        resume() {
            if (!activated()) return new Promise((resolve) => waiting.push(resolve));
            return super.resume().then(() => waiting.splice(0).forEach((resolve) => resolve()));
        }
    }
    window.AudioContext = HeldContext;
    window.webkitAudioContext = HeldContext;

    const heard = (window.heard = { rate: 0, blocks: [] });
    const handler = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
    const createScriptProcessor = Context.prototype.createScriptProcessor;
    Context.prototype.createScriptProcessor = function (...options) {
        const node = createScriptProcessor.apply(this, options);
        heard.rate = this.sampleRate;
        let own = null;
        Object.defineProperty(node, 'onaudioprocess', {
            get: () => own,
            set(process) {
                own = process;
                handler.set.call(node, (event) => {
                    process.call(node, event);
                    heard.blocks.push({ at: performance.now(), samples: event.outputBuffer.getChannelData(0).slice() });
                });
            },
        });
        return node;
    };
}

/// Answers from the page that are no touch: Playwright's own evaluation counts as one.
export class QuietPage {
    static async open(page) {
        const quiet = new QuietPage();
        quiet.session = await page.context().newCDPSession(page);
        return quiet;
    }

    async evaluate(expression) {
        const answer = await this.session.send('Runtime.evaluate', {
            expression: `(async () => JSON.stringify(await (${expression})))()`,
            awaitPromise: true,
            returnByValue: true,
            userGesture: false,
        });
        if (answer.exceptionDetails) throw new Error(answer.exceptionDetails.exception?.description ?? answer.exceptionDetails.text);
        return answer.result.value === undefined ? undefined : JSON.parse(answer.result.value);
    }

    /// Polls within `seconds`; gives what `expression` gives once `condition` holds.
    async until(what, expression, condition = (value) => value, seconds = 120) {
        const end = Date.now() + seconds * 1000;
        while (Date.now() < end) {
            const value = await this.evaluate(expression).catch(() => undefined);
            if (condition(value)) return value;
            await sleep(100);
        }
        throw new Error(`waited ${seconds} s in vain for ${what}`);
    }
}

/// Runs in the page: the samples of a site's sound file at the output's rate, decoded by the browser.
export async function decodeInPage(path) {
    const bytes = await (await fetch('resources/' + path)).arrayBuffer();
    const decoder = new OfflineAudioContext(1, 1, window.heard.rate);
    const sound = await decoder.decodeAudioData(bytes);
    window.decoded = window.decoded ?? {};
    window.decoded[path] = sound.getChannelData(0);
    return sound.length;
}

/// Runs in the page. Where, within `range` of `near`, the output heard from sample `from` on for
/// `length` samples matches the file best, less what `minus` says is there already: the file's
/// sample at the start of that stretch (negative where the file begins later), the correlation, the
/// gain (1 for one copy at full volume) and the share of the stretch's energy that the copy leaves.
/// A file that `loops` goes on from its start again.
export function matchInPage({ path, from, length, near, range, loops = false, minus }) {
    const sampleOf = (file, index, repeats) => {
        if (repeats) return file[((index % file.length) + file.length) % file.length];
        return index >= 0 && index < file.length ? file[index] : 0;
    };
    const heard = new Float32Array(window.heard.blocks.reduce((sum, block) => sum + block.samples.length, 0));
    let at = 0;
    for (const block of window.heard.blocks) {
        heard.set(block.samples, at);
        at += block.samples.length;
    }
    const part = heard.slice(from, from + length);
    if (minus) {
        const other = window.decoded[minus.path];
        for (let i = 0; i < part.length; ++i) part[i] -= minus.gain * sampleOf(other, minus.offset + i, true);
    }
    const file = window.decoded[path];
    let heardEnergy = 0;
    for (const sample of part) heardEnergy += sample * sample;
    let best = { offset: 0, correlation: -1, gain: 0 };
    for (let offset = near - range; offset <= near + range; ++offset) {
        let product = 0;
        let energy = 0;
        for (let i = 0; i < part.length; ++i) {
            const sample = sampleOf(file, offset + i, loops);
            product += part[i] * sample;
            energy += sample * sample;
        }
        const correlation = energy > 0 ? product / Math.sqrt(energy * heardEnergy) : 0;
        if (correlation > best.correlation) best = { offset, correlation, gain: product / energy };
    }
    // What is left of the output once that copy is taken away, relative to what was heard.
    let left = 0;
    for (let i = 0; i < part.length; ++i) {
        const rest = part[i] - best.gain * sampleOf(file, best.offset + i, loops);
        left += rest * rest;
    }
    return { ...best, left: heardEnergy > 0 ? left / heardEnergy : 0, level: Math.sqrt(heardEnergy / part.length) };
}

/// Runs in the page: the first sample heard at or after `time` (performance.now()), and the
/// loudest sample before it.
export function heardSinceInPage(time) {
    let index = 0;
    let loudestBefore = 0;
    for (const block of window.heard.blocks) {
        if (block.at >= time) return { index, loudestBefore, blocks: window.heard.blocks.length };
        for (const sample of block.samples) loudestBefore = Math.max(loudestBefore, Math.abs(sample));
        index += block.samples.length;
    }
    return { index, loudestBefore, blocks: window.heard.blocks.length };
}

/// The site on a phone whose browser holds sound until the first touch, and taps it; closed after
/// the test `t`.
export async function openHeld(t) {
    const server = await serveFolder(requireSite());
    const browser = await launch();
    t.after(async () => {
        await browser.close();
        await server.close();
    });
    const context = await browser.newContext(devices.phone);
    await context.addInitScript(holdAndTap);
    const game = new Game(await context.newPage());
    const quiet = await QuietPage.open(game.page);
    await game.page.goto(`${server.origin}/`);
    return { game, quiet };
}
