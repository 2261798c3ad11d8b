"""Plays the game with the autoplay bot over many seeds and prints the balance section of
docs/balance.md: how many seeds clear the game, the median level at each boss's first defeat
against the level docs/content.md intends, and the monsters that beat the bot most.

    python3 tools/autoplay/balance.py build/tools/autoplay/autoplay [--seeds 50] [--jobs 8] [--cap 300]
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


def play(autoplay, seed, cap):
    done = subprocess.run([autoplay, "--seed", str(seed), "--until-clear", "--cap", str(cap)],
                          capture_output=True, text=True, check=False)
    try:
        return json.loads(done.stdout)
    except json.JSONDecodeError:
        return {"seed": seed, "cleared": False, "violations": ["no report: " + done.stderr[-300:]]}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("autoplay")
    parser.add_argument("--seeds", type=int, default=50)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--cap", type=int, default=300)
    args = parser.parse_args()
    if not os.access(args.autoplay, os.X_OK):
        print(f"balance.py: {args.autoplay} is not a program that can be run (build the autoplay target)", file=sys.stderr)
        return 2

    with ThreadPoolExecutor(args.jobs) as pool:
        reports = list(pool.map(lambda seed: play(args.autoplay, seed, args.cap), range(1, args.seeds + 1)))

    cleared = [r for r in reports if r.get("cleared")]
    print(f"Seeds 1–{args.seeds}, `autoplay --seed N --until-clear --cap {args.cap}`.\n")
    print(f"- Cleared: {len(cleared)} of {len(reports)} seeds ({100 * len(cleared) // len(reports)} %).")
    if cleared:
        expeditions = [r["expeditions"] for r in cleared]
        hours = [r["gameSecondsToClear"] / 3600 for r in cleared]
        cpu = [r["cpuSeconds"] for r in cleared]
        print(f"- Expeditions to clear: median {statistics.median(expeditions):.0f} "
              f"(min {min(expeditions)}, max {max(expeditions)}); game time median {statistics.median(hours):.1f} h; "
              f"CPU per game median {statistics.median(cpu):.1f} s (max {max(cpu):.1f} s).")
    broken = [r for r in reports if r.get("violations") and not (len(r["violations"]) == 1 and "not cleared" in r["violations"][0])]
    print(f"- Seeds with a broken invariant or a stuck screen: {len(broken)}"
          + ("".join(f"\n  - seed {r['seed']}: {r['violations'][0]}" for r in broken)))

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
