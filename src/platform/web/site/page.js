// Starts the game in the page. Before the game runs, the documents are read back from the
// browser's storage and the site's resources are fetched into memory, since the game reads files
// as it needs them. Afterwards the page stores every change of a document at once, turns the
// browser's back into the game's back key, and tells the game when it is hidden or shown.
"use strict";

(function () {
    const documents = "/documents";
    const resources = "/resources";
    const parallelFetches = 8;
    const canvas = document.getElementById("canvas");

    let host = 0;

    // The storage's transaction is made before the game goes on, so that a tab closed right after
    // a change keeps it. It holds the document and the folders it lies in, as reading the
    // documents back expects; a failed one changes nothing.
    function store(path, isRemoved) {
        const IDBFS = Module.FS.filesystems.IDBFS;
        const failed = (error) => console.error("dovrana: " + path + " could not be stored:", error);
        IDBFS.getDB(documents, (error, database) => {
            if (error) return failed(error);
            const transaction = database.transaction([IDBFS.DB_STORE_NAME], "readwrite");
            transaction.onabort = () => failed(transaction.error);
            const files = transaction.objectStore(IDBFS.DB_STORE_NAME);
            const names = path.split("/");
            const put = (whole) => IDBFS.loadLocalEntry(whole, (error, entry) => {
                if (error) return transaction.abort();
                files.put(entry, whole);
            });
            for (let count = 1; count < names.length; ++count) {
                put(documents + "/" + names.slice(0, count).join("/"));
            }
            if (isRemoved) {
                files.delete(documents + "/" + path);
            } else {
                put(documents + "/" + path);
            }
            // Sent now rather than when the page's script is done, which may be too late.
            if (transaction.commit) transaction.commit();
        });
    }

    function readDocuments() {
        return new Promise((resolve, reject) => {
            Module.FS.syncfs(true, (error) => (error ? reject(error) : resolve()));
        });
    }

    async function fetchResources() {
        const listing = await fetch("resources.json");
        if (!listing.ok) throw new Error("no list of the resources: " + listing.status);
        const files = (await listing.json()).files;
        let next = 0;
        async function fetchSome() {
            while (next < files.length) {
                const path = files[next++];
                const address = "resources/" + path.split("/").map(encodeURIComponent).join("/");
                const response = await fetch(address);
                if (!response.ok) throw new Error(path + ": " + response.status);
                const bytes = new Uint8Array(await response.arrayBuffer());
                const slash = path.lastIndexOf("/");
                if (slash > 0) Module.FS.mkdirTree(resources + "/" + path.slice(0, slash));
                Module.FS.writeFile(resources + "/" + path, bytes);
            }
        }
        await Promise.all(Array.from({ length: parallelFetches }, fetchSome));
    }

    function prepareFiles() {
        const FS = Module.FS;
        FS.mkdir(documents);
        FS.mount(FS.filesystems.IDBFS, {}, documents);
        FS.mkdir(resources);
        Module.addRunDependency("dovrana-files");
        Promise.all([readDocuments(), fetchResources()]).then(
            () => Module.removeRunDependency("dovrana-files"),
            (error) => console.error("dovrana: the game cannot start:", error)
        );
    }

    // Browsers let sound start only after a touch, a click or a key.
    function startSound() {
        const context = Module.SDL2 && Module.SDL2.audioContext;
        if (context && context.state === "suspended") context.resume();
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
        document.addEventListener("visibilitychange", () => Module._dovrana_pass_events(host));
        canvas.addEventListener("contextmenu", (event) => event.preventDefault());
        history.replaceState({ dovrana: "game" }, "");
        guardBack();

        window.dovrana = Object.freeze({
            look: () => JSON.parse(Module.UTF8ToString(Module._dovrana_look(host))),
            frames: () => JSON.parse(Module.UTF8ToString(Module._dovrana_frames(host))),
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
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
        dovranaStore: store,
        dovranaStarted: onStarted,
        dovranaFailed: () => {},
    };
})();
