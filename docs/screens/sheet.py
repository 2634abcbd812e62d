# Lays PNG pictures side by side, in rows, each shrunk by a whole factor: sheet.py OUT K COLS IN...
import struct, sys, zlib

def read(path):
    data = open(path, 'rb').read()
    pos, idat, w = 8, b'', 0
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            w, h, depth, colour = struct.unpack('>IIBB', body[:10])
            bpp = {2: 3, 6: 4}[colour]
        elif kind == b'IDAT':
            idat += body
        pos += 12 + n
    raw, stride = zlib.decompress(idat), w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, bpp, rows

def main(out, k, cols, paths):
    pics = [read(p) for p in paths]
    cw, ch = max(p[0] for p in pics) // k, max(p[1] for p in pics) // k
    nrows = (len(pics) + cols - 1) // cols
    W, H = cw * cols, ch * nrows
    canvas = [bytearray(W * 3) for _ in range(H)]
    for n, (w, h, bpp, rows) in enumerate(pics):
        ox, oy = (n % cols) * cw, (n // cols) * ch
        for y in range(h // k):
            src, dst = rows[y * k], canvas[oy + y]
            for x in range(w // k):
                s = x * k * bpp
                dst[(ox + x) * 3:(ox + x) * 3 + 3] = src[s:s + 3]
    raw = b''.join(b'\0' + bytes(r) for r in canvas)
    chunk = lambda t, b: struct.pack('>I', len(b)) + t + b + struct.pack('>I', zlib.crc32(t + b) & 0xffffffff)
    with open(out, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', W, H, 8, 2, 0, 0, 0)) +
                chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))

main(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:])
