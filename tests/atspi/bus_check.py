"""Checks the running program through the accessibility bus, as a screen reader meets it, against
the window that the layout library describes (layout.json, which the build writes).

    bus_check.py PROGRAM_PID LAYOUT_JSON

Every query has a time limit: a program that stops answering fails the check instead of
blocking it.
"""
import json
import subprocess
import sys
import time
import warnings

import dbus
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)  # the plain calls read best

QUERY_TIMEOUT_MS = 5000  # generous: the sanitizer build answers slowly

LAYOUT = json.load(open(sys.argv[2]))
TITLE = LAYOUT["window"]["title"]
LANGUAGE = LAYOUT["window"]["language"]
# The text boxes in the order of the window's children, the table's: what a screen reader says
# for each, whether the user may edit it, and the panel that describes it.
BOXES = [(control["id"], control["spokenName"], control["kind"] == "textBox",
          control["description"]) for control in LAYOUT["controls"] if "box" in control]
# The panels' headers, each described by its panel.
HEADERS = [(control["text"], control["heads"]) for control in LAYOUT["controls"]
           if "heads" in control]

BOUNDARIES = [
    Atspi.TextBoundaryType.CHAR,
    Atspi.TextBoundaryType.WORD_START,
    Atspi.TextBoundaryType.WORD_END,
    Atspi.TextBoundaryType.SENTENCE_START,
    Atspi.TextBoundaryType.SENTENCE_END,
    Atspi.TextBoundaryType.LINE_START,
    Atspi.TextBoundaryType.LINE_END,
]

failures = []


def check(what, ok, detail=""):
    print(("ok: " if ok else "FAILED: ") + what + ("" if ok else f": {detail}"))
    if not ok:
        failures.append(what)


def finish():
    if failures:
        print(f"{len(failures)} check(s) failed")
        sys.exit(1)
    sys.exit(0)


def find_application(pid):
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == pid and app.get_child_count() > 0:
                    return app
            except GLib.Error:
                pass
        time.sleep(0.2)
    print("FAILED: the program never appeared on the accessibility bus")
    sys.exit(1)


def application_locale(pid):
    """The language the program reports to assistive technology, asked over D-Bus itself:
    libatspi does not pass the question on."""
    address = dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(
        dbus_interface="org.a11y.Bus", timeout=QUERY_TIMEOUT_MS / 1000)
    bus = dbus.bus.BusConnection(address)
    daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
    for name in bus.list_names():
        if name.startswith(":") and daemon.GetConnectionUnixProcessID(
                name, dbus_interface="org.freedesktop.DBus") == pid:
            root = bus.get_object(name, "/org/a11y/atspi/accessible/root", introspect=False)
            try:
                return str(root.GetLocale(dbus.UInt32(0), dbus_interface="org.a11y.atspi.Application",
                                          timeout=QUERY_TIMEOUT_MS / 1000))
            except dbus.DBusException:
                continue
    return ""


def children(accessible):
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]


def targets(accessible, relation_type):
    found = []
    for relation in accessible.get_relation_set():
        if relation.get_relation_type() == relation_type:
            found += [relation.get_target(i) for i in range(relation.get_n_targets())]
    return found


def all_targets(accessible):
    return [(relation.get_relation_type(), relation.get_target(i))
            for relation in accessible.get_relation_set()
            for i in range(relation.get_n_targets())]


def range_fault(boundary, text, offset, start, end, content):
    """What is wrong with the answer for the unit at offset, or None."""
    n = len(text)
    if not 0 <= start <= end <= n:
        return f"range {start}..{end} outside 0..{n}"
    if content != text[start:end]:
        return f"text {content!r} is not {text[start:end]!r}"
    whole = boundary not in (Atspi.TextBoundaryType.CHAR, Atspi.TextBoundaryType.WORD_START,
                             Atspi.TextBoundaryType.WORD_END)
    if whole:
        return None if (start, end) == (0, n) else f"{start}..{end} is not the whole line"
    if offset < n:
        return None if start <= offset < end else f"{start}..{end} misses {offset}"
    if boundary == Atspi.TextBoundaryType.CHAR or n == 0:
        return None if start == end == n else f"{start}..{end} is not empty at the end"
    return None if start < end == n else f"{start}..{end} is not the last word"


def check_boundaries(name, box):
    text_iface = box.get_text_iface()
    text = text_iface.get_text(0, -1)
    faults = []
    for offset in range(len(text) + 1):
        for boundary in BOUNDARIES:
            try:
                answer = text_iface.get_text_at_offset(offset, boundary)
            except GLib.Error as error:
                check(f"{name} answers the {boundary.value_nick} at {offset} of {text!r}", False,
                      error.message)
                return False
            fault = range_fault(boundary, text, offset, answer.start_offset, answer.end_offset,
                                answer.content)
            if fault:
                faults.append(f"{boundary.value_nick} at {offset}: {fault}")
    check(f"{name}: every unit of {text!r} at every offset", not faults, "; ".join(faults[:6]))
    return True


def check_attribute_runs(name, box):
    text_iface = box.get_text_iface()
    text = text_iface.get_text(0, -1)
    faults = []
    for offset in range(len(text) + 1):
        attributes, start, end = text_iface.get_attribute_run(offset, False)
        inside = start <= offset < end if offset < len(text) else start <= offset <= end
        if not (0 <= start <= end <= len(text) and inside):
            faults.append(f"{offset}: {start}..{end}")
        if attributes.get("language") != LANGUAGE:
            faults.append(f"{offset}: language {attributes.get('language')}")
    check(f"{name}: attribute runs of {text!r} hold their offset", not faults, ", ".join(faults))


def main():
    pid = int(sys.argv[1])
    Atspi.set_timeout(QUERY_TIMEOUT_MS, 60000)
    app = find_application(pid)
    windows = children(app)
    check("one window", len(windows) == 1, len(windows))
    window = windows[0]
    check("the window is a frame", window.get_role() in (Atspi.Role.FRAME, Atspi.Role.WINDOW),
          window.get_role_name())
    check("the window's name is its title", window.get_name() == TITLE, window.get_name())
    locale = application_locale(pid)
    check(f"the program reports its language, {LANGUAGE}", locale.startswith(LANGUAGE), locale)

    controls = children(window)
    boxes = [control for control in controls if control.get_role() == Atspi.Role.TEXT]
    check(f"{len(BOXES)} text boxes", len(boxes) == len(BOXES), [b.get_name() for b in boxes])
    if len(boxes) != len(BOXES):
        finish()

    spoken = []
    for (name, expected_name, editable, panel), box in zip(BOXES, boxes):
        check(f"{name} is named {expected_name!r}", box.get_name() == expected_name,
              box.get_name())
        description = box.get_description()
        check(f"{name} is described by its panel, {panel!r}", description == panel, description)
        spoken.append((box.get_name(), description))
        states = box.get_state_set()
        check(f"{name} is {'editable' if editable else 'read only'}",
              states.contains(Atspi.StateType.EDITABLE) == editable
              and states.contains(Atspi.StateType.READ_ONLY) != editable,
              [s.value_nick for s in states.get_states()])
        check(f"{name} is focusable", states.contains(Atspi.StateType.FOCUSABLE))
        labels = targets(box, Atspi.RelationType.LABELLED_BY)
        check(f"{name} is labelled by one label", len(labels) == 1
              and labels[0].get_role() == Atspi.Role.LABEL, [l.get_name() for l in labels])
        if len(labels) == 1:
            back = targets(labels[0], Atspi.RelationType.LABEL_FOR)
            check(f"{name}'s caption is a label for it", back == [box],
                  [b.get_name() for b in back])
            check(f"{name}'s caption reads as its name", labels[0].get_name() == expected_name,
                  labels[0].get_name())
        check(f"no relation of {name} points at the window",
              all(target != window for _, target in all_targets(box)),
              [(kind.value_nick, target.get_name()) for kind, target in all_targets(box)])
        check_attribute_runs(name, box)
    check("no two boxes are announced alike", len(set(spoken)) == len(spoken), spoken)

    # Headers of one text, such as the two results panels', are told apart by their panels.
    texts = [text for text, _ in HEADERS]
    shared = sorted(header for header in HEADERS if texts.count(header[0]) > 1)
    described = sorted((control.get_name(), control.get_description()) for control in controls
                       if texts.count(control.get_name()) > 1)
    check("panel headers of one text are described by their panels", described == shared,
          described)

    by_name = dict(zip((name for name, _, _, _ in BOXES), boxes))
    for name in ("D(0)", "R(1)"):
        if not check_boundaries(name, by_name[name]):
            finish()
    try:
        check("the program still answers", window.get_name() == TITLE)
    except GLib.Error as error:
        check("the program still answers", False, error.message)
        finish()

    # A digit typed at the end of the diameter: 0.205 m gives another area and perimeter, and the
    # result boxes tell listeners that their text changed.
    changed = []
    listener = Atspi.EventListener.new(lambda event: changed.append(event.source))
    listener.register("object:text-changed")
    subprocess.run(["xdotool", "search", "--name", f"^{TITLE}$", "windowactivate", "--sync"],
                   check=True, timeout=30)
    by_name["D(0)"].get_component_iface().grab_focus()
    subprocess.run(["xdotool", "key", "End", "type", "5"], check=True, timeout=30)
    wanted = {"D(0)": "0.205", "R(1)": "0.0065", "R(2)": "0.2147"}
    deadline = time.monotonic() + 30
    while True:
        seen = {name: by_name[name].get_text_iface().get_text(0, -1) for name in wanted}
        while GLib.MainContext.default().iteration(False):
            pass
        if (seen == wanted and by_name["R(1)"] in changed) or time.monotonic() > deadline:
            break
        time.sleep(0.2)
    check("typing into D(0) updates the results on the bus", seen == wanted, seen)
    check("R(1) tells that its text changed", by_name["R(1)"] in changed,
          sorted({source.get_name() for source in changed}))
    finish()


main()
