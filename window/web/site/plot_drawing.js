// SPDX-License-Identifier: MIT
// The plot's picture, drawn by the worker (worker.js) on the page's canvas
// handed over to it, from the module's RGBA of the whole canvas and the
// boxes of it that changed.
'use strict';

function plotDrawing(canvas) {
    const context = canvas.getContext('2d', { alpha: false });
    let scaled = null, shownAs = '';
    // The canvas as PlotSurface says: one canvas pixel to one device pixel
    // at the canvas's density, only the changed boxes put again; at another
    // density, until the next clear takes it up, the square white and the
    // picture scaled over it.
    return (image, changed, picture) => {
        const { squareWidth, squareHeight } = picture;
        if (canvas.width !== squareWidth || canvas.height !== squareHeight) {
            canvas.width = squareWidth;
            canvas.height = squareHeight;
            shownAs = '';
        }
        const as = JSON.stringify(picture);
        if (picture.oneToOne) {
            const boxes = as === shownAs ? changed : [[0, 0, image.width, image.height]];
            for (const [x, y, w, h] of boxes) context.putImageData(image, 0, 0, x, y, w, h);
        } else if (as !== shownAs || changed.length > 0) {
            if (!scaled) scaled = new OffscreenCanvas(image.width, image.height);
            scaled.width = image.width;
            scaled.height = image.height;
            scaled.getContext('2d').putImageData(image, 0, 0);
            context.fillStyle = '#ffffff';
            context.fillRect(0, 0, squareWidth, squareHeight);
            context.imageSmoothingEnabled = picture.smooth;
            context.drawImage(scaled, 0, 0, picture.width, picture.height);
        }
        shownAs = as;
    };
}
