#!/usr/bin/env python3
"""Prints one table of goal, figure and ratio from the benchmarks' JSON outputs.

bench_table.py GOALS OUTPUT_DIR: OUTPUT_DIR holds <program>.json for each program run.
A goal whose program did not run or whose benchmark is missing is listed as such.
"""
import json, os, statistics, sys

UNIT_MS = {'ns': 1e-6, 'us': 1e-3, 'ms': 1.0, 's': 1e3}


def runs(path):
    with open(path) as fh:
        data = json.load(fh)
    out = {}
    for b in data.get('benchmarks', []):
        if b.get('run_type') == 'aggregate' and b.get('aggregate_name') != 'median':
            continue
        if b.get('error_occurred'):
            out.setdefault(b.get('run_name', b['name']), []).append({'error': b.get('error_message', 'error')})
            continue
        out.setdefault(b.get('run_name', b['name']), []).append(b)
    return out


def median_of(entries, key):
    medians = [e for e in entries if e.get('aggregate_name') == 'median']
    if medians:
        return medians[0].get(key)
    values = [e[key] for e in entries if key in e]
    return statistics.median(values) if values else None


def describe_goal(kind, goal, extra):
    if kind == 'max_ms':
        return f'< {goal} ms'
    if kind in ('min_counter', 'max_counter'):
        return f"{extra} {'>=' if kind == 'min_counter' else '<='} {goal}"
    if kind == 'min_speedup':
        return f'>= {goal}x {extra}'
    if kind == 'max_ratio':
        mine, anchor = extra.split('/')
        return f'{mine} <= {goal}x {anchor}'
    if kind == 'max_growth':
        return f'<= {goal}x {extra.split()[0]}'
    return f'{kind} {goal}'


def main():
    goals_path, out_dir = sys.argv[1], sys.argv[2]
    results = {}
    rows = []
    for line in open(goals_path):
        if not line.strip() or line.startswith('#'):
            continue
        parts = line.rstrip('\n').split('\t')
        program, name, kind, goal = parts[:4]
        extra = parts[4] if len(parts) > 4 else ''
        path = os.path.join(out_dir, program + '.json')
        if program not in results:
            results[program] = runs(path) if os.path.exists(path) else None
        found = results[program]
        if found is None:
            rows.append((program, name, describe_goal(kind, goal, extra), goal, 'not run', ''))
            continue
        entries = found.get(name)
        if not entries:
            rows.append((program, name, describe_goal(kind, goal, extra), goal, 'missing', ''))
            continue
        if any('error' in e for e in entries):
            rows.append((program, name, describe_goal(kind, goal, extra), goal, 'error: ' + entries[0].get('error', ''), ''))
            continue
        goal_value = float(goal)
        if kind == 'max_ms':
            t = median_of(entries, 'real_time') * UNIT_MS[entries[0].get('time_unit', 'ns')]
            rows.append((program, name, f'< {goal} ms', goal, f'{t:.3g} ms', f'{t / goal_value:.2f}'))
        elif kind in ('min_counter', 'max_counter'):
            v = median_of(entries, extra)
            sign = '>=' if kind == 'min_counter' else '<='
            if v is None:
                rows.append((program, name, f'{extra} {sign} {goal}', goal, 'counter missing', ''))
                continue
            # A goal of nothing at all (no frame dropped) has no ratio: met or not.
            ratio = f'{v / goal_value:.2f}' if goal_value else ('met' if v <= 0 else 'not met')
            rows.append((program, name, f'{extra} {sign} {goal}', goal, f'{v:.4g}', ratio))
        elif kind == 'max_growth':
            # The time at the largest size beside the time at the smallest, both from the same
            # run; a memory counter named after the base benchmark is written beside them.
            parts = extra.split()
            base_name = parts[0]
            base = found.get(base_name)
            if not base or any('error' in e for e in base):
                rows.append((program, name, describe_goal(kind, goal, extra), goal, 'base missing', ''))
                continue
            unit = UNIT_MS[entries[0].get('time_unit', 'ns')]
            mine = median_of(entries, 'real_time') * unit
            theirs = median_of(base, 'real_time') * UNIT_MS[base[0].get('time_unit', 'ns')]
            figure = f'{theirs:.3g} ms -> {mine:.3g} ms'
            for counter in parts[1:]:
                small, large = median_of(base, counter), median_of(entries, counter)
                if small is not None and large is not None:
                    figure += f'; {counter} {small:.4g} -> {large:.4g}'
            rows.append((program, name, describe_goal(kind, goal, extra), goal, figure, f'{mine / theirs:.2f}x'))
        elif kind == 'max_ratio':
            # The figure beside its anchor's, both from the same run: mine/anchor.
            mine_name, anchor_name = extra.split('/')
            mine, theirs = median_of(entries, mine_name), median_of(entries, anchor_name)
            if mine is None or not theirs:
                rows.append((program, name, describe_goal(kind, goal, extra), goal, 'anchor missing', ''))
                continue
            rows.append((program, name, describe_goal(kind, goal, extra), goal,
                         f'{mine:.3g} vs {theirs:.3g}', f'{mine / theirs:.2f}x'))
        elif kind == 'min_speedup':
            anchor = found.get(extra)
            mine = median_of(entries, 'items_per_second')
            theirs = median_of(anchor, 'items_per_second') if anchor else None
            if not theirs:
                rows.append((program, name, f'>= {goal}x {extra}', goal, 'anchor missing', ''))
                continue
            ratio = mine / theirs
            rows.append((program, name, f'>= {goal}x {extra}', goal,
                         f'{mine / 1e6:.3g} M/s vs {theirs / 1e6:.3g} M/s', f'{ratio:.2f}x'))
    print('| benchmark | goal | figure | ratio |')
    print('|---|---|---|---|')
    for program, name, goal_text, _, figure, ratio in rows:
        print(f'| {program} {name} | {goal_text} | {figure} | {ratio} |')


if __name__ == '__main__':
    main()
