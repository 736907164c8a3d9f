#!/usr/bin/env python3
"""Checks the translations: every entry of translations/*.ts is translated
(none unfinished, none empty), keeps the places (%1, %n) of its English
text and its access key, and the .ts files hold every text of the sources
(lupdate run over a copy adds no entry).

Usage: check_translations.py ROOT [--lupdate PATH]
"""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACE = re.compile(r"%(?:\d|n|L\d)")


def places(text):
    return sorted(PLACE.findall(text))


def access_keys(text):
    # "&&" is a shown ampersand, not an access key.
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def problems_of(ts_path):
    problems = []
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{ts_path.name} [{name}] {source!r}"
            tr = message.find("translation")
            if tr is None:
                problems.append(f"{where}: no translation")
                continue
            kind = tr.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                problems.append(f"{where}: translation is {kind}")
                continue
            forms = [f.text or "" for f in tr.iter("numerusform")]
            if message.get("numerus") == "yes":
                texts = forms
            else:
                texts = [tr.text or ""]
            for text in texts:
                if not text.strip():
                    problems.append(f"{where}: empty translation")
                    continue
                wanted = places(source)
                if message.get("numerus") == "yes":
                    wanted = sorted(p for p in wanted if p != "%n")
                    got = sorted(p for p in places(text) if p != "%n")
                else:
                    got = places(text)
                if wanted != got:
                    problems.append(f"{where}: places {wanted} became {got} in {text!r}")
                if access_keys(source) != access_keys(text):
                    problems.append(f"{where}: access key lost or added in {text!r}")
    return problems


def main():
    root = Path(sys.argv[1])
    lupdate = None
    if "--lupdate" in sys.argv:
        lupdate = sys.argv[sys.argv.index("--lupdate") + 1]
    ts_files = sorted((root / "translations").glob("*.ts"))
    if not ts_files:
        print("no translations/*.ts")
        return 1
    problems = []
    for ts in ts_files:
        own = problems_of(ts)
        problems += own
        if lupdate:
            # The texts of the sources as lupdate finds them today: a text
            # added without a translation shows as an unfinished entry.
            with tempfile.TemporaryDirectory() as tmp:
                copy = Path(tmp) / ts.name
                shutil.copy(ts, copy)
                run = subprocess.run(
                    [lupdate, "-silent", "-no-obsolete", "-locations", "none", "-I", str(root / "src"),
                     str(root / "src" / "ui"), str(root / "src" / "app"), "-ts", str(copy)],
                    capture_output=True, text=True)
                if run.returncode != 0:
                    problems.append(f"lupdate failed: {run.stderr.strip()}")
                else:
                    problems += [p + " (run the quellion_lupdate target)"
                                 for p in problems_of(copy) if p not in own]
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
