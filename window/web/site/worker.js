// SPDX-License-Identifier: MIT
// The program's module, off the page's thread: the page (page.js) sends
// one event at a time with the fields' texts, the module's handler runs to
// its end here, posting captions, the plot and failures as it goes, and
// "done" tells the page it may send the next event. The plot is drawn here,
// on the page's canvas handed over with the first message (plot_drawing.js),
// and the page hears only how it was shown.
'use strict';

let program = null;
let drawPlot = null;

// Called by the module (window/web/page_messages.cpp).
function showPlot(image, changed, picture) {
    const started = performance.now();
    drawPlot(image, changed, picture);
    const now = performance.now();
    postMessage({ kind: 'picture', picture, putMs: now - started, shownAt: performance.timeOrigin + now });
}

function withText(text, use) {
    const size = program.lengthBytesUTF8(text) + 1;
    const at = program._malloc(size);
    program.stringToUTF8(text, at, size);
    try {
        use(at);
    } finally {
        program._free(at);
    }
}

async function start({ name, decimalMark, density, canvas }) {
    importScripts(`${name}.js`, 'plot_drawing.js');
    drawPlot = plotDrawing(canvas);
    // A module that cannot be fetched or compiled aborts, and the promise
    // never settles: the page hears of it from here.
    program = await Cordalia({ onAbort: (what) => postMessage({ kind: 'broken', text: String(what) }) });
    withText(decimalMark, (at) => program._cordalia_load(at, density));
}

function handle(event) {
    event.texts.forEach((text, index) => withText(text, (at) => program._cordalia_set_field(index, at)));
    const started = performance.now();
    if (event.kind === 'load') {
        program._cordalia_load_event(event.density);
    } else if (event.kind === 'show') {
        program._cordalia_show(event.density);
    } else {
        program._cordalia_dispatch(event.action, event.density, event.x ?? 0, event.y ?? 0);
    }
    // The handler's time, and the part of it spent showing the plot, for
    // the page's benchmark.
    postMessage({ kind: 'done', handlerMs: performance.now() - started, showingMs: program._cordalia_showing_ms() });
}

onmessage = async ({ data }) => {
    try {
        if (data.kind === 'start') {
            await start(data);
            postMessage({ kind: 'started' });
        } else {
            handle(data);
        }
    } catch (error) {
        postMessage({ kind: 'broken', text: String(error) });
    }
};
