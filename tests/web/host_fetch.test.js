// The browser's fetching behind the game's HTTP client: what it brings, what it refuses, what a
// cancelled request leaves behind, and a download into the documents.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { sleep, until } from './support/browser.js';
import { hex, openProbe, serveAnswers } from './support/probe.js';

let probe;
let server;

const big = 'x'.repeat(100000);

before(async () => {
    probe = await openProbe();
    server = await serveAnswers(probe.origin, {
        '/file': { body: 'a\0b\xff', headers: { 'X-Version': '7', 'X-Twice': ['a', 'b'] } },
        '/created': { status: 201, body: 'new' },
        '/broken': { status: 503, body: 'later' },
        '/big': { body: big },
        '/cut': { body: 'the whole answer', delivery: 'cut_off' },
        '/stalled': { body: 'never sent', delivery: 'stalled' },
        '/silent': { delivery: 'never' },
        '/private': { body: 'for the server\'s own pages', cors: false },
        '/up': { status: 302, headers: { Location: '/end' } },
        '/end': { body: 'arrived' },
        '/loop': { status: 302, headers: { Location: '/loop' } },
        '/local': { status: 302, headers: { Location: 'file:///etc/passwd' } },
    });
});

after(async () => {
    assert.deepEqual(probe?.errors ?? [], []);
    await probe?.close();
    await server?.close();
});

/// The answers that come within `ms`, each told by its id and status.
async function answersWithin(ms) {
    const answers = [];
    const end = Date.now() + ms;
    while (Date.now() < end) {
        answers.push(...(await probe.call('poll')).map((answer) => `${answer.id}: ${answer.status} ${answer.error}`));
        await sleep(20);
    }
    return answers;
}

/// The one answer to one request, within ten seconds.
async function get(url, timeout, maxBytes) {
    const id = await probe.call('start', url, timeout, maxBytes);
    const answers = await until(`an answer from ${url}`, async () => {
        const some = await probe.call('poll');
        return some.length && some;
    }, 10);
    assert.deepEqual(answers.map((answer) => answer.id), [id], url);
    return answers[0];
}

describe('an answer', () => {
    test('brings its status, its headers as the desktop names them, and its body', async () => {
        const answer = await get(server.url('/file'));
        assert.equal(answer.error, '');
        assert.equal(answer.status, 200);
        assert.equal(answer.body, hex('a\0b\xff'));
        assert.equal(answer.headers['x-version'], '7');
        assert.equal(answer.headers['x-twice'], 'a, b');
        assert.equal(answer.headers['content-length'], '4');
        for (const [name, value] of Object.entries(answer.headers)) {
            assert.equal(name, name.trim().toLowerCase());
            assert.equal(value, value.trim(), name);
        }
        assert.deepEqual(await answersWithin(100), []);
    });

    for (const [path, status, body] of [['/created', 201, 'new'], ['/broken', 503, 'later'], ['/missing', 404, '']]) {
        test(`of status ${status} is an answer, not an error`, async () => {
            const answer = await get(server.url(path));
            assert.equal(answer.error, '');
            assert.equal(answer.status, status);
            assert.equal(answer.body, hex(body));
        });
    }

    test('is as long as it may be', async () => {
        const answer = await get(server.url('/big'), 30000, big.length);
        assert.equal(answer.error, '');
        assert.equal(answer.body.length, 2 * big.length);
    });

    test('follows a redirect and tells nothing of it', async () => {
        const answer = await get(server.url('/up'));
        assert.equal(answer.body, hex('arrived'));
        assert.equal(answer.headers.location, undefined);
    });
});

describe('anything but a whole answer is an error', () => {
    const cases = {
        'a longer answer than allowed': () => [server.url('/big'), 30000, big.length - 1],
        'an answer cut off': () => [server.url('/cut')],
        'no answer within the time': () => [server.url('/silent'), 50],
        'no answer in no time': () => [server.url('/silent'), 0],
        'headers, then nothing within the time': () => [server.url('/stalled'), 200],
        'a refused connection': () => ['http://127.0.0.1:1/'],
        'an answer that the page may not read': () => [server.url('/private')],
        'redirects for ever': () => [server.url('/loop')],
        'a redirect to a file': () => [server.url('/local')],
    };
    for (const [name, request] of Object.entries(cases)) {
        test(name, async () => {
            const answer = await get(...request());
            assert.notEqual(answer.error, '');
            assert.equal(answer.status, 0);
            assert.equal(answer.body, '');
        });
    }

    test('an address without a web host fails at the next poll, and nothing is fetched', async () => {
        const host = server.address.slice('http://'.length);
        const seen = server.requests.length;
        for (const url of ['', 'https://', 'https:///path', 'https://:443/x', 'http://?q', 'http://user@/x',
                           'file:///etc/passwd', host, `http:///${host}`, `ftp://${host}`]) {
            const id = await probe.call('start', url);
            assert.deepEqual(await probe.call('poll'), [{ id, error: 'The address names no web host', status: 0, headers: {}, body: '' }], url);
        }
        await sleep(100);
        assert.equal(server.requests.length, seen);
    });
});

describe('a cancelled request', () => {
    test('is never answered, holds up no other, and is given up by the browser', async () => {
        const abandoned = server.abandoned.length;
        await probe.call('cancel', await probe.call('start', 'https:///path'));
        await probe.call('cancel', await probe.call('start', server.url('/end')));
        const waiting = await probe.call('start', server.url('/silent'));
        await until('the server to hear the request', () => server.requests.at(-1) === '/silent', 10);

        assert.equal((await get(server.url('/end'))).body, hex('arrived'));
        await probe.call('cancel', waiting);
        await probe.call('cancel', waiting);
        assert.equal((await get(server.url('/end'))).body, hex('arrived'));
        await until('the browser to give up the cancelled request',
                    () => server.abandoned.length > abandoned, 10);
        assert.deepEqual(server.abandoned.slice(abandoned), ['/silent']);
    });

    test('that had an answer coming hears nothing of it', async () => {
        for (let round = 0; round < 20; ++round) await probe.call('cancel', await probe.call('start', server.url('/big')));
        assert.deepEqual(await answersWithin(500), []);
        assert.equal((await get(server.url('/end'))).body, hex('arrived'));
    });

    test('in flight when the client goes is given up too', async () => {
        const abandoned = server.abandoned.length;
        await probe.call('start', server.url('/silent'));
        await until('the server to hear the request', () => server.requests.at(-1) === '/silent', 10);
        await probe.call('renewHttp');
        await until('the browser to give up the request', () => server.abandoned.length > abandoned, 10);
        assert.deepEqual(await answersWithin(200), []);
    });
});

describe('a download', () => {
    test('keeps a whole, successful answer as a document in the storage, and nothing else', async () => {
        await probe.call('download', server.url('/file'), 'fetched');
        await probe.call('download', server.url('/missing'), 'missing');
        await probe.call('download', server.url('/cut'), 'cut');
        const downloads = await until('the downloads', async () => {
            const done = await probe.call('downloads');
            return done.length === 3 && done;
        }, 10);
        const byPath = Object.fromEntries(downloads.map((download) => [download.path, download]));
        assert.deepEqual(byPath.fetched, { path: 'fetched', error: '', status: 200 });
        assert.equal(byPath.missing.status, 404);
        assert.notEqual(byPath.cut.error, '');
        assert.equal(await probe.call('read', 'fetched'), hex('a\0b\xff'));

        await until('the storage to keep it', async () => (await probe.call('files')).in_flight === 0, 10);
        await probe.reload();
        assert.equal(await probe.call('read', 'fetched'), hex('a\0b\xff'));
        assert.equal(await probe.call('read', 'missing'), null);
        assert.equal(await probe.call('read', 'cut'), null);
    });
});
