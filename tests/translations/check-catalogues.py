#!/usr/bin/env python3
"""Checks every translation catalogue against the code it is made from.

Each catalogue of the manifest (one line per lupdate run: options|ts files|sources) is copied and
refreshed from its sources with lupdate, as `update_translations` would; the copies must then hold
a finished translation of every text, with the same placeholders (%1, %L1, %n) as its source.
So a text added to the code but not yet to the catalogues fails here, as does one left unfinished.

Usage: check-catalogues.py LUPDATE MANIFEST
       check-catalogues.py LUPDATE --self-test
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%L?(\d+|n)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def problems_in(ts_path, shown_as):
    problems = []
    root = ElementTree.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            key = message.findtext("comment")
            where = f"{shown_as}: {name}: {source[:70]!r}" + (f" ({key})" if key else "")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("vanished", "obsolete"):
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] if message.get("numerus") == "yes" \
                else [translation.text or ""]
            if kind == "unfinished" or not forms or any(not form.strip() for form in forms):
                problems.append(f"{where}: not translated")
                continue
            for form in forms:
                if placeholders(form) != placeholders(source):
                    problems.append(f"{where}: placeholders {placeholders(form)} where the source has "
                                    f"{placeholders(source)}")
    return problems


def check(lupdate, entries):
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for number, (options, ts_files, sources) in enumerate(entries):
            copies = []
            for ts_file in ts_files:
                if not os.path.exists(ts_file):
                    problems.append(f"{ts_file}: missing")
                    continue
                copy = os.path.join(scratch, f"{number}-{os.path.basename(ts_file)}")
                shutil.copyfile(ts_file, copy)
                copies.append((copy, ts_file))
            project = os.path.join(scratch, f"{number}.json")
            with open(project, "w", encoding="utf-8") as out:
                json.dump({"projectFile": "", "includePaths": [],
                           "sources": [s for s in sources if os.path.exists(s)],
                           "translations": [copy for copy, _ in copies]}, out)
            run = subprocess.run([lupdate, "-silent", "-project", project] + options, capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f"lupdate failed: {run.stderr.strip()}")
                continue
            for copy, original in copies:
                problems += problems_in(copy, os.path.relpath(original))
    return problems


def read_manifest(path):
    entries = []
    with open(path, encoding="utf-8") as manifest:
        for line in manifest:
            if line.strip():
                options, ts_files, sources = line.rstrip("\n").split("|")
                entries.append((options.split(), ts_files.split(";"), sources.split(";")))
    return entries


def self_test(lupdate):
    """The check itself: a small catalogue with one fault of each kind, and one without."""
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "Texts.cpp")
        with open(source, "w", encoding="utf-8") as out:
            out.write('#include <QtCore/QCoreApplication>\nvoid texts() {\n'
                      '  QCoreApplication::translate("T", "Fine %1");\n'
                      '  QCoreApplication::translate("T", "Unfinished");\n'
                      '  QCoreApplication::translate("T", "Wrong %1 %2");\n'
                      '  QCoreApplication::translate("T", "%n items", nullptr, 2);\n'
                      '  QCoreApplication::translate("T", "New in the code");\n}\n')
        ts_file = os.path.join(folder, "t_es.ts")
        with open(ts_file, "w", encoding="utf-8") as out:
            out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="es">\n'
                      '<context><name>T</name>\n'
                      '<message><source>Fine %1</source><translation>Bien %1</translation></message>\n'
                      '<message><source>Unfinished</source><translation type="unfinished">A medias</translation>'
                      '</message>\n'
                      '<message><source>Wrong %1 %2</source><translation>Mal %1</translation></message>\n'
                      '<message numerus="yes"><source>%n items</source><translation>'
                      '<numerusform>%n elemento</numerusform><numerusform>elementos</numerusform>'
                      '</translation></message>\n'
                      '</context>\n</TS>\n')
        found = check(lupdate, [(["-no-obsolete", "-locations", "none"], [ts_file], [source])])
        expected = ["'Unfinished': not translated", "'Wrong %1 %2': placeholders",
                    "'%n items': placeholders", "'New in the code': not translated"]
        missed = [e for e in expected if not any(e in p for p in found)]
        if missed or len(found) != len(expected):
            print("the check missed", missed, "or found too much:", *found, sep="\n")
            return 1
    print("the check finds an unfinished, a new and two mismatched texts")
    return 0


def main():
    lupdate = sys.argv[1]
    if sys.argv[2] == "--self-test":
        return self_test(lupdate)
    problems = check(lupdate, read_manifest(sys.argv[2]))
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} texts to translate or correct: run `cmake --build <build> --target "
              "update_translations` and fill them in (see the README's Translations).")
        return 1
    print("every catalogue is complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
