#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""Writes the frames of the program icon (assets/images/app.ico) the window and tray use as raw pixels beside it,
app-<N>.rgba (N*N pixels of 8-bit R, G, B, A, rows top to bottom), pixel for pixel: the window shows them before
its first frame, and raw pixels need no decoder, no image plugin and no look through the plugins for one. tools/
make-artwork.sh runs it after drawing the icon; the build only embeds the committed files.

    tools/ico-frames.py [ICO] [OUT_DIR]

The frames are 32-bit BMPs (BGRA rows bottom-up, then the 1-bit AND mask); a frame whose alpha is zero throughout
takes its transparency from the mask, and a transparent pixel is transparent black, as Qt's ICO reader gives them.
Rerunning the script rewrites identical files."""
import os
import struct
import sys

SIZES = (16, 32, 48, 64, 128)  # what the window, tray and notifications use (64 and 128 on scaled screens)


def frames(data):
    _, kind, count = struct.unpack_from("<HHH", data, 0)
    if kind != 1:
        raise SystemExit("not an icon file")
    for i in range(count):
        w, h, _, _, _, bpp, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        yield (w or 256), (h or 256), bpp, data[offset:offset + size]


def rgba_rows(w, h, bpp, dib):
    header, width, height2, _, bits = struct.unpack_from("<IiiHH", dib, 0)
    if bits != 32 or width != w or height2 != 2 * h:
        raise SystemExit(f"{w}x{h}: only 32-bit frames are read (found {bits}-bit)")
    pixels, mask_start = dib[header:header + 4 * w * h], header + 4 * w * h
    mask_stride = ((w + 31) // 32) * 4
    use_mask = all(pixels[i + 3] == 0 for i in range(0, len(pixels), 4))
    rows = []
    for y in range(h):  # bottom-up in the file
        src = (h - 1 - y) * 4 * w
        row = bytearray()
        for x in range(w):
            b, g, r, a = pixels[src + 4 * x:src + 4 * x + 4]
            if use_mask:
                bit = dib[mask_start + (h - 1 - y) * mask_stride + x // 8] >> (7 - x % 8) & 1
                a = 0 if bit else 255
            row += bytes((r, g, b, a) if a else (0, 0, 0, 0))  # Qt reads a transparent pixel as transparent black
        rows.append(bytes(row))
    return rows


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ico = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "images", "app.ico")
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.dirname(ico)
    with open(ico, "rb") as f:
        data = f.read()
    found = set()
    for w, h, bpp, dib in frames(data):
        if w == h and w in SIZES:
            with open(os.path.join(out, f"app-{w}.rgba"), "wb") as f:
                f.write(b"".join(rgba_rows(w, h, bpp, dib)))
            found.add(w)
    missing = set(SIZES) - found
    if missing:
        raise SystemExit(f"{ico} has no frame of {sorted(missing)} px")


if __name__ == "__main__":
    main()
