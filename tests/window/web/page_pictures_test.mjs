// SPDX-License-Identifier: MIT
// A program's page at one device pixel ratio: the window as the page shows
// it (title, language, controls, names), the plot on screenshots equal to
// the core's canvas (reference_canvas) pixel for pixel after start-up,
// "Listo!", a left and a right press between device pixels and "Borrar
// Todo"; the failure box and the focus after it; the focus ring; nothing
// asked of any other origin and nothing kept.
//   node page_pictures_test.mjs --site <build/web/site> --reference <reference_canvas>
//        --program cordalia-1024 --scale 1.5 --out <folder>
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { countDiffering, decodePng, readPgm } from './png.mjs';
import { options, withPage } from './page_session.mjs';

const args = options();
const scale = Number(args.scale);
const program = args.program;
const side = program === 'cordalia-800' ? 437 : 533;  // the plot's designed side, CSS pixels
mkdirSync(args.out, { recursive: true });
const ring = ['Picture1', 'Command1', ...[...Array(9).keys()].map((i) => `Text${i + 1}`), 'Command2',
    ...[...Array(16).keys()].map((i) => `Text${i + 10}`)];

await withPage({ site: args.site, program, scale, label: `${program} at ${scale}` }, async (s) => {
    const { checks, evaluate, page, waitFor } = s;
    checks.check('the page starts and runs Load', await s.settled(1));
    // When the window and its plot first showed, by the page's clock.
    const times = await evaluate(`(() => {
        const paint = Object.fromEntries(performance.getEntriesByType('paint').map((e) => [e.name, e.startTime]));
        return { firstPaint: paint['first-paint'], firstContentfulPaint: paint['first-contentful-paint'],
                 plotShown: window.cordaliaPlotShownAt }; })()`);
    console.log(`     after navigation: first paint ${times.firstPaint?.toFixed(0)} ms, first contentful paint ` +
        `${times.firstContentfulPaint?.toFixed(0)} ms, plot first drawn ${times.plotShown?.toFixed(0)} ms`);
    const shell = await evaluate(`(() => ({
        lang: document.documentElement.lang, title: document.title,
        ids: [...document.querySelectorAll('#Form1 input, #Form1 button, #Form1 canvas')].map((e) => e.id).sort(),
        unnamed: [...document.querySelectorAll('#Form1 input, #Form1 canvas')].filter((e) => !e.getAttribute('aria-label')).map((e) => e.id),
        buttons: [...document.querySelectorAll('#Form1 button')].map((b) => b.textContent),
        focus: document.activeElement.id, density: window.devicePixelRatio }))()`);
    const ids = ['Command1', 'Command2', 'Picture1', ...[...Array(25).keys()].map((i) => `Text${i + 1}`)].sort();
    checks.check('lang="es", the title, the controls by their names', shell.lang === 'es' &&
        shell.title === 'Cordalia de Fase' && JSON.stringify(shell.ids) === JSON.stringify(ids) &&
        shell.buttons.join('|') === 'Listo!|Borrar Todo', JSON.stringify(shell));
    checks.check('every field and the plot have an accessible name', shell.unnamed.length === 0, shell.unnamed.join(' '));
    checks.check('the focus starts on the plot', shell.focus === 'Picture1', shell.focus);
    checks.check('the page has the ratio asked for', shell.density === scale, String(shell.density));

    const plot = await evaluate(`(() => { const c = document.getElementById('Picture1'), r = c.getBoundingClientRect();
        return { x: r.left, y: r.top, w: r.width, cw: c.width, ch: c.height }; })()`);
    checks.check('the canvas has the square\'s device pixels, shown unscaled',
        plot.cw === Math.floor(side * scale + 0.5) && plot.ch === plot.cw && Math.abs(plot.w * scale - plot.cw) < 0.01,
        `${plot.cw}×${plot.ch} for ${plot.w} CSS pixels`);

    let shots = 0;
    const compare = async (label, actions) => {
        await s.frames();
        const { data } = await page('Page.captureScreenshot', { format: 'png' });
        const png = Buffer.from(data, 'base64');
        const file = join(args.out, `${program}-${scale}-${++shots}.png`);
        writeFileSync(file, png);
        const image = decodePng(png);
        const reference = join(args.out, `${program}-${scale}-${shots}.pgm`);
        execFileSync(args.reference, [String(side), String(scale), reference, ...actions]);
        const expected = readPgm(reference);
        const left = Math.round(plot.x * scale), top = Math.round(plot.y * scale);
        const differing = countDiffering(image, left, top, expected.width, expected.height,
            (row, column) => expected.pixels[row * expected.width + column]);
        const black = expected.pixels.filter((p) => p === 0).length;
        checks.check(`the plot after ${label} is the core's canvas`, expected.width === plot.cw && differing === 0,
            `${differing} of ${expected.width}×${expected.height} pixels differ (${black} black), ${file}`);
    };
    const act = async (what) => {
        const before = await s.handled();
        await what();
        return s.settled(before + 1);
    };

    await compare('start-up', []);
    await act(() => s.click('Command1'));
    await compare('"Listo!"', ['run']);
    // Presses between device pixels, as PlotSurface maps them.
    const pixelOf = (v) => Math.floor(Math.round(v * scale * 256) / 256);
    const left = [177.25, 133.75], right = [401.5, 60.25];
    await act(() => s.press(plot.x + left[0], plot.y + left[1]));
    await compare('a left press', ['run', `press=${left.map(pixelOf)}`]);
    await act(() => s.press(plot.x + right[0], plot.y + right[1], 'right'));
    await compare('a right press', ['run', `press=${left.map(pixelOf)}`, `press=${right.map(pixelOf)}`]);
    await act(() => s.click('Command2'));
    await compare('"Borrar Todo"', ['run', `press=${left.map(pixelOf)}`, `press=${right.map(pixelOf)}`, 'clear']);

    // A coefficient that is no number: the page's own box, then the field.
    await evaluate(`document.getElementById('Text13').value = '1,,0'`);
    await s.click('Command1');
    const boxOpen = await waitFor(`document.getElementById('failure').open`, 10000);
    const box = await evaluate(`({ text: document.getElementById('failureText').textContent,
        button: document.getElementById('failureOk').textContent, modal: document.getElementById('failure').matches(':modal') })`);
    checks.check('a bad coefficient opens the page\'s modal box with the sentence', boxOpen && box.modal &&
        box.text.includes('«1,,0»') && box.button === 'Aceptar', JSON.stringify(box));
    await s.click('failureOk');
    await waitFor(`!document.getElementById('failure').open && window.cordaliaState === 'ready'`);
    await s.frames();
    const focus = await evaluate(`(() => { const f = document.activeElement; return { id: f.id, start: f.selectionStart, end: f.selectionEnd }; })()`);
    checks.check('after the box the field has the focus, its whole text selected',
        focus.id === 'Text13' && focus.start === 0 && focus.end === 4, JSON.stringify(focus));
    await evaluate(`document.getElementById('Text13').value = '0'`);

    // The focus ring, forwards all the way round and one step back.
    await evaluate(`document.getElementById('Picture1').focus()`);
    const visited = [];
    for (let i = 0; i < ring.length; i++) {
        await s.key('Tab', 'Tab', 9);
        visited.push(await evaluate('document.activeElement.id'));
    }
    const expected = [...ring.slice(1), ring[0]];
    checks.check('Tab follows the focus ring and comes back to the plot',
        JSON.stringify(visited) === JSON.stringify(expected), visited.join(' '));
    await s.key('Tab', 'Tab', 9, 8);
    const back = await evaluate('document.activeElement.id');
    checks.check('Shift+Tab goes back round it', back === 'Text25', back);

    // No button is a default or a cancel button: Enter, on either key, and
    // Escape in a field run nothing, typed as a keyboard types them.
    await evaluate(`document.getElementById('Text6').focus()`);
    const handledBefore = await s.handled();
    for (const [key, code, text] of [['Enter', 'Enter', '\r'], ['Enter', 'NumpadEnter', '\r'], ['Escape', 'Escape', '']]) {
        const keyCode = key === 'Enter' ? 13 : 27;
        await page('Input.dispatchKeyEvent', { type: 'keyDown', key, code, windowsVirtualKeyCode: keyCode, text });
        await page('Input.dispatchKeyEvent', { type: 'keyUp', key, code, windowsVirtualKeyCode: keyCode });
    }
    await s.sleep(300);
    await s.frames();
    const afterKeys = await evaluate(`({ id: document.activeElement.id, value: document.activeElement.value,
        handled: window.cordaliaHandled, boxOpen: document.getElementById('failure').open })`);
    checks.check('Enter and Escape in a field run nothing', afterKeys.id === 'Text6' && afterKeys.value === '0' &&
        afterKeys.handled === handledBefore && !afterKeys.boxOpen, JSON.stringify(afterKeys));

    // With the network cut, the page goes on as before.
    await page('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    const before = await s.handled();
    await s.click('Command1');
    checks.check('with the network cut, "Listo!" still runs', await s.settled(before + 1));

    const elsewhere = s.requested.filter((url) => !url.startsWith(s.origin + '/'));
    checks.check('no request leaves the page\'s origin', elsewhere.length === 0 && s.requested.length > 0,
        `${s.requested.length} requests; elsewhere: ${elsewhere.join(' ')}`);
    const kept = await evaluate(`(async () => ({ cookies: document.cookie, local: localStorage.length,
        session: sessionStorage.length, databases: (await indexedDB.databases()).length, caches: (await caches.keys()).length }))()`);
    checks.check('nothing is kept: no cookie, no storage', kept.cookies === '' && kept.local === 0 && kept.session === 0 &&
        kept.databases === 0 && kept.caches === 0, JSON.stringify(kept));
});
