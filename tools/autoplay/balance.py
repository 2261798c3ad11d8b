"""Plays the game with the autoplay bot over many seeds and prints the balance section of
docs/balance.md: how many seeds clear the game, how many expeditions end in defeat, the level
at which each dungeon is first entered and each boss first beaten against the levels
docs/content.md intends, how long the battles last, the monsters that beat the bot most, and
what the post-game gives (ガブ wins, levels per hour).

    python3 tools/autoplay/balance.py build/tools/autoplay/autoplay [--seeds 50] [--jobs 6] [--cap 300] [--post-game 20] [--resources DIR]
                                    [--reports FILE]
"""

import argparse
import json
import os
import re
import statistics
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def intended_levels():
    """Boss id -> (name, intended level) from the bosses table of docs/content.md."""
    bosses = {}
    with open(os.path.join(ROOT, "docs", "content.md"), encoding="utf-8") as table:
        for line in table:
            cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
            if len(cells) < 3 or not re.fullmatch(r"\d+", cells[2]):
                continue
            for boss in cells[0].split(","):
                match = re.fullmatch(r"\s*(\S+) (\d+)\s*", boss)
                if match:
                    bosses[int(match.group(2))] = (match.group(1), int(cells[2]))
    return bosses


def table_rows(path):
    """The cells of every table row of a markdown file."""
    with open(path, encoding="utf-8") as table:
        for line in table:
            if line.startswith("|"):
                yield [cell.strip() for cell in line.strip().strip("|").split("|")]


def intended_entry_levels():
    """Dungeon key -> (name, intended level on arrival) from docs/content.md: the dungeon table
    names the keys, the intended-level table gives the first level of each stage."""
    path = os.path.join(ROOT, "docs", "content.md")
    names = {}
    for cells in table_rows(path):
        if len(cells) == 7 and re.fullmatch(r"[A-Z][a-z]+", cells[1]) and cells[1] not in names:
            names[cells[1]] = cells[2]
    levels = {}
    for cells in table_rows(path):
        if len(cells) == 5:
            match = re.match(r"(\d+)", cells[1])
            stage = cells[0].split(",")[0].strip()
            if match:
                levels[stage] = int(match.group(1))
    return {key: (name, levels[name]) for key, name in names.items() if name in levels}


def play(autoplay, seed, cap, post_game, resources):
    command = [autoplay, "--seed", str(seed), "--until-clear", "--cap", str(cap), "--post-game", str(post_game)]
    done = subprocess.run(command + (["--resources", resources] if resources else []),
                          capture_output=True, text=True, check=False)
    try:
        return json.loads(done.stdout)
    except json.JSONDecodeError:
        return {"seed": seed, "cleared": False, "violations": ["no report: " + done.stderr[-300:]]}


def before_credits(report):
    """The expeditions up to and including the one that cleared the game."""
    log = report.get("expeditionLog", [])
    ends = [i for i, entry in enumerate(log) if entry["outcome"] == "cleared"]
    return log[:ends[0] + 1] if ends else log


def first_entry_level(report, dungeon):
    """The level at which the party first stood in a dungeon: by a departure or by a warp."""
    for entry in report.get("expeditionLog", []):
        if entry["dungeon"] == dungeon:
            return entry["levelAtStart"]
        for warp in entry.get("warpedInto", []):
            if warp["dungeon"] == dungeon:
                return warp["level"]
    return None


def print_expeditions(reports):
    logs = [before_credits(r) for r in reports]
    every = [entry for log in logs for entry in log]
    if not every:
        return
    defeats = sum(entry["outcome"] == "defeat" for entry in every)
    early = [sum(entry["outcome"] == "defeat" for entry in log[:25]) for log in logs]
    escapes = sum(entry["outcome"] == "escape" for entry in every)
    print(f"- Expeditions ending in defeat: {defeats} of {len(every)} ({100 * defeats / len(every):.0f} %); "
          f"in the first 25 expeditions a median {statistics.median(early):.0f} (max {max(early)}); "
          f"battles left by the return button: {escapes}.")
    print("\n| dungeon | intended level on arrival | median level at first entry (min–max) | seeds |")
    print("|---|---|---|---|")
    for key, (name, level) in sorted(intended_entry_levels().items(), key=lambda item: item[1][1]):
        firsts = []
        for report in reports:
            entered = first_entry_level(report, key)
            if entered is not None:
                firsts.append(entered)
        if firsts:
            print(f"| {name} {key} | {level} | {statistics.median(firsts):.1f} ({min(firsts)}–{max(firsts)}) | {len(firsts)} |")
        else:
            print(f"| {name} {key} | {level} | – | 0 |")


def print_battle_lengths(reports):
    lengths = {}
    for report in reports:
        for turns, count in report.get("battlesByTurns", {}).items():
            lengths[int(turns)] = lengths.get(int(turns), 0) + count
    total = sum(lengths.values())
    if not total:
        return
    long_ones = sum(count for turns, count in lengths.items() if turns >= 15)
    longest = max(r.get("longestBattleTurns", 0) for r in reports)
    print(f"- Battles: {total}; the longest {longest} turns; 15 turns or more: {long_ones} ({100 * long_ones / total:.2f} %); "
          f"40 turns or more: {sum(count for turns, count in lengths.items() if turns >= 40)}.")


def print_post_game(reports, expeditions):
    post = [r["postGame"] for r in reports if r.get("postGame")]
    if not post:
        return
    played = sum(p["expeditions"] for p in post)
    wins = sum(p["gabuWins"] for p in post)
    levels = [(p["levelAtEnd"] - p["levelAtClear"]) / max(p["gameSeconds"] / 3600, 1e-9) for p in post]
    hours = statistics.median(p["gameSeconds"] / 3600 for p in post)
    print(f"- Post-game ({expeditions} expeditions after the credits, {len(post)} seeds, median {hours:.1f} h of game time): "
          f"ガブ wins {wins / max(played, 1):.2f} per expedition; levels gained per hour median {statistics.median(levels):.1f}; "
          f"level at the credits median {statistics.median(p['levelAtClear'] for p in post):.0f}, after the post-game "
          f"{statistics.median(p['levelAtEnd'] for p in post):.0f} (99 is the last level).")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("autoplay")
    parser.add_argument("--seeds", type=int, default=50)
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 2))
    parser.add_argument("--cap", type=int, default=300)
    parser.add_argument("--post-game", type=int, default=20, help="expeditions played on after the credits")
    parser.add_argument("--resources", help="another resources folder (default: the bot's own)")
    parser.add_argument("--reports", help="a JSON-lines file: written with every seed's report, or read instead of playing")
    args = parser.parse_args()
    if not os.access(args.autoplay, os.X_OK):
        print(f"balance.py: {args.autoplay} is not a program that can be run (build the autoplay target)", file=sys.stderr)
        return 2

    if args.reports and os.path.exists(args.reports):
        with open(args.reports, encoding="utf-8") as kept:
            reports = [json.loads(line) for line in kept if line.strip()]
    else:
        with ThreadPoolExecutor(args.jobs) as pool:
            reports = list(pool.map(lambda seed: play(args.autoplay, seed, args.cap, args.post_game, args.resources),
                                    range(1, args.seeds + 1)))
        if args.reports:
            with open(args.reports, "w", encoding="utf-8") as kept:
                kept.writelines(json.dumps(report, ensure_ascii=False) + "\n" for report in reports)

    cleared = [r for r in reports if r.get("cleared")]
    print(f"Seeds 1–{args.seeds}, `autoplay --seed N --until-clear --cap {args.cap} --post-game {args.post_game}`.\n")
    print(f"- Cleared: {len(cleared)} of {len(reports)} seeds ({100 * len(cleared) // len(reports)} %).")
    if cleared:
        expeditions = [r.get("expeditionsToClear", r["expeditions"]) for r in cleared]
        hours = [r["gameSecondsToClear"] / 3600 for r in cleared]
        cpu = [r["cpuSeconds"] for r in cleared]
        print(f"- Expeditions to clear: median {statistics.median(expeditions):.0f} "
              f"(min {min(expeditions)}, max {max(expeditions)}); game time median {statistics.median(hours):.1f} h; "
              f"CPU per game (with the post-game) median {statistics.median(cpu):.1f} s (max {max(cpu):.1f} s).")
    broken = [r for r in reports if r.get("violations") and not (len(r["violations"]) == 1 and "not cleared" in r["violations"][0])]
    print(f"- Seeds with a broken invariant or a stuck screen: {len(broken)}"
          + ("".join(f"\n  - seed {r['seed']}: {r['violations'][0]}" for r in broken)))

    stuck = [r for r in reports if any(e["outcome"] == "stuck" for e in r.get("expeditionLog", []))]
    print(f"- Seeds stuck: {len(stuck)}")
    print_expeditions(reports)
    print_battle_lengths(reports)
    print_post_game(reports, args.post_game)

    print("\n| boss | intended level | median level at first win | seeds that beat it |")
    print("|---|---|---|---|")
    for boss, (name, level) in sorted(intended_levels().items(), key=lambda item: item[1][1]):
        levels = [r["levelAtFirstBossWin"][str(boss)] for r in reports if str(boss) in r.get("levelAtFirstBossWin", {})]
        median = f"{statistics.median(levels):.0f}" if levels else "–"
        print(f"| {name} {boss} | {level} | {median} | {len(levels)} |")

    defeats = {}
    for report in reports:
        for monster, tally in report.get("battlesByMonster", {}).items():
            defeats[monster] = defeats.get(monster, 0) + tally["lost"]
    names = {boss: name for boss, (name, _) in intended_levels().items()}
    print("\n| monster | defeats of the bot, all seeds |")
    print("|---|---|")
    for monster, count in sorted(defeats.items(), key=lambda item: -item[1])[:5]:
        print(f"| {names.get(int(monster), 'monster')} {monster} | {count} |")
    return 0 if len(cleared) == len(reports) else 1


if __name__ == "__main__":
    sys.exit(main())
