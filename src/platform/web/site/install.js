// Registers the service worker that keeps the site for offline play. The worker is named by the
// site's version, so that a new build is a new worker; while offline, the cached list names the
// version already kept and nothing changes. It is registered once the page has fetched what it
// plays with, so that its install neither competes with the menu's fetches nor fetches them again;
// a page that never gets that far registers it all the same, so that a new build can replace it.
(() => {
  if (!('serviceWorker' in navigator)) return;
  const workers = navigator.serviceWorker;
  const patience = 20000;
  const attempts = 4;
  const versionOf = (worker) => (worker ? new URL(worker.scriptURL).searchParams.get('version') : null);
  // The build this page shows: that of the worker that served it, or else the site's when it
  // registers. Once another build has taken over, the page reloads, so that code and resources
  // never come from two builds.
  let shown = versionOf(workers.controller);
  let isReloading = false;
  workers.addEventListener('controllerchange', () => {
    if (shown === null || versionOf(workers.controller) === shown || isReloading) return;
    isReloading = true;
    window.location.reload();
  });

  const settled = (worker) => new Promise((done) => {
    const check = () => {
      if (worker.state === 'activated' || worker.state === 'redundant') done(worker.state);
    };
    worker.addEventListener('statechange', check);
    check();
  });

  async function keep(attempt) {
    try {
      const answer = await fetch('files.json', { cache: 'no-store' });
      if (!answer.ok) throw new Error(`files.json: ${answer.status}`);
      const { version } = await answer.json();
      shown ??= version;
      if (versionOf(workers.controller) === version) return;
      const registration = await workers.register(`service-worker.js?version=${encodeURIComponent(version)}`, { scope: './' });
      const worker = registration.installing ?? registration.waiting ?? registration.active;
      // An install that fails, a file that did not come say, leaves the old build: try again.
      if ((await settled(worker)) !== 'activated') throw new Error(`the worker of ${version} did not install`);
      // What the page handed over is kept now, or was kept already by an earlier visit.
      for (const name of await caches.keys()) if (name.startsWith('dovrana-page-')) await caches.delete(name);
    } catch (error) {
      if (attempt >= attempts) {
        console.warn('The site is not kept for offline play:', error);
        return;
      }
      console.warn(`The site is not kept for offline play yet (${error}); trying again.`);
      setTimeout(() => keep(attempt + 1), 2000 * attempt);
    }
  }

  let isStarted = false;
  const start = () => {
    if (isStarted) return;
    isStarted = true;
    keep(1);
  };
  window.addEventListener('dovrana-fetched', start);
  window.addEventListener('load', () => setTimeout(start, patience));
})();
