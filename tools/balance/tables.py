"""The content the report plans with: the monsters and floor maps as the tables hold them,
and every battle card's numbers at every level as the game itself computes them
(`balance_battles --cards`), so no rule of the game is copied here."""

import copy
import json
import os
import re
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.normpath(os.path.join(HERE, "..", "..", "resources"))
DEFAULT_BATTLES = os.path.normpath(os.path.join(HERE, "..", "..", "build", "tools", "balance", "balance_battles"))


def rows(name, resources=RESOURCES):
    with open(os.path.join(resources, "CSV", name + ".csv"), encoding="utf-8-sig") as handle:
        return [line.split(",") for line in handle.read().splitlines()[1:] if line]


class Card:
    """A battle card of the tables; its numbers by level come from the game."""

    def __init__(self, by_level):
        first = by_level[1]
        self.kind, self.id, self.name = first["kind"], first["id"], first["name"]
        self.type_name, self.rank, self.element = first["typeName"], first["rank"], first["element"]
        self.by_level = by_level

    def attack_at(self, level):
        return self.by_level[level]["attack"]

    def upgraded_attack_at(self, level):
        """A monster card's attack with every free crystal place given the strongest attack crystal."""
        return self.by_level[level].get("upgradedAttack", self.attack_at(level))

    def guard_at(self, level):
        return self.by_level[level]["guard"]

    def heal_at(self, level):
        return self.by_level[level]["heal"]

    def rest_at(self, level):
        """Turns between uses of a fresh card (an axe rests longer as it is used)."""
        return self.by_level[level]["coolTime"] + 1

    def __repr__(self):
        return self.name


class Monster:
    def __init__(self, row):
        self.id, self.name, self.element = int(row[0]), row[1], row[2]
        self.rank, self.exp, self.hp = int(row[3]), int(row[4]), int(row[5])

    def __repr__(self):
        return self.name


class Content:
    def __init__(self, resources=RESOURCES, battles=DEFAULT_BATTLES):
        self.resources = resources
        self.monsters = [Monster(r) for r in rows("MonsterData - data", resources)]
        result = subprocess.run([battles, "--resources", resources, "--cards"], capture_output=True, text=True, check=False)
        if result.returncode != 0:
            raise SystemExit("tables: balance_battles --cards failed: " + result.stderr.strip())
        numbers = {}
        for line in result.stdout.splitlines():
            card = json.loads(line)
            numbers.setdefault((card["kind"], card["id"]), {})[card["level"]] = card
        self.cards = {key: Card(by_level) for key, by_level in numbers.items()}

    def card(self, kind, card_id):
        """A card of its own: the party may hold two of one kind."""
        return copy.copy(self.cards[(kind, card_id)])

    def floor(self, dungeon, floor):
        """The cells of a floor as rows of (type, id, effect)."""
        path = os.path.join(self.resources, "CSV", "MapData", "%s - %d.csv" % (dungeon, floor))
        if not os.path.exists(path):
            return None
        with open(path, encoding="utf-8-sig") as handle:
            cells = [tuple(int(x) for x in line.split(",")) for line in handle.read().splitlines()[1:] if line]
        return [cells[i:i + 5] for i in range(0, len(cells), 5)]

    def story_gifts(self, dungeon):
        """Talk id -> action card, for the scenes of a dungeon that call GetActionCard."""
        talk = {int(r[0]): r[1] for r in rows("TalkData - data", self.resources)}
        path = os.path.join(self.resources, "Dialogue", "Field", dungeon + ".yarn")
        if not os.path.exists(path):
            return {}
        with open(path, encoding="utf-8") as handle:
            scenes = re.findall(r"^title: (.+?)\n---\n(.*?)^===", handle.read(), re.S | re.M)
        gives = {title.strip(): int(m.group(1)) for title, body in scenes
                 for m in [re.search(r"<<GetActionCard (\d+)>>", body)] if m}
        return {talk_id: gives[name] for talk_id, name in talk.items() if name in gives}

    def floors(self, dungeon):
        result, n = [], 1
        while True:
            cells = self.floor(dungeon, n)
            if cells is None:
                return result
            result.append(cells)
            n += 1
