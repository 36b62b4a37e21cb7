#!/usr/bin/env python3
"""Checks how the source folders depend on each other through their #include lines.

The core library must build without the widgets, so nothing under core/ may include a file
under gui/; the widgets reach the clinic model only through core, so nothing under gui/ may
include a header of the model's sources (given with --model); and folders must form layers,
not cycles, or no folder can be understood, tested or reused without the ones that lead back
to it. With --print the folder graph is written out as "from -> to" lines, the model's
sources as "model".
"""
import argparse
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = {".h", ".cpp"}


MODEL = "model"


def resolved_includes(src: Path, roots: list[Path], model: Path | None):
    """Every quoted include that names a file of src or of the model, as (file, included name,
    folder of the included file); the model's sources count as one folder."""
    for file in sorted(p for p in src.rglob("*") if p.suffix in SOURCE_SUFFIXES):
        for name in INCLUDE.findall(file.read_text(encoding="utf-8", errors="replace")):
            for base in [file.parent, *roots]:
                target = base / name
                if target.is_file():
                    yield file, name, target.parent.relative_to(src).as_posix()
                    break
            else:
                if model is not None and (model / name).is_file():
                    yield file, name, MODEL


def folder_graph(src: Path, roots: list[Path], model: Path | None = None) -> dict[str, set[str]]:
    graph: dict[str, set[str]] = {}
    for file in sorted(p for p in src.rglob("*") if p.suffix in SOURCE_SUFFIXES):
        graph.setdefault(file.parent.relative_to(src).as_posix(), set())
    for file, _, target_folder in resolved_includes(src, roots, model):
        folder = file.parent.relative_to(src).as_posix()
        if target_folder != folder:
            graph[folder].add(target_folder)
    return graph


def cycles(graph: dict[str, set[str]]) -> list[list[str]]:
    """Strongly connected components with more than one folder (Tarjan)."""
    index: dict[str, int] = {}
    low: dict[str, int] = {}
    stack: list[str] = []
    on_stack: set[str] = set()
    found: list[list[str]] = []

    def visit(node: str) -> None:
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("src", type=Path, help="the source folder, holding core/ and gui/")
    parser.add_argument("--model", type=Path, help="the clinic model's source folder, which only core may include")
    parser.add_argument("--print", action="store_true", help="write the folder graph")
    args = parser.parse_args()
    src = args.src.resolve()
    model = args.model.resolve() if args.model else None
    roots = [src / "core", src / "gui", src]
    graph = folder_graph(src, roots, model)

    if args.print:
        for folder in sorted(graph):
            for target in sorted(graph[folder]):
                print(f"{folder} -> {target}")

    faults = []
    for folder, targets in sorted(graph.items()):
        if folder.startswith("core"):
            faults += [f"{folder} includes {t}" for t in sorted(targets) if t.startswith("gui")]
    faults += [
        f"{file.relative_to(src).as_posix()} includes {name} of the model: reach it through core"
        for file, name, target in resolved_includes(src, roots, model)
        if target == MODEL and file.relative_to(src).parts[0] == "gui"
    ]
    faults += ["cycle: " + " <-> ".join(c) for c in cycles(graph)]
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
