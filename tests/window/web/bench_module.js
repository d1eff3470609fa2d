// SPDX-License-Identifier: MIT
// Where the benchmark's module (grid_run_bench_page) prints, and how the
// page says it has ended.
var Module = {
    print: (line) => { document.getElementById('out').textContent += line + '\n'; },
    printErr: (line) => { document.getElementById('out').textContent += line + '\n'; },
    onExit: (status) => { window.benchDone = { status }; },
};
