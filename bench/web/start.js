// Gives the bare drawing the page's canvas, which fills the page as the game's does, then loads it.
"use strict";

const canvas = document.getElementById("canvas");
Object.assign(document.body.style, { margin: "0", overflow: "hidden", background: "#000" });
Object.assign(canvas.style, { position: "fixed", left: "0", top: "0", width: "100%", height: "100%", display: "block" });

window.Module = {
    canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
};
const program = document.createElement("script");
program.src = "bare.js";
document.body.appendChild(program);
