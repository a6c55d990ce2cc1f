#!/usr/bin/env python3
"""Spells every project include by its path from src/ (or from LIBRARY/).

Each include is resolved the way the compiler of its own target resolves it (the including
file's folder first for a quoted name, then the target's include folders in order); a header
compiled in both the core and the screens is resolved with both orders, and must find one file.
Includes of the tests' and benchmarks' own folders, of libraries and of generated files are kept.
    python3 scripts/spell_includes.py [--check]   (--check: change nothing, list what would change)
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CORE = ["src", "src/Modelli", "src/Model", "src/Data", "src/RESTClient", "src/CacheDeiDatiSulServer",
        "src/App", "src/Printing", "LIBRARY/CryptographyAndDigitalSignature", "src/Foundation"]
UI = ["src/UI"] + CORE
INCLUDE = re.compile(r'^(\s*#\s*include\s*)([<"])([^>"]+)([>"])(.*)$')


def orders(rel):
    """The include-folder orders a file is compiled with (one per target that sees it)."""
    if rel.startswith("src/Foundation/"):
        return [["src/Foundation"]]
    if rel.startswith("src/UI/") or rel == "src/main.cpp":
        return [UI]
    if rel.startswith("src/") or rel.startswith("LIBRARY/"):
        return [CORE] if rel.endswith(".cpp") else [CORE, UI]
    if rel.startswith("tests/core/"):
        return [["tests/support"] + CORE]
    if rel.startswith("tests/ui/"):
        return [["tests/support"] + UI]
    if rel.startswith("tests/"):
        return [["tests/support"] + CORE, ["tests/support"] + UI]
    if rel.startswith("bench/ui/"):
        return [["bench"] + UI]
    if rel.startswith("bench/"):
        return [CORE] if rel.endswith(".cpp") else [CORE, ["bench"] + UI]
    return []


def resolve(rel, name, quoted, order):
    bases = ([os.path.dirname(rel)] if quoted else []) + order
    for base in bases:
        cand = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(os.path.join(ROOT, cand)):
            return cand
    return None


def spelling(found):
    if found.startswith("src/"):
        return found[len("src/"):]
    if found.startswith("LIBRARY/"):
        return found[len("LIBRARY/"):]
    return None  # the tests' and benchmarks' own


def main():
    check = "--check" in sys.argv
    changed_files = 0
    changed_lines = 0
    problems = []
    for top in ("src", "LIBRARY", "tests", "bench"):
        for dirpath, _, files in os.walk(os.path.join(ROOT, top)):
            for f in sorted(files):
                if not f.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, f)
                rel = os.path.relpath(path, ROOT)
                with open(path, encoding="utf-8", newline="") as fh:
                    lines = fh.read().split("\n")
                out = []
                touched = False
                for line in lines:
                    m = INCLUDE.match(line)
                    if not m:
                        out.append(line)
                        continue
                    head, opener, name, closer, tail = m.groups()
                    quoted = opener == '"'
                    found = {resolve(rel, name, quoted, o) for o in orders(rel)}
                    # a header only one of its targets ever includes finds nothing in the other
                    if len(found) > 1:
                        found.discard(None)
                    if len(found) != 1:
                        problems.append(f"{rel}: \"{name}\" finds {sorted(str(x) for x in found)}")
                        out.append(line)
                        continue
                    target = found.pop()
                    new = spelling(target) if target else None
                    if new is None or (new == name and quoted):
                        out.append(line)
                        continue
                    out.append(f'{head}"{new}"{tail}')
                    touched = True
                    changed_lines += 1
                if touched:
                    changed_files += 1
                    if check:
                        print(rel)
                    else:
                        with open(path, "w", encoding="utf-8", newline="") as fh:
                            fh.write("\n".join(out))
    for p in problems:
        print("ambiguous:", p, file=sys.stderr)
    print(f"{changed_lines} includes in {changed_files} files {'would change' if check else 'changed'}",
          file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
