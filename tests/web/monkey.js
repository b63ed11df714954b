// The long run of the browser's monkey: a phone's page of the game, so many seeded touches and
// back keys, then the game played on from where it stands. Prints what it met and fails when the
// page printed an error, left its tab, or could not be played on.
//
//     node tests/web/monkey.js [EVENTS] [SEED]      after "scripts/build web" and "npm install" in tests/web
//
// EVENTS is 100000 and SEED 1 unless given.
import { devices, launch } from './support/browser.js';
import { letLoose } from './support/monkey.js';
import { requireSite, serveFolder } from './support/site.js';

const events = Number(process.argv[2] ?? 100000);
const seed = Number(process.argv[3] ?? 1);

const server = await serveFolder(requireSite());
const browser = await launch();
let run;
try {
    const start = performance.now();
    const progress = (monkey) => {
        const seconds = (performance.now() - start) / 1000;
        console.log(`${monkey.events} events, ${seconds.toFixed(0)} s, in ${monkey.look.scene}; ${monkey.scenes.size} scenes met`);
    };
    run = await letLoose(browser, server.origin, { device: devices.phone, events, seed, progress });
} finally {
    await browser.close();
    await server.close();
}
console.log(`seed ${seed}: ${run.events} events in ${run.seconds.toFixed(1)} s, ${Math.round(run.events / run.seconds)} events/s`);
console.log(`scenes met: ${run.scenes.join(', ')}; it stood in ${run.stood}, and played on into ${run.minigame ?? 'nothing'}`);
console.log(`events the browser refused: ${run.refused}; tabs opened and closed: ${run.tabs}; requests refused: ${run.requests.length}`);
console.log(`the page stayed in its tab: ${run.stayed ? 'yes' : 'no'}`);
console.log(run.errors.length ? `errors:\n  ${run.errors.join('\n  ')}` : 'errors: none');
process.exitCode = run.errors.length === 0 && run.stayed && run.minigame ? 0 : 1;
