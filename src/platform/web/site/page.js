// Starts the game in the page. Before the game runs, the documents are read back from the
// browser's storage and the resources that the menu reads at once are fetched into memory; once the
// menu shows, the rest of this device's density follow, in the order of the scenes' outlooks. Of a
// file that the build packed, the page fetches the gzip copy and inflates it, where the browser
// can. A resource that the game reads before it has arrived is fetched there and then, as it is.
// The game stores each change of a document itself. Afterwards the page turns the browser's back
// into the game's back key, and tells the game when it is hidden or shown.
"use strict";

(function () {
    const documents = "/documents";
    const resources = "/resources";
    const parallelFetches = 8;
    const canvas = document.getElementById("canvas");
    // The engine's rule: from this many pixels to a unit of the 320 x 480 content, "-hd" pictures.
    const content = { width: 320, height: 480 };
    const hdScale = 1.75;
    // What a page that no worker served fetched, for the service worker to take over.
    const stagingPrefix = "dovrana-page-";

    // The resources that the menu reads at once, each as its plain and its "-hd" file (or null):
    // the build writes them in here, so that they are on their way before any list has come.
    const bootFiles = "@BOOT@";
    // The files with a packed copy, by their paths in the site: those that are fetched before the
    // list of the resources has come, which names the rest.
    const packedEarly = "@PACKED@";
    const packed = new Set(Array.isArray(packedEarly) ? packedEarly : []);
    const canInflate = typeof DecompressionStream === "function";
    const encoded = (path) => path.split("/").map(encodeURIComponent).join("/");

    // A file of the site by its path there, from its packed copy where there is one: what came
    // over the wire, for the service worker to take over, whether it is still to be inflated (a
    // server that sends it gzip-encoded has had the browser inflate it already), and the file as
    // it is.
    async function fetchFile(path, options) {
        const isPacked = canInflate && packed.has(path);
        const address = encoded(path) + (isPacked ? ".gz" : "");
        const wire = await fetch(address, options);
        if (!wire.ok) throw new Error(path + ": " + wire.status);
        const isDeflated = isPacked && !/gzip/i.test(wire.headers.get("Content-Encoding") || "");
        const answer = (type) => {
            const body = isDeflated ? wire.clone().body.pipeThrough(new DecompressionStream("gzip")) : wire.clone().body;
            return new Response(body, { headers: { "Content-Type": type } });
        };
        return { address, wire, isDeflated, answer };
    }

    // Inflates and compiles the game in a worker of its own as its bytes arrive, so that this
    // thread stays free for the page meanwhile. The worker is started at once, to be ready when
    // the first bytes come.
    function compileApart(worker, body) {
        return new Promise((resolve, reject) => {
            const end = (error, module) => {
                worker.terminate();
                if (error) reject(error);
                else resolve(module);
            };
            worker.onmessage = ({ data }) => end(data.module ? null : new Error(data.error), data.module);
            worker.onerror = (event) => end(new Error(event.message || "the worker did not start"));
            const reader = body.getReader();
            const pass = async () => {
                for (let part = await reader.read(); !part.done; part = await reader.read()) worker.postMessage(part.value);
                worker.postMessage(null);
            };
            pass().catch(end);
        });
    }

    // The game itself is what takes longest to arrive and compile, so it is asked for first.
    const compiler = canInflate && packed.has("dovrana.wasm") ? new Worker("compile-worker.js") : null;
    const wasm = fetchFile("dovrana.wasm", { priority: "high" }).then((fetched) => {
        if (!fetched.isDeflated) {
            if (compiler) compiler.terminate();
            return { ...fetched, compiled: null };
        }
        const compiled = compileApart(compiler, fetched.wire.clone().body);
        compiled.catch(() => {}); // told when the game is made
        return { ...fetched, compiled };
    });

    let host = 0;

    function readDocuments() {
        return new Promise((resolve, reject) => {
            Module.FS.syncfs(true, (error) => (error ? reject(error) : resolve()));
        });
    }

    const hdName = (path) => {
        const dot = path.lastIndexOf(".");
        return dot < 0 ? path + "-hd" : path.slice(0, dot) + "-hd" + path.slice(dot);
    };
    const addressOf = (path) => encoded("resources/" + path);

    // Whether the engine draws with "-hd" pictures, as it decides from the canvas at start.
    function drawsHd() {
        const rect = canvas.getBoundingClientRect();
        const ratio = window.devicePixelRatio || 1;
        const pixels = (css) => Math.max(1, Math.round(css * ratio));
        return Math.min(pixels(rect.width) / content.width, pixels(rect.height) / content.height) >= hdScale;
    }

    // The site's resources as the game's files see them (browser_files.cpp).
    const site = {
        listed: new Set(),
        folders: new Set([""]),
        arrived: new Set(),
        waiting: new Map(), // fetched before the file system was there
        isReady: false,
        isHd: drawsHd(),
        menuShown: false,
        reads: [], // what the game read before the menu's first frame
        late: [], // what it read before it had arrived
    };

    function keep(path, bytes) {
        if (site.arrived.has(path)) return;
        if (!site.isReady) {
            site.waiting.set(path, bytes);
            return;
        }
        const slash = path.lastIndexOf("/");
        if (slash > 0) Module.FS.mkdirTree(resources + "/" + path.slice(0, slash));
        Module.FS.writeFile(resources + "/" + path, bytes);
        site.arrived.add(path);
    }

    // Rare: a resource the game reads before it has arrived. Browsers give a synchronous request's
    // bytes only as text, one character a byte.
    function fetchNow(path) {
        try {
            const request = new XMLHttpRequest();
            request.open("GET", addressOf(path), false);
            request.overrideMimeType("text/plain; charset=x-user-defined");
            request.send();
            if (request.status !== 200) throw new Error(String(request.status));
            const text = request.responseText;
            const bytes = new Uint8Array(text.length);
            for (let at = 0; at < text.length; ++at) bytes[at] = text.charCodeAt(at) & 0xff;
            return bytes;
        } catch (error) {
            console.warn("dovrana: " + path + " cannot be fetched:", error);
            return null;
        }
    }

    let listingCopy = null;
    const listing = fetchFile("resources.json").then(async ({ address, wire, answer }) => {
        listingCopy = { address, wire };
        const list = await answer("application/json").json();
        for (const path of list.packed || []) packed.add("resources/" + path);
        for (const path of list.files) {
            site.listed.add(path);
            for (let slash = path.indexOf("/"); slash > 0; slash = path.indexOf("/", slash + 1)) {
                site.folders.add(path.slice(0, slash));
            }
        }
        return list;
    });

    // Only a page that came from the network hands what it fetched to the service worker: one that
    // a worker served may run an older build than the site's.
    const staging = listing.then((list) => {
        const served = navigator.serviceWorker && navigator.serviceWorker.controller;
        if (served || typeof caches === "undefined") return null;
        // Where no worker ever takes them over, those of earlier builds are dropped here.
        const name = stagingPrefix + list.version;
        caches.keys().then((names) => {
            for (const old of names) if (old.startsWith(stagingPrefix) && old !== name) caches.delete(old);
        }, () => {});
        return caches.open(name).then((cache) => {
            stage(cache, listingCopy.address, listingCopy.wire);
            return cache;
        }, () => null);
    });

    function stage(cache, address, response) {
        if (cache) cache.put(address, response).catch(() => {});
    }

    async function fetchResource(path) {
        const { address, wire, answer } = await fetchFile("resources/" + path);
        staging.then((cache) => stage(cache, address, wire), () => {});
        keep(path, new Uint8Array(await answer("application/octet-stream").arrayBuffer()));
    }

    async function fetchAll(paths, onFailure) {
        let next = 0;
        async function fetchSome() {
            while (next < paths.length) {
                const path = paths[next++];
                if (site.arrived.has(path) || site.waiting.has(path)) continue;
                try {
                    await fetchResource(path);
                } catch (error) {
                    onFailure(error);
                }
            }
        }
        await Promise.all(Array.from({ length: parallelFetches }, fetchSome));
    }

    // The file the engine reads: of a picture in both densities, that of this device.
    const bootFile = ([plain, hd]) => (site.isHd && hd ? hd : plain);
    const boot = fetchAll((Array.isArray(bootFiles) ? bootFiles : []).map(bootFile).filter(Boolean), (error) => {
        throw error;
    }).then(() => performance.mark("dovrana-boot-fetched"));

    // The rest of this density, what the scenes' outlooks name first, in their order.
    async function fetchTheRest() {
        const list = await listing;
        const prefixes = JSON.parse(Module.UTF8ToString(Module._dovrana_foresight(host)));
        const hdNames = new Set(list.files.map(hdName));
        const own = list.files.filter((path) => (site.isHd ? !site.listed.has(hdName(path)) : !hdNames.has(path)));
        const rank = (path) => {
            const found = prefixes.findIndex((prefix) => path.startsWith(prefix));
            return found < 0 ? prefixes.length : found;
        };
        const ranks = new Map(own.map((path) => [path, rank(path)]));
        own.sort((one, other) => ranks.get(one) - ranks.get(other));
        await fetchAll(own, (error) => console.warn("dovrana: fetched when needed instead:", error));
        performance.mark("dovrana-fetched");
        window.dispatchEvent(new Event("dovrana-fetched"));
    }

    // The first frame that shows the menu ends start-up.
    function watchForMenu() {
        let frames = 0;
        const check = () => {
            let look = null;
            try {
                look = window.dovrana.look();
            } catch {
                // Not drawn yet.
            }
            if ((look && look.scene === "menu" && look.nodes.length > 0) || ++frames > 600) {
                site.menuShown = true;
                performance.mark("dovrana-menu");
                // The picture workers fetch and compile their own program: only now.
                if (host) Module._dovrana_start_workers(host);
                fetchTheRest();
                return;
            }
            requestAnimationFrame(check);
        };
        requestAnimationFrame(check);
    }

    const resourceFiles = Object.freeze({
        has: (path) => site.listed.has(path),
        hasArrived: (path) => site.arrived.has(path),
        isFolder: (path) => site.folders.has(path),
        list(folder) {
            const beginning = folder.replace(/\/+$/, "");
            return [...site.listed].filter((path) => !beginning || path.startsWith(beginning + "/"));
        },
        obtain(path) {
            if (!site.listed.has(path)) return false;
            if (!site.menuShown) site.reads.push(path);
            if (site.arrived.has(path)) return true;
            const bytes = fetchNow(path);
            if (!bytes) return false;
            site.late.push(path);
            keep(path, bytes);
            return true;
        },
    });

    function instantiateWasm(imports, done) {
        (async () => {
            const { address, wire, answer, compiled } = await wasm;
            staging.then((cache) => stage(cache, address, wire), () => {});
            // Compiled as it arrives, unless the server does not call a plain copy WebAssembly.
            const made = compiled
                ? compiled.then(async (module) => ({ module, instance: await WebAssembly.instantiate(module, imports) }))
                : WebAssembly.instantiateStreaming(answer("application/wasm"), imports);
            const { instance, module } = await made.catch(async () => {
                const bytes = await (await fetch("dovrana.wasm")).arrayBuffer();
                return WebAssembly.instantiate(bytes, imports);
            });
            performance.mark("dovrana-wasm-ready");
            done(instance, module);
        })().catch((error) => console.error("dovrana: the game cannot start:", error));
        return {};
    }

    function prepareFiles() {
        const FS = Module.FS;
        FS.mkdir(documents);
        FS.mount(FS.filesystems.IDBFS, {}, documents);
        FS.mkdir(resources);
        site.isReady = true;
        for (const [path, bytes] of site.waiting) keep(path, bytes);
        site.waiting.clear();
        Module.addRunDependency("dovrana-files");
        Promise.all([readDocuments(), listing, boot]).then(
            () => {
                for (const [path, bytes] of site.waiting) keep(path, bytes);
                site.waiting.clear();
                Module.removeRunDependency("dovrana-files");
            },
            (error) => console.error("dovrana: the game cannot start:", error)
        );
    }

    // The picture workers' memory. Each worker's only grows, so a lane's word that its worker has
    // held at most so many bytes covers the time since its last word; what all of them held at
    // once is at most the sum of the words that cover a moment. `peak` is the most of that so far.
    const workerMemory = { since: new Map(), spans: [], peak: 0 };
    function noteWorkerMemory(lane, bytes) {
        const now = performance.now();
        const { since, spans } = workerMemory;
        if (bytes > 0) spans.push({ from: since.get(lane) ?? now, to: now, bytes });
        since.set(lane, now);
        for (const { to } of spans) {
            const held = spans.reduce((sum, span) => (span.from < to && to <= span.to ? sum + span.bytes : sum), 0);
            workerMemory.peak = Math.max(workerMemory.peak, held);
        }
        // What ended before every lane's last word meets nothing that is still to come.
        const oldest = Math.min(...since.values());
        workerMemory.spans = spans.filter((span) => span.to >= oldest);
    }

    // The page's WebAssembly memory, which only grows, and the picture workers' peak together.
    function memory() {
        /* global wasmMemory */
        const page = typeof wasmMemory !== "undefined" ? wasmMemory.buffer.byteLength : 0;
        return { page, workers: workerMemory.peak };
    }

    // Browsers let sound start only after a touch, a click or a key.
    function startSound() {
        const context = Module.SDL2 && Module.SDL2.audioContext;
        if (context && context.state === "suspended") context.resume();
    }

    // A hidden page is a suspended game, which plays nothing: the sound's output rests meanwhile,
    // rather than asking for silence many times a second, and goes on once the page is shown.
    let soundRests = false;
    function restSound(hidden) {
        const context = Module.SDL2 && Module.SDL2.audioContext;
        if (!context) return;
        if (hidden && context.state === "running") {
            soundRests = true;
            context.suspend();
        } else if (!hidden && soundRests) {
            soundRests = false;
            context.resume();
        }
    }

    // A step back in the history is the back key, and the page stays. Browsers let a page keep
    // such a step only once it has been touched, so the step is made again at every touch until
    // it holds.
    const guard = { dovrana: "guard" };
    function guardBack() {
        if (!history.state || history.state.dovrana !== guard.dovrana) history.pushState(guard, "");
    }

    function onStarted(pointer) {
        host = pointer;
        performance.mark("dovrana-started");
        window.addEventListener("popstate", () => {
            Module._dovrana_back();
            guardBack();
        });
        for (const type of ["pointerdown", "pointerup", "touchend", "mousedown", "keydown"]) {
            window.addEventListener(type, () => {
                startSound();
                guardBack();
            }, true);
        }
        document.addEventListener("visibilitychange", () => {
            restSound(document.hidden);
            Module._dovrana_pass_events(host);
        });
        canvas.addEventListener("contextmenu", (event) => event.preventDefault());
        // A touch that the browser or the system takes away ends with an event that cannot be
        // cancelled. SDL cancels every touch's end all the same, and the browser prints an error
        // for each such attempt; the touch itself still ends in the game.
        canvas.addEventListener("touchcancel", (event) => {
            if (!event.cancelable) event.preventDefault = () => {};
        }, true);
        history.replaceState({ dovrana: "game" }, "");
        guardBack();
        watchForMenu();

        window.dovrana = Object.freeze({
            // What start-up read, and what it had to fetch when reading it.
            start: () => ({ isHd: site.isHd, reads: [...site.reads], late: [...site.late], menuShown: site.menuShown }),
            look: () => JSON.parse(Module.UTF8ToString(Module._dovrana_look(host))),
            frames: () => JSON.parse(Module.UTF8ToString(Module._dovrana_frames(host))),
            memory,
            page(x, y) {
                const rect = canvas.getBoundingClientRect();
                return [rect.left + Module._dovrana_page(host, x, y, 0),
                        rect.top + Module._dovrana_page(host, x, y, 1)];
            },
        });
    }

    window.Module = {
        canvas: canvas,
        preRun: [prepareFiles],
        instantiateWasm: instantiateWasm,
        onRuntimeInitialized: () => performance.mark("dovrana-main"),
        dovranaResources: resourceFiles,
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
        dovranaStarted: onStarted,
        dovranaWorkerMemory: noteWorkerMemory,
        dovranaFailed: () => {},
    };
})();
