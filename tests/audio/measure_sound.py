#!/usr/bin/env python3
"""What a recording of the game sounds like, in numbers: integrated loudness (the broadcast
meter's K-weighting and gates), true peak (four times oversampled), the left/right correlation,
the share of energy between 200 Hz and 4 kHz, and the reverb's decay after the last loud sound.

    measure_sound.py FILE.wav [--from S] [--to S] [--tail CLIP_SECONDS] [--every S]

--every S prints the loudness and the correlation of each S seconds, to follow a build over a level.
"""
import argparse
import sys
import wave

import numpy as np


def read(path):
    with wave.open(path, "rb") as w:
        rate, ch, n = w.getframerate(), w.getnchannels(), w.getnframes()
        pcm = np.frombuffer(w.readframes(n), dtype="<i2").astype(np.float64) / 32768.0
    return rate, pcm.reshape(-1, ch)


def response(b, a, w):
    z = np.exp(-1j * w)
    return (b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z)


def k_weight(x, rate):
    # The meter's two weighting stages, derived for any rate, applied through one transform of the
    # whole signal: only the energy counts, so the filters' phase does not matter.
    w = 2 * np.pi * np.fft.rfftfreq(len(x), 1 / rate) / rate
    f0, g, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = np.tan(np.pi * f0 / rate)
    vh = 10 ** (g / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    h = response(((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0),
                 (1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0), w)
    f0, q = 38.13547087602444, 0.5003270373238773
    k = np.tan(np.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    h *= response((1, -2, 1), (1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0), w)
    return np.fft.irfft(np.fft.rfft(x) * h, len(x))


def loudness(pcm, rate):
    weighted = np.stack([k_weight(pcm[:, c], rate) for c in range(pcm.shape[1])], axis=1)
    block, hop = int(0.4 * rate), int(0.1 * rate)
    sq = weighted ** 2
    csum = np.concatenate([np.zeros((1, sq.shape[1])), np.cumsum(sq, axis=0)])
    starts = np.arange(0, len(sq) - block + 1, hop)
    z = (csum[starts + block] - csum[starts]) / block
    lk = -0.691 + 10 * np.log10(np.maximum(z.sum(axis=1), 1e-12))
    keep = lk > -70
    if not keep.any():
        return float("-inf")
    rel = -0.691 + 10 * np.log10(z[keep].sum(axis=1).mean()) - 10
    keep &= lk > rel
    return -0.691 + 10 * np.log10(z[keep].sum(axis=1).mean())


def true_peak(pcm):
    peak, chunk, pad = 0.0, 1 << 15, 64
    for c in range(pcm.shape[1]):
        x = pcm[:, c]
        for s in range(0, len(x), chunk):
            seg = x[max(0, s - pad): s + chunk + pad]
            spectrum = np.fft.rfft(seg)
            up = np.fft.irfft(spectrum, 4 * len(seg)) * 4
            peak = max(peak, float(np.abs(up[4 * pad: -4 * pad] if len(up) > 8 * pad else up).max()))
    return 20 * np.log10(max(peak, 1e-12))


def band_share(pcm, rate, lo=200.0, hi=4000.0):
    x = pcm.mean(axis=1)
    spectrum = np.abs(np.fft.rfft(x)) ** 2
    f = np.fft.rfftfreq(len(x), 1 / rate)
    total = spectrum.sum()
    return float(spectrum[(f >= lo) & (f <= hi)].sum() / total) if total > 0 else 0.0


def tail(pcm, rate, after):
    # The room after the dry clip has ended: its decay rate by Schroeder's backward integral (the
    # time from -5 dB to -25 dB drawn out to 60 dB, T20), and how long it stays within 60 dB of the
    # clip's loudest 10 ms.
    x = pcm.mean(axis=1)
    win = rate // 100
    rms = np.sqrt(np.convolve(x * x, np.ones(win) / win, mode="valid"))
    loudest = rms.max()
    start = int(after * rate)
    e = np.cumsum((x[start:] ** 2)[::-1])[::-1]
    db = 10 * np.log10(np.maximum(e / e[0], 1e-12))
    t20 = 3 * (int(np.argmax(db <= -25)) - int(np.argmax(db <= -5))) / rate
    above = np.nonzero(rms[start:] > loudest * 1e-3)[0]
    ring = (above[-1] / rate) if len(above) else 0.0
    return t20, ring


def main():
    p = argparse.ArgumentParser()
    p.add_argument("wav")
    p.add_argument("--from", dest="start", type=float, default=0)
    p.add_argument("--to", type=float, default=None)
    p.add_argument("--tail", type=float, default=None, metavar="CLIP_SECONDS",
                   help="measure the room's tail after a one-shot of that length")
    p.add_argument("--every", type=float, default=None, metavar="S",
                   help="the loudness and correlation of each stretch of S seconds")
    o = p.parse_args()
    rate, pcm = read(o.wav)
    pcm = pcm[int(o.start * rate): int(o.to * rate) if o.to else None]
    if o.tail is not None:
        t20, ring = tail(pcm, rate, o.tail)
        print(f"room decay (T20): {t20:.2f} s; heard within 60 dB of the clip's peak for {ring:.2f} s after it ends")
        return
    if o.every:
        step = int(o.every * rate)
        for s in range(0, len(pcm) - step + 1, step):
            part = pcm[s: s + step]
            l, r = part[:, 0], part[:, -1]
            den = np.sqrt((l * l).sum() * (r * r).sum())
            k = float((l * r).sum() / den) if den else 1.0
            print(f"{o.start + s / rate:7.0f} s  {loudness(part, rate):6.1f} LUFS  correlation {k:.3f}")
        return
    print(f"integrated loudness: {loudness(pcm, rate):.1f} LUFS")
    print(f"true peak: {true_peak(pcm):.2f} dBTP")
    print(f"sample peak: {20 * np.log10(max(np.abs(pcm).max(), 1e-12)):.2f} dBFS")
    if pcm.shape[1] == 2:
        l, r = pcm[:, 0], pcm[:, 1]
        den = np.sqrt((l * l).sum() * (r * r).sum())
        print(f"left/right correlation: {float((l * r).sum() / den) if den else 1.0:.3f}")
    print(f"energy between 200 Hz and 4 kHz: {100 * band_share(pcm, rate):.1f} %")


if __name__ == "__main__":
    sys.exit(main())
