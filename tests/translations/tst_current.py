#!/usr/bin/env python3
"""The translation files are complete and current.

lupdate, run as the target pentolo_ui_lupdate runs it (the same project of
sources, the same options) over copies of translations/*.ts, must leave them
byte for byte as they are: a text added, changed or removed in the code and
not yet taken into the files fails here. And no entry may be unfinished (no
translation yet) or obsolete/vanished (a text the code no longer has).

    tst_current.py <lupdate> <project .cmake> <GenerateLUpdateProject.cmake> <option>...
"""
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
from xml.etree import ElementTree


def main():
    lupdate, project_cmake, generator, *options = sys.argv[1:]
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        project_json = tmp / "project.json"
        subprocess.run(["cmake", f"-DIN_FILE={project_cmake}", f"-DOUT_FILE={project_json}",
                        "-P", generator], check=True)
        project = json.loads(project_json.read_text())
        originals = [pathlib.Path(p) for p in project["translations"]]
        if not originals:
            sys.exit("no translation files in the project")
        copies = []
        for original in originals:
            if not original.exists():
                failures.append(f"{original}: missing")
                continue
            copy = tmp / original.name
            shutil.copyfile(original, copy)
            copies.append((original, copy))
        project["translations"] = [str(c) for _, c in copies]
        project_json.write_text(json.dumps(project))
        run = subprocess.run([lupdate, "-project", str(project_json), *options],
                             capture_output=True, text=True)
        print(run.stdout, end="")
        if run.returncode != 0:
            sys.exit(f"lupdate failed:\n{run.stderr}")
        # lupdate warns about calls it cannot read; a text it cannot read is a text not translated.
        for line in run.stderr.splitlines():
            if "warning" in line.lower() or "error" in line.lower():
                failures.append(f"lupdate: {line}")
        for original, copy in copies:
            before, after = original.read_bytes(), copy.read_bytes()
            if before != after:
                failures.append(f"{original.name}: not current; run the target "
                                f"pentolo_ui_lupdate (cmake --build <build> --target pentolo_ui_lupdate)")
            for context in ElementTree.fromstring(before).iter("context"):
                name = context.findtext("name")
                for message in context.iter("message"):
                    kind = message.find("translation").get("type")
                    if kind in ("unfinished", "obsolete", "vanished"):
                        source = "".join(message.find("source").itertext())
                        failures.append(f"{original.name}: {kind}: {name}: {source!r}")
    for f in failures:
        print("FAIL:", f)
    print(f"{len(copies)} translation files checked")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
