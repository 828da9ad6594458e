#!/usr/bin/env python3
"""The sound effects for the browser build, re-encoded from 16-bit PCM WAV to IMA ADPCM WAV:
a quarter of the size (the page downloads every byte, and PCM noise hardly compresses), and
decoded by SDL's own WAV loader as the desktop's PCM is.

    adpcm_sounds.py IN_DIR OUT_DIR      (every IN_DIR/*.wav, mono 16-bit PCM)
"""
import os
import struct
import sys

STEPS = [
    7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60,
    66, 73, 80, 88, 97, 107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371,
    408, 449, 494, 544, 598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707,
    1878, 2066, 2272, 2499, 2749, 3024, 3327, 3660, 4026, 4428, 4871, 5358, 5894, 6484, 7132,
    7845, 8630, 9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623,
    27086, 29794, 32767]
INDEX_STEP = [-1, -1, -1, -1, 2, 4, 6, 8]
BLOCK = 512                            # bytes per block, mono
PER_BLOCK = (BLOCK - 4) * 2 + 1        # samples per block: the header's one, two per byte


def read_pcm(path):
    """(rate, samples) of a mono 16-bit PCM WAV file."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise SystemExit("adpcm_sounds: %s is not a WAV file" % path)
    at, rate, samples = 12, None, None
    while at + 8 <= len(data):
        tag, size = struct.unpack("<4sI", data[at:at + 8])
        body = data[at + 8:at + 8 + size]
        if tag == b"fmt ":
            form, channels, rate, _, _, bits = struct.unpack("<HHIIHH", body[:16])
            if (form, channels, bits) != (1, 1, 16):
                raise SystemExit("adpcm_sounds: %s is not mono 16-bit PCM" % path)
        elif tag == b"data":
            samples = list(struct.unpack("<%dh" % (size // 2), body[:size // 2 * 2]))
        at += 8 + size + (size & 1)
    if rate is None or samples is None:
        raise SystemExit("adpcm_sounds: %s has no format or no samples" % path)
    return rate, samples


def encode_block(samples, index):
    """One block: the first sample whole, then a nibble for each of the others."""
    predicted = samples[0]
    out = bytearray(struct.pack("<hBB", predicted, index, 0))
    nibbles = []
    for sample in samples[1:]:
        step = STEPS[index]
        diff = sample - predicted
        nibble = 8 if diff < 0 else 0
        diff = abs(diff)
        # The decoder's own arithmetic, so the prediction never drifts from what it hears.
        delta = step >> 3
        for bit, part in ((4, step), (2, step >> 1), (1, step >> 2)):
            if diff >= part:
                nibble |= bit
                diff -= part
                delta += part
        predicted = max(-32768, min(32767, predicted - delta if nibble & 8 else predicted + delta))
        index = max(0, min(88, index + INDEX_STEP[nibble & 7]))
        nibbles.append(nibble)
    for i in range(0, len(nibbles), 2):
        out.append(nibbles[i] | (nibbles[i + 1] << 4))
    return out, index


def write_adpcm(path, rate, samples):
    count = len(samples)
    # The last block filled up with silence: SDL drops a block cut short (its default).
    padded = samples + [0] * (-count % PER_BLOCK)
    body, index = bytearray(), 0
    for start in range(0, len(padded), PER_BLOCK):
        block, index = encode_block(padded[start:start + PER_BLOCK], index)
        body += block
    fmt = struct.pack("<HHIIHHHH", 0x11, 1, rate, rate * BLOCK // PER_BLOCK, BLOCK, 4, 2,
                      PER_BLOCK)
    chunks = (b"fmt " + struct.pack("<I", len(fmt)) + fmt +
              b"fact" + struct.pack("<II", 4, count) +
              b"data" + struct.pack("<I", len(body)) + bytes(body))
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks)


def main():
    source, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    for name in sorted(os.listdir(source)):
        if name.lower().endswith(".wav"):
            rate, samples = read_pcm(os.path.join(source, name))
            write_adpcm(os.path.join(out, name), rate, samples)


if __name__ == "__main__":
    main()
