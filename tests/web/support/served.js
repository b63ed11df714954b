// The built site served from 127.0.0.1 and a headless Chromium, for the tests of the file or the
// suite that calls it.
import { after, before } from 'node:test';
import { launch } from './browser.js';
import { requireSite, serveFolder } from './site.js';

/// Has `server` and `browser` once the tests' first `before` has run; ends both after them.
export function servedSite() {
    const served = {};
    before(async () => {
        served.server = await serveFolder(requireSite());
        served.browser = await launch();
    });
    after(async () => {
        await served.browser?.close();
        await served.server?.close();
    });
    return served;
}
