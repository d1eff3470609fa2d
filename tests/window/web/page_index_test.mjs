// SPDX-License-Identifier: MIT
// index.html opens the program whose window fits the browser's window: the
// large one where its 994 × 645 CSS pixels fit, the compact one elsewhere.
//   node page_index_test.mjs --site <build/web/site>
import { launch, serve } from './chromium.mjs';
import { Checks, options } from './page_session.mjs';

const args = options();
const checks = new Checks('index.html');
const server = await serve([args.site]);
const cases = [
    { size: '1100,760', expected: 'cordalia-1024.html' },
    { size: '1000,740', expected: 'cordalia-1024.html' },
    { size: '1100,700', expected: 'cordalia-800.html' },
    { size: '990,760', expected: 'cordalia-800.html' },
    { size: '800,600', expected: 'cordalia-800.html' },
];
try {
    for (const { size, expected } of cases) {
        const browser = await launch({ size });
        try {
            await browser.page('Page.navigate', { url: `${server.origin}/index.html` });
            const opened = await browser.waitFor(`location.pathname === '/${expected}'`, 10000);
            const inner = await browser.evaluate('`${innerWidth}×${innerHeight}`');
            checks.check(`a window of ${inner} CSS pixels opens ${expected}`, opened,
                await browser.evaluate('location.pathname'));
        } finally {
            await browser.close();
        }
    }
} catch (error) {
    checks.check('index.html ran to the end', false, error.stack);
} finally {
    server.close();
}
process.exit(checks.failed === 0 ? 0 : 1);
