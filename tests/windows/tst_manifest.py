#!/usr/bin/env python3
"""What Windows reads from pentolo.exe before it runs it, in the exe a player unpacks from the
zip: the application manifest among its resources (the only one: a second would leave which
one counts to the loader), and the company in the file's details.

    tst_manifest.py ZIP

The manifest must ask for the starting user's own rights (no elevation prompt), per-monitor
DPI awareness in its second version with the first as the fallback and the older form for
systems that read only that, the Windows 10 and 11 behaviour, and long paths."""
import os
import sys
import xml.etree.ElementTree as ET
import zipfile

import pefile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktopkit.checks import Report  # noqa: E402

RT_MANIFEST = 24
CREATEPROCESS_MANIFEST_RESOURCE_ID = 1
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"
SETTINGS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
SETTINGS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"

report = Report("manifest")
check = report.check


def program_in(archive):
    with zipfile.ZipFile(archive) as z:
        names = [n for n in z.namelist() if n.count("/") == 1 and n.endswith("/pentolo.exe")]
        assert len(names) == 1, f"one pentolo.exe at the zip's top folder, not {names}"
        return z.read(names[0])


def manifests(pe):
    """Every RT_MANIFEST resource as (id, language, bytes)."""
    found = []
    resources = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    for kind in resources.entries if resources else []:
        if kind.id != RT_MANIFEST:
            continue
        for entry in kind.directory.entries:
            for language in entry.directory.entries:
                data = language.data.struct
                found.append((entry.id, language.id, pe.get_data(data.OffsetToData, data.Size)))
    return found


def texts(root, path, namespaces):
    return [e.text.strip() for e in root.findall(path, namespaces) if e.text]


def check_manifest(text):
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        check("the manifest is well-formed XML", False, str(e))
        return
    ns = {"v1": ASM_V1, "v3": ASM_V3, "c": COMPATIBILITY, "s05": SETTINGS_2005,
          "s16": SETTINGS_2016}
    check("the manifest is an assembly of version 1.0",
          root.tag == f"{{{ASM_V1}}}assembly" and root.get("manifestVersion") == "1.0",
          f"{root.tag} {root.get('manifestVersion')}")

    levels = root.findall("v3:trustInfo/v3:security/v3:requestedPrivileges/"
                          "v3:requestedExecutionLevel", ns)
    check("it runs with the rights of whoever starts it (asInvoker, no UI access)",
          [(e.get("level"), e.get("uiAccess", "false")) for e in levels] == [("asInvoker", "false")],
          str([e.attrib for e in levels]))

    systems = [e.get("Id", "").lower() for e in root.findall("c:compatibility/c:application/"
                                                             "c:supportedOS", ns)]
    check("it names Windows 10 and 11 among the systems it supports",
          WINDOWS_10_AND_11 in systems, str(systems))

    settings = "v3:application/v3:windowsSettings/"
    awareness = texts(root, settings + "s16:dpiAwareness", ns)
    forms = [[f.strip().lower() for f in a.split(",")] for a in awareness]
    check("its DPI awareness is per monitor, version 2 first, then version 1",
          forms == [["permonitorv2", "permonitor"]], str(awareness))
    older = texts(root, settings + "s05:dpiAware", ns)
    check("the older form says per monitor too", [t.lower() for t in older] == ["true/pm"],
          str(older))
    long_paths = texts(root, settings + "s16:longPathAware", ns)
    check("it takes long paths", [t.lower() for t in long_paths] == ["true"], str(long_paths))


def company(pe):
    for info in getattr(pe, "FileInfo", []):
        for block in info:
            for table in getattr(block, "StringTable", []):
                if b"CompanyName" in table.entries:
                    return table.entries[b"CompanyName"].decode("utf-8", "replace")
    return None


def main():
    pe = pefile.PE(data=program_in(sys.argv[1]))
    found = manifests(pe)
    check("pentolo.exe carries one manifest, the one Windows reads at start (RT_MANIFEST 1)",
          [(i, lang) for i, lang, _ in found] == [(CREATEPROCESS_MANIFEST_RESOURCE_ID, 1033)],
          str([(i, lang, len(text)) for i, lang, text in found]))
    if found:
        check_manifest(found[0][2])
    name = company(pe)
    check("the file's details name the company", name == "The Pentolo developers", repr(name))
    return report.finish()


if __name__ == "__main__":
    sys.exit(main())
