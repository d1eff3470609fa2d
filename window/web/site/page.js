// SPDX-License-Identifier: MIT
// The page's side of the window: it checks that the browser can run the
// program, starts the program's module in a worker (worker.js), hands it
// the page's events one at a time, in the order they were made, and shows
// what the handlers send back: the run button's caption, the plot, the
// failure box and the focus after it. It keeps nothing anywhere.
'use strict';

// The font rule, as the desktop builds apply it: for each role, the first
// of the style sheet's faces that the system has in which every caption of
// that role fits its control (a label's wrapped inside its box, a button's
// on one line, the run button's busy caption too); the last one present,
// the narrowest, when none fits.
function chooseFaces() {
    const probe = document.createElement('canvas').getContext('2d');
    const widthIn = (font) => {
        probe.font = font;
        return probe.measureText('mmmmmmmmmmlli WXYZ 0123').width;
    };
    // A face is there when text in it measures unlike both fallbacks.
    const present = (face) => ['monospace', 'serif'].some((fallback) =>
        widthIn(`72px "${face}", ${fallback}`) !== widthIn(`72px ${fallback}`));
    const families = getComputedStyle(document.getElementById('Form1').firstElementChild).fontFamily;
    const faces = families.split(',').map((f) => f.trim().replace(/^"|"$/g, '')).filter((f) => f !== 'sans-serif' && present(f));
    if (faces.length === 0) return;
    const fits = (element) => {
        const captions = [element.textContent, ...(element.dataset.also ? [element.dataset.also] : [])];
        const own = element.textContent;
        const ok = captions.every((caption) => {
            element.textContent = caption;
            return element.scrollWidth <= element.clientWidth && element.scrollHeight <= element.clientHeight;
        });
        element.textContent = own;
        return ok;
    };
    for (const role of ['window', 'caption', 'title', 'run']) {
        const all = [...document.querySelectorAll(`#Form1 [data-font="${role}"]`)];
        const captioned = all.filter((e) => e.tagName !== 'INPUT' && e.tagName !== 'CANVAS');
        const chosen = faces.find((face) => {
            for (const e of captioned) e.style.fontFamily = `"${face}"`;
            return captioned.every(fits);
        }) ?? faces[faces.length - 1];
        for (const e of all) e.style.fontFamily = `"${chosen}", sans-serif`;
    }
}

(() => {
    const form = document.getElementById('Form1');
    const fields = [...Array(25).keys()].map((i) => document.getElementById(`Text${i + 1}`));
    const plot = document.getElementById('Picture1');
    const failure = document.getElementById('failure');
    const failureText = document.getElementById('failureText');

    // The smallest modules that use SIMD128 and WebAssembly's exceptions,
    // as the program's module does; and a canvas that a worker can draw on.
    const simdModule = [0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 15, 1, 13, 0, 68, 0, 0,
        0, 0, 0, 0, 0, 0, 253, 20, 11];
    const exceptionsModule = [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 13, 3, 1, 0, 0, 10, 11, 1,
        9, 0, 6, 64, 8, 0, 7, 0, 11, 11];
    const canRun = () => {
        try {
            return typeof WebAssembly === 'object' && typeof Worker === 'function' &&
                typeof HTMLCanvasElement.prototype.transferControlToOffscreen === 'function' &&
                WebAssembly.validate(new Uint8Array(simdModule)) && WebAssembly.validate(new Uint8Array(exceptionsModule));
        } catch (error) {
            return false;
        }
    };
    // Instead of the window, never beside a half-made one.
    const sayInstead = (id) => {
        form.hidden = true;
        document.getElementById(id).hidden = false;
        window.cordaliaState = id;
    };
    if (!canRun()) {
        sayInstead('unsupported');
        return;
    }

    chooseFaces();

    // The decimal mark of the browser's language, as the desktop builds
    // take the user's regional settings'.
    const decimalMark = (() => {
        try {
            const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === 'decimal');
            return part ? part.value : '.';
        } catch (error) {
            return '.';
        }
    })();

    // Events wait here while a handler runs or the failure box is open, and
    // go to the worker one at a time. Each takes the fields' texts and the
    // screen's density as they are when it is made.
    const waiting = [];
    let running = true;  // until the worker has started and run Load
    let focusAfterBox = null;
    // What the page has handled, in order, and each handler's time: what
    // its tests and its benchmark read.
    const handled = (window.cordaliaHandledKinds = []);
    let inFlight = null;
    const worker = new Worker('worker.js');
    const next = () => {
        if (running || failure.open || waiting.length === 0) return;
        running = true;
        inFlight = waiting.shift();
        worker.postMessage(inFlight);
    };
    const made = (kind, extra = {}) =>
        ({ kind, texts: fields.map((field) => field.value), density: window.devicePixelRatio || 1, ...extra });
    const queue = (kind, extra) => {
        waiting.push(made(kind, extra));
        next();
    };

    // The worker draws the plot on its canvas, handed over to it: its
    // pixels are device pixels, shown at its size over the density.
    const showPicture = ({ picture, putMs, shownAt }) => {
        const { density, squareWidth, squareHeight } = picture;
        plot.style.width = `${squareWidth / density}px`;
        plot.style.height = `${squareHeight / density}px`;
        window.cordaliaPutMs = putMs;
        window.cordaliaPlotShownAt = shownAt - performance.timeOrigin;
        window.cordaliaPlotShown = (window.cordaliaPlotShown || 0) + 1;
        window.cordaliaPicture = picture;
    };
    const focusField = (name) => {
        const field = document.getElementById(name);
        field.focus();
        field.select();
    };

    worker.onmessage = ({ data }) => {
        switch (data.kind) {
            case 'started':
                // Load comes first, before anything made while the module
                // was on its way.
                running = false;
                waiting.unshift(made('load'));
                next();
                break;
            case 'caption':
                document.getElementById(data.name).textContent = data.text;
                break;
            case 'picture':
                showPicture(data);
                break;
            case 'failure':
                failureText.textContent = data.text;
                failure.showModal();
                document.getElementById('failureOk').focus();
                break;
            case 'focus':
                if (failure.open) focusAfterBox = data.name; else focusField(data.name);
                break;
            case 'done':
                running = false;
                handled.push(inFlight.kind);
                window.cordaliaHandlerMs = data.handlerMs;
                window.cordaliaShowingMs = data.showingMs;
                window.cordaliaHandled = handled.length;
                if (window.cordaliaState !== 'ready') {
                    window.cordaliaState = 'ready';
                    plot.focus();
                }
                next();
                break;
            case 'broken':
                worker.terminate();
                sayInstead('notLoaded');
                break;
        }
    };
    worker.onerror = () => sayInstead('notLoaded');
    // A change of density (a zoom, another screen) shows the present canvas
    // anew for it; the next clear takes it up.
    const watchDensity = () => matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
        queue('show');
        watchDensity();
    }, { once: true });
    watchDensity();
    const canvas = plot.transferControlToOffscreen();
    worker.postMessage({ kind: 'start', name: form.dataset.program, decimalMark, density: window.devicePixelRatio || 1,
                         canvas }, [canvas]);

    failure.addEventListener('close', () => {
        if (focusAfterBox) focusField(focusAfterBox);
        focusAfterBox = null;
        next();
    });
    document.getElementById('failureOk').addEventListener('click', () => failure.close());

    // Every control wired by its action alone: a click of a button, a press
    // of any pointer button, with any keys held, on the plot.
    for (const element of form.querySelectorAll('[data-action]')) {
        const action = Number(element.dataset.action);
        if (element instanceof HTMLCanvasElement) {
            element.addEventListener('pointerdown', (event) => {
                const box = element.getBoundingClientRect();
                element.focus();
                event.preventDefault();
                queue(element.id, { action, x: event.clientX - box.left, y: event.clientY - box.top });
            });
        } else {
            element.addEventListener('click', () => queue(element.id, { action }));
        }
    }
    plot.addEventListener('contextmenu', (event) => event.preventDefault());

    // Tab and Shift+Tab go round the window's focus ring and never leave it.
    const ring = [...form.querySelectorAll('[tabindex]')].sort((a, b) => a.tabIndex - b.tabIndex);
    form.addEventListener('keydown', (event) => {
        if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
        const at = ring.indexOf(document.activeElement);
        if (at < 0) return;
        event.preventDefault();
        const to = ring[(at + (event.shiftKey ? ring.length - 1 : 1)) % ring.length];
        to.focus();
        if (to instanceof HTMLInputElement) to.select();
    });
})();
