#!/usr/bin/env python3
"""Writes the two question files kwekelo1.txt and kwekelo2.txt.

Deterministic: a fixed seed gives the same files on every run.
Usage: make-questions.py [OUTDIR]   (default: the folder of this script)

Line format, fields separated by "|":
  kwekelo1.txt  \\Beeld\\<picture>.gif|<right word>|<word 1>|<word 2>|<word 3>|<word 4>
  kwekelo2.txt  <word>|\\Beeld\\<a>.gif|\\Beeld\\<b>.gif|\\Beeld\\<c>.gif|\\Beeld\\<d>.gif|<1..4>
Only lines 1..37 are asked, so those lines each ask a different word and the
place of the right answer is spread evenly over the four positions there.
Exercise 1 asks and offers vegetables only, each asked once and offered as a
wrong answer three times; exercise 2 asks every fruit among fruit and fills
its other asked lines with vegetables among vegetables, every picture offered
as a wrong answer two or three times. Fruit or vegetable: soorten.tabel. No
question holds two words that look alike or two pictures listed in
gelijkende-plaatjes.paren.
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def read_kinds(path=os.path.join(HERE, "soorten.tabel")):
    """(picture name, Dutch word) of the vegetables and of the fruit, in the
    table's order."""
    kinds = {"groente": [], "fruit": []}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                name, kind, word = line.split(" ", 2)
                kinds[kind].append((name, word))
    return kinds["groente"], kinds["fruit"]


# Exercise 1 asks "Welke groente is dit ?", so its lines offer vegetables only
# (a fruit among them would give the answer away); exercise 2 asks a fruit
# among fruit and a vegetable among vegetables for the same reason.
VEGETABLES, FRUIT = read_kinds()
ITEMS = VEGETABLES + FRUIT
ASKED = 37          # lines 1..37 are the ones that are played
SEED = 20240917


def read_lookalikes(path=os.path.join(HERE, "gelijkende-plaatjes.paren")):
    """Pairs of picture names that look alike, as frozensets."""
    pairs = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].split()
            if line:
                a, b = line
                pairs.add(frozenset((a, b)))
    return pairs


LOOKALIKES = read_lookalikes()


def picture(name):
    return "\\Beeld\\" + name + ".gif"


def too_alike(a, b):
    """Two words look alike when they share a piece of four letters or more
    (bloemkool/boerenkool, rode kool/rode biet, appel/aardappel)."""
    a, b = a.lower(), b.lower()
    return any(a[i:i + 4] in b for i in range(len(a) - 3))


def alike(x, y):
    """Two items that must not share a question: the same, alike in word or in picture."""
    return x == y or too_alike(x[1], y[1]) or frozenset((x[0], y[0])) in LOOKALIKES


def distractors(rng, right, items, count=3):
    """Three other items, no two of the four alike in word or in picture."""
    pool = [it for it in items if it != right]
    while True:
        chosen = [right] + rng.sample(pool, count)
        if all(not alike(x, y) for i, x in enumerate(chosen) for y in chosen[i + 1:]):
            return chosen[1:]


def balanced(rng, asked, offers):
    """Three others for each item of `asked`, so that every item of `offers`
    (item -> times) is offered as a wrong answer exactly that often and no
    question holds two alike. A child then cannot tell the right answer by how
    often a word turns up. The slots are dealt at random, then swapped between
    questions until no question holds an alike pair."""
    slots = [it for it, times in offers.items() for _ in range(times)]
    assert len(slots) == 3 * len(asked)

    def clashes(i, others):
        four = [asked[i]] + others
        return sum(alike(x, y) for k, x in enumerate(four) for y in four[k + 1:])

    for _ in range(100):
        rng.shuffle(slots)
        lines = [slots[3 * i:3 * i + 3] for i in range(len(asked))]
        for _ in range(200000):
            bad = [i for i in range(len(asked)) if clashes(i, lines[i])]
            if not bad:
                return lines
            i = rng.choice(bad)
            j = rng.randrange(len(asked))
            k, m = rng.randrange(3), rng.randrange(3)
            if i == j:
                continue
            before = clashes(i, lines[i]) + clashes(j, lines[j])
            lines[i][k], lines[j][m] = lines[j][m], lines[i][k]
            if clashes(i, lines[i]) + clashes(j, lines[j]) > before:
                lines[i][k], lines[j][m] = lines[j][m], lines[i][k]
    raise RuntimeError("no balanced set of choices found")


def positions(rng, n):
    """n answer positions 0..3: the first ASKED spread as evenly as possible."""
    base = [i % 4 for i in range(ASKED)]
    rng.shuffle(base)
    extra = [rng.randrange(4) for _ in range(max(0, n - ASKED))]
    return base + extra


def build(rng):
    # Exercise 1: every vegetable asked once in the asked lines and offered
    # as a wrong answer three times.
    assert len(VEGETABLES) == ASKED
    order1 = VEGETABLES[:]
    rng.shuffle(order1)
    others1 = balanced(rng, order1, {it: 3 for it in VEGETABLES})
    pos1 = positions(rng, len(order1))
    lines1 = []
    for item, others, p in zip(order1, others1, pos1):
        words = [w for _, w in others]
        words = words[:p] + [item[1]] + words[p:]
        lines1.append("|".join([picture(item[0]), item[1]] + words))

    # Exercise 2: every fruit asked among fruit, each fruit offered three
    # times; as many vegetables as fit in the asked lines, among vegetables,
    # each vegetable offered two or three times. The other vegetables (asked
    # in exercise 1) follow as spare lines.
    vegetables = VEGETABLES[:]
    rng.shuffle(vegetables)
    asked_veg = vegetables[:ASKED - len(FRUIT)]
    offers = {it: 2 for it in VEGETABLES}
    for it in rng.sample(VEGETABLES, 3 * len(asked_veg) - 2 * len(VEGETABLES)):
        offers[it] += 1
    others2 = dict(zip(FRUIT, balanced(rng, FRUIT, {it: 3 for it in FRUIT})))
    others2.update(zip(asked_veg, balanced(rng, asked_veg, offers)))
    spare = vegetables[ASKED - len(FRUIT):]
    for item in spare:
        others2[item] = distractors(rng, item, VEGETABLES)
    asked2 = FRUIT + asked_veg
    rng.shuffle(asked2)
    order2 = asked2 + spare
    pos2 = positions(rng, len(order2))
    lines2 = []
    for item, p in zip(order2, pos2):
        names = [n for n, _ in others2[item]]
        names = names[:p] + [item[0]] + names[p:]
        lines2.append("|".join([item[1]] + [picture(n) for n in names]
                               + [str(p + 1)]))
    return lines1, lines2


def write(path, lines):
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))


def main():
    outdir = sys.argv[1] if len(sys.argv) > 1 else HERE
    lines1, lines2 = build(random.Random(SEED))
    write(os.path.join(outdir, "kwekelo1.txt"), lines1)
    write(os.path.join(outdir, "kwekelo2.txt"), lines2)


if __name__ == "__main__":
    main()
