// Turning a phone, or resizing the window, while the game runs.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Game, devices, until } from './support/browser.js';
import { servedSite } from './support/served.js';

const served = servedSite();

const upright = { width: 390, height: 844 };
const sideways = { width: 844, height: 390 };

async function open(viewport) {
    const context = await served.browser.newContext({ ...devices.phone, viewport });
    const game = await Game.open(context, `${served.server.origin}/`);
    await game.awaitScene('menu', 120);
    return game;
}

/// Turns the page to `viewport`, once its canvas has followed.
async function turn(game, viewport) {
    await game.page.setViewportSize(viewport);
    await until('the canvas to follow the page', () => game.page.evaluate(({ width, height }) => {
        const canvas = document.getElementById('canvas');
        return canvas.width === Math.round(width * devicePixelRatio) && canvas.height === Math.round(height * devicePixelRatio);
    }, viewport));
    // One more frame draws at the new size.
    await game.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

/// What the game shows, between its bars, lies whole in the page, as large as the page allows, and
/// in its middle.
async function assertFits(game, { width, height }) {
    const [left, top, right, bottom] = (await game.look()).visible;
    const [x0, y0] = await game.page.evaluate(([x, y]) => window.dovrana.page(x, y), [left, top]);
    const [x1, y1] = await game.page.evaluate(([x, y]) => window.dovrana.page(x, y), [right, bottom]);
    const near = (a, b) => Math.abs(a - b) <= 1.5;
    assert.ok(x0 > -1.5 && y0 > -1.5 && x1 < width + 1.5 && y1 < height + 1.5, `[${x0}, ${y0}, ${x1}, ${y1}] lies in ${width} x ${height}`);
    assert.ok(near(x1 - x0, width) || near(y1 - y0, height), `[${x0}, ${y0}, ${x1}, ${y1}] fills ${width} x ${height} one way`);
    assert.ok(near(x0, width - x1) && near(y0, height - y1), `[${x0}, ${y0}, ${x1}, ${y1}] is centred`);
}

test('a phone turned sideways and back shows the game whole and as large as it fits, and touch follows', async () => {
    const game = await open(upright);
    await assertFits(game, upright);
    await turn(game, sideways);
    await assertFits(game, sideways);
    assert.ok(await game.colours() > 16, 'the menu is drawn');
    await game.pressPlay();

    await turn(game, upright);
    await assertFits(game, upright);
    await game.tapOn('home_button.png');
    await game.awaitScene('menu');
    assert.deepEqual(game.errors, []);
});

test('a game that started sideways fills an upright phone from side to side', async () => {
    const game = await open(sideways);
    await turn(game, upright);
    await assertFits(game, upright);
    const [left, , right] = (await game.look()).visible;
    const [x0] = await game.page.evaluate(([x]) => window.dovrana.page(x, 0), [left]);
    const [x1] = await game.page.evaluate(([x]) => window.dovrana.page(x, 0), [right]);
    assert.ok(x1 - x0 > upright.width - 2, 'the width is filled');
    await game.pressPlay();
    assert.deepEqual(game.errors, []);
});
