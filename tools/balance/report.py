#!/usr/bin/env python3
"""Prints what docs/balance.md reports: the level curve of the content, and how long
ordinary fights and boss fights last at the intended level when the game plays them.

The decks come from the content model in campaign.py (what the party holds at each stage,
the best cards within the deck cost); every fight is played on the real battle screen,
headless, by balance_battles (build it first: cmake --build build --target balance_battles).

    python3 tools/balance/report.py [--resources DIR] [--battles build/tools/balance/balance_battles]
"""

import argparse
import json
import os
import statistics
import subprocess
import sys

sys.dont_write_bytecode = True

from campaign import STAGES, build_deck, levels_along, monsters_of, pool, settings  # noqa: E402
from tables import DEFAULT_BATTLES, RESOURCES, Content  # noqa: E402
LATE_BOSSES = (77, 78, 79, 80, 81)


def plan_line(key, monster, level, hp_bonus, deck):
    return "%s %d %d %d %s" % (key, monster, level, hp_bonus, " ".join("%s:%d" % (c.kind, c.id) for c in deck))


def play(battles, resources, lines):
    """Each plan line's outcome, in order, from the game itself."""
    result = subprocess.run([battles, "--resources", resources], input="\n".join(lines) + "\n",
                            capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise SystemExit("report: balance_battles failed: " + result.stderr.strip())
    outcomes = [json.loads(line) for line in result.stdout.splitlines() if line.strip()]
    if len(outcomes) != len(lines):
        raise SystemExit("report: %d fights planned, %d played" % (len(lines), len(outcomes)))
    return outcomes


def level_curve(content, bonus):
    reached = levels_along(content, settings(content)["expTable"], bonus)
    print("## Level after each stage against the intended level on arrival at the next\n")
    print("(every monster's experience times the victory bonus it was beaten with above)\n")
    print("| stage | level after | intended next |")
    print("|---|---|---|")
    for i, (key, _, _, _) in enumerate(STAGES):
        following = STAGES[i + 1][2] if i + 1 < len(STAGES) else "–"
        print("| %s | %d | %s |" % (key, reached[i], following))
    print()


def ordinary_fights(content, battles, resources, bonus):
    lines, rows = [], []
    for i, (key, _, arrive, at_boss) in enumerate(STAGES):
        normal, _ = monsters_of(content, key)
        if not normal:
            continue
        level = (arrive + at_boss) // 2
        cards, got = pool(content, i)
        deck = build_deck(cards, level + got["deck"], level)
        kinds = sorted(set(normal))
        rows.append((key, level, len(lines), len(kinds)))
        lines += [plan_line(key, m, level, got["hp"], deck) for m in kinds]
    outcomes = play(battles, resources, lines)
    for line, o in zip(lines, outcomes):
        bonus[o["monster"]] = o["bonus"] if o["won"] else 1.0
    print("## Ordinary fights at the stage's middle level\n")
    print("| stage | level | turns (min–max, median) | turn-1 share of HP (max) | HP lost (median) | lost |")
    print("|---|---|---|---|---|---|")
    for key, level, start, count in rows:
        part = outcomes[start:start + count]
        turns = [o["turns"] for o in part if o["won"]] or [0]
        share = max(min(1.0, o["firstTurnDamage"] / o["monsterHP"]) for o in part)
        lost = statistics.median(o["damageTaken"] / o["maxHP"] for o in part)
        print("| %s | %d | %d–%d, %g | %.0f %% | %.0f %% | %d |" % (key, level, min(turns), max(turns),
              statistics.median(turns), 100 * share, 100 * lost, sum(not o["won"] for o in part)))
    print()


def boss_fights(content, battles, resources, bonus):
    lines, rows = [], []
    for i, (key, bosses, _, at_boss) in enumerate(STAGES):
        cards, got = pool(content, i)
        for b in bosses:
            against = content.monsters[b].element if b != 81 else None
            limit = at_boss + got["deck"]
            balanced = build_deck(cards, limit, at_boss, against)
            lines.append(plan_line(key, b, at_boss, got["hp"], balanced))
            stack = None
            if b in LATE_BOSSES:
                stack = len(lines)
                lines.append(plan_line(key, b, at_boss, got["hp"], build_deck(cards, limit, at_boss, against, guard_weight=3.0)))
            rows.append((content.monsters[b].name, b, at_boss, len(lines) - (2 if stack else 1), stack))
    outcomes = play(battles, resources, lines)
    for i, (_, b, _, index, _) in enumerate(rows):
        bonus[b] = outcomes[index]["bonus"] if outcomes[index]["won"] else 1.0
    print("## Bosses at the intended level, with a deck picked for the boss's element\n")
    print("| boss | level | balanced deck | guard stack |")
    print("|---|---|---|---|")
    for name, b, level, index, stack in rows:
        cell = "–"
        if stack is not None:
            o = outcomes[stack]
            cell = describe(o) + (", every hit zeroed" if o["damageTaken"] == 0 else "")
        print("| %s %d | %d | %s | %s |" % (name, b, level, describe(outcomes[index]), cell))
    print()


def describe(o):
    if not o["won"]:
        return "lost in %d turns" % o["turns"]
    return "%d turns, %d %% HP left" % (o["turns"], round(100 * o["hpLeft"] / o["maxHP"]))


def axes(content, level=56):
    print("## Damage per turn per deck cost at level %d (the game's card numbers, fresh axe)\n" % level)
    print("| card | hit | rest | per turn | per turn and rank |")
    print("|---|---|---|---|---|")
    picks = [("AxeCard", i) for i in range(3)] + [("ActionCard", 20), ("ActionCard", 18)]
    picks += [("MonsterCard", i) for i in (70, 72, 80)]
    for kind, i in picks:
        card = content.card(kind, i)
        hit_ = card.attack_at(level)
        rest = card.rest_at(level)
        print("| %s | %d | %d | %.0f | %.1f |" % (card.name, hit_, rest, hit_ / rest, hit_ / rest / card.rank))
    print()


def upgraded(content, level=56, shown=8):
    """The ceiling the workshop allows: every monster card fully upgraded, the best first."""
    print("## Fully upgraded monster cards, damage per turn per deck cost (the game's numbers)\n")
    print("Every free crystal place holds the strongest attack crystal the card's rank may carry.\n")
    print("| card | rank | rest | attack | fully upgraded | per turn and rank |")
    print("|---|---|---|---|---|---|")
    cards = [c for (kind, _), c in content.cards.items() if kind == "MonsterCard"]
    per_cost = lambda c: c.upgraded_attack_at(level) / c.rest_at(level) / c.rank
    for card in sorted(cards, key=per_cost, reverse=True)[:shown]:
        print("| %s %d | %d | %d | %d | %d | %.1f |" % (card.name, card.id, card.rank, card.rest_at(level), card.attack_at(level),
              card.upgraded_attack_at(level), per_cost(card)))
    print()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--resources", default=RESOURCES)
    parser.add_argument("--battles", default=DEFAULT_BATTLES)
    args = parser.parse_args()
    if not os.path.exists(args.battles):
        raise SystemExit("report: %s is missing; build it with cmake --build build --target balance_battles" % args.battles)
    content = Content(args.resources, args.battles)
    # The victory multiplier each monster is beaten with, from the fights; the level curve uses it.
    bonus = {}
    ordinary_fights(content, args.battles, args.resources, bonus)
    boss_fights(content, args.battles, args.resources, bonus)
    level_curve(content, bonus)
    axes(content)
    upgraded(content)


if __name__ == "__main__":
    main()
