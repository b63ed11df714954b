// The browser's side of BrowserFiles: hands documents, or their removal, to the browser's storage,
// and answers the files object once the storage has kept them or failed to.
mergeInto(LibraryManager.library, {
    $browserFiles: {
        // What each files object still waits for, by its address, so that one destroyed hears no
        // answer. A plain object, as the library's objects are written out literally.
        waiting: {},
        // Whether a hand-over is due once the running script is done, by the same address.
        soon: {},
    },

    // The storage's transaction is made before the call returns, so that a tab closed right after
    // keeps what it holds: each document named, one a line, as it now is in memory, or its removal
    // when it is gone, and the folders it lies in, as reading the documents back expects. The
    // transaction keeps all of it or nothing, so a failure leaves the old documents in the storage.
    dovrana_store_documents__deps: ['$browserFiles', '$IDBFS', '$FS', '$dynCall', 'malloc', 'free'],
    dovrana_store_documents: function(files, ticket, folder, paths, answer) {
        folder = UTF8ToString(folder);
        paths = UTF8ToString(paths).split('\n').filter((path) => path);
        const waiting = browserFiles.waiting[files] || new Set();
        browserFiles.waiting[files] = waiting;
        const store = {ticket: ticket};
        waiting.add(store);
        let told = false;
        const tell = (error) => {
            if (told || !waiting.has(store)) return;
            told = true;
            waiting.delete(store);
            const text = error ? String((error && (error.name || error.message)) || error) : '';
            const bytes = lengthBytesUTF8(text) + 1;
            const message = _malloc(bytes);
            stringToUTF8(text, message, bytes);
            dynCall('viii', answer, [files, ticket, error ? message : 0]);
            _free(message);
        };
        IDBFS.getDB(folder, (error, database) => {
            if (error) return tell(error);
            let transaction;
            let cause;
            try {
                transaction = database.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
                transaction.oncomplete = () => tell(null);
                // Its own error, else what made this script abort it, else someone else's abort.
                transaction.onabort = () =>
                    tell(transaction.error || cause || new DOMException('aborted', 'AbortError'));
                const entries = transaction.objectStore(IDBFS.DB_STORE_NAME);
                // A folder that several documents lie in is written once. What is gone, or lay in a
                // folder that is gone, is removed.
                const written = new Set();
                for (const path of paths) {
                    const names = path.split('/');
                    for (let count = 1; count <= names.length; ++count) {
                        const whole = folder + '/' + names.slice(0, count).join('/');
                        if (written.has(whole)) continue;
                        written.add(whole);
                        if (!FS.analyzePath(whole).exists) {
                            entries.delete(whole);
                            continue;
                        }
                        IDBFS.loadLocalEntry(whole, (error, entry) => {
                            if (error) throw error;
                            entries.put(entry, whole);
                        });
                    }
                }
                // Sent now rather than when the page's script is done, which may be too late.
                if (transaction.commit) transaction.commit();
            } catch (error) {
                if (!transaction) return tell(error);
                try {
                    transaction.abort();
                    cause = error;
                } catch (ignored) {
                    // It had been aborted already, which it tells itself.
                }
            }
        });
    },

    // Calls `handOver` with the files object once the script now running is done, before the
    // browser runs anything else, unless it is forgotten first. Once until it has been called.
    dovrana_hand_over_soon__deps: ['$browserFiles', '$dynCall'],
    dovrana_hand_over_soon: function(files, handOver) {
        if (browserFiles.soon[files]) return;
        browserFiles.soon[files] = true;
        queueMicrotask(() => {
            if (!browserFiles.soon[files]) return;
            delete browserFiles.soon[files];
            dynCall('vi', handOver, [files]);
        });
    },

    // The file system's table of names keeps the file that a rename wrote over, which would show
    // again under its old name once the new one is removed: it leaves the table here.
    dovrana_drop_replaced__deps: ['$FS'],
    dovrana_drop_replaced: function(path) {
        path = UTF8ToString(path);
        const slash = path.lastIndexOf('/');
        const folder = FS.lookupPath(path.slice(0, slash) || '/').node;
        const name = path.slice(slash + 1);
        const hash = FS.hashName(folder.id, name);
        let before = null;
        for (let node = FS.nameTable[hash]; node; node = node.name_next) {
            if (node.parent === folder && node.name === name && folder.contents[name] !== node) {
                if (before) before.name_next = node.name_next;
                else FS.nameTable[hash] = node.name_next;
            } else {
                before = node;
            }
        }
    },

    dovrana_forget_stores__deps: ['$browserFiles'],
    dovrana_forget_stores: function(files) {
        const waiting = browserFiles.waiting[files];
        if (waiting) waiting.clear();
        delete browserFiles.waiting[files];
        delete browserFiles.soon[files];
    },
});
