// Inflates the game's packed WebAssembly and compiles it as it comes, away from the page's thread:
// the page hands over the packed bytes as they arrive, and null at their end, and is answered with
// the compiled module or what went wrong.
"use strict";

let packed;
const bytes = new ReadableStream({ start: (controller) => (packed = controller) });
self.onmessage = ({ data }) => (data === null ? packed.close() : packed.enqueue(data));
const game = new Response(bytes.pipeThrough(new DecompressionStream("gzip")), {
    headers: { "Content-Type": "application/wasm" },
});
WebAssembly.compileStreaming(game).then(
    (module) => self.postMessage({ module }),
    (error) => self.postMessage({ error: String(error) })
);
