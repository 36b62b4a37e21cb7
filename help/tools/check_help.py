#!/usr/bin/env python3
"""Checks the built help of Rostrel Vodozerezor 2.0.

The program finds every help topic through a numeric context id stored as a
keyword identifier in RostrelHv20.qch, and every hint through Popups.txt inside
the same file.  A missing id, a hint that cannot be parsed or a broken link
only shows up when a user presses the button, so this script looks inside the
built files instead.

Usage: check_help.py QCH [--qhc QHC] [--qhp QHP]
Exit status 0 when all checks pass, 1 otherwise; every failure is printed.
"""

import argparse
import os
import posixpath
import re
import sqlite3
import sys
import xml.etree.ElementTree as ET
import zlib

NAMESPACE = "org.rostrel-vodozerezor.help.20"
VIRTUAL_FOLDER = "doc"

# Context ids the main window asks the help engine for.
TOPIC_IDS = {"900", "1000", "1500", "2000", "3000", "4000", "5000",
             "6000", "7000", "8000", "9000", "9500", "9600", "9700", "9800"}
VERSION_IDS = {str(n) for n in range(30000, 40000, 1000)} | {"39600"}
# Hint ids read from Popups.txt (the Enter Activities page has no hint).
POPUP_IDS = {"10100", "10300", "10400", "10500", "10600",
             "10700", "10800", "10900", "11000"}

failures = []


def fail(message):
    failures.append(message)


def load_qch(path):
    """Returns (files, keywords): files maps stored path -> (title, bytes)."""
    db = sqlite3.connect("file:%s?mode=ro" % path, uri=True)
    namespaces = [row[0] for row in db.execute("SELECT Name FROM NamespaceTable")]
    if namespaces != [NAMESPACE]:
        fail("namespace is %r, expected [%r]" % (namespaces, NAMESPACE))
    folders = [row[0] for row in db.execute("SELECT Name FROM FolderTable")]
    if folders != [VIRTUAL_FOLDER]:
        fail("virtual folder is %r, expected [%r]" % (folders, VIRTUAL_FOLDER))

    files = {}
    by_id = {}
    rows = db.execute(
        "SELECT n.Name, n.Title, n.FileId, d.Data FROM FileNameTable n "
        "LEFT JOIN FileDataTable d ON d.Id = n.FileId WHERE n.Name != ''")
    for name, title, file_id, blob in rows:
        if blob is None:
            fail("%s is listed but has no data" % name)
            continue
        # qCompress format: 4-byte big-endian length, then a zlib stream.
        data = zlib.decompress(bytes(blob)[4:])
        files[name] = (title, data)
        by_id[file_id] = name

    keywords = []
    for name, identifier, file_id, anchor in db.execute(
            "SELECT Name, Identifier, FileId, Anchor FROM IndexTable"):
        keywords.append((name, identifier or "", by_id.get(file_id), anchor or ""))
    db.close()
    return files, keywords


def check_keywords(files, keywords):
    found = {}
    for name, identifier, target, _anchor in keywords:
        if target is None:
            fail("keyword %r points to no stored file" % name)
            continue
        if identifier:
            if identifier in found:
                fail("id %s is used twice (%r and %r)" % (identifier, found[identifier], name))
            found[identifier] = name
            # The topic shown for an id must be the page that carries its name.
            title = files[target][0]
            if title != name:
                fail("id %s (%r) opens %s titled %r" % (identifier, name, target, title))
    for missing in sorted((TOPIC_IDS | VERSION_IDS) - set(found), key=int):
        fail("context id %s has no keyword" % missing)


def parse_popups(text):
    """Parses '.topic N' blocks; returns {id: [lines]} or fails."""
    entries = {}
    current = None
    for number, line in enumerate(text.split("\n"), 1):
        line = line.rstrip("\r")
        match = re.fullmatch(r"\.topic (\d+)", line)
        if match:
            if current is not None:
                fail("Popups.txt line %d: no blank line before .topic %s" % (number, match.group(1)))
            current = match.group(1)
            if current in entries:
                fail("Popups.txt: topic %s appears twice" % current)
            entries[current] = []
        elif line.strip() == "":
            # A blank line ends the entry; the text must come before it.
            if current is not None and not entries[current]:
                fail("Popups.txt: topic %s has no text" % current)
            current = None
        elif current is None:
            fail("Popups.txt line %d is outside any .topic entry: %r" % (number, line))
        else:
            entries[current].append(line)
    if current is not None and not entries[current]:
        fail("Popups.txt: topic %s has no text" % current)
    return entries


def check_popups(files):
    if "Popups.txt" not in files:
        fail("Popups.txt is not inside the .qch")
        return
    raw = files["Popups.txt"][1]
    try:
        text = raw.decode("ascii")
    except UnicodeDecodeError as error:
        fail("Popups.txt is not plain ASCII: %s" % error)
        return
    entries = parse_popups(text)
    for missing in sorted(POPUP_IDS - set(entries), key=int):
        fail("Popups.txt has no entry for %s" % missing)
    for extra in sorted(set(entries) - POPUP_IDS, key=int):
        fail("Popups.txt has an entry %s that the program never asks for" % extra)


LINK = re.compile(r"""\b(?:href|src)\s*=\s*["']([^"']+)["']""")
ANCHOR = re.compile(r"""\b(?:id|name)\s*=\s*["']([^"']+)["']""")


def check_pages(files):
    anchors = {}
    for name, (_title, data) in files.items():
        if name.endswith(".html"):
            text = data.decode("utf-8")
            try:
                ET.fromstring(re.sub(r"<!DOCTYPE[^>]*>", "", text))
            except ET.ParseError as error:
                fail("%s is not well-formed: %s" % (name, error))
            anchors[name] = set(ANCHOR.findall(text))

    for name, text in ((n, d.decode("utf-8")) for n, (_t, d) in files.items()
                       if n.endswith(".html")):
        base = posixpath.dirname(name)
        for link in LINK.findall(text):
            if re.match(r"[a-z]+:", link):
                fail("%s links outside the help: %s" % (name, link))
                continue
            path, _, fragment = link.partition("#")
            target = posixpath.normpath(posixpath.join(base, path)) if path else name
            if target not in files:
                fail("%s links to missing %s" % (name, link))
            elif fragment and fragment not in anchors.get(target, set()):
                fail("%s links to missing anchor %s" % (name, link))


def check_project(qhp_path, files):
    """Every ref of the contents and the index must be inside the .qch."""
    tree = ET.parse(qhp_path)
    refs = [e.get("ref") for e in tree.iter() if e.tag in ("section", "keyword")]
    for ref in refs:
        path, _, _fragment = ref.partition("#")
        if path not in files:
            fail("%s refers to %s, which is not in the .qch" % (os.path.basename(qhp_path), ref))


def check_collection(qhc_path, qch_path):
    db = sqlite3.connect("file:%s?mode=ro" % qhc_path, uri=True)
    rows = db.execute("SELECT Name, FilePath FROM NamespaceTable").fetchall()
    db.close()
    registered = dict(rows)
    if NAMESPACE not in registered:
        fail("%s does not register %s" % (qhc_path, NAMESPACE))
        return
    stored = registered[NAMESPACE]
    resolved = stored if os.path.isabs(stored) else os.path.join(os.path.dirname(qhc_path), stored)
    if not os.path.exists(resolved):
        fail("%s registers %s, which does not exist" % (qhc_path, stored))
    elif os.path.realpath(resolved) != os.path.realpath(qch_path):
        fail("%s registers %s instead of %s" % (qhc_path, resolved, qch_path))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("qch")
    parser.add_argument("--qhc")
    parser.add_argument("--qhp")
    args = parser.parse_args()

    for path in (args.qch, args.qhc, args.qhp):
        if path and not os.path.isfile(path):
            print("FAIL: %s does not exist" % path)
            return 1
    files, keywords = load_qch(args.qch)
    check_keywords(files, keywords)
    check_popups(files)
    check_pages(files)
    if args.qhp:
        check_project(args.qhp, files)
    if args.qhc:
        check_collection(args.qhc, args.qch)

    for message in failures:
        print("FAIL: " + message)
    if failures:
        return 1
    ids = sorted((k[1] for k in keywords if k[1]), key=int)
    print("OK: %s; context ids %s; hints %s" % (
        os.path.basename(args.qch), " ".join(ids), " ".join(sorted(POPUP_IDS, key=int))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
