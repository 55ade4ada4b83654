# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

"""What an AT-SPI client finds in Slantor, and what it can do with it.

Starts Slantor in a private headless session (reader_session, no screen
reader) and, as pyatspi, a real AT-SPI client, prints the accessible tree
(each object's role, name, description and states, a slider's Value
interface, a control's actions) and checks:
  - the tree: the controls a student works with, named, with their values,
    units and actions; no decoration (the slider borders); every child's
    parent and index agree; the picture's text is its name and description;
  - every action AT-SPI offers does what the same user action does: Toggle
    on both check boxes (the picture's description and the notice follow),
    SetFocus, a slider's Increase and Decrease and its Value interface,
    Press on Start and Reset, and the menu items (Content and About open
    their boxes and answer at once, and pressed again while a box is open
    leave that box the only one; Exit ends the program);
  - a locked control refuses them: the Value interface, Increase, Decrease
    and SetFocus of a locked slider, Press on a locked Start;
  - exactly one accessible-value event per slider change, and exactly one
    notice per action, read out by its words.
Exits 1 when a check fails.

    /usr/bin/python3 atspi_tree.py PATH/TO/slantor [--keep]

Exits 77 (skipped) when a package it needs is not installed.
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import reader_session  # noqa: E402

# The sliders: name, minimum, maximum, value at start-up and unit.
SLIDERS = [
    ("Mass M1", 0, 10, 5, "kilograms"),
    ("Angle of plane 1", 0, 90, 45, "degrees"),
    ("Mass M2", 0, 10, 5, "kilograms"),
    ("Angle of plane 2", 0, 90, 45, "degrees"),
]
BUTTONS = ["Start", "Reset"]
CHECK_BOXES = ["Show Forces", "Show Labels"]
PICTURE = "Picture of the two blocks and their forces"
# The menus, and the items in each with their AT-SPI action.
MENUS = {"File": ["Exit"], "Help": ["Content", "About"]}

# How long the program may take to answer an action with its events [s].
SETTLE = 0.6
# How long a Press on a menu item may take to come back [s]; a call that
# waits for the box it opens to close gives up only after 25 s or so.
PROMPT = 2.0


class Checks:
    """Collects what must hold; each failure is printed as it is found."""

    def __init__(self):
        self.count = 0
        self.failures = []

    def expect(self, condition, message):
        self.count += 1
        if not condition:
            self.failures.append(message)
            print("FAIL: " + message, flush=True)
        return condition

    def equal(self, actual, expected, what):
        return self.expect(actual == expected, "%s: %r, expected %r" % (what, actual, expected))


class Client:
    """pyatspi on the session's accessibility bus."""

    def __init__(self, session):
        # Atspi finds its bus when first used: the variables go first.
        os.environ["DISPLAY"] = session.display
        os.environ["XAUTHORITY"] = session.env["XAUTHORITY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = session.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["AT_SPI_BUS_ADDRESS"] = session.a11y_bus
        import pyatspi
        from gi.repository import GLib

        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.session = session
        self.values = []   # accessible-value events: (source name, value)
        self.notices = []  # the words of each notification that started showing

    def application(self, timeout=20.0):
        """The program's application object, once it is on the bus."""
        pid = self.session.program_process.pid

        def find():
            desktop = self.pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                app = desktop.getChildAtIndex(index)
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            return None

        return reader_session._wait_until("the program on the accessibility bus", find, timeout, 0.1)

    def pump(self, seconds=SETTLE):
        """Runs the main loop for seconds [s], so that events are delivered."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self.context.pending():
                self.context.iteration(False)
            time.sleep(0.01)

    def listen(self):
        """Records the value events and the notices from now on."""
        def on_value(event):
            if event.source is not None:
                self.values.append(event.source.name)

        def on_showing(event):
            source = event.source
            if source is not None and event.detail1 and source.getRoleName() == "notification":
                self.notices.append(source.name)

        self.pyatspi.Registry.registerEventListener(on_value, "object:property-change:accessible-value")
        self.pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
        # Qt sends an event only once the registry has told it that someone listens.
        self.pump(1.0)

    def forget(self):
        """Forgets the events received so far, after letting late ones in."""
        self.pump(0.2)
        self.values.clear()
        self.notices.clear()

    def state_names(self, accessible):
        """The states the program gives now (pyatspi would answer from its cache)."""
        accessible.clear_cache()
        states = accessible.getState().getStates()
        return sorted(self.pyatspi.stateToString(state) for state in states)

    def wait_for(self, what, test, timeout=5.0):
        """Pumps until test() is true; returns whether it became true in time."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.pump(0.05)
            if test():
                return True
        print("  (waited %.1f s in vain for %s)" % (timeout, what), flush=True)
        return False


def walk(accessible, depth=0):
    """Every accessible under accessible (itself first) with its depth."""
    yield accessible, depth
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def describe(client, accessible, depth):
    """Prints one accessible: role, name, description, states and interfaces."""
    indent = "  " * depth
    print("%s%s %r" % (indent, accessible.getRoleName(), accessible.name), flush=True)
    if accessible.description:
        print("%s  description: %r" % (indent, accessible.description))
    print("%s  states: %s" % (indent, " ".join(client.state_names(accessible))))
    try:
        value = accessible.queryValue()
        print("%s  value: current %s, minimum %s, maximum %s, step %s"
              % (indent, value.currentValue, value.minimumValue, value.maximumValue, value.minimumIncrement))
    except NotImplementedError:
        pass
    try:
        action = accessible.queryAction()
        for index in range(action.nActions):
            print("%s  action %d: %r, key %r" % (indent, index, action.getName(index), action.getKeyBinding(index)))
    except NotImplementedError:
        pass
    try:
        text = accessible.queryText()
        print("%s  text: %r" % (indent, text.getText(0, -1)))
    except NotImplementedError:
        pass


class Tree:
    """The program's accessibles as walked, found by role and name."""

    def __init__(self, app):
        self.app = app
        self.all = [accessible for accessible, _ in walk(app)]

    def find(self, role, name):
        return [accessible for accessible in self.all if accessible.getRoleName() == role and accessible.name == name]

    def one(self, role, name):
        found = self.find(role, name)
        return found[0] if len(found) == 1 else None


def action_index(accessible, name):
    action = accessible.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == name:
            return index
    return None


def do_action(accessible, name):
    """Calls the action called name; returns whether the program said it was done."""
    index = action_index(accessible, name)
    if index is None:
        return False
    return accessible.queryAction().doAction(index)


def description_of(accessible):
    """The description as the program gives it now, not as pyatspi cached it."""
    accessible.clear_cache()
    return accessible.description


def status_notice(client, tree):
    """The words of the status line's notice child, or None."""
    status = [accessible for accessible in tree.all if accessible.getRoleName() == "status bar"]
    if len(status) != 1:
        return None
    status[0].clear_cache()
    for index in range(status[0].childCount):
        child = status[0].getChildAtIndex(index)
        if child is not None and child.getRoleName() == "notification":
            child.clear_cache()
            return child.name
    return None


def check_tree(client, tree, checks):
    """The controls a student works with are there, named, with their values, units and actions."""
    print("== the tree", flush=True)
    for name, minimum, maximum, start, unit in SLIDERS:
        slider = tree.one("slider", name)
        if not checks.expect(slider is not None, "one slider named %r" % name):
            continue
        value = slider.queryValue()
        checks.equal((value.minimumValue, value.maximumValue, value.currentValue), (minimum, maximum, start),
                     "slider %r: minimum, maximum and value" % name)
        checks.equal(description_of(slider), unit, "slider %r: its description, read on focus" % name)
        checks.expect("focusable" in client.state_names(slider), "slider %r is focusable" % name)
        for action in ("SetFocus", "Increase", "Decrease"):
            checks.expect(action_index(slider, action) is not None, "slider %r has the action %s" % (name, action))
    buttons = sorted(accessible.name for accessible in tree.all if accessible.getRoleName() == "push button")
    checks.equal(buttons, sorted(BUTTONS), "the push buttons in the tree")
    for name in BUTTONS:
        button = tree.one("push button", name)
        if button is not None:
            checks.expect(action_index(button, "Press") is not None, "push button %r has a Press action" % name)
    decorations = [accessible.name for accessible in tree.all if "Border" in accessible.name]
    checks.equal(decorations, [], "decorations in the tree")
    for name in CHECK_BOXES:
        box = tree.one("check box", name)
        if checks.expect(box is not None, "one check box named %r" % name):
            checks.expect("checked" in client.state_names(box), "check box %r is checked at start-up" % name)
            checks.expect(action_index(box, "Toggle") is not None, "check box %r has a Toggle action" % name)
    picture = tree.one("image", PICTURE)
    if checks.expect(picture is not None, "one picture named %r" % PICTURE):
        check_picture_text(client, picture, checks)
    for menu, items in MENUS.items():
        item = tree.one("menu item", menu)
        if checks.expect(item is not None, "a menu %r" % menu):
            checks.expect(action_index(item, "ShowMenu") is not None, "menu %r has a ShowMenu action" % menu)
        for name in items:
            entry = tree.one("menu item", name)
            if checks.expect(entry is not None, "a menu item %r" % name):
                checks.expect(action_index(entry, "Press") is not None, "menu item %r has a Press action" % name)
    checks.equal(status_notice(client, tree), None, "a notice before any action")
    # Every child knows its parent and its place.
    misplaced = []
    for accessible in tree.all:
        for index in range(accessible.childCount):
            child = accessible.getChildAtIndex(index)
            if child is None or child.parent != accessible or child.getIndexInParent() != index:
                misplaced.append("%s %r, child %d" % (accessible.getRoleName(), accessible.name, index))
    checks.equal(misplaced, [], "children whose parent or index disagree")


def check_picture_text(client, picture, checks):
    """The picture's text: its name, then its description a sentence to a line."""
    try:
        text = picture.queryText()
    except NotImplementedError:
        checks.expect(False, "the picture has a text interface")
        return
    lines = text.getText(0, -1).split("\n")
    description = description_of(picture)
    checks.equal(lines[0], PICTURE, "the picture's first line of text")
    checks.equal(" ".join(lines[1:]), description, "the picture's text after its name")
    checks.expect(len(lines) == 5, "the picture's text has 5 lines: %r" % lines)
    if len(lines) > 1:
        offset = len(lines[0]) + 1
        line, start, _ = text.getTextAtOffset(offset + 3, client.pyatspi.TEXT_BOUNDARY_LINE_START)
        checks.equal((line.rstrip("\n"), start), (lines[1], offset), "the picture's second line, by its boundary")


def check_toggle(client, tree, checks):
    """Toggle on each check box does what Space and a click do, and is told."""
    picture = tree.one("image", PICTURE)
    for name, hidden_words, told in (("Show Forces", "The force arrows are hidden", "Force arrows"),
                                     ("Show Labels", "the names at the tips are hidden", "Force names")):
        box = tree.one("check box", name)
        if box is None or picture is None:
            continue
        print("== Toggle on %r" % name, flush=True)
        before = description_of(picture)
        client.forget()
        checks.expect(do_action(box, "Toggle"), "the Toggle action of %s is done" % name)
        client.wait_for("the notice", lambda: client.notices)
        after = description_of(picture)
        print("  checked: %s; notices: %r" % ("checked" in client.state_names(box), client.notices), flush=True)
        checks.expect("checked" not in client.state_names(box), "%s reads not checked after Toggle" % name)
        checks.expect(hidden_words in after, "%s: Toggle changes the picture's description: %r" % (name, after))
        checks.equal(client.notices, ["%s hidden" % told], "%s: the notices of a Toggle" % name)
        checks.equal(status_notice(client, tree), "%s hidden" % told, "%s: the status line's notice" % name)
        try:
            text = picture.queryText().getText(0, -1)
        except NotImplementedError:
            text = ""
        checks.expect(hidden_words in text, "%s: the picture's text follows its description" % name)

        client.forget()
        do_action(box, "Toggle")
        client.wait_for("the notice", lambda: client.notices)
        checks.expect("checked" in client.state_names(box), "%s reads checked after a second Toggle" % name)
        checks.equal(description_of(picture), before, "%s: a second Toggle gives back the description" % name)
        checks.equal(client.notices, ["%s shown" % told], "%s: the notices of a second Toggle" % name)
        checks.equal(client.values, [], "%s: value events of a Toggle" % name)


def check_focus_actions(client, tree, checks):
    """SetFocus puts the focus on each control that takes it."""
    print("== SetFocus", flush=True)
    for role, name in ([("slider", slider[0]) for slider in SLIDERS] + [("push button", name) for name in BUTTONS]
                       + [("check box", name) for name in CHECK_BOXES]):
        control = tree.one(role, name)
        if control is None:
            continue
        do_action(control, "SetFocus")
        checks.expect(client.wait_for("the focus on %s" % name, lambda: "focused" in client.state_names(control)),
                      "SetFocus puts the focus on %s %r" % (role, name))


def check_slider_actions(client, tree, checks):
    """Each way of changing a slider: one value event per change, and one notice."""
    print("== slider changes, one value event each", flush=True)
    mass1 = tree.one("slider", "Mass M1")
    mass2 = tree.one("slider", "Mass M2")
    if mass1 is None or mass2 is None:
        return

    def one_change(how, slider, change, expected_value, notice):
        client.forget()
        change()
        client.wait_for("the value", lambda: slider.queryValue().currentValue == expected_value)
        # Let any second event arrive, and a gathered notice be told.
        client.pump(1.0)
        value = slider.queryValue().currentValue
        print("  %s: value %s; value events %r; notices %r" % (how, value, client.values, client.notices), flush=True)
        checks.equal(value, expected_value, "%s: the value of %s" % (how, slider.name))
        checks.equal(client.values, [slider.name], "%s: the value events" % how)
        checks.equal(client.notices, [notice], "%s: the notices" % how)
        # Past the gathering time of the slider notices, so the next is told at once.
        client.pump(0.2)

    def set_value():
        mass1.queryValue().currentValue = 6

    one_change("Value interface, Mass M1 5 to 6", mass1, set_value, 6,
               "6 kilograms, tension 37.84 newtons, normal force on M1 41.62 newtons")
    one_change("Increase action, Mass M1 6 to 7", mass1, lambda: do_action(mass1, "Increase"), 7,
               "7 kilograms, tension 40.46 newtons, normal force on M1 48.56 newtons")
    one_change("Decrease action, Mass M1 7 to 6", mass1, lambda: do_action(mass1, "Decrease"), 6,
               "6 kilograms, tension 37.84 newtons, normal force on M1 41.62 newtons")

    def key(name):
        def press():
            do_action(mass2, "SetFocus")
            client.wait_for("the focus", lambda: "focused" in client.state_names(mass2))
            client.forget()
            client.session.key(name)
        return press

    one_change("Right arrow key, Mass M2 5 to 6", mass2, key("Right"), 6,
               "kilograms, tension 41.62 newtons, normal force on M2 41.62 newtons")
    one_change("Page Down key, Mass M2 6 to 8", mass2, key("Page_Down"), 8,
               "kilograms, tension 47.57 newtons, normal force on M2 55.49 newtons")
    one_change("Page Down key, Mass M2 8 to 10", mass2, key("Page_Down"), 10,
               "kilograms, tension 52.03 newtons, normal force on M2 69.37 newtons")


def check_start_and_locks(client, tree, checks):
    """Press on Start starts the motion and locks the inputs, which then refuse every action."""
    start = tree.one("push button", "Start")
    reset = tree.one("push button", "Reset")
    sliders = [tree.one("slider", slider[0]) for slider in SLIDERS]
    if start is None or reset is None or None in sliders:
        return
    print("== Press on Start (Mass M1 at 6 kg, Mass M2 at 10 kg: the blocks move)", flush=True)
    client.forget()
    checks.expect(do_action(start, "Press"), "the Press action of Start is done")
    client.wait_for("the end of the motion", lambda: len(client.notices) >= 2)
    client.pump()
    print("  notices: %r" % client.notices, flush=True)
    checks.equal(client.notices, ["1.73 metres per second squared, block 1 moves up plane 1",
                                  "The motion has ended, press Reset to continue"], "the notices of Start")
    for control in sliders + [start]:
        checks.expect("sensitive" not in client.state_names(control), "%s %r is locked after Start"
                      % (control.getRoleName(), control.name))
    checks.expect("sensitive" in client.state_names(reset), "Reset takes input after Start")

    print("== the locked controls refuse their actions", flush=True)
    client.forget()
    for slider in sliders:
        before = slider.queryValue().currentValue
        slider.queryValue().currentValue = 1
        do_action(slider, "Increase")
        do_action(slider, "Decrease")
        do_action(slider, "SetFocus")
        client.pump(0.3)
        checks.equal(slider.queryValue().currentValue, before, "the value of the locked %r after its actions"
                     % slider.name)
        checks.expect("focused" not in client.state_names(slider), "the locked %r refuses SetFocus" % slider.name)
    do_action(start, "Press")
    client.pump(1.0)
    checks.equal(client.values, [], "value events from locked controls")
    checks.equal(client.notices, [], "notices after actions on locked controls")
    checks.expect("sensitive" not in client.state_names(start), "Start stays locked")

    print("== Press on Reset", flush=True)
    client.forget()
    checks.expect(do_action(reset, "Press"), "the Press action of Reset is done")
    client.wait_for("the notice", lambda: client.notices)
    client.pump()
    print("  value events %r; notices %r" % (client.values, client.notices), flush=True)
    checks.equal(client.notices, ["Start values restored, both masses 5 kilograms, both angles 45 degrees"],
                 "the notices of Reset")
    checks.equal(sorted(client.values), ["Mass M1", "Mass M2"], "the value events of Reset, one per changed slider")
    for slider, (name, _, _, start_value, _) in zip(sliders, SLIDERS):
        checks.equal(slider.queryValue().currentValue, start_value, "%s after Reset" % name)
        checks.expect("sensitive" in client.state_names(slider), "%s takes input after Reset" % name)
    checks.expect("sensitive" in client.state_names(start), "Start takes input after Reset")


def find_dialogs(client, app, words):
    """The program's dialogs and alerts that show and whose texts hold words."""
    app.clear_cache()
    found = []
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is None or window.getRoleName() not in ("dialog", "alert"):
            continue
        # The program keeps a closed box, hidden, for the next time.
        if "showing" not in client.state_names(window):
            continue
        texts = " ".join(accessible.name or "" for accessible, _ in walk(window))
        if words in texts:
            found.append(window)
    return found


def find_dialog(client, app, words):
    """The program's first dialog or alert whose texts hold words, or None."""
    found = find_dialogs(client, app, words)
    return found[0] if found else None


def timed_press(item, what):
    """Calls Press on item; returns whether the program said it was done, and how long it took [s]."""
    began = time.monotonic()
    try:
        done = do_action(item, "Press")
    except Exception as error:  # the call's time-out, as GLib reports it
        print("  (Press on %s: %s)" % (what, str(error).splitlines()[0]), flush=True)
        done = False
    return done, time.monotonic() - began


def check_menu_actions(client, tree, checks):
    """ShowMenu opens a menu; Content and About open their boxes, and OK closes them; Exit ends the program."""
    print("== the menus", flush=True)
    help_menu = tree.one("menu item", "Help")
    if help_menu is not None:
        checks.expect(do_action(help_menu, "ShowMenu"), "the ShowMenu action of Help is done")
        popup = [accessible for accessible in tree.all
                 if accessible.getRoleName() == "popup menu" and accessible.parent == help_menu]
        checks.expect(bool(popup) and client.wait_for("the Help menu", lambda: "showing" in client.state_names(popup[0])),
                      "ShowMenu shows the Help menu")
        client.session.key("Escape")
        client.pump()
    items = {name: tree.one("menu item", name) for name in ("Content", "About")}
    for item_name, other_name, caption in (("Content", "About", "Slantor - Help"),
                                           ("About", "Content", "Slantor - About")):
        item = items[item_name]
        if item is None:
            continue
        # The program answers while the box it opens stays open.
        done, took = timed_press(item, item_name)
        print("  Press on %s answered after %.2f s" % (item_name, took), flush=True)
        checks.expect(done and took < PROMPT, "Press on %s answers at once (%.2f s)" % (item_name, took))
        box = None

        def opened():
            nonlocal box
            box = find_dialog(client, tree.app, caption)
            return box is not None

        if not checks.expect(client.wait_for("the %s box" % item_name, opened), "Press on %s opens its box" % item_name):
            continue
        print("  %s box: %r" % (item_name, box.name), flush=True)
        # A client that retries, or asks for the other box: each call answers
        # at once, and the open box stays the only one.
        for again in (item_name, item_name, other_name):
            if items[again] is None:
                continue
            done, took = timed_press(items[again], again)
            checks.expect(done and took < PROMPT,
                          "Press on %s with the %s box open answers at once (%.2f s)" % (again, item_name, took))
        client.pump(0.5)
        boxes = find_dialogs(client, tree.app, "Slantor")
        checks.equal([dialog.name for dialog in boxes], [caption],
                     "the boxes open after three more Presses with the %s box open" % item_name)
        box = boxes[0] if len(boxes) == 1 else box
        ok = [accessible for accessible, _ in walk(box) if accessible.getRoleName() == "push button"]
        checks.expect(len(ok) == 1 and do_action(ok[0], "Press"), "the %s box has one button, and it presses" % item_name)
        checks.expect(client.wait_for("the %s box to close" % item_name,
                                      lambda: find_dialog(client, tree.app, caption) is None),
                      "the %s box closes" % item_name)
    exit_item = tree.one("menu item", "Exit")
    if exit_item is not None:
        try:
            do_action(exit_item, "Press")
        except Exception:  # the program may end before it answers
            pass
        process = client.session.program_process
        deadline = time.monotonic() + 10.0
        while process.poll() is None and time.monotonic() < deadline:
            client.pump(0.1)
        checks.equal(process.poll(), 0, "the program's exit status after Press on File, Exit")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="the slantor binary")
    parser.add_argument("--keep", action="store_true", help="keep the session's folder and logs")
    arguments = parser.parse_args()
    reader_session.skip_unless_installed(with_orca=False, with_pyatspi=True)

    checks = Checks()
    began = time.monotonic()
    with reader_session.ReaderSession(arguments.program, keep=arguments.keep,
                                      echo=lambda message: print("# " + message, flush=True)) as session:
        print("# up after %.1f s" % (time.monotonic() - began), flush=True)
        client = Client(session)
        app = client.application()
        print("== the tree of %r (pid %d)" % (app.name, app.get_process_id()), flush=True)
        tree = Tree(app)
        for accessible, depth in walk(app):
            describe(client, accessible, depth)
        print("# %d accessibles" % len(tree.all), flush=True)
        client.listen()
        check_tree(client, tree, checks)
        check_toggle(client, tree, checks)
        check_focus_actions(client, tree, checks)
        check_slider_actions(client, tree, checks)
        check_start_and_locks(client, tree, checks)
        check_menu_actions(client, tree, checks)
    print("# done after %.1f s" % (time.monotonic() - began), flush=True)
    if checks.failures:
        print("FAIL: %d of %d checks" % (len(checks.failures), checks.count))
        return 1
    print("PASS: %d checks" % checks.count)
    return 0


if __name__ == "__main__":
    sys.exit(main())
