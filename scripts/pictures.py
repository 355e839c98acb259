"""PNG pictures as rows of RGB bytes, for the scripts that put the simulator's frames together
(the contact sheet, the menu's level previews). Only what those need: 8-bit RGB(A) in, RGB or
paletted out."""
import struct
import zlib


def read_png(path):
    """(width, height, rows of RGB bytes) of an 8-bit RGB, RGBA or paletted PNG."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width, palette = 8, b"", 0, None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 3, 6), f"{path}: only 8-bit RGB(A) or paletted pictures"
            channels = {2: 3, 3: 1, 6: 4}[colour]
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        if channels == 1:
            rows.append(b"".join(palette[3 * v:3 * v + 3] for v in line))
        else:
            rows.append(bytes(line) if channels == 3 else bytes(v for k, v in enumerate(line) if k % 4 != 3))
        prev = line
    return width, height, rows


def shrink(picture, factor, smooth=False):
    """(width, rows) of the picture made `factor` times smaller: every factor-th pixel, or with
    `smooth` the mean of each factor x factor block."""
    width, height, rows = picture
    out = []
    for y in range(0, height - factor + 1, factor):
        if not smooth:
            row = rows[y]
            out.append(bytes(row[x * 3 + k] for x in range(0, width - factor + 1, factor) for k in range(3)))
            continue
        line = bytearray()
        for x in range(0, width - factor + 1, factor):
            for k in range(3):
                line.append(sum(rows[y + j][(x + i) * 3 + k] for j in range(factor) for i in range(factor))
                            // (factor * factor))
        out.append(bytes(line))
    return width // factor, out


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)


def write_png(path, width, rows):
    """An RGB PNG."""
    raw = b"".join(b"\x00" + r for r in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", struct.pack(">IIBBBBB", width, len(rows), 8, 2, 0, 0, 0))
                + _chunk(b"IDAT", zlib.compress(raw, 6)) + _chunk(b"IEND", b""))


def paletted_png(width, rows):
    """The bytes of a paletted PNG of the RGB rows: the picture's 256 most common colours (each
    channel first rounded to 5 bits: the flat-shaded frames have few colours), every pixel given
    the nearest of them. The same rows always give the same bytes."""
    counts = {}
    for row in rows:
        for x in range(0, len(row), 3):
            key = (row[x] >> 3, row[x + 1] >> 3, row[x + 2] >> 3)
            counts[key] = counts.get(key, 0) + 1
    chosen = sorted(counts, key=lambda k: (-counts[k], k))[:256]
    palette = [tuple(c * 8 + 4 for c in key) for key in chosen]
    nearest = {}
    for key in counts:
        r, g, b = (c * 8 + 4 for c in key)
        nearest[key] = min(range(len(palette)), key=lambda i: (palette[i][0] - r) ** 2 + (palette[i][1] - g) ** 2
                           + (palette[i][2] - b) ** 2)
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for x in range(0, len(row), 3):
            raw.append(nearest[(row[x] >> 3, row[x + 1] >> 3, row[x + 2] >> 3)])
    plte = b"".join(bytes(c) for c in palette)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", struct.pack(">IIBBBBB", width, len(rows), 8, 3, 0, 0, 0))
            + _chunk(b"PLTE", plte) + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b""))
