#!/usr/bin/env python3
"""Writes the page's folder and its zip: the page, Qt's loader, the program
(.js, .wasm and the .wasm precompressed with gzip), the fonts and the
licences. The zip holds the folder under its own name."""
import argparse
import gzip
import os
import shutil
import zipfile


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True, help="the folder to write")
    ap.add_argument("--program", required=True, help="the program, without .js/.wasm")
    ap.add_argument("--page", required=True)
    ap.add_argument("--licence", action="append", default=[], help="NAME=FILE, beside the page")
    ap.add_argument("--licences", default="", help="NAME=FILE;... into licences/")
    ap.add_argument("--fonts", default="", help="FILE;... into fonts/")
    args = ap.parse_args()

    out = args.out
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(os.path.join(out, "fonts"))
    os.makedirs(os.path.join(out, "licences"))
    shutil.copyfile(args.page, os.path.join(out, "index.html"))
    program_dir = os.path.dirname(args.program)
    for name in ("pentolo.js", "pentolo.wasm", "qtloader.js"):
        shutil.copyfile(os.path.join(program_dir, name), os.path.join(out, name))
    fonts = [os.path.join("fonts", os.path.basename(f)) for f in filter(None, args.fonts.split(";"))]
    for font, name in zip(filter(None, args.fonts.split(";")), fonts):
        shutil.copyfile(font, os.path.join(out, name))
    # Precompressed, for servers that hand out a file's .gz where the browser takes gzip.
    for name in ["pentolo.wasm", "pentolo.js"] + fonts:
        with open(os.path.join(out, name), "rb") as f, gzip.GzipFile(
            os.path.join(out, name + ".gz"), "wb", compresslevel=9, mtime=0
        ) as g:
            shutil.copyfileobj(f, g)
    for entry in args.licence:
        name, path = entry.split("=", 1)
        shutil.copyfile(path, os.path.join(out, name + ".txt"))
    for entry in filter(None, args.licences.split(";")):
        name, path = entry.split("=", 1)
        shutil.copyfile(path, os.path.join(out, "licences", name + ".txt"))

    base = os.path.basename(out)
    with zipfile.ZipFile(out + ".zip.tmp", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for root, _, files in sorted(os.walk(out)):
            for name in sorted(files):
                path = os.path.join(root, name)
                z.write(path, os.path.join(base, os.path.relpath(path, out)))
    os.replace(out + ".zip.tmp", out + ".zip")


if __name__ == "__main__":
    main()
