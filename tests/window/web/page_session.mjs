// SPDX-License-Identifier: MIT
// One program's page in a fresh headless Chromium, served from 127.0.0.1,
// with what the page tests do to it: wait for its handlers, press, click,
// type keys, and record every request the page makes. Each check prints a
// line; the test fails when one fails.
import { launch, serve, sleep } from './chromium.mjs';

export function options() {
    const args = {};
    for (let i = 2; i < process.argv.length; i++) {
        const name = process.argv[i].slice(2);
        args[name] = process.argv[i + 1] && !process.argv[i + 1].startsWith('--') ? process.argv[++i] : true;
    }
    return args;
}

export class Checks {
    constructor(label) {
        this.label = label;
        this.failed = 0;
    }
    check(name, ok, detail = '') {
        if (!ok) this.failed++;
        console.log(`${ok ? 'ok  ' : 'FAIL'} [${this.label}] ${name}${detail ? ': ' + detail : ''}`);
    }
}

// The worker's last frame of the plot has reached the page's canvas, which
// takes its size from it.
const plotLanded = `(() => { const c = document.getElementById('Picture1'), p = window.cordaliaPicture;
    return !p || (c.width === p.squareWidth && c.height === p.squareHeight); })()`;

// Runs body(session) on the program's page and ends the browser whatever
// happens; the exit status says whether every check held.
export async function withPage({ site, program, scale = 1, label, beforeLoad }, body) {
    const checks = new Checks(label);
    const server = await serve([site]);
    const browser = await launch({ scale });
    let status = 1;
    try {
        const { page, on, evaluate, waitFor } = browser;
        const requested = [];
        await page('Network.enable');
        on('Network.requestWillBeSent', (params) => requested.push(params.request.url));
        if (beforeLoad) await beforeLoad(browser);
        await page('Page.navigate', { url: `${server.origin}/${program}.html` });
        const session = {
            ...browser, checks, origin: server.origin, served: server.requests, requested,
            plotLanded,
            // The page has handled every event it was given, and the plot
            // has landed.
            async settled(count, ms = 20000) {
                return waitFor(`window.cordaliaHandled >= ${count} && window.cordaliaState === 'ready' && ${plotLanded}`, ms);
            },
            handled: () => evaluate('window.cordaliaHandled || 0'),
            // Two frames: the compositor has taken what the page last drew.
            frames: () => evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))'),
            async centreOf(id) {
                return evaluate(`(() => { const r = document.getElementById('${id}').getBoundingClientRect();
                    return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })()`);
            },
            async press(x, y, button = 'left') {
                await page('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
                await page('Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button, clickCount: 1 });
                await page('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button, clickCount: 1 });
            },
            async click(id) {
                const { x, y } = await session.centreOf(id);
                await session.press(x, y);
            },
            async key(key, code, keyCode, modifiers = 0) {
                await page('Input.dispatchKeyEvent', { type: 'rawKeyDown', key, code, windowsVirtualKeyCode: keyCode, modifiers });
                await page('Input.dispatchKeyEvent', { type: 'keyUp', key, code, windowsVirtualKeyCode: keyCode, modifiers });
            },
            sleep,
        };
        await body(session);
        status = checks.failed === 0 ? 0 : 1;
    } catch (error) {
        checks.check('the page ran to the end', false, error.stack);
        console.log(browser.state.log.slice(-2000));
    } finally {
        await browser.close();
        server.close();
    }
    process.exit(status);
}
