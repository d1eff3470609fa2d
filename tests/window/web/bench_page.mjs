// SPDX-License-Identifier: MIT
// The project's benchmark (bench/grid_run_bench.cpp, built for a page as
// grid_run_bench_page) in headless Chromium, its lines printed here; then
// the cost of showing the picture after a default "Listo!" in a program's
// page against the handler's own time.
//   node bench_page.mjs [--build <build/web>] [--site <build/web/site>]
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch, serve } from './chromium.mjs';
import { options } from './page_session.mjs';

const args = options();
const here = fileURLToPath(new URL('.', import.meta.url));
let status = 0;
if (args.build) {
    const server = await serve([here, join(args.build, 'bench')]);
    const browser = await launch();
    try {
        await browser.page('Page.navigate', { url: `${server.origin}/bench.html` });
        // The benchmark holds the page's thread for minutes.
        const done = await browser.waitFor('window.benchDone !== undefined', 900000);
        console.log(await browser.evaluate(`document.getElementById('out').textContent`));
        status = done && (await browser.evaluate('window.benchDone.status')) === 0 ? 0 : 1;
    } finally {
        await browser.close();
        server.close();
    }
}
// The picture after "Listo!": the handler's own time in the worker, and
// the time from there to the picture on the page's canvas, which the
// worker draws on (finding what changed, putting it on the canvas); the
// click's way to the worker is neither.
if (args.site) {
    const server = await serve([args.site]);
    for (const scale of [1, 2]) {
        const browser = await launch({ scale });
        try {
            const { page, waitFor, evaluate } = browser;
            await page('Page.navigate', { url: `${server.origin}/cordalia-1024.html` });
            await waitFor(`window.cordaliaState === 'ready'`);
            const rounds = [];
            for (let i = 0; i < 15; i++) {
                // From the picture after start-up, as the first "Listo!"
                // finds it: an identical picture would send nothing.
                const cleared = await evaluate('window.cordaliaHandled') + 1;
                await evaluate(`document.getElementById('Command2').click()`);
                await waitFor(`window.cordaliaHandled >= ${cleared}`);
                rounds.push(await evaluate(`new Promise((resolve) => {
                    const shown = window.cordaliaPlotShown, handled = window.cordaliaHandled;
                    const start = performance.now();
                    document.getElementById('Command1').click();
                    const wait = () => {
                        if (window.cordaliaHandled > handled && window.cordaliaPlotShown > shown) {
                            resolve({ handler: window.cordaliaHandlerMs, showing: window.cordaliaShowingMs,
                                      put: window.cordaliaPutMs });
                        } else setTimeout(wait, 0);
                    };
                    wait(); })`));
            }
            const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
            // The handler's own time leaves out its showing of the plot.
            const own = median(rounds.map((r) => r.handler - r.showing));
            const showing = median(rounds.map((r) => r.showing));
            const part = (name) => median(rounds.map((r) => r[name])).toFixed(2);
            console.log(`default "Listo!" in cordalia-1024 at ${scale}: the handler's own ${own.toFixed(2)} ms; ` +
                `showing its picture ${showing.toFixed(2)} ms (${(showing / own).toFixed(2)} × the handler's own; ` +
                `of it, putting the change on the canvas ${part('put')} ms), medians of ${rounds.length}`);
        } finally {
            await browser.close();
        }
    }
    server.close();
}
process.exit(status);
