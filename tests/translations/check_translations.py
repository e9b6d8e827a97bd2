#!/usr/bin/env python3
"""Checks the translation sources: every text of every language is translated, keeps the
English text's places (%1, %2, ...), mnemonics (&) and leading and trailing line breaks,
a text that follows a count has every plural form of its language,
the help's lines fit a terminal of 80 columns, and every source is up to date with the code (the translators' tool finds no new text
and no text gone).

Usage: check_translations.py LUPDATE SOURCE_DIR FOLDER... -- TS_FILE... -- LUPDATE_OPTION...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ElementTree

PLACE = re.compile(r"%[1-9]")
# Where a text that follows a count shows the count.
COUNT = "%n"
# A mnemonic's "&", not the "&&" that shows one.
MNEMONIC = re.compile(r"&(?!&)")
# The help is printed on a terminal: no line wider than this many columns.
HELP_COLUMNS = 80


def columns(line):
    """How many terminal columns `line` takes: two for a wide character, none for a mark."""
    width = 0
    for char in line:
        if unicodedata.category(char) in ("Mn", "Me", "Cf"):
            continue
        width += 2 if unicodedata.east_asian_width(char) in ("W", "F") else 1
    return width


def messages(path):
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def problems_of(path):
    found = []
    root = ElementTree.parse(path).getroot()
    expected = os.path.basename(path)[len("sysdeck_"):-len(".ts")]
    if root.get("language") != expected:
        found.append(f"its language is {root.get('language')!r}, not {expected!r}")
    for context, message in messages(path):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        where = f"{context}: {source[:60]!r}"
        kind = translation.get("type") if translation is not None else None
        if kind is not None:
            found.append(f"{where} is {kind}")
            continue
        if message.get("numerus") == "yes":
            found += counted_problems(where, source, translation)
            continue
        text = translation.text if translation is not None else None
        if not text:
            found.append(f"{where} has no translation")
            continue
        found += text_problems(context, where, source, text)
    return found


def counted_problems(where, source, translation):
    """A text that follows a count has a form for each of the language's plural forms
    (the translators' tool gives it as many as the language has), each complete; the
    last, the form of the most counts, shows the count itself (%n)."""
    found = []
    forms = [form.text or "" for form in translation.iter("numerusform")]
    if not forms or not all(forms):
        found.append(f"{where} lacks a form for some count")
        return found
    if COUNT not in forms[-1]:
        found.append(f"{where}: its last form does not show the count: {forms[-1][:60]!r}")
    for form in forms:
        found += text_problems("", where, source, form)
    return found


def text_problems(context, where, source, text):
    found = []
    if sorted(PLACE.findall(source)) != sorted(PLACE.findall(text)):
        found.append(f"{where}: the places differ: {text[:60]!r}")
    if len(MNEMONIC.findall(source)) != len(MNEMONIC.findall(text)):
        found.append(f"{where}: the mnemonics differ: {text[:60]!r}")
    if context == "Help":
        for line in text.split("\n"):
            if columns(line) > HELP_COLUMNS:
                found.append(f"{where}: a line of {columns(line)} columns: {line[:40]!r}")
    for end, test in (("starts", str.startswith), ("ends", str.endswith)):
        if test(source, "\n") != test(text, "\n"):
            found.append(f"{where}: only one of the two {end} with a line break")
    return found


def stale_of(lupdate, source_dir, folders, options, path):
    """What the translators' tool would change in the source: texts new in the code come
    in unfinished, texts gone from it are marked vanished."""
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, os.path.basename(path))
        shutil.copyfile(path, copy)
        run = subprocess.run([lupdate, "-silent", *options, *folders, "-ts", copy],
                             cwd=source_dir, capture_output=True, text=True)
        if run.returncode != 0:
            return [f"the translators' tool failed: {run.stderr.strip()}"]
        stale = []
        for context, message in messages(copy):
            kind = message.find("translation").get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                source = message.findtext("source") or ""
                state = "new in the code" if kind == "unfinished" else "gone from the code"
                stale.append(f"{context}: {source[:60]!r} is {state}")
        return stale


def main(arguments):
    lupdate, source_dir = arguments[0], arguments[1]
    rest = arguments[2:]
    first = rest.index("--")
    folders = rest[:first]
    second = rest.index("--", first + 1)
    sources = rest[first + 1:second]
    options = rest[second + 1:]
    if not sources:
        print("FAIL: no translation sources given")
        return 1
    failed = 0
    for path in sources:
        found = problems_of(path) + stale_of(lupdate, source_dir, folders, options, path)
        for problem in found:
            print(f"FAIL: {os.path.basename(path)}: {problem}")
        failed += 1 if found else 0
    if failed:
        print("Bring the sources up to date with: cmake --build build --target "
              "update_translations, then translate what is new (see CONTRIBUTING.md)")
    print(f"{len(sources) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
