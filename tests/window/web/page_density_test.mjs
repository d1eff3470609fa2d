// SPDX-License-Identifier: MIT
// The screen's density changes under a program's page (a zoom, another
// screen): the plot keeps its canvas, shown scaled on the square's device
// pixels at the new density, until the next clear makes a canvas of that
// density, which then equals the core's canvas pixel for pixel.
//   node page_density_test.mjs --site <build/web/site> --reference <reference_canvas> --program cordalia-1024
//        --from 1 --to 1.5 --out <folder>
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { countDiffering, decodePng, readPgm } from './png.mjs';
import { options, withPage } from './page_session.mjs';

const args = options();
const program = args.program, from = Number(args.from), to = Number(args.to);
const side = program === 'cordalia-800' ? 437 : 533;
mkdirSync(args.out, { recursive: true });

await withPage({ site: args.site, program, scale: from, label: `${program} from ${from} to ${to}` }, async (s) => {
    const { checks, evaluate, page } = s;
    checks.check('the page starts', await s.settled(1));
    const canvas = () => evaluate(`(() => { const c = document.getElementById('Picture1'), r = c.getBoundingClientRect();
        return { x: r.left, y: r.top, w: r.width, cw: c.width }; })()`);
    const [width, height] = [1100, 760];
    const shown = await evaluate('window.cordaliaPlotShown');
    await page('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: to, mobile: false });
    await s.waitFor(`window.cordaliaPlotShown > ${shown} && ${s.plotLanded}`);
    await s.frames();
    const kept = await canvas();
    const picture = await evaluate('window.cordaliaPicture');
    checks.check('the new density is not taken up before a clear: the old canvas, scaled onto the square',
        !picture.oneToOne && picture.scale === to / from && kept.cw === Math.floor(side * to + 0.5) &&
        Math.abs(kept.w * to - kept.cw) < 0.01 && (await evaluate('devicePixelRatio')) === to,
        `${JSON.stringify(picture)}; ${kept.cw} device pixels over ${kept.w} CSS pixels`);
    // Grown by a whole factor, each canvas pixel covers that many device
    // pixels each way, pixel for pixel.
    const factor = to / from;
    if (Number.isInteger(factor)) {
        const { data } = await page('Page.captureScreenshot', { format: 'png' });
        const image = decodePng(Buffer.from(data, 'base64'));
        const reference = join(args.out, `${program}-${from}.pgm`);
        execFileSync(args.reference, [String(side), String(from), reference]);
        const expected = readPgm(reference);
        const left = Math.round(kept.x * to), top = Math.round(kept.y * to);
        const differing = countDiffering(image, left, top, kept.cw, kept.cw,
            (row, column) => expected.pixels[Math.floor(row / factor) * expected.width + Math.floor(column / factor)]);
        checks.check(`shown grown ${factor} times, pixel for pixel`, differing === 0, `${differing} differ`);
    }
    const handled = await s.handled();
    await s.click('Command2');
    await s.settled(handled + 1);
    await s.frames();
    const cleared = await canvas();
    const { data } = await page('Page.captureScreenshot', { format: 'png' });
    const image = decodePng(Buffer.from(data, 'base64'));
    const reference = join(args.out, `${program}-${from}-${to}.pgm`);
    execFileSync(args.reference, [String(side), String(to), reference, 'clear']);
    const expected = readPgm(reference);
    const left = Math.round(cleared.x * to), top = Math.round(cleared.y * to);
    const differing = countDiffering(image, left, top, expected.width, expected.height,
        (row, column) => expected.pixels[row * expected.width + column]);
    checks.check('"Borrar Todo" takes it up: the canvas of the new density is the core\'s',
        cleared.cw === Math.floor(side * to + 0.5) && expected.width === cleared.cw && differing === 0,
        `${cleared.cw} device pixels, ${differing} differ`);
});
