// A small child let loose on the game in a browser: seeded taps, drags, rubs, mashing, second and
// third fingers and the back key, sent as the browser's own touch input over the canvas. The
// browser answers each touch only once the page has taken it, so the monkey sends a gesture
// without waiting and waits for the page now and then, as a busy page would take a child's fingers.
import { Game, sleep, until } from './browser.js';
import { answer, enterWantedDoor } from './clinic.js';

const fingers = 3;

/// A seeded source of chance (SplitMix32), so that a seed gives one sequence of choices.
export function chance(seed) {
    let state = seed >>> 0;
    const next = () => {
        state = (state + 0x9e3779b9) >>> 0;
        let z = state;
        z = Math.imul(z ^ (z >>> 16), 0x85ebca6b) >>> 0;
        z = Math.imul(z ^ (z >>> 13), 0xc2b2ae35) >>> 0;
        return ((z ^ (z >>> 16)) >>> 0) / 2 ** 32;
    };
    const between = (low, high) => low + Math.floor(next() * (high - low + 1));
    return {
        real: (low, high) => low + next() * (high - low),
        between,
        oneIn: (n) => between(1, n) === 1,
        coin: () => next() < 0.5,
        pick: (list) => list[between(0, list.length - 1)],
    };
}

/// What leaves the pages of a context: tabs opened once it has its page, which are closed and
/// counted, and requests for anywhere but 127.0.0.1, which are refused and counted.
export async function guardLeaving(context) {
    const left = { tabs: 0, requests: [] };
    left.watchTabs = () => context.on('page', (tab) => {
        left.tabs += 1;
        tab.close().catch(() => {});
    });
    await context.route((url) => url.hostname !== '127.0.0.1', (route) => {
        left.requests.push(route.request().url());
        return route.abort();
    });
    return left;
}

export class Monkey {
    constructor(game, cdp, seed) {
        this.game = game;
        this.cdp = cdp;
        this.random = chance(seed);
        this.events = 0;
        this.told = 0;
        this.scenes = new Set();
        this.refused = 0; // what the browser would not take, such as a move of no finger
        this.down = new Map(); // finger -> [x, y] in CSS pixels
        this.pending = [];
        this.look = null;
        this.actionsSinceLook = Infinity;
    }

    /// Sends at least `count` events, then takes every finger off and waits for the page to
    /// have taken them all. Stops early when the page has printed an error. Tells `progress` of
    /// every ten thousand events.
    async play(count, progress = () => {}) {
        this.viewport = this.game.page.viewportSize();
        const [x0, y0] = await this.game.page.evaluate(() => window.dovrana.page(0, 0));
        const [x1, y1] = await this.game.page.evaluate(() => window.dovrana.page(1, 1));
        this.toPage = ([x, y]) => [x0 + x * (x1 - x0), y0 + y * (y1 - y0)];
        for (const end = this.events + count; this.events < end && this.game.errors.length === 0;) {
            if (this.actionsSinceLook++ >= 3) await this.see();
            await this.act();
            // Now and then the page catches up before the next gesture; else several come in a frame.
            if (this.random.oneIn(4) || this.pending.length > 200) await this.settle();
            if (Math.floor(this.events / 10000) > Math.floor(this.told / 10000)) progress(this);
            this.told = this.events;
        }
        this.lift();
        await this.settle();
        await this.see();
    }

    async see() {
        this.look = await this.game.look();
        this.scenes.add(this.look.scene);
        this.actionsSinceLook = 0;
    }

    async act() {
        const habits = [
            [40, () => this.tap()], [24, () => this.drag()], [7, () => this.rub()], [7, () => this.mash()],
            [12, () => this.strayFinger()], [4, () => this.pressBack()], [2, () => this.idle()],
        ];
        let lot = this.random.between(1, habits.reduce((sum, [weight]) => sum + weight, 0));
        for (const [weight, habit] of habits) {
            lot -= weight;
            if (lot <= 0) return habit();
        }
    }

    tap() {
        const place = this.aim();
        this.touch('start', 0, place);
        if (this.random.oneIn(10)) this.interrupt();
        this.release(0, place);
    }

    drag() {
        let place = this.aim();
        this.touch('start', 0, place);
        for (let legs = this.random.between(1, 3); legs > 0; --legs) {
            const from = place;
            place = this.aim();
            this.move(0, from, place);
            if (this.random.oneIn(4)) this.interrupt();
        }
        this.release(0, place);
    }

    rub() {
        const start = this.aim();
        const spot = this.aim();
        this.touch('start', 0, start);
        this.move(0, start, spot);
        for (let strokes = this.random.between(5, 40); strokes > 0; --strokes) {
            this.touch('move', 0, [spot[0] + this.random.real(-20, 20), spot[1] + this.random.real(-20, 20)]);
        }
        this.release(0, spot);
    }

    mash() {
        const places = [this.aim(), this.aim()];
        const byTurns = this.random.coin();
        for (let taps = this.random.between(3, 12); taps > 0; --taps) {
            const place = places[byTurns ? taps % 2 : 0];
            this.touch('start', 0, place);
            this.touch('end', 0, place);
        }
    }

    /// Another finger comes down, or moves, while the first may be down, and sometimes all lift at
    /// once: the browser's touch input lifts every finger together or none.
    strayFinger() {
        const finger = this.random.between(1, fingers - 1);
        const place = this.aim();
        if (!this.down.has(finger)) this.touch('start', finger, place);
        else this.touch('move', finger, place);
        if (this.random.coin()) this.tap();
        if (this.random.coin()) this.lift(this.random.oneIn(4) ? 'touchCancel' : 'touchEnd');
    }

    /// The back key, once or three times in a row.
    pressBack() {
        for (let presses = this.random.oneIn(3) ? 3 : 1; presses > 0; --presses) {
            for (const type of ['keyDown', 'keyUp']) {
                this.send('Input.dispatchKeyEvent', { type, key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 });
            }
            this.events += 1;
        }
    }

    /// Keeps still for a moment, now and then long enough for the game to prompt.
    async idle() {
        await this.settle();
        await sleep(this.random.oneIn(20) ? this.random.between(4000, 9000) : this.random.between(50, 500));
        this.actionsSinceLook = Infinity;
    }

    interrupt() {
        this.random.pick([() => this.strayFinger(), () => this.pressBack()])();
    }

    /// One change of one finger; the browser is told where every finger down is.
    touch(phase, finger, [x, y]) {
        const place = [Math.min(Math.max(x, 0), this.viewport.width - 1), Math.min(Math.max(y, 0), this.viewport.height - 1)];
        if (phase === 'end' || phase === 'cancel') {
            // Only all fingers lift together: the others come down again at once where they were.
            const others = [...this.down].filter(([each]) => each !== finger);
            this.lift(phase === 'cancel' ? 'touchCancel' : 'touchEnd');
            for (const [each, at] of others) {
                this.down.set(each, at);
                this.dispatch('touchStart');
            }
            return;
        }
        if (phase === 'move' && !this.down.has(finger)) phase = 'start';
        this.down.set(finger, place);
        this.dispatch(phase === 'start' ? 'touchStart' : 'touchMove');
    }

    release(finger, place) {
        this.touch(this.random.oneIn(8) ? 'cancel' : 'end', finger, place);
    }

    move(finger, from, to) {
        const steps = this.random.between(1, 5);
        for (let step = 1; step <= steps; ++step) {
            const share = step / steps;
            this.touch('move', finger, [from[0] + (to[0] - from[0]) * share, from[1] + (to[1] - from[1]) * share]);
        }
    }

    lift(type = 'touchEnd') {
        if (this.down.size === 0) return;
        this.down.clear();
        this.dispatch(type);
    }

    dispatch(type) {
        const touchPoints = [...this.down].map(([id, [x, y]]) => ({ x, y, id }));
        this.send('Input.dispatchTouchEvent', { type, touchPoints });
        this.events += 1;
    }

    send(method, parameters) {
        this.pending.push(this.cdp.send(method, parameters).catch(() => {
            this.refused += 1;
        }));
    }

    async settle() {
        const pending = this.pending;
        this.pending = [];
        await Promise.all(pending);
    }

    /// Mostly at something that is shown, else anywhere on the page or at its edge, in CSS pixels.
    aim() {
        const look = this.look;
        let shown = look.nodes;
        if (look.alert) shown = shown.filter((node) => look.alert.buttons.includes(node.text));
        // The patient's many pieces would draw nearly every touch.
        if (!this.random.oneIn(3)) shown = shown.filter((node) => !('attachment' in node));
        if (shown.length === 0 || this.random.oneIn(5)) {
            return [this.random.real(-0.05, 1.05) * this.viewport.width, this.random.real(-0.05, 1.05) * this.viewport.height];
        }
        const [left, top, right, bottom] = this.random.pick(shown).bounds;
        const share = this.random.coin() ? [0.5, 0.5] : [this.random.real(-0.1, 1.1), this.random.real(-0.1, 1.1)];
        return this.toPage([left + (right - left) * share[0], top + (bottom - top) * share[1]]);
    }
}

const ways = { home: 'home_button.png', reception: 'button_reception.png' };

/// From wherever the game stands, back to the reception by its answers, the home and reception
/// buttons and the back key, and on through the patient's door into a minigame: which it gives.
export async function playOn(game) {
    let wasThere = false;
    await until('the reception', async () => {
        const look = await game.look();
        // Twice in a row, as the monkey's last touch may still take the game elsewhere.
        const isThere = look.scene === 'scene_reception' && !look.alert;
        if (isThere && wasThere) return true;
        wasThere = isThere;
        if (isThere) {
            await sleep(1500);
            return false;
        }
        if (look.alert) {
            await answer(game, look.alert);
        } else if (look.scene === 'menu') {
            if (Game.find(look, 'button_play.png')) await game.tapOn('button_play.png');
        } else if (Game.find(look, ways.reception)) {
            await game.tapOn(ways.reception);
        } else if (Game.find(look, ways.home)) {
            await game.tapOn(ways.home);
        } else {
            await game.page.keyboard.press('Escape');
        }
        await sleep(1500);
        return false;
    }, 120);
    return enterWantedDoor(game);
}

/// A phone's page of the game at `origin`, and a monkey let loose on it for `events` events from
/// `seed`; then the game is played on. Gives what was seen: the figures, the errors printed, what
/// tried to leave the page, and the minigame that the patient's door led to.
export async function letLoose(browser, origin, { device, events, seed, progress }) {
    const context = await browser.newContext(device);
    try {
        const left = await guardLeaving(context);
        const game = await Game.open(context, `${origin}/`);
        left.watchTabs();
        await game.awaitScene('menu', 120);
        const monkey = new Monkey(game, await context.newCDPSession(game.page), seed);
        const start = performance.now();
        await monkey.play(events, progress);
        const seconds = (performance.now() - start) / 1000;
        const stood = monkey.look.scene;
        const errors = [...game.errors, ...monkey.look.errors];
        let minigame;
        try {
            minigame = await playOn(game);
        } catch (error) {
            errors.push(`the game cannot be played on from ${stood}: ${error.message}`);
        }
        return {
            events: monkey.events,
            seconds,
            scenes: [...monkey.scenes].sort(),
            stood,
            refused: monkey.refused,
            errors: [...new Set([...errors, ...game.errors, ...(await game.look()).errors])],
            tabs: left.tabs,
            requests: left.requests,
            stayed: new URL(game.page.url()).origin === origin,
            minigame,
        };
    } finally {
        await context.close();
    }
}
