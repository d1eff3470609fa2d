// SPDX-License-Identifier: MIT
// A page that cannot run its program says so in one Spanish sentence, and
// shows no window, blank or half made: in a browser without WebAssembly or
// without a canvas that a worker can draw on (made here by taking them away
// before the page's scripts run), and when its module is refused.
//   node page_unsupported_test.mjs --site <build/web/site> --program cordalia-1024
import { options, withPage } from './page_session.mjs';

const args = options();
const program = args.program;
const cases = [
    {
        name: 'noWebAssembly',
        label: `${program} without WebAssembly`,
        sentence: 'unsupported',
        beforeLoad: ({ page }) => page('Page.addScriptToEvaluateOnNewDocument', { source: 'delete globalThis.WebAssembly;' }),
    },
    {
        name: 'noWorkerCanvas',
        label: `${program} without a canvas that a worker can draw on`,
        sentence: 'unsupported',
        beforeLoad: ({ page }) => page('Page.addScriptToEvaluateOnNewDocument',
            { source: 'delete HTMLCanvasElement.prototype.transferControlToOffscreen;' }),
    },
    {
        name: 'notLoaded',
        label: `${program} with its module refused`,
        sentence: 'notLoaded',
        beforeLoad: async ({ page, on }) => {
            await page('Fetch.enable', { patterns: [{ urlPattern: '*.wasm' }] });
            on('Fetch.requestPaused', ({ requestId }) => page('Fetch.failRequest', { requestId, errorReason: 'BlockedByClient' }));
        },
    },
];
const which = cases.find((c) => c.name === args.case);

await withPage({ site: args.site, program, label: which.label, beforeLoad: which.beforeLoad }, async (s) => {
    const { checks, evaluate, waitFor } = s;
    const said = await waitFor(`window.cordaliaState === '${which.sentence}'`, 10000);
    const page = await evaluate(`(() => {
        const shown = [...document.body.children].filter((e) => e.checkVisibility() && e.tagName !== 'SCRIPT');
        return { shown: shown.map((e) => e.id), text: shown.map((e) => e.innerText).join(' ') }; })()`);
    checks.check('the page shows one Spanish sentence and no window', said && page.shown.length === 1 &&
        page.shown[0] === which.sentence && /^(Este navegador|No se pudo)/.test(page.text), JSON.stringify(page));
    if (which.sentence === 'unsupported') {
        checks.check('it names the browsers that work', /Chrome/.test(page.text) && /Firefox/.test(page.text) &&
            /Safari/.test(page.text), page.text);
    }
});
