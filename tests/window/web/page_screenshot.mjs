// SPDX-License-Identifier: MIT
// A screenshot of a program's page in headless Chromium after start-up and,
// with --run, after "Listo!": to look at the page as a user would.
//   node page_screenshot.mjs --site <build/web/site> --program cordalia-1024 --scale 2 [--dark] [--run] --out shot.png
import { writeFileSync } from 'node:fs';
import { launch, serve } from './chromium.mjs';

const args = {};
for (let i = 2; i < process.argv.length; i++) {
    const name = process.argv[i].slice(2);
    args[name] = process.argv[i + 1] && !process.argv[i + 1].startsWith('--') ? process.argv[++i] : true;
}
const server = await serve([args.site]);
const browser = await launch({ scale: Number(args.scale ?? 1) });
try {
    const { page, waitFor, evaluate } = browser;
    if (args.dark) {
        await page('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-color-scheme', value: 'dark' }] });
    }
    await page('Page.navigate', { url: `${server.origin}/${args.program}.html` });
    if (!(await waitFor("window.cordaliaState === 'ready'"))) throw new Error(`not ready: ${await evaluate('window.cordaliaState')}`);
    if (args.run) {
        const before = await evaluate('window.cordaliaHandled');
        await evaluate("document.getElementById('Command1').click()");
        await waitFor(`window.cordaliaHandled > ${before}`);
    }
    await evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
    const { data } = await page('Page.captureScreenshot', { format: 'png' });
    writeFileSync(args.out, Buffer.from(data, 'base64'));
} finally {
    await browser.close();
    server.close();
}
