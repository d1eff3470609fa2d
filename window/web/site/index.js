// SPDX-License-Identifier: MIT
// Opens the window that fits the browser's window: the large one where its
// client area of 994 × 645 CSS pixels fits, the compact one elsewhere. The
// page itself offers both, for a browser that runs no script.
'use strict';
const fits = window.innerWidth >= 994 && window.innerHeight >= 645;
window.location.replace(document.getElementById(fits ? 'large' : 'compact').href);
