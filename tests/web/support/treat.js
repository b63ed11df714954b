// A treatment room played by touch as a child plays it: each tool taken from its shelf and dragged
// to where it works on the patient, rubbed in where it must be, and the room's puzzle solved.
// Everything is read from what the game shows; every wait is bounded, and a room that could not
// be finished says so rather than waiting on.
import { Game, sleep } from './browser.js';

/// A finger on the page, which may also move while it is down.
export class Finger {
    constructor(game) {
        this.game = game;
        this.at = [0, 0];
    }

    async send(type, x, y) {
        this.session ??= await this.game.page.context().newCDPSession(this.game.page);
        let touchPoints = [];
        if (type !== 'touchEnd') {
            const [left, top] = await this.game.page.evaluate(([x, y]) => window.dovrana.page(x, y), [x, y]);
            touchPoints = [{ x: left, y: top }];
            this.at = [x, y];
        }
        await this.session.send('Input.dispatchTouchEvent', { type, touchPoints });
    }

    down(x, y) {
        return this.send('touchStart', x, y);
    }

    move(x, y) {
        return this.send('touchMove', x, y);
    }

    up() {
        return this.send('touchEnd');
    }

    /// Moves to (x, y) in a few steps over about `ms`, as a finger slides.
    async slide(x, y, ms = 100) {
        const [fromX, fromY] = this.at;
        const steps = 6;
        for (let step = 1; step <= steps; ++step) {
            await this.move(fromX + ((x - fromX) * step) / steps, fromY + ((y - fromY) * step) / steps);
            await sleep(ms / steps);
        }
    }
}

/// Resolves once the page has drawn its next frame, so that each of a finger's moves is a frame's.
export const nextFrame = (game) => game.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));

const named = (node, name) => node.image && (node.image === name || node.image.endsWith('/' + name));
/// The pictures shown of that name, or whose path ends with it; and a node's middle.
export const shown = (look, name) => look.nodes.filter((node) => named(node, name));
export const middle = (node) => [(node.bounds[0] + node.bounds[2]) / 2, (node.bounds[1] + node.bounds[3]) / 2];
const distance = ([ax, ay], [bx, by]) => Math.hypot(ax - bx, ay - by);
const closeButton = 'button_x_exit.png';

/// Where the patient stands: the middle of the room, 45 above the bottom of what is shown.
const feet = (look) => [160, look.visible[3] - 45];

/// What a room shows over itself: its win card, its puzzle, or nothing.
export function overlayOf(look) {
    if (!look.scene.startsWith('doctors_office_')) return undefined;
    if (look.nodes.some((node) => named(node, 'good_job.png'))) return 'win card';
    if (look.nodes.some((node) => named(node, closeButton))) return 'puzzle';
    return undefined;
}

/// How much of the room's progress line is filled, in content units, and the length of one step.
function progress(look, room) {
    const y = look.visible[3] - 10;
    const lines = look.nodes.filter((node) => node.shape === 'rect' && Math.abs(node.y - y) < 1 && Math.abs(node.x - look.visible[0]) < 1);
    const filled = Math.max(0, ...lines.map((node) => node.bounds[2] - node.bounds[0]));
    return { filled, step: (look.visible[2] - look.visible[0]) / room.actions };
}

/// One room's hands: the game, a finger, and the room's table.
class Hands {
    constructor(game, finger, room) {
        Object.assign(this, { game, finger, room });
    }

    look() {
        return this.game.look();
    }

    async filled() {
        return progress(await this.look(), this.room).filled;
    }

    /// Whether the tool shows on its shelf, as it rests there.
    static atShelf(look, tool) {
        return shown(look, tool.image).some((node) => Math.abs(node.x - tool.shelf[0]) < 1.5 && Math.abs(node.y - tool.shelf[1]) < 1.5 && node.alpha > 0.5);
    }

    /// Puts the finger on the tool's middle and waits for it to lift. A tool that is bouncing to
    /// call the player may not listen: then the finger lifts and tries again, three times in all.
    async take(tool) {
        for (let tries = 0; tries < 3; ++tries) {
            await this.finger.down(...tool.shelf);
            await sleep((tool.liftTime ?? 100) + 40);
            await this.finger.move(tool.shelf[0], tool.shelf[1] - 2);
            await nextFrame(this.game);
            if (!Hands.atShelf(await this.look(), tool)) return true;
            await this.finger.up();
            await sleep(500);
        }
        return false;
    }

    /// Slides the finger so that the tool in hand comes to a place measured from the patient's feet.
    async carry(tool, [dx, dy], ms = 100) {
        const [x, y] = feet(await this.look());
        await this.finger.slide(x + dx, y + dy + (tool.lift ?? 0), ms);
    }

    /// Waits for the tool, which works by itself once it is in place, to go home; then lifts.
    async awaitReturn(tool, seconds = 8) {
        const end = Date.now() + seconds * 1000;
        while (Date.now() < end && !Hands.atShelf(await this.look(), tool)) await sleep(100);
        await this.finger.up();
    }

    async apply(tool, place) {
        if (!(await this.take(tool))) return;
        await this.carry(tool, place);
        await this.awaitReturn(tool);
    }

    /// How far the line is filled once it has stopped moving, within three seconds.
    async settled() {
        let last = await this.filled();
        for (let reads = 0; reads < 10; ++reads) {
            await sleep(300);
            const now = await this.filled();
            if (now === last) return now;
            last = now;
        }
        return last;
    }

    /// Rubs up and down the patient's arm, a move a frame, until `isDone` holds or 600 moves.
    async rub(offset, isDone) {
        const [x, y] = feet(await this.look());
        for (let move = 0; move < 600; ++move) {
            if (move % 10 === 0 && (await isDone(move))) return;
            await this.finger.move(x + 10, y + offset + (move % 2 === 0 ? -165 : -135));
            await nextFrame(this.game);
        }
    }

    /// Rubs with the tool in hand until it goes home by itself.
    async rubWith(tool) {
        if (!(await this.take(tool))) return;
        await this.rub(tool.lift ?? 0, async () => Hands.atShelf(await this.look(), tool));
        await this.finger.up();
    }

    /// Dabs the ointment on, then rubs it in with the finger for as long as that fills the line:
    /// its share is full once ten moves have filled nothing more, or a hundred nothing at all.
    async dabAndRub(tool, place) {
        await this.apply(tool, place);
        const start = await this.settled();
        const [x, y] = feet(await this.look());
        await this.finger.down(x, y - 150);
        let last = start;
        await this.rub(0, async (move) => {
            if (move === 0) return false;
            const now = await this.look();
            if (overlayOf(now) === 'win card') return true;
            const filled = progress(now, this.room).filled;
            const still = filled === last;
            last = filled;
            return still && (filled > start || move >= 100);
        });
        await this.finger.up();
    }

    /// Opens the room's puzzle with its tool and solves it; false when none opened.
    async openPuzzle(tool) {
        if (!(await this.take(tool))) return false;
        await this.finger.up();
        const end = Date.now() + 3000;
        while (Date.now() < end) {
            // Its close button grows in last, and takes touches once it has.
            const look = await this.look();
            const close = overlayOf(look) === 'puzzle' && Game.find(look, closeButton);
            if (close && close.bounds[2] - close.bounds[0] > 30) {
                await sleep(300);
                return true;
            }
            await sleep(100);
        }
        return false;
    }

    /// Waits for the puzzle to go, as it does once solved; closes it by its button if it stays.
    async awaitPuzzleGone(seconds = 4) {
        const end = Date.now() + seconds * 1000;
        while (Date.now() < end) {
            if (overlayOf(await this.look()) !== 'puzzle') return true;
            await sleep(100);
        }
        await this.game.tapOn(closeButton, 5).catch(() => {});
        await sleep(1000);
        return false;
    }
}

// The puzzles, each played from its opening, going by what it shows.
const puzzles = {
    /// Drags the net onto each bee as it flies, and out of the way while the spider is near it.
    async bees(hands) {
        const { finger } = hands;
        const mouth = [-10, -30];
        const free = (look, sheet) => {
            const behind = look.nodes.findIndex((node) => named(node, 'net_back.png'));
            return behind < 0 ? undefined : look.nodes.slice(behind).find((node) => named(node, sheet));
        };
        let look = await hands.look();
        const net = Game.find(look, 'net_front.png');
        const card = Game.find(look, 'pop_up_catch_the_bee.png');
        if (!net || !card) return;
        const [shiftX, shiftY] = [middle(card)[0] - 160, middle(card)[1] - 240];
        const aside = [45 + shiftX, 400 + shiftY];
        await finger.down(...middle(net));
        await finger.move(...aside);
        // The net goes where the bee will be by the next move, as far on as since the last.
        let last;
        const end = Date.now() + 60000;
        while (Date.now() < end) {
            look = await hands.look();
            const close = Game.find(look, closeButton);
            if (overlayOf(look) !== 'puzzle' || close.alpha < 1) break;
            const bee = free(look, 'catch_the_bee_UntitledSheet.png');
            const spider = free(look, 'spider_UntitledSheet.png');
            const lead = bee && last && distance([bee.x, bee.y], last) < 40 ? [bee.x - last[0], bee.y - last[1]] : [0, 0];
            last = bee && [bee.x, bee.y];
            if (bee && (!spider || distance([bee.x, bee.y], [spider.x, spider.y]) > 70)) {
                await finger.move(bee.x + lead[0] - mouth[0], bee.y + lead[1] - mouth[1]);
            } else {
                await finger.move(...aside);
            }
            await nextFrame(hands.game);
        }
        await finger.up();
    },

    /// Turns the carousel until each colour that the card asks for is in the middle, and taps it.
    async colours(hands) {
        const { finger } = hands;
        const wanted = (look) => look.nodes.map((node) => /color_drop_big_0(\d)\.png$/.exec(node.image ?? '')?.[1]).filter(Boolean);
        for (const colour of wanted(await hands.look())) {
            const bottle = async () => Game.find(await hands.look(), `bottle_color_0${colour}.png`);
            let seen = await bottle();
            if (!seen) return;
            const y = seen.y;
            for (let drags = 0; drags < 6 && Math.abs(seen.x - 160) > 1; ++drags) {
                await finger.down(160, y);
                await finger.slide(seen.x > 160 ? 105 : 215, y);
                await finger.up();
                await sleep(500);
                seen = (await bottle()) ?? seen;
            }
            await hands.game.tapAt(160, y);
            await sleep(600);
        }
    },

    /// Pours the tubes of the shapes shown, in their order.
    async spray(hands) {
        const tubes = (await hands.look()).nodes.map((node) => /\/(\d)_no_shadow\.png$/.exec(node.image ?? '')?.[1]).filter(Boolean);
        for (const tube of tubes) {
            await hands.game.tapOn(`eprovet_0${tube}_01.png`, 5).catch(() => {});
            await sleep(1500);
        }
    },

    /// Leads the pill through the maze's tiles, from its entrance to its exit. A wall sends it back
    /// to the start, and the finger after it, three times at most.
    async maze(hands) {
        const { finger } = hands;
        await sleep(1000);
        const route = (await hands.look()).nodes.filter((node) => node.image?.includes('/colon_0')).map((node) => [node.x, node.y]);
        const pill = async () => {
            const now = await hands.look();
            const glow = Game.find(now, 'glowe.png');
            return {
                at: glow && [glow.x, glow.y],
                wall: !glow || glow.alpha > 0.05,
                out: now.playing?.some((file) => file.includes('success')),
            };
        };
        for (let tries = 0; tries < 3; ++tries) {
            let now = await pill();
            if (now.wall) return;
            let hand = [...now.at];
            await finger.down(...hand);
            for (const goal of route) {
                // The pill lags on its way down, so the finger goes on until it is there.
                for (let moves = 0; moves < 40 && !now.out && !now.wall && distance(now.at, goal) > 1; ++moves) {
                    const part = Math.min(1, 24 / distance(now.at, goal));
                    hand = [hand[0] + (goal[0] - now.at[0]) * part, hand[1] + (goal[1] - now.at[1]) * part];
                    await finger.move(...hand);
                    await nextFrame(hands.game);
                    now = await pill();
                }
            }
            await finger.up();
            if (!now.wall) return;
            await sleep(1000); // the glow, after which the pill is at the start again
        }
    },
};

async function solve(hands, tool, puzzle) {
    if (!(await hands.openPuzzle(tool))) return;
    await puzzles[puzzle](hands);
    await hands.awaitPuzzleGone();
}

/// The tweezers, to each thorn still shown in turn.
async function pullThorns(hands, tool) {
    for (let thorn = 0; thorn < 3; ++thorn) {
        const look = await hands.look();
        const wound = look.nodes.find((node) => node.skin?.startsWith('red_thorn_') && node.alpha >= 0.5);
        if (!wound) return;
        if (!(await hands.take(tool))) return;
        const [x, y] = middle(wound);
        const [fx, fy] = feet(look);
        await hands.carry(tool, [x - fx - 20, y - fy + 16], 30);
        await nextFrame(hands.game);
        await hands.carry(tool, [x - fx - 20, y - fy + 16.5], 0);
        await nextFrame(hands.game);
        await hands.finger.up();
        await sleep(1100); // its wound fades
    }
}

const apply = (place) => (hands, tool) => hands.apply(tool, place);

// Each room: its steps on the line, and its tools: the picture that shows one on its shelf, the
// shelf, how far above the finger it hangs and how soon, and what a player does with it.
const rooms = {
    doctors_office_bee: {
        actions: 6,
        tools: [
            { name: 'tweezers', image: 'tweezers_shelves.png', shelf: [35, 210], lift: 35, play: pullThorns },
            { name: 'syringe', image: 'injection.png', shelf: [35, 265], lift: 60, play: apply([-57, -190]) },
            { name: 'breathing machine', image: 'breathing_machine.png', shelf: [34, 363], lift: 0, play: apply([-90, -250]) },
            { name: 'net', image: 'net.png', shelf: [280, 330], lift: 20, play: (hands, tool) => solve(hands, tool, 'bees') },
        ],
    },
    doctors_office_peanuts: {
        actions: 5,
        tools: [
            { name: 'asthma pump', image: 'astma_pump_01.png', shelf: [37, 197], lift: 65, play: apply([-5, -265]) },
            // From one eye the bottle hops to the other by itself.
            { name: 'drops', image: 'eyedrops_big.png', shelf: [38, 268], lift: 100, liftTime: 50, play: apply([-33, -316]) },
            { name: 'flannel', image: 'flanel_shelves.png', shelf: [34, 383], lift: 5, play: (hands, tool) => hands.rubWith(tool) },
            {
                name: 'lotion', image: 'lotion_shelf_front.png', shelf: [280, 288], lift: 50,
                async play(hands, tool) {
                    await solve(hands, tool, 'colours');
                    await hands.rubWith(tool);
                },
            },
        ],
    },
    doctors_office_pollen: {
        actions: 5,
        tools: [
            { name: 'cream', image: 'cream_shelves.png', shelf: [37, 199], lift: 70, liftTime: 50, play: (hands, tool) => hands.dabAndRub(tool, [-45, -180]) },
            { name: 'syrup', image: 'syrope_01_.png', shelf: [35, 277], lift: 95, play: apply([0, -300]) },
            { name: 'flannel', image: 'flanel_shelves.png', shelf: [34, 383], lift: 20, play: apply([0, -250]) },
            {
                name: 'spray', image: 'spray_bottle.png', shelf: [300, 290], lift: 60,
                async play(hands, tool) {
                    await solve(hands, tool, 'spray');
                    await hands.apply(tool, [60, -130]);
                },
            },
        ],
    },
    doctors_office_seafood: {
        actions: 5,
        tools: [
            { name: 'nose pump', image: 'nose_pump_down.png', shelf: [30, 192], lift: 35, play: apply([0, -215]) },
            { name: 'tea', image: 'tea.png', shelf: [38, 269], lift: 35, play: apply([-15, -220]) },
            { name: 'balm', image: 'balm_shevel.png', shelf: [33, 363], lift: 50, liftTime: 50, play: (hands, tool) => hands.dabAndRub(tool, [-60, -150]) },
            { name: 'pills', image: 'meds_shevel.png', shelf: [280, 302], lift: 20, play: (hands, tool) => solve(hands, tool, 'maze') },
        ],
    },
};

/// Treats the patient of the room shown with every tool, in up to three rounds, until the win
/// card shows. A later round plays again the tools whose play moved the line on by no whole
/// number of steps. Gives what it could not do, or nothing once the card is shown.
export async function treat(game, finger) {
    const scene = await game.scene();
    const room = rooms[scene];
    if (!room) return `${scene} is no treatment room`;
    const hands = new Hands(game, finger, room);
    const { step } = progress(await hands.look(), room);
    let left = room.tools;
    for (let round = 0; round < 3 && left.length; ++round) {
        const missed = [];
        for (const tool of left) {
            if (overlayOf(await hands.look()) === 'win card') return undefined;
            // A puzzle left open takes every touch.
            if (overlayOf(await hands.look()) === 'puzzle') await hands.awaitPuzzleGone(0);
            const before = await hands.settled();
            await tool.play(hands, tool);
            const steps = ((await hands.settled()) - before) / step;
            if (steps < 0.9 || Math.abs(steps - Math.round(steps)) > 0.05) missed.push(tool);
        }
        left = missed;
    }
    const end = Date.now() + 8000;
    while (Date.now() < end) {
        if (overlayOf(await hands.look()) === 'win card') return undefined;
        await sleep(200);
    }
    return `the win card of ${scene} did not show (not done: ${left.map((tool) => tool.name).join(', ') || 'none'})`;
}

/// Taps the win card, which credits its star and leads to the reception.
export async function takeStar(game) {
    await game.tapOn('good_job.png', 10);
}
