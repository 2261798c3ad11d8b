"""The content tables and floor maps, read the way the game reads them, turned
into the numbers a battle uses."""

import os

RESOURCES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources"))


def rows(name, resources=RESOURCES):
    with open(os.path.join(resources, "CSV", name + ".csv"), encoding="utf-8-sig") as handle:
        return [line.split(",") for line in handle.read().splitlines()[1:] if line]


class Card:
    """A battle card's numbers: crystal sums for every kind but the axe,
    whose attack follows the level and whose rest grows with its uses."""

    def __init__(self, row, crystals):
        self.kind, self.type_name, self.name = row[1], row[2], row[3]
        self.id, self.rank = int(row[0]), int(row[5])
        self.element = row[6]
        self.base_attack = int(row[8])
        self.base_cool = int(row[11])
        self.max_uses = int(row[12])
        ids = [int(x) for x in row[14].split(":")]
        if self.kind == "BattleItemCard":
            # Level 1 items: the level rule gives the base columns.
            self.attack, self.guard, self.heal = int(row[8]), int(row[9]), int(row[10])
        else:
            self.attack = sum(crystals[i][0] for i in ids)
            self.guard = sum(crystals[i][1] for i in ids)
            self.heal = sum(crystals[i][2] for i in ids)
        self.uses = 0

    @property
    def is_axe(self):
        return self.kind == "AxeCard"

    def attack_at(self, level):
        return level * self.base_attack if self.is_axe else self.attack

    def cool_time(self):
        return self.id + self.uses // 3 if self.is_axe else self.base_cool

    def __repr__(self):
        return self.name


class Monster:
    def __init__(self, row):
        self.id, self.name, self.element = int(row[0]), row[1], row[2]
        self.rank, self.exp, self.hp = int(row[3]), int(row[4]), int(row[5])
        self.actions = [tuple(int(x) for x in text.split("-")[:3]) for text in row[6:10]]

    def __repr__(self):
        return self.name


class Content:
    def __init__(self, resources=RESOURCES):
        self.resources = resources
        self.crystals = [(int(r[2]), int(r[3]), int(r[4])) for r in rows("Option - data", resources)]
        self.monsters = [Monster(r) for r in rows("MonsterData - data", resources)]
        self.card_rows = {kind: rows(kind + " - data", resources)
                          for kind in ("ActionCard", "AxeCard", "MonsterCard", "BattleItemCard", "FieldItemCard")}

    def card(self, kind, card_id):
        return Card(self.card_rows[kind][card_id], self.crystals)

    def floor(self, dungeon, floor):
        """The cells of a floor as rows of (type, id, effect)."""
        path = os.path.join(self.resources, "CSV", "MapData", "%s - %d.csv" % (dungeon, floor))
        if not os.path.exists(path):
            return None
        with open(path, encoding="utf-8-sig") as handle:
            cells = [tuple(int(x) for x in line.split(",")) for line in handle.read().splitlines()[1:] if line]
        return [cells[i:i + 5] for i in range(0, len(cells), 5)]

    def floors(self, dungeon):
        result, n = [], 1
        while True:
            cells = self.floor(dungeon, n)
            if cells is None:
                return result
            result.append(cells)
            n += 1
