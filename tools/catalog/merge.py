#!/usr/bin/env python3
"""Builds assets/catalog.json from the fragments in tools/catalog/parts/*.json.

Each part of the game owns one fragment ({"assets": [...]}), so several people can add
assets at once without editing the same file. Fragments are merged in file-name order.
`--check` exits 1 when assets/catalog.json differs from what the fragments give.
"""
import json
import pathlib
import sys

here = pathlib.Path(__file__).resolve().parent
target = here.parent.parent / "assets" / "catalog.json"


def merged():
    assets, seen, problems = [], {}, []
    for part in sorted((here / "parts").glob("*.json")):
        try:
            entries = json.loads(part.read_text(encoding="utf-8"))["assets"]
        except (ValueError, KeyError, TypeError) as error:
            problems.append(f"{part.name}: not a catalog fragment ({error})")
            continue
        for entry in entries:
            key = entry.get("key")
            if key in seen:
                problems.append(f"{part.name}: key {key!r} already given by {seen[key]}")
                continue
            seen[key] = part.name
            assets.append(entry)
    text = json.dumps({"assets": assets}, ensure_ascii=False, indent=1) + "\n"
    return text, problems


def main():
    text, problems = merged()
    for problem in problems:
        print(f"catalog: {problem}", file=sys.stderr)
    if "--check" in sys.argv[1:]:
        current = target.read_text(encoding="utf-8") if target.exists() else ""
        if current != text:
            print("catalog: assets/catalog.json is out of date; run tools/catalog/merge.py",
                  file=sys.stderr)
            return 1
        return 1 if problems else 0
    target.write_text(text, encoding="utf-8")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
