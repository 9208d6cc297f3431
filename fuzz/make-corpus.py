#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets (fuzz/corpus/<target>/).

topten: top-ten files as the program writes them, and a few it must cope
with; the bytes after the 640th give the fuzz target's registration (score,
seed, name length, name, quote). jpeg: small pictures made with ImageMagick's
convert, and the real background."""
import os
import shutil
import struct
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))


def entry(name=b"", quote=b"", score=0, seed=0, name_len=None, quote_len=None, slack=b"\0"):
    def field(text, capacity, length):
        length = len(text) if length is None else length
        return bytes([length]) + (text + slack * capacity)[:capacity]
    return field(name, 15, name_len) + field(quote, 43, quote_len) + struct.pack("<HH", score, seed)


def table(entries):
    entries = entries + [entry()] * (10 - len(entries))
    data = b"".join(entries)
    assert len(data) == 640
    return data


def registration(score, seed, name, quote):
    return struct.pack("<HHB", score, seed, len(name)) + name + quote


def topten(folder):
    full = [entry(b"Ann", b"Hi", 250, 513)] + [
        entry(("Player %d" % i).encode(), b"A quote of some length, up to the field", 240 - 10 * i, i)
        for i in range(1, 10)]
    files = {
        "empty.t10": table([]),
        "full.t10": table(full),
        # Windows-1252 beyond ASCII: the euro sign, curly quotes, accents and
        # the five bytes the code page leaves undefined (0x81 0x8D 0x8F 0x90 0x9D).
        "codepage.t10": table([entry(b"J\xe9r\xf4me \x80\x93\x94", b"\x81\x8d\x8f\x90\x9d \xa0\xff\xdf", 300, 7),
                               entry(b"\x00\x01\x1f\x7f", b"\x85 \x99 \x9f", 12, 3)]),
        # Length bytes of 255 in every field, slack full of letters.
        "lengths255.t10": b"".join(entry(b"N", b"Q", 100 - i, i, 255, 255, b"x") for i in range(10)),
        # Lengths one past the capacity, and the largest numbers.
        "lengths-over.t10": table([entry(b"N" * 15, b"Q" * 43, 65535, 65535, 16, 44)]),
        # A list that a game reaches, with a registration that ranks third.
        "register.t10": table(full) + registration(235, 77, b"A name longer than fifteen", b"Q" * 60),
        "register-first.t10": table([]) + registration(1, 1, b"", b""),
        "short.t10": table(full)[:639],
    }
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def jpeg(folder):
    pictures = {
        "gradient.jpg": ["-size", "8x8", "gradient:red-blue"],
        "grey.jpg": ["-size", "5x3", "xc:gray50", "-colorspace", "Gray"],
        "progressive.jpg": ["-size", "16x9", "plasma:fractal", "-seed", "1", "-interlace", "JPEG"],
        "cmyk.jpg": ["-size", "8x8", "xc:orange", "-colorspace", "CMYK"],
        "subsampled.jpg": ["-size", "17x13", "gradient:white-green", "-sampling-factor", "2x2"],
    }
    for name, args in pictures.items():
        subprocess.run(["convert", *args, "-quality", "75", "-strip", os.path.join(folder, name)],
                       check=True)
    shutil.copy(os.path.join(HERE, "..", "assets", "background.jpg"), folder)


for target, make in (("topten", topten), ("jpeg", jpeg)):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    make(folder)
