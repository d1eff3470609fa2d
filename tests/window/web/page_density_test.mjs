// SPDX-License-Identifier: MIT
// The screen's density changes under a program's page (a zoom, another
// screen): the plot keeps its canvas, shown at the designed size, until
// the next clear makes a canvas of the new density, which then equals the
// core's canvas pixel for pixel.
//   node page_density_test.mjs --site <build/web/site> --reference <reference_canvas> --program cordalia-1024
//        --from 1 --to 1.5 --out <folder>
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { decodePng, readPgm } from './png.mjs';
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
    const before = await canvas();
    const [width, height] = [1100, 760];
    await page('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: to, mobile: false });
    await s.frames();
    const kept = await canvas();
    checks.check('the new density is not taken up before a clear: the same canvas, the same size on the page',
        kept.cw === before.cw && Math.abs(kept.w - before.w) < 0.01 && (await evaluate('devicePixelRatio')) === to,
        `${kept.cw} device pixels over ${kept.w} CSS pixels`);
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
    let differing = 0;
    for (let row = 0; row < expected.height; row++) {
        for (let column = 0; column < expected.width; column++) {
            const at = ((top + row) * image.width + left + column) * image.channels;
            if (image.pixels[at] !== expected.pixels[row * expected.width + column]) differing++;
        }
    }
    checks.check('"Borrar Todo" takes it up: the canvas of the new density is the core\'s',
        cleared.cw === Math.floor(side * to + 0.5) && expected.width === cleared.cw && differing === 0,
        `${cleared.cw} device pixels, ${differing} differ`);
});
