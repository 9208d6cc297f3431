"""Every window design as Qt Designer saves it: each .ui file of src/ opened in Designer's own
form editor and saved once, with no change made, must come back byte for byte. The designs are
kept in Designer's own form, so that a save there changes nothing that uic, the build or the
pixels see; a difference is printed as a diff.

    tst_designer.py RESAVE_TOOL SOURCE_DIR"""
import difflib
import glob
import os
import shutil
import subprocess
import sys
import tempfile

tool, source = sys.argv[1], sys.argv[2]
forms = sorted(glob.glob(os.path.join(source, "src", "**", "*.ui"), recursive=True))
assert forms, f"no .ui files under {source}/src"
failed = []
with tempfile.TemporaryDirectory() as work:
    copies = []
    for i, form in enumerate(forms):
        copy = os.path.join(work, f"{i}-{os.path.basename(form)}")
        shutil.copyfile(form, copy)
        copies.append(copy)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=work, XDG_CONFIG_HOME=work)
    # One Designer for each form, as a newcomer opens one: the forms it has met before
    # would change the order in which it writes a form's custom widgets.
    for copy in copies:
        subprocess.run([tool, copy], env=env, check=True, timeout=60)
    for form, copy in zip(forms, copies):
        before = open(form, encoding="utf-8").read()
        after = open(copy, encoding="utf-8").read()
        name = os.path.relpath(form, source)
        if before != after:
            failed.append(name)
            sys.stdout.writelines(difflib.unified_diff(before.splitlines(True), after.splitlines(True),
                                                       name, name + " saved by Designer"))
        else:
            print(f"{name}: as Designer saves it")
if failed:
    sys.exit("changed by a save in Designer: " + ", ".join(failed))
