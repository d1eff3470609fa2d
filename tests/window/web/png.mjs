// SPDX-License-Identifier: MIT
// Chromium's screenshots as pixels, and the reference canvas's PGM files:
// node has zlib, and these two formats need nothing more.
import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';

// 8-bit RGB or RGBA, not interlaced: what Page.captureScreenshot gives.
export function decodePng(png) {
    let at = 8, width = 0, height = 0, type = 0;
    const idat = [];
    while (at < png.length) {
        const length = png.readUInt32BE(at), kind = png.toString('latin1', at + 4, at + 8);
        const body = png.subarray(at + 8, at + 8 + length);
        if (kind === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            if (body[8] !== 8 || body[12] !== 0) throw new Error('unexpected PNG depth or interlace');
            type = body[9];
        } else if (kind === 'IDAT') idat.push(body);
        at += 12 + length;
    }
    const channels = { 2: 3, 6: 4 }[type];
    if (!channels) throw new Error(`unexpected PNG colour type ${type}`);
    const raw = inflateSync(Buffer.concat(idat)), stride = width * channels;
    const pixels = new Uint8Array(height * stride);
    for (let row = 0; row < height; row++) {
        const filter = raw[row * (stride + 1)];
        const line = raw.subarray(row * (stride + 1) + 1, (row + 1) * (stride + 1));
        const prior = row > 0 ? pixels.subarray((row - 1) * stride, row * stride) : new Uint8Array(stride);
        const now = pixels.subarray(row * stride, (row + 1) * stride);
        for (let i = 0; i < stride; i++) {
            const a = i >= channels ? now[i - channels] : 0, b = prior[i], c = i >= channels ? prior[i - channels] : 0;
            let value = line[i];
            if (filter === 1) value += a;
            else if (filter === 2) value += b;
            else if (filter === 3) value += (a + b) >> 1;
            else if (filter === 4) {
                const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            now[i] = value & 255;
        }
    }
    return { width, height, channels, pixels };
}

// A binary PGM: "P5", width, height, 255, then the rows.
export function readPgm(file) {
    const bytes = readFileSync(file);
    let at = 0;
    const fields = [];
    while (fields.length < 4) {
        let token = '';
        while (bytes[at] === 0x20 || bytes[at] === 0x0a) at++;
        while (bytes[at] !== 0x20 && bytes[at] !== 0x0a) token += String.fromCharCode(bytes[at++]);
        fields.push(token);
    }
    return { width: Number(fields[1]), height: Number(fields[2]), pixels: bytes.subarray(at + 1) };
}

// How many pixels of a width × height box of a screenshot, from (left,
// top), are not the grey want(row, column) gives, in any channel.
export function countDiffering(image, left, top, width, height, want) {
    let differing = 0;
    for (let row = 0; row < height; row++) {
        for (let column = 0; column < width; column++) {
            const at = ((top + row) * image.width + left + column) * image.channels, grey = want(row, column);
            if (image.pixels[at] !== grey || image.pixels[at + 1] !== grey || image.pixels[at + 2] !== grey) differing++;
        }
    }
    return differing;
}
