// SPDX-License-Identifier: MIT
// A program's page under the browser's light and dark schemes: the window's
// grey as the desktop builds' rule gives it (the designed RGB(224, 224, 224)
// under light, its mirror RGB(31, 31, 31) under dark), the captions red, the
// plot white; and every caption, the credit line, every field and button
// reads at 3 : 1 or better (WCAG's contrast ratio) against what lies behind.
//   node page_colours_test.mjs --site <build/web/site> --program cordalia-800
import { options, withPage } from './page_session.mjs';

const args = options();
const program = args.program;
const schemes = [{ scheme: 'light', window: 'rgb(224, 224, 224)' }, { scheme: 'dark', window: 'rgb(31, 31, 31)' }];

await withPage({ site: args.site, program, label: `${program} colours` }, async (s) => {
    const { checks, evaluate, page } = s;
    checks.check('the page starts', await s.settled(1));
    for (const { scheme, window } of schemes) {
        await page('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-color-scheme', value: scheme }] });
        const seen = await evaluate(`(() => {
            const rgb = (text) => text.match(/\\d+(\\.\\d+)?/g).slice(0, 3).map(Number);
            const luminance = (c) => { const [r, g, b] = c.map((v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; });
                return 0.2126 * r + 0.7152 * g + 0.0722 * b; };
            const ratio = (a, b) => { const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p); return (x + 0.05) / (y + 0.05); };
            const form = getComputedStyle(document.getElementById('Form1')).backgroundColor;
            const worst = [...document.querySelectorAll('#Form1 .label, #Form1 input, #Form1 button')].map((e) => {
                const style = getComputedStyle(e);
                const behind = e.classList.contains('label') ? form : style.backgroundColor;
                return { id: e.id, ratio: ratio(rgb(style.color), rgb(behind)) };
            }).sort((a, b) => a.ratio - b.ratio)[0];
            return { form, caption: getComputedStyle(document.getElementById('Label3')).color,
                     plot: getComputedStyle(document.getElementById('Picture1')).backgroundColor, worst }; })()`);
        checks.check(`under ${scheme}: the window ${window}, captions red, the plot white`, seen.form === window &&
            seen.caption === 'rgb(255, 0, 0)' && seen.plot === 'rgb(255, 255, 255)', JSON.stringify(seen));
        checks.check(`under ${scheme}: every text reads at 3 : 1 or better`, seen.worst.ratio >= 3,
            `the least: ${seen.worst.id} at ${seen.worst.ratio.toFixed(2)} : 1`);
    }
});
