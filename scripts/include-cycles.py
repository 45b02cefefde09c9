#!/usr/bin/env python3
"""Lists the include cycles of the code: groups of header/source pairs that
reach each other through their #include "..." lines (strongly connected
components of the include graph, a pair being one node). Prints each cycle
with more than one member, marking those that span folders, and a summary
line; exits 1 when a cycle spans folders (within one folder, one library, a
pair of classes that know each other is allowed).

Usage: scripts/include-cycles.py [folder ...]   (default: engine src)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def pairs(roots):
    """Maps each pair (path without extension) to the pairs it includes."""
    files = {}
    for root in roots:
        for folder, _, names in os.walk(root):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    files[os.path.join(folder, name)] = None
    by_name = {}
    for path in files:
        by_name.setdefault(os.path.basename(path), []).append(path)

    def resolve(including, target):
        here = os.path.join(os.path.dirname(including), target)
        if here in files:
            return here
        for path in files:  # an include path relative to some root folder
            if path.endswith(os.sep + target):
                return path
        return None

    graph = {}
    for path in files:
        node = os.path.splitext(path)[0]
        graph.setdefault(node, set())
        with open(path, encoding="utf-8", errors="replace") as f:
            for target in INCLUDE.findall(f.read()):
                found = resolve(path, target)
                if found:
                    other = os.path.splitext(found)[0]
                    if other != node:
                        graph[node].add(other)
    return graph


def components(graph):
    """Tarjan's strongly connected components."""
    index, low, stack, on, result = {}, {}, [], set(), []
    sys.setrecursionlimit(10000)

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on.add(v)
        for w in graph.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            result.append(sorted(group))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return result


def main():
    roots = sys.argv[1:] or ["engine", "src"]
    graph = pairs(roots)
    cycles = [c for c in components(graph) if len(c) > 1]
    across = 0
    for c in sorted(cycles, key=len, reverse=True):
        folders = {os.path.dirname(node) for node in c}
        where = "across folders" if len(folders) > 1 else "within " + folders.pop()
        across += where == "across folders"
        print(f"cycle of {len(c)} ({where}): " + " ".join(c))
    print(f"{len(cycles)} cycles over {sum(map(len, cycles))} of {len(graph)} header/source pairs, "
          f"{across} across folders")
    return 1 if across else 0


if __name__ == "__main__":
    sys.exit(main())
