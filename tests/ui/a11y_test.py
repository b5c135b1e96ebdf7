"""Reads both pages of the running program through AT-SPI, as a screen reader does, and
checks the names and roles that a child who listens needs."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failed = []
passed = 0


def check(what, condition):
    global passed
    if condition:
        passed += 1
    else:
        failed.append(what)
        print("FAIL:", what, flush=True)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            if app is not None and app.name == "guscino":
                return app
        time.sleep(0.1)
    return None


def nodes(root):
    found = []

    def walk(node, depth):
        if node is None or depth > 8:
            return
        found.append(node)
        for child in node:
            walk(child, depth + 1)

    walk(root, 0)
    return found


# Roles by their number: the names a client gives them change between at-spi releases
# ("push button" became "button"), the numbers the program sends do not.
def find(root, role, name):
    for node in nodes(root):
        try:
            if node.getRole() == role and node.name == name:
                return node
        except Exception:
            pass
    return None


def page(app, title):
    for _ in range(50):
        for window in app:
            if window is not None and window.name == title:
                return window
        time.sleep(0.1)
    return None


app = application()
check("the program is on the accessibility bus", app is not None)
if app is None:
    print(f"{passed} passed, {len(failed)} failed")
    sys.exit(1)

model = page(app, "Guscino fa quello che comandi tu! - di Officina Guscino")
check("the model page is there by its title", model is not None)
check("the model page is a window", model is not None and model.getRole() == pyatspi.ROLE_FRAME)

selector = find(model, pyatspi.ROLE_COMBO_BOX, "verso di rotazione")
check("the rotation selector by its name", selector is not None)
if selector is not None:
    texts = [n for n in nodes(selector) if n.getRole() == pyatspi.ROLE_TEXT]
    value = texts[0].queryText().getText(0, -1) if texts else ""
    check("the rotation selector with its value", value == "+")

for name in ("F, avanza e disegna", "f piccola, avanza senza traccia", "C, cancella la linea", "più veloce",
             "più lento", "VAI", "FINE"):
    check(f"the button '{name}'", find(model, pyatspi.ROLE_PUSH_BUTTON, name) is not None)

link = find(model, pyatspi.ROLE_LINK, "https://it.wikipedia.org/wiki/Logo_(informatica)")
check("the link, as a link, by its address", link is not None)
if link is not None:
    action = link.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check(f"the link can be opened ({names})", "press" in [n.lower() for n in names])

board = find(model, pyatspi.ROLE_CANVAS, "lavagna della tartaruga")
check("the child's board", board is not None)
check("the board says where the turtle is",
      board is not None and board.description.startswith("tartaruga in x 12, y 12, verso destra"))
check("the board says what is drawn", board is not None and board.description.endswith("tratti disegnati: 0"))

# F pressed through the screen reader: the board's description follows.
button_f = find(model, pyatspi.ROLE_PUSH_BUTTON, "F, avanza e disegna")
if button_f is not None:
    button_f.queryAction().doAction(0)
    time.sleep(0.5)
    board = find(model, pyatspi.ROLE_CANVAS, "lavagna della tartaruga")
    check("after F the board tells the new place and the stroke",
          board is not None and board.description == "tartaruga in x 24, y 12, verso destra; tratti disegnati: 1")

# The model chooser, opened with Ctrl+M: each model read with its number, its name and,
# for one finished without HELP, its star. The star is the rectangle's, model 3, written
# into this account's file as the program keeps it; the chooser reads the file as it opens.
data_home = os.environ.get("XDG_DATA_HOME", os.path.expanduser("~/.local/share"))
os.makedirs(os.path.join(data_home, "guscino"), exist_ok=True)
with open(os.path.join(data_home, "guscino", "stelle.txt"), "w", encoding="utf-8") as stars:
    stars.write("guscino-stelle 1\nFFFFFFFF-FFFF-FFFFFFFF-FFFF\n")
subprocess.run(["xdotool", "search", "--name", "^Guscino fa quello", "windowfocus", "--sync", "key", "ctrl+m"],
               check=False)
chooser = page(app, "Scegli il modello")
check("Ctrl+M opens the model chooser, a dialog", chooser is not None and chooser.getRole() == pyatspi.ROLE_DIALOG)
models = find(chooser, pyatspi.ROLE_LIST, "modelli") if chooser is not None else None
check("the chooser's list of models by its name", models is not None)
entries = [n.name for n in nodes(models) if n.getRole() == pyatspi.ROLE_LIST_ITEM] if models is not None else []
check(f"25 models in the list ({len(entries)})", len(entries) == 25)
check(f"model 1 read with its number and name ({entries[:1]})",
      entries[:1] == ["modello 1 di 25, Il quadrato"])
check(f"model 3 read with its star ({entries[2:3]})", entries[2:3] == ["modello 3 di 25, Il rettangolo, fatto"])
subprocess.run(["xdotool", "key", "Escape"], check=False)
time.sleep(0.5)

# What a screen reader hears as it happens: description changes and alerts shown.
heard = []


def listen(event):
    try:
        heard.append((event.type, event.source.getRole(), event.source.name, event.detail1))
    except Exception:
        pass


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-description")
pyatspi.Registry.registerEventListener(listen, "object:state-changed:showing")
pump(0.5)

# Three model requests: the model board says which model it shows.
clicca = find(model, pyatspi.ROLE_PUSH_BUTTON, "CLICCA QUI")
check("the button 'CLICCA QUI'", clicca is not None)
if clicca is not None:
    for _ in range(3):
        clicca.queryAction().doAction(0)
        pump(0.3)
upper = find(model, pyatspi.ROLE_CANVAS, "lavagna del modello")
check(f"the model board describes the model ({upper.description if upper else None})",
      upper is not None and upper.description == "modello 3 di 25")

# The model's program run by VAI: one description change of the child's board, and Bravo.
code = find(model, pyatspi.ROLE_TEXT, "codice")
vai = find(model, pyatspi.ROLE_PUSH_BUTTON, "VAI")
check("the code box by its name", code is not None)
if code is not None and vai is not None:
    code.queryEditableText().setTextContents("FFFFFFFF-FFFF-FFFFFFFF-FFFF")
    pump(0.5)
    del heard[:]
    vai.queryAction().doAction(0)
    pump(1.5)
    changes = [h for h in heard if h[0].startswith("object:property-change:accessible-description")
               and h[2] == "lavagna della tartaruga"]
    check(f"one description change of the board after VAI ({len(changes)})", len(changes) == 1)
    board = find(model, pyatspi.ROLE_CANVAS, "lavagna della tartaruga")
    check("after VAI the board tells the strokes",
          board is not None and board.description.endswith("tratti disegnati: 24"))
    alerts = [h for h in heard if h[0].startswith("object:state-changed:showing") and h[1] == pyatspi.ROLE_ALERT
              and h[3] == 1]
    check(f"Bravo is shown as an alert ({heard})", len(alerts) == 1 and alerts[0][2].startswith("Bravo!"))

switch = find(model, pyatspi.ROLE_PUSH_BUTTON, "DISEGNO DA SOLO")
if switch is not None:
    switch.queryAction().doAction(0)
free = page(app, "Disegna da solo - di Officina Guscino")
check("the free page is a window with its title", free is not None and free.getRole() == pyatspi.ROLE_FRAME)
check("the grid size box by its name", free is not None and find(free, pyatspi.ROLE_COMBO_BOX, "lato dei quadretti") is not None)

print(f"{passed} passed, {len(failed)} failed", flush=True)
sys.exit(1 if failed else 0)
