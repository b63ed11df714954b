// Registers the service worker that keeps the site for offline play. The worker is named by the
// site's version, so that a new build is a new worker; while offline, the cached list names the
// version already kept and nothing changes.
(() => {
  if (!('serviceWorker' in navigator)) return;
  const workers = navigator.serviceWorker;
  // A page that a worker already controlled runs the old build: it reloads once the new one has
  // taken over, so that code and resources never come from two builds.
  let wasControlled = Boolean(workers.controller);
  workers.addEventListener('controllerchange', () => {
    if (wasControlled) window.location.reload();
    wasControlled = true;
  });
  window.addEventListener('load', async () => {
    try {
      const list = await (await fetch('files.json', { cache: 'no-store' })).json();
      const worker = `service-worker.js?version=${encodeURIComponent(list.version)}`;
      await workers.register(worker, { scope: './' });
    } catch (error) {
      console.warn('The site is not kept for offline play:', error);
    }
  });
})();
