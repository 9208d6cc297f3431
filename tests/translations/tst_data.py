#!/usr/bin/env python3
"""The menu entry's and the metainfo's translations are complete and current.

xgettext, with the options of the target update_data_translations, must give
the committed data/po/pentolo-data.pot; every .po of data/po/LINGUAS holds
exactly its texts, all translated and none fuzzy, but the name (Pentolo,
the same in every language); and the merged files carry each language.

    tst_data.py <data folder> <build data folder> <xgettext> \
        --desktop <option>... --metainfo <option>...
"""
import pathlib
import subprocess
import sys
import tempfile

UNTRANSLATED = {"Pentolo"}


def messages(po_text):
    """msgid -> (msgstr, fuzzy) of a .po or .pot, header left out."""
    result, fuzzy, field, parts = {}, False, None, {"msgid": "", "msgstr": ""}

    def flush():
        if field and parts["msgid"]:
            result[parts["msgid"]] = (parts["msgstr"], fuzzy)

    for line in po_text.splitlines() + [""]:
        if not line.strip():
            flush()
            fuzzy, field, parts = False, None, {"msgid": "", "msgstr": ""}
        elif line.startswith("#,") and "fuzzy" in line:
            fuzzy = True
        elif line.startswith("msgid ") or line.startswith("msgstr "):
            field, rest = line.split(" ", 1)
            parts[field] = eval(rest)  # a C string literal, as Python reads it
        elif line.startswith('"') and field:
            parts[field] += eval(line)
    return result


def main():
    data, built, xgettext, *rest = sys.argv[1:]
    data, built = pathlib.Path(data), pathlib.Path(built)
    desktop_opts = rest[rest.index("--desktop") + 1:rest.index("--metainfo")]
    metainfo_opts = rest[rest.index("--metainfo") + 1:]
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        pot = pathlib.Path(tmp) / "pentolo-data.pot"
        subprocess.run([xgettext, *desktop_opts, "-o", str(pot),
                        str(data / "com.example.Pentolo.desktop.in")], check=True)
        subprocess.run([xgettext, *metainfo_opts, "-j", "-o", str(pot),
                        str(data / "com.example.Pentolo.metainfo.xml.in")], check=True)
        fresh = messages(pot.read_text())
    committed = messages((data / "po" / "pentolo-data.pot").read_text())
    if set(fresh) != set(committed):
        failures.append("po/pentolo-data.pot is not current: run the target update_data_translations")
    languages = (data / "po" / "LINGUAS").read_text().split()
    desktop = (built / "com.example.Pentolo.desktop").read_text()
    metainfo = (built / "com.example.Pentolo.metainfo.xml").read_text()
    for language in languages:
        po = messages((data / "po" / f"{language}.po").read_text())
        if set(po) != set(fresh):
            failures.append(f"{language}.po: its texts are not the templates' "
                            f"(missing {sorted(set(fresh) - set(po))}, obsolete {sorted(set(po) - set(fresh))})")
        for msgid, (msgstr, fuzzy) in po.items():
            if fuzzy:
                failures.append(f"{language}.po: fuzzy: {msgid!r}")
            if msgid in UNTRANSLATED:
                if msgstr:
                    failures.append(f"{language}.po: {msgid!r} stays untranslated")
            elif not msgstr or msgstr == msgid:
                failures.append(f"{language}.po: untranslated: {msgid!r}")
        for key in ("GenericName", "Comment", "Keywords"):
            if f"\n{key}[{language}]=" not in desktop:
                failures.append(f"the menu entry has no {key}[{language}]")
        for element in ("summary", "p"):
            if f'<{element} xml:lang="{language}">' not in metainfo:
                failures.append(f"the metainfo has no {element} in {language}")
        if f"\nName[{language}]" in desktop or f'<name xml:lang="{language}"' in metainfo:
            failures.append(f"the name is translated in {language}")
    for f in failures:
        print("FAIL:", f)
    print(f"{len(languages)} languages checked")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
