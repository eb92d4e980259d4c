#!/usr/bin/python3
"""Reads Kwekelo's screens over the accessibility bus (AT-SPI), as a screen
reader sees them, and plays one question without a mouse.

Run it through tools/atspi/run.sh, which starts the program under Xvfb with
the accessibility bus on. Steps: answer the name prompt, print the menu's
tree, press "oefening 1" through AT-SPI, print the exercise's tree, then
Enter (Starten), 1 (the first answer) and Enter (Volgende) as key presses.
"""
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Debian 12's bindings mark the per-interface calls as deprecated; they work.
warnings.filterwarnings("ignore", category=DeprecationWarning)


def wacht(what, fn, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        result = fn()
        if result:
            return result
        time.sleep(0.2)
    sys.exit(f"FOUT: {what} niet gevonden binnen {timeout:.0f} s")


def app():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        a = desktop.get_child_at_index(i)
        if a and a.get_name() == "kwekelo":
            return a
    return None


def kinderen(node):
    for i in range(node.get_child_count()):
        kind = node.get_child_at_index(i)
        if kind is not None:
            yield kind


def alle(node):
    yield node
    for kind in kinderen(node):
        yield from alle(kind)


def zichtbaar(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def acties(node):
    try:
        return [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]
    except Exception:
        return []


def regel(node, diepte):
    states = node.get_state_set()
    merk = []
    if not states.contains(Atspi.StateType.SENSITIVE):
        merk.append("uit")
    if states.contains(Atspi.StateType.FOCUSED):
        merk.append("focus")
    if states.contains(Atspi.StateType.CHECKED):
        merk.append("aan")
    a = acties(node)
    return "{}{} \"{}\"{}{}".format(
        "  " * diepte, node.get_role_name(), node.get_name(),
        " [" + ", ".join(merk) + "]" if merk else "",
        " acties: " + ", ".join(a) if a else "")


def boom(node, diepte=0):
    """Prints what is showing, as a screen reader would walk it."""
    if diepte > 0 and not zichtbaar(node):
        return
    print(regel(node, diepte))
    for kind in kinderen(node):
        boom(kind, diepte + 1)


def venster(naam):
    a = app()
    if not a:
        return None
    for w in kinderen(a):
        if w.get_role_name() == "alert" and zichtbaar(w):
            boom(w)
            sys.exit("FOUT: het programma meldt een probleem")
        if w.get_name() == naam and zichtbaar(w):
            return w
    return None


def zoek(wortel, rol, naam):
    for n in alle(wortel):
        if n.get_role_name() == rol and n.get_name() == naam and zichtbaar(n):
            return n
    return None


def druk(node):
    namen = acties(node)
    Atspi.Action.do_action(node, namen.index("Press") if "Press" in namen else 0)


def toets(naam):
    subprocess.run(["xdotool", "key", naam], check=True)
    time.sleep(0.8)


def plek(node):
    r = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
    return r.x, r.y, r.height


def score(wortel):
    """The score line as it stands on screen: right answers "op" questions."""
    labels = [n for n in alle(wortel) if n.get_role_name() == "label" and zichtbaar(n)]
    op = next((n for n in labels if n.get_name() == "op"), None)
    if not op:
        return "(geen score)"
    _, y, h = plek(op)
    rij = [n for n in labels if abs(plek(n)[1] - y) < h / 2]
    return " ".join(n.get_name() for n in sorted(rij, key=lambda n: plek(n)[0]))


def antwoordknoppen(wortel):
    """The answer buttons, row by row as they stand; icons have capitals."""
    knoppen = [n for n in alle(wortel) if n.get_role_name() == "push button" and zichtbaar(n)
               and n.get_name() not in ("Starten", "Volgende") and " : " not in n.get_name()
               and n.get_name().upper() != n.get_name()]
    return sorted(knoppen, key=lambda n: (plek(n)[1], plek(n)[0]))


def main():
    wacht("het programma op de toegankelijkheidsbus", app, 30)
    # The name prompt: type a name and press OK, all through AT-SPI.
    prompt = wacht("de naamvraag", lambda: next((w for w in kinderen(app()) if w.get_name() == "JE NAAM IS ..."), None))
    print("== naamvraag")
    boom(prompt)
    veld = wacht("het tekstvak", lambda: next((n for n in alle(prompt) if n.get_role_name() == "text"), None))
    Atspi.EditableText.set_text_contents(veld, "Pim")
    druk(wacht("OK", lambda: zoek(prompt, "push button", "OK")))

    menu = wacht("het menu", lambda: venster("KWEKELO"))
    print("== menu")
    boom(menu)
    druk(wacht("oefening 1", lambda: zoek(menu, "push button", "oefening 1")))

    oef = wacht("oefening 1", lambda: venster("KWEKELO  1"))
    time.sleep(1.0)
    print("== oefening 1 (startscherm)")
    boom(oef)

    print("== toets Enter (Starten)")
    toets("Return")
    wacht("een open vraag", lambda: zoek(oef, "label", "Welke groente is dit ?"))
    print("antwoorden:", [regel(n, 0) for n in antwoordknoppen(oef)])
    print("score:", score(oef))

    print("== toets 1")
    toets("1")
    for n in alle(oef):
        if n.get_role_name() == "image" and n.get_name() in ("goed", "fout") and zichtbaar(n):
            print("oordeel:", n.get_name())
    print("antwoorden:", [regel(n, 0) for n in antwoordknoppen(oef)])
    print("score:", score(oef), "| Volgende getoond:", bool(zoek(oef, "push button", "Volgende")))

    print("== toets Enter (Volgende)")
    toets("Return")
    print("antwoorden:", [regel(n, 0) for n in antwoordknoppen(oef)])
    print("score:", score(oef), "| Volgende getoond:", bool(zoek(oef, "push button", "Volgende")))
    print("OK")


if __name__ == "__main__":
    main()
