// Gives the bare drawing the page's canvas, then loads it.
"use strict";

window.Module = {
    canvas: document.getElementById("canvas"),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
};
const program = document.createElement("script");
program.src = "bare.js";
document.body.appendChild(program);
