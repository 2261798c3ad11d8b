"""The body table (bodies.csv): which body every monster picture is drawn with,
by monster name. The content checker reads the same file and reports a body
shared by more than three monsters, so no silhouette gets worn out; a monster
added to the tables without a row here is reported too."""

import csv
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "bodies.csv")


def load(path=TABLE):
    """name -> body. A missing file is an empty table (the drawing then falls back on
    the monster's name); a broken row stops the run with its line number."""
    if not os.path.exists(path):
        return {}
    table = {}
    with open(path, encoding="utf-8-sig", newline="") as handle:
        for line, row in enumerate(csv.reader(handle), start=1):
            if line == 1 or not row:
                continue
            if len(row) != 2 or not row[0].strip() or not row[1].strip():
                raise ValueError("%s:%d: expected name,body" % (path, line))
            table[row[0].strip()] = row[1].strip()
    return table


def monster_names(resources):
    """Monster names in id order, as the game splits the table (no quoting)."""
    path = os.path.join(resources, "CSV", "MonsterData - data.csv")
    with open(path, encoding="utf-8-sig", newline="") as handle:
        lines = handle.read().splitlines()
    return [(line.split(",") + [""])[1] for line in lines[1:] if line]
