#!/usr/bin/env python3
"""Writes the two question files kwekelo1.txt and kwekelo2.txt.

Deterministic: a fixed seed gives the same files on every run.
Usage: make-questions.py [OUTDIR]   (default: the folder of this script)

Line format, fields separated by "|":
  kwekelo1.txt  \\Beeld\\<picture>.gif|<right word>|<word 1>|<word 2>|<word 3>|<word 4>
  kwekelo2.txt  <word>|\\Beeld\\<a>.gif|\\Beeld\\<b>.gif|\\Beeld\\<c>.gif|\\Beeld\\<d>.gif|<1..4>
Only lines 1..37 are asked, so those lines each ask a different word and the
place of the right answer is spread evenly over the four positions there.
Exercise 1 asks and offers vegetables only, each asked once; exercise 2
asks every fruit and fills
its other asked lines with vegetables. No question holds two words that look
alike or two pictures listed in gelijkende-plaatjes.paren.
"""
import os
import random
import sys

# (picture name, Dutch word) in a fixed order. Exercise 1 asks "Welke groente
# is dit ?", so its lines offer vegetables only (a fruit among them would give
# the answer away); fruit is asked and offered in exercise 2.
VEGETABLES = [
    ("wortel", "wortel"), ("tomaat", "tomaat"), ("komkommer", "komkommer"),
    ("paprika", "paprika"), ("ui", "ui"), ("prei", "prei"), ("sla", "sla"),
    ("bloemkool", "bloemkool"), ("broccoli", "broccoli"),
    ("spruitjes", "spruitjes"), ("aardappel", "aardappel"),
    ("erwten", "erwten"), ("sperziebonen", "sperziebonen"),
    ("radijs", "radijs"), ("pompoen", "pompoen"), ("courgette", "courgette"),
    ("aubergine", "aubergine"), ("knoflook", "knoflook"),
    ("bleekselderij", "bleekselderij"), ("spinazie", "spinazie"),
    ("asperge", "asperge"), ("mais", "maïs"), ("rodekool", "rode kool"),
    ("witlof", "witlof"), ("champignon", "champignon"),
    ("rodebiet", "rode biet"), ("venkel", "venkel"),
    ("artisjok", "artisjok"), ("boerenkool", "boerenkool"),
    ("rabarber", "rabarber"), ("pastinaak", "pastinaak"),
    ("koolrabi", "koolrabi"), ("andijvie", "andijvie"),
    ("peultjes", "peultjes"), ("tuinbonen", "tuinbonen"),
    ("wittekool", "witte kool"), ("knolselderij", "knolselderij"),
]
FRUIT = [
    ("appel", "appel"), ("peer", "peer"), ("banaan", "banaan"),
    ("aardbei", "aardbei"), ("druiven", "druiven"), ("kersen", "kersen"),
    ("citroen", "citroen"), ("sinaasappel", "sinaasappel"),
]
ITEMS = VEGETABLES + FRUIT
ASKED = 37          # lines 1..37 are the ones that are played
SEED = 20240917
HERE = os.path.dirname(os.path.abspath(__file__))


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


def distractors(rng, right, items, count=3):
    """Three other items, no two of the four alike in word or in picture."""
    pool = [it for it in items if it != right]
    while True:
        chosen = [right] + rng.sample(pool, count)
        if all(not too_alike(x[1], y[1])
               and frozenset((x[0], y[0])) not in LOOKALIKES
               for i, x in enumerate(chosen) for y in chosen[i + 1:]):
            return chosen[1:]


def positions(rng, n):
    """n answer positions 0..3: the first ASKED spread as evenly as possible."""
    base = [i % 4 for i in range(ASKED)]
    rng.shuffle(base)
    extra = [rng.randrange(4) for _ in range(max(0, n - ASKED))]
    return base + extra


def build(rng):
    # Exercise 1: every vegetable once, in the asked lines.
    assert len(VEGETABLES) == ASKED
    order1 = VEGETABLES[:]
    rng.shuffle(order1)
    pos1 = positions(rng, len(order1))
    lines1 = []
    for item, p in zip(order1, pos1):
        others = [w for _, w in distractors(rng, item, VEGETABLES)]
        words = others[:p] + [item[1]] + others[p:]
        lines1.append("|".join([picture(item[0]), item[1]] + words))

    # Exercise 2: every fruit and as many vegetables as fit in the asked
    # lines; the other vegetables (asked in exercise 1) follow as spare lines.
    vegetables = VEGETABLES[:]
    rng.shuffle(vegetables)
    asked2 = FRUIT + vegetables[:ASKED - len(FRUIT)]
    rng.shuffle(asked2)
    order2 = asked2 + vegetables[ASKED - len(FRUIT):]
    pos2 = positions(rng, len(order2))
    lines2 = []
    for item, p in zip(order2, pos2):
        others = [n for n, _ in distractors(rng, item, ITEMS)]
        names = others[:p] + [item[0]] + others[p:]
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
