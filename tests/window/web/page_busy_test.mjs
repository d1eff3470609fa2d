// SPDX-License-Identifier: MIT
// A long run in a program's page: while it goes on the run button reads
// "Haciendo Cuentas" on the screen and the page keeps drawing frames; a
// press on the plot and a click on "Borrar Todo" made meanwhile are handled
// after it, in the order made.
//   node page_busy_test.mjs --site <build/web/site> --program cordalia-1024
import { options, withPage } from './page_session.mjs';

const args = options();
const program = args.program;

await withPage({ site: args.site, program, label: `${program}, a long run` }, async (s) => {
    const { checks, evaluate, waitFor, page } = s;
    checks.check('the page starts', await s.settled(1));
    // Van der Pol, x' = y, y' = -x + y - x²y, traced for 20,000,000 steps
    // each way from each seed: seconds of work.
    await evaluate(`(() => { const set = (id, v) => { document.getElementById(id).value = v; };
        for (const id of ['Text17','Text1','Text10','Text12','Text14','Text20','Text24','Text23','Text25',
                          'Text16','Text11','Text13','Text15','Text18','Text21','Text22']) set(id, '0');
        set('Text3', '1'); set('Text2', '-1'); set('Text4', '1'); set('Text19', '-1');
        set('Text5', '0,0001'); set('Text8', '20000000');
        window.framesSeen = 0;
        const count = () => { window.framesSeen++; requestAnimationFrame(count); };
        requestAnimationFrame(count); })()`);
    const started = Date.now();
    await s.click('Command1');
    const busy = await waitFor(`document.getElementById('Command1').textContent === 'Haciendo Cuentas'`, 5000);
    await s.frames();
    // The button as the screen shows it, now and after the run.
    const button = async () => (await page('Page.captureScreenshot', { format: 'png', clip: await evaluate(`(() => {
        const r = document.getElementById('Command1').getBoundingClientRect();
        return { x: r.left, y: r.top, width: r.width, height: r.height, scale: 1 }; })()`) })).data;
    const busyButton = await button();
    checks.check('during the run the button reads "Haciendo Cuentas"', busy);
    const plot = await s.centreOf('Picture1');
    const framesBefore = await evaluate('window.framesSeen');
    await s.press(plot.x - 50, plot.y + 30);
    await s.click('Command2');
    await s.sleep(1000);
    const during = await evaluate(`({ frames: window.framesSeen, handled: [...window.cordaliaHandledKinds],
        caption: document.getElementById('Command1').textContent })`);
    checks.check('the page keeps drawing frames during the run', during.frames - framesBefore >= 20,
        `${during.frames - framesBefore} frames in a second`);
    checks.check('the press and the click wait while it runs', during.handled.join(' ') === 'load',
        `handled so far: ${during.handled.join(' ')}`);
    const done = await waitFor(`window.cordaliaHandled >= 4`, 120000);
    const seconds = (Date.now() - started) / 1000;
    const after = await evaluate(`({ handled: window.cordaliaHandledKinds, caption: document.getElementById('Command1').textContent,
        frames: window.framesSeen })`);
    checks.check('after the run, the press and then the click are handled, in order',
        done && after.handled.join(' ') === 'load Command1 Picture1 Command2', `${after.handled.join(' ')} after ${seconds} s`);
    checks.check('the button reads "Listo!" again', after.caption === 'Listo!', after.caption);
    await s.frames();
    checks.check('the screen showed the busy caption: the button looked otherwise during the run',
        busyButton !== (await button()));
    checks.check('frames came all along', after.frames >= 20 * seconds, `${after.frames} frames in ${seconds} s`);
});
