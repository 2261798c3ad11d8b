#!/usr/bin/env python3
"""Writes a save file whose slot 0 holds a hoarding player's run: a long deck, a repository of
many cards of every kind, crystals in stock, fragments, stones and some offerings. Used to look
at the base camp's panels full and to time them.

    tools/base_camp/hoard_save.py DATA_DIR [REPOSITORY_CARDS]
"""
import json
import pathlib
import sys

KINDS = [("ActionCard", 22), ("AxeCard", 3), ("MonsterCard", 82), ("BattleItemCard", 14), ("FieldItemCard", 14)]


def card(kind, card_id, in_deck, crystals=()):
    return {"id": card_id, "type": kind, "level": 5, "useCount": 0, "deckInFlag": 1 if in_deck else 0,
            "addOptionID": list(crystals)}


def main():
    data_dir = pathlib.Path(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 80
    deck = [card("ActionCard", 0, True), card("ActionCard", 1, True), card("AxeCard", 0, True)]
    deck += [card("MonsterCard", i, True, [7, 12][: i % 3]) for i in range(1, 9)]
    repository = []
    i = 0
    while len(repository) < count:
        kind, rows = KINDS[i % len(KINDS)]
        card_id = (i * 7) % rows
        if kind == "MonsterCard":
            card_id = min(card_id, 76) or 1
        repository.append(card(kind, card_id, False, [5, 9, 9][: i % 4] if kind == "MonsterCard" else []))
        i += 1
    monster_count = [-1] * 82
    for m in range(1, 60):
        monster_count[m] = m % 3
    play = {
        "level": 40, "exp": 0, "hpBonus": 2, "deckBonus": 3, "fire": 40, "water": 35, "wind": 30, "earth": 25,
        "offerPoint": 12, "removeStone": 3, "monsterCount": monster_count, "cardStack": [0] * 82,
        "cardLevel": [5] * 82, "offerItemList": [0] * 20, "eventFlagList": [10],
        "battleItemGetFlag": [1] * 14, "fieldItemGetFlag": [1, 1, 0, 1] * 3 + [1, 1],
        "optionCount": [(n * 5) % 4 for n in range(76)], "clearFlag": 0, "saveDate": "2026/12/24 10:00",
    }
    compact = {"separators": (",", ":"), "ensure_ascii": False}
    keys = ["playData0", "deckList0", "repositoryList0"]
    values = [json.dumps(play, **compact), json.dumps({"target": deck}, **compact),
              json.dumps({"target": repository}, **compact)]
    data_dir.mkdir(parents=True, exist_ok=True)
    text = json.dumps({"keys": keys, "values": values}, **compact)
    (data_dir / "ZiDorWorks.rerad.savedata.json").write_text("\ufeff" + text, encoding="utf-8")


if __name__ == "__main__":
    main()
