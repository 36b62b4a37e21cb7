#!/usr/bin/env python3
"""Starts the program and reads its accessibility tree over AT-SPI, as a screen reader finds
it, and checks what a reader needs from each kind of object (the table EXPECTATIONS below).

Run by check_atspi.sh in a D-Bus session of its own, which starts the AT-SPI bus when pyatspi
first asks for it; the display is a virtual one of the check's own. Usage:
    check_atspi.py PROGRAM
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

START_TIMEOUT = 30

# Tables are checked as a whole; their cells, and the items of lists and trees, would make the
# walk long without telling a reader anything the table's own checks do not.
NOT_WALKED_INTO = {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE}


def descendants(obj):
    for child in obj:
        if child is None:
            continue
        yield child
        if child.getRole() not in NOT_WALKED_INTO:
            yield from descendants(child)


def describe(obj):
    """The object and where it is, as a reader's review of the window would find it."""
    path = []
    while obj is not None and obj.getRole() != pyatspi.ROLE_FRAME:
        path.append("%s %r" % (obj.getRoleName(), obj.name))
        obj = obj.parent
    return " in ".join(path)


def focusable(obj):
    return obj.getState().contains(pyatspi.STATE_FOCUSABLE)


def labels_of(obj):
    return [relation.getTarget(i).name
            for relation in obj.getRelationSet() if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def spoken_name(obj):
    """The name a reader says: the object's own, else that of the label pointing at it."""
    return obj.name or " ".join(labels_of(obj))


def shown_text(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def entry_list_problem(obj):
    if not obj.name:
        return "no name"
    if not shown_text(obj):
        return "no value as text"
    if obj.queryValue().currentValue < 0:
        return "no value"
    return None


def table_problem(table):
    if not table.name:
        return "no name"
    cells = table.queryTable()
    for column in range(cells.nColumns):
        header = cells.getColumnHeader(column)
        caption = header.name if header else cells.getColumnDescription(column)
        if not caption or caption.strip().isdigit():
            return "column %d is headed %r, not by its caption" % (column, caption)
    return None


def people_treated_problem(figure):
    if not focusable(figure):
        return "not reachable with Tab"
    # A label's text is its name.
    if not figure.name.strip():
        return "no figure"
    return None


def is_people_treated_figure(obj):
    return any("people that can be treated" in label for label in labels_of(obj))


def is_viewport(obj):
    """The area a scrolling view draws in: Qt reports it focusable, but hands its focus to the
    view around it, which is what a reader hears."""
    view = obj.parent
    return obj.getRole() == pyatspi.ROLE_FILLER and view is not None and focusable(view) and bool(view.name)


def is_control(obj):
    # Cells and menu items are named by their own text.
    return focusable(obj) and obj.getRole() not in {pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_MENU_ITEM} \
        and not is_viewport(obj)


# What a reader needs: which objects, what each must give, how many at least must be found.
EXPECTATIONS = [
    ("entry list says its label and value",
     lambda obj: obj.getRole() == pyatspi.ROLE_SPIN_BUTTON, entry_list_problem, 15),
    ("people-treated figure is reached and read with its meaning",
     is_people_treated_figure, people_treated_problem, 1),
    ("table is named and its columns headed by their captions",
     lambda obj: obj.getRole() == pyatspi.ROLE_TABLE, table_problem, 5),
    ("the Help menu in the menu bar's corner is found from the window",
     lambda obj: obj.getRole() == pyatspi.ROLE_MENU_ITEM and obj.name == "Help"
     and obj.parent.getRole() == pyatspi.ROLE_MENU_BAR, lambda obj: None, 1),
    ("nothing inside the window is announced as another window",
     lambda obj: obj.getRole() == pyatspi.ROLE_FRAME, lambda obj: "frame inside the main window", 0),
    ("every control the keyboard reaches has a name",
     is_control, lambda obj: None if spoken_name(obj).strip() else "no name", 50),
]


def main_window_of(process, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if process.poll() is not None:
            sys.exit("the program ended with %d before its window showed" % process.returncode)
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.get_process_id() != process.pid:
                continue
            for window in app:
                if window and window.getRole() == pyatspi.ROLE_FRAME and window.getState().contains(
                        pyatspi.STATE_SHOWING) and window.childCount > 0:
                    return window
        time.sleep(0.5)
    sys.exit("no window of the program in the accessibility tree after %d s" % timeout)


def check(window):
    objects = list(descendants(window))
    failures = []
    for need, applies, problem_of, at_least in EXPECTATIONS:
        found = [obj for obj in objects if applies(obj)]
        problems = [(obj, problem_of(obj)) for obj in found]
        problems = [(obj, problem) for obj, problem in problems if problem]
        if len(found) < at_least:
            failures.append("%s: only %d found, expected at least %d" % (need, len(found), at_least))
        failures += ["%s: %s: %s" % (need, describe(obj), problem) for obj, problem in problems]
        print("%-62s %3d checked, %d wrong" % (need, len(found), len(problems)))
    return failures


def start_display():
    """A virtual display on a free number, told once it takes connections."""
    ready, told = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(told), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              pass_fds=[told], stderr=subprocess.DEVNULL)
    os.close(told)
    # The server writes the number, then the end of the line; closing early would stop it.
    number = b""
    while not number.endswith(b"\n"):
        part = os.read(ready, 16)
        if not part:
            break
        number += part
    os.close(ready)
    number = number.decode().strip()
    if not number:
        sys.exit("the virtual display did not start")
    return server, ":" + number


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    display_server, display = start_display()
    with tempfile.TemporaryDirectory() as home:
        # The program's settings and files go to a home of the check's own.
        # The offscreen platform the other tests use has no accessibility bridge.
        environment = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=home, XDG_DATA_HOME=home,
                           QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        program = subprocess.Popen([sys.argv[1]], env=environment)
        try:
            failures = check(main_window_of(program, START_TIMEOUT))
        finally:
            program.kill()
            program.wait()
            display_server.terminate()
            display_server.wait()
    for failure in failures:
        print("FAIL", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
