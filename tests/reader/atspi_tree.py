"""What an AT-SPI client finds in Slantor, and what it can do with it.

Starts Slantor in a private headless session (reader_session, no screen
reader) and, as pyatspi, a real AT-SPI client:
  - walks the accessible tree and prints each object's role, name,
    description and states, a slider's Value interface and a button's or
    check box's actions;
  - calls the Toggle action of "Show Forces" and reads back its checked state
    and the picture's description;
  - counts the accessible-value events of one slider change, made through the
    Value interface and with a key press.
Then it checks what holds today (CHECKS below) and exits 1 when one fails;
what is printed as "FINDING" is reported, not checked.

    /usr/bin/python3 atspi_tree.py PATH/TO/slantor [--keep]

Exits 77 (skipped) when a package it needs is not installed.
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import reader_session  # noqa: E402

# The sliders: name, minimum, maximum and value at start-up.
SLIDERS = [
    ("Mass M1", 0, 10, 5),
    ("Angle of plane 1", 0, 90, 45),
    ("Mass M2", 0, 10, 5),
    ("Angle of plane 2", 0, 90, 45),
]
BUTTONS = ["Start", "Reset"]
CHECK_BOXES = ["Show Forces", "Show Labels"]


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


def finding(message):
    print("FINDING: " + message, flush=True)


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
        self.events = []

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

    def pump(self, seconds):
        """Runs the main loop for seconds [s], so that events are delivered."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self.context.pending():
                self.context.iteration(False)
            time.sleep(0.01)

    def listen(self, event_type):
        """Records every event of event_type into self.events from now on."""
        self.pyatspi.Registry.registerEventListener(self.events.append, event_type)
        # Qt sends an event only once the registry has told it that someone listens.
        self.pump(1.0)

    def state_names(self, accessible):
        """The states the program gives now (pyatspi would answer from its cache)."""
        accessible.clear_cache()
        states = accessible.getState().getStates()
        return sorted(self.pyatspi.stateToString(state) for state in states)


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
        attributes = accessible.getAttributes()
    except Exception:  # pyatspi raises NotImplementedError or a GLib error
        attributes = []
    if attributes:
        print("%s  attributes: %s" % (indent, ", ".join(attributes)))
    try:
        value = accessible.queryValue()
        print("%s  value: current %s, minimum %s, maximum %s, step %s"
              % (indent, value.currentValue, value.minimumValue, value.maximumValue, value.minimumIncrement))
    except NotImplementedError:
        pass
    try:
        action = accessible.queryAction()
        for index in range(action.nActions):
            print("%s  action %d: %r, description %r, key %r"
                  % (indent, index, action.getName(index), action.getDescription(index), action.getKeyBinding(index)))
    except NotImplementedError:
        pass


def find(tree, role, name):
    """The accessibles of the walked tree with role (a role name) and name."""
    return [accessible for accessible, _ in tree if accessible.getRoleName() == role and accessible.name == name]


def action_index(accessible, name):
    action = accessible.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == name:
            return index
    return None


def check_tree(client, tree, checks):
    """The controls a student works with are there, named, with their values and actions."""
    for name, minimum, maximum, start in SLIDERS:
        found = find(tree, "slider", name)
        checks.expect(len(found) == 1, "one slider named %r (found %d)" % (name, len(found)))
        if len(found) != 1:
            continue
        value = found[0].queryValue()
        checks.expect((value.minimumValue, value.maximumValue, value.currentValue) == (minimum, maximum, start),
                      "slider %r: minimum, maximum and value are %s, %s and %s; expected %s, %s and %s"
                      % (name, value.minimumValue, value.maximumValue, value.currentValue, minimum, maximum, start))
        checks.expect("focusable" in client.state_names(found[0]), "slider %r is focusable" % name)
    for name in BUTTONS:
        found = find(tree, "push button", name)
        checks.expect(len(found) == 1, "one push button named %r (found %d)" % (name, len(found)))
        if len(found) == 1:
            checks.expect(action_index(found[0], "Press") is not None, "push button %r has a Press action" % name)
    for name in CHECK_BOXES:
        found = find(tree, "check box", name)
        checks.expect(len(found) == 1, "one check box named %r (found %d)" % (name, len(found)))
        if len(found) == 1:
            checks.expect("checked" in client.state_names(found[0]), "check box %r is checked at start-up" % name)
            checks.expect(action_index(found[0], "Toggle") is not None, "check box %r has a Toggle action" % name)
    pictures = [accessible for accessible, _ in tree if accessible.getRoleName() in ("image", "graphic")]
    checks.expect(len(pictures) == 1, "one picture (found %d)" % len(pictures))


def picture_of(tree):
    pictures = [accessible for accessible, _ in tree if accessible.getRoleName() in ("image", "graphic")]
    return pictures[0] if pictures else None


def description_of(accessible):
    """The description as the program gives it now, not as pyatspi cached it."""
    accessible.clear_cache()
    return accessible.description


def toggle_show_forces(client, tree, checks):
    """Toggles Show Forces through AT-SPI, then ticks it with Space, and reads back what changed each time."""
    boxes = find(tree, "check box", "Show Forces")
    picture = picture_of(tree)
    if len(boxes) != 1 or picture is None:
        return
    box = boxes[0]
    index = action_index(box, "Toggle")
    if index is None:
        return
    before = description_of(picture)
    print("== Toggle on 'Show Forces'", flush=True)
    checks.expect(box.queryAction().doAction(index), "the Toggle action of Show Forces is done")
    client.pump(0.5)
    checked = "checked" in client.state_names(box)
    print("checked after Toggle: %s" % checked, flush=True)
    checks.expect(not checked, "Show Forces reads not checked after Toggle")
    if description_of(picture) == before:
        finding("Toggle on Show Forces unticked the box, but the picture's description did not change:"
                " the program did not hide the force arrows (Toggle emits toggled, not clicked)")
    else:
        print("picture description after Toggle: %r" % description_of(picture), flush=True)
    box.queryAction().doAction(index)
    client.pump(0.5)
    checked = "checked" in client.state_names(box)
    print("checked after a second Toggle: %s" % checked, flush=True)
    checks.expect(checked, "Show Forces reads checked after a second Toggle")

    # The same box ticked from the keyboard, as a check that the description is read afresh.
    print("== Space on 'Show Forces' (the focus put there by its SetFocus action)", flush=True)
    box.queryAction().doAction(action_index(box, "SetFocus"))
    client.pump(0.3)
    client.session.key("space")
    client.pump(0.5)
    after_space = description_of(picture)
    print("checked after Space: %s" % ("checked" in client.state_names(box)), flush=True)
    print("picture description after Space: %r" % after_space, flush=True)
    checks.expect(after_space != before, "Space on Show Forces changes the picture's description")
    client.session.key("space")
    client.pump(0.5)
    checks.expect(description_of(picture) == before, "a second Space on Show Forces gives back the description")


def count_value_events(client, tree, checks):
    """The accessible-value events of one slider change, by the Value interface and by a key."""
    sliders = find(tree, "slider", "Mass M1")
    if len(sliders) != 1:
        return
    slider = sliders[0]
    client.listen("object:property-change:accessible-value")

    def one_change(how, change, expected_value):
        client.events.clear()
        change()
        client.pump(1.5)
        mine = [event for event in client.events if event.source is not None and event.source.name == "Mass M1"]
        others = len(client.events) - len(mine)
        value = slider.queryValue().currentValue
        print("%s: value now %s; accessible-value events from Mass M1: %d (their data: %s); from others: %d"
              % (how, value, len(mine), [type(event.any_data).__name__ for event in mine], others), flush=True)
        checks.expect(value == expected_value, "%s: Mass M1 reads %s, expected %s" % (how, value, expected_value))
        checks.expect(len(mine) >= 1, "%s: Mass M1 sent an accessible-value event" % how)
        if len(mine) != 1:
            finding("%s: %d accessible-value events for one change of Mass M1 (one is due)" % (how, len(mine)))

    print("== one slider change, counted", flush=True)

    def set_value():
        slider.queryValue().currentValue = 6

    one_change("Value interface, 5 to 6", set_value, 6)

    def key_right():
        slider.queryAction().doAction(action_index(slider, "SetFocus"))
        client.pump(0.5)
        focused = "focused" in client.state_names(slider)
        print("Mass M1 focused after its SetFocus action: %s" % focused, flush=True)
        checks.expect(focused, "the SetFocus action puts the focus on Mass M1")
        client.events.clear()
        client.session.key("Right")

    one_change("Right arrow key, 6 to 7", key_right, 7)


def press_start(client, tree):
    """Presses Start through AT-SPI and prints what a client then reads."""
    starts = find(tree, "push button", "Start")
    if len(starts) != 1:
        return
    print("== Press on Start (Mass M1 at 7 kg: the blocks move)", flush=True)
    start = starts[0]
    start.queryAction().doAction(action_index(start, "Press"))
    client.pump(2.0)
    for accessible, _ in tree:
        role = accessible.getRoleName()
        if role in ("slider", "push button", "status bar") or (role == "label" and ":" in accessible.name):
            print("  %s %r: %s" % (role, accessible.name, " ".join(client.state_names(accessible))), flush=True)
    picture = picture_of(tree)
    if picture is not None:
        print("  picture description: %r" % description_of(picture), flush=True)
    focused = [accessible for accessible, _ in tree if "focused" in client.state_names(accessible)]
    print("  focused after the motion: %s" % ([(a.getRoleName(), a.name) for a in focused] or "nothing"), flush=True)
    if not focused:
        finding("Start locked the control that had the focus (Mass M1), and no control has the focus now")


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
        tree = list(walk(app))
        for accessible, depth in tree:
            describe(client, accessible, depth)
        print("# %d accessibles" % len(tree), flush=True)
        check_tree(client, tree, checks)
        toggle_show_forces(client, tree, checks)
        count_value_events(client, tree, checks)
        press_start(client, tree)
        checks.expect(session.program_process.poll() is None, "the program still runs at the end")
    print("# done after %.1f s" % (time.monotonic() - began), flush=True)
    if checks.failures:
        print("FAIL: %d of %d checks" % (len(checks.failures), checks.count))
        return 1
    print("PASS: %d checks" % checks.count)
    return 0


if __name__ == "__main__":
    sys.exit(main())
