#!/usr/bin/python3
"""Reads and acts on a running program's accessibility tree through AT-SPI, as a
screen reader does. Used by accessibility_test.sh.

Usage: atspi_probe.py PID COMMAND [ARGS...]
  tree                    one line per part of the board window: role|name|states|actions
  table                   the table's rows and columns, then its cells' names in order
  value NAME              the current, minimum and maximum value of the part NAME
  set-value NAME VALUE    sets that value
  act NAME ACTION         runs the part's action
  focus SECONDS           for that long, prints the name of each object that takes the
                          focus ("ready" once listening)
  windows                 the program's windows: role|name
  text TITLE              every name and text inside the window of that name
Exit status 1 when the program or the part is not found.
"""
import sys

import pyatspi
from gi.repository import GLib


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    sys.exit(f"no application with pid {pid} on the accessibility bus")


def board_window(app):
    for window in app:
        if window.getRole() == pyatspi.ROLE_FRAME:
            return window
    sys.exit("no board window")


def part(window, name):
    for child in window:
        if child.name == name:
            return child
    sys.exit(f"no part named {name}")


def states(obj):
    names = [pyatspi.stateToString(s) for s in obj.getState().getStates()]
    return ",".join(sorted(n for n in names if n in ("focusable", "focused", "sensitive", "enabled")))


def actions(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return ""
    return ",".join(action.getName(i) for i in range(action.nActions))


def texts(obj, depth=0):
    yield obj.name
    try:
        text = obj.queryText()
        yield text.getText(0, text.characterCount)
    except NotImplementedError:
        pass
    if depth < 12:
        for child in obj:
            if child is not None:
                yield from texts(child, depth + 1)


def main():
    pid, command, args = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    app = application(pid)
    if command == "windows":
        for window in app:
            print(f"{window.getRoleName()}|{window.name}")
        return
    if command == "text":
        for window in app:
            if window.name == args[0]:
                print("\n".join(t for t in texts(window) if t))
                return
        sys.exit(f"no window named {args[0]}")
    window = board_window(app)
    if command == "tree":
        print(f"{window.getRoleName()}|{window.name}")
        for child in window:
            print(f"{child.getRoleName()}|{child.name}|{states(child)}|{actions(child)}")
    elif command == "table":
        table = part(window, "盤")
        t = table.queryTable()
        print(t.nRows, t.nColumns, table.childCount)
        for r in range(t.nRows):
            for c in range(t.nColumns):
                cell = t.getAccessibleAt(r, c)
                print(f"{cell.getRoleName()}|{cell.name}")
    elif command == "value":
        v = part(window, args[0]).queryValue()
        print(f"{v.currentValue:g} {v.minimumValue:g} {v.maximumValue:g}")
    elif command == "set-value":
        part(window, args[0]).queryValue().currentValue = float(args[1])
    elif command == "act":
        obj = part(window, args[0])
        action = obj.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if args[1] not in names:
            sys.exit(f"{args[0]} has no action {args[1]}: {names}")
        action.doAction(names.index(args[1]))
    elif command == "focus":
        def focused(event):
            if event.detail1 == 1 and event.source.get_process_id() == pid:
                print(event.source.name, flush=True)

        pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
        GLib.timeout_add(int(float(args[0]) * 1000), pyatspi.Registry.stop)
        GLib.idle_add(lambda: print("ready", flush=True) and False)
        pyatspi.Registry.start()
    else:
        sys.exit(f"unknown command {command}")


main()
