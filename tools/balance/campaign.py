"""The road through the world tree as the content intends it: the stages in
order of play, the level and rewards the party should have at each, the cards
it can hold by then, and the experience a player who fights what they meet
collects on the way."""

import json
import os

WEAK = {"火": "水", "水": "風", "風": "土", "土": "火"}
RESISTS = {"火": "土", "水": "火", "風": "水", "土": "風"}


def hit(attack, card_element, monster_element):
    """A rough hit for ranking cards when a deck is picked; the fights themselves are
    played by the game (balance_battles)."""
    if WEAK.get(monster_element) == card_element:
        return attack * 2
    if RESISTS.get(monster_element) == card_element or (monster_element == "聖" and card_element != "無"):
        return attack // 2
    return attack

# key, bosses, level on arrival, level at the last boss (docs/content.md).
STAGES = [
    ("First", [0], 5, 5),
    ("Sougen", [6], 5, 8),
    ("Shinrin", [13], 9, 12),
    ("Sandou", [19, 20], 13, 16),
    ("Sabaku", [26, 27], 17, 20),
    ("Kaigan", [33, 34], 21, 24),
    ("Douketsu", [41], 25, 28),
    ("Iseki", [48], 29, 32),
    ("Yukiyama", [55], 33, 36),
    ("Numachi", [62], 37, 40),
    ("Akukan", [77, 78, 79], 41, 46),
    ("Hijiri", [81], 47, 49),
    ("Ryunosu", [80], 50, 57),
]

# Share of a floor's monster cells a player meets on one walk through it: the
# path sees three of the five columns and takes about every other fight.
MET = 0.45
# The starter deck and the キャプチャー of the first scene.
STARTERS = [("ActionCard", 0), ("ActionCard", 1), ("AxeCard", 0), ("ActionCard", 2)]


def settings(content):
    with open(os.path.join(content.resources, "Settings", "content.json"), encoding="utf-8") as handle:
        return json.load(handle)


def monsters_of(content, key):
    """Normal monster ids (with repeats, one per cell) and bosses of a dungeon."""
    normal, bosses = [], []
    for cells in content.floors(key):
        for row in cells:
            for kind, event, effect in row:
                if kind == 1:
                    (bosses if effect >= 2 else normal).append(event)
    return normal, bosses


def treasures_of(content, key):
    """Action cards on treasure cells, and those a story cell's scene gives (once per save)."""
    found = []
    gifts = content.story_gifts(key)
    for cells in content.floors(key):
        for row in cells:
            for kind, event, effect in row:
                if kind == 2 and effect in (2, 3):
                    found.append(("ActionCard", event))
                if kind == 6 and event in gifts:
                    found.append(("ActionCard", gifts[event]))
    return found


def offer_points(content, stage_index):
    """Kinds offered once each after clearing the stages before this one."""
    kinds = set()
    for key, _, _, _ in STAGES[:stage_index]:
        normal, bosses = monsters_of(content, key)
        kinds.update(m for m in normal + bosses if m < 77)
    return len(kinds)


def rewards(content, points):
    taken = [r["operation"] for r in settings(content)["offerRewards"] if r["needNum"] <= points]
    return {"deck": taken.count("GetDeckSlot"), "hp": taken.count("GethpBonus"),
            "silver": "GetSilverAxe" in taken, "gold": "GetGoldenAxe" in taken}


def pool(content, stage_index):
    """Every card the party can hold on arriving at a stage."""
    cards = [content.card(kind, i) for kind, i in STARTERS]
    for key, _, _, _ in STAGES[:stage_index + 1]:
        cards += [content.card(kind, i) for kind, i in treasures_of(content, key)]
    for key, _, _, _ in STAGES[:stage_index]:
        normal, bosses = monsters_of(content, key)
        cards += [content.card("MonsterCard", m) for m in sorted(set(normal + bosses)) if m != 81]
    got = rewards(content, offer_points(content, stage_index))
    if got["silver"]:
        cards.append(content.card("AxeCard", 1))
    if got["gold"]:
        cards.append(content.card("AxeCard", 2))
    return cards, got


def value(card, level, against=None, guard_weight=0.6):
    """What a card adds per turn, for picking a deck: attack counts fully
    (doubled against a weak element), guard and heal at a discount."""
    rest = card.rest_at(level)
    attack = hit(card.attack_at(level), card.element, against) if against else card.attack_at(level)
    support = {"攻撃サポート": 40 + level * 2, "防御サポート": 30 + level * 2}.get(card.name, 0)
    return (attack + guard_weight * card.guard_at(level) + 0.5 * card.heal_at(level) + support) / rest


def build_deck(cards, limit, level, against=None, keep=("キャプチャー",), guard_weight=0.6):
    """The best deck by value per deck cost within the cost limit; a high
    guard weight builds the guard stack that late bosses must break."""
    deck, cost = [], 0
    for card in cards:
        if card.name in keep and card.rank + cost <= limit and card.name not in [c.name for c in deck]:
            deck.append(card)
            cost += card.rank
    ranked = sorted((c for c in cards if c not in deck and c.type_name == "バトル専用"),
                    key=lambda c: -value(c, level, against, guard_weight) / c.rank)
    for card in ranked:
        if cost + card.rank <= limit:
            deck.append(card)
            cost += card.rank
    return deck


def exp_collected(content, key, bonus):
    """Experience of a stage; `bonus` is the victory multiplier each monster was beaten with."""
    normal, bosses = monsters_of(content, key)
    total = sum(content.monsters[m].exp * bonus[m] for m in normal) * MET
    total += sum(content.monsters[m].exp * bonus[m] for m in bosses)
    return total


def levels_along(content, exp_table, bonus, start=5):
    """Level after each stage for a player who starts at level 5."""
    level, exp, result = start, 0.0, []
    for key, _, _, _ in STAGES:
        exp += exp_collected(content, key, bonus)
        while level < 99 and exp >= exp_table[level]:
            exp -= exp_table[level]
            level += 1
        result.append(level)
    return result


def stage_report(content, index, level=None, against=None):
    key, bosses, arrive, at_boss = STAGES[index]
    cards, got = pool(content, index)
    level = level or at_boss
    deck = build_deck(cards, level + got["deck"], level, against)
    return deck, got, level
