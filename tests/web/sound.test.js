// Sound in a browser that lets it start only at the first touch, told from what the page sends to
// its speakers: nothing before the touch; then the music where it has got to, once; no sound that
// was over before the touch; and a sound played after it, once.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { sleep, until } from './support/browser.js';
import { decodeInPage, heardSinceInPage, matchInPage, openHeld } from './support/sound.js';

const music = 'sfx/bg_music.ogg';
const click = 'sfx/snd_generic.ogg';
const onlyMusic = (look) => look?.playing.length === 1 && look.playing[0] === music;

const look = 'window.dovrana?.look()';
const now = 'performance.now()';

test('sound starts at the first touch, and nothing that was due is lost or doubled', async (t) => {
    const { game, quiet } = await openHeld(t);
    // Untouched, the menu plays its music and the patient's voice now and then.
    const started = await quiet.until('the music', `({ look: ${look}, at: ${now} })`,
        (answer) => answer?.look?.playing.includes(music));
    let voice;
    await quiet.until('a voice that has come and gone', `({ look: ${look}, at: ${now} })`, (answer) => {
        if (!answer?.look) return false;
        voice ??= answer.look.playing.find((path) => path !== music);
        return voice && onlyMusic(answer.look) && answer.at > started.at + 3000;
    }, 90);
    assert.notEqual(await quiet.evaluate('window.Module.SDL2.audioContext.state'), 'running');
    const untouched = await quiet.evaluate(`(${heardSinceInPage})(${now})`);
    assert.equal(untouched.loudestBefore, 0, 'nothing is heard before the first touch');

    // A touch on the sky, which plays nothing.
    const [x, y] = await quiet.evaluate('window.dovrana.page(30, 230)');
    await game.page.touchscreen.tap(x, y);
    await until('the output to run', () => game.page.evaluate(() => window.Module.SDL2.audioContext.state === 'running'), 10);
    // The patient may start a sound of its own after the touch: what the game plays is read every
    // few milliseconds, the voice that was over must never come back, and the music is matched
    // where it played alone for a while.
    const played = await game.page.evaluate(async (milliseconds) => {
        const seen = [];
        const end = performance.now() + milliseconds;
        while (performance.now() < end) {
            seen.push({ at: performance.now(), playing: window.dovrana.look().playing });
            await new Promise((resolve) => setTimeout(resolve, 10));
        }
        return seen;
    }, 3000);
    assert.ok(played.every((seen) => !seen.playing.includes(voice)), `${voice}, over before the touch, is not played again`);
    const alone = (from, to) => played.every((seen) => seen.at < from || seen.at > to || onlyMusic(seen));
    const quietFrom = played.find((seen) => seen.at >= played[0].at + 150 && alone(seen.at - 150, seen.at + 700));
    assert.ok(quietFrom, 'the music plays alone for a while after the touch');
    const first = await game.page.evaluate(heardSinceInPage, quietFrom.at);
    assert.ok(first.blocks > 0, 'the output runs after the touch');

    // The music, from where it has got to: one copy at full volume, and nothing else. The voice
    // that was over before the touch is not heard.
    const rate = await game.page.evaluate(() => window.heard.rate);
    const musicLength = await game.page.evaluate(decodeInPage, music);
    const [firstAt] = await game.page.evaluate((index) => {
        let at = 0;
        for (const block of window.heard.blocks) {
            if (at >= index) return [block.at];
            at += block.samples.length;
        }
        return [undefined];
    }, first.index);
    const expected = Math.round(((firstAt - started.at) / 1000) * rate) % musicLength;
    const heardMusic = await game.page.evaluate(matchInPage,
        { path: music, from: first.index, length: 4096, near: expected, range: rate, loops: true });
    assert.ok(heardMusic.correlation > 0.9, `the music alone is heard (${JSON.stringify(heardMusic)}, ${voice} was over)`);
    assert.ok(heardMusic.gain > 0.85 && heardMusic.gain < 1.1, `one copy of the music (${JSON.stringify(heardMusic)})`);
    assert.ok(Math.abs(heardMusic.offset - expected) < rate / 2, 'from where it has got to');

    // A sound played after the touch: the play button's click, once, over the music.
    const tapped = await game.page.evaluate(() => performance.now());
    await game.tapOn('button_play.png');
    await sleep(1000);
    const since = await game.page.evaluate(heardSinceInPage, tapped);
    const musicThen = (heardMusic.offset + since.index - first.index) % musicLength;
    await game.page.evaluate(decodeInPage, click);
    const clickLength = await game.page.evaluate((path) => window.decoded[path].length, click);
    // The click's whole length, from where it begins within half a second of the tap.
    const search = 2 * Math.round(rate / 4);
    const heardClick = await game.page.evaluate(matchInPage, {
        path: click, from: since.index, length: clickLength + search, near: -search / 2, range: search / 2,
        minus: { path: music, offset: musicThen, gain: heardMusic.gain },
    });
    assert.ok(heardClick.correlation > 0.9, `the click is heard (${JSON.stringify(heardClick)})`);
    assert.ok(heardClick.gain > 0.85 && heardClick.gain < 1.1, `once (${JSON.stringify(heardClick)})`);
    assert.ok(heardClick.left < 0.1, `and nothing else (${JSON.stringify(heardClick)})`);
    assert.deepEqual(game.errors, []);
});
