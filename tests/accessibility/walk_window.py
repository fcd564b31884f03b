"""The window as a screen reader meets it, through the real accessibility bus.

Starts tessel on a display and a D-Bus session of its own with the virtual
calculator plugged in, and walks its accessible tree with pyatspi: the main
window in its Ready state, the connection list opened from the keyboard, the
windows the menus open (help, About, instructions, screen capture) and the log
window, opened by typing l, o, g in the file list. Fails, naming the window,
the role and the path, on any focusable control without a name and any menu
item without one. Usage: walk_window.py TESSEL TESSEL_SIM
"""

import sys

from session import Failure, Session, wait_for

ESCAPE, TAB = 0xFF1B, 0xFF09
CONTROL_MASK = 1 << 2
LOOK = 15  # seconds for anything the window does on its own


class Window:
    """The running program as the accessibility bus shows it."""

    def __init__(self, pyatspi, session):
        from gi.repository import Atspi, Gio, GLib
        self.pyatspi, self.Atspi, self.Gio, self.GLib = pyatspi, Atspi, Gio, GLib
        self.session = session
        pid = session.window.pid
        # Calls wait this long for the window's answer: the machine may be busy with other tests.
        Atspi.set_timeout(10000, 15000)
        self.app = wait_for("tessel on the accessibility bus", lambda: self._find_app(pid), LOOK)
        # States as they are now: a cache kept by events would lag behind the focus.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.bus = self._accessibility_bus()

    def _find_app(self, pid):
        self.session.check_running()
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        return None

    def _accessibility_bus(self):
        session = self.Gio.bus_get_sync(self.Gio.BusType.SESSION, None)
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                  self.GLib.VariantType("(s)"), self.Gio.DBusCallFlags.NONE, 5000,
                                  None)
        flags = (self.Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                 | self.Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        return self.Gio.DBusConnection.new_for_address_sync(reply.unpack()[0], flags, None, None)

    def showing_windows(self):
        return [w for w in self.app
                if w is not None and self.has(w, self.pyatspi.STATE_SHOWING)]

    def find(self, root, condition):
        if condition(root):
            return root
        for child in root:
            if child is not None:
                found = self.find(child, condition)
                if found is not None:
                    return found
        return None

    def menu_item(self, name):
        roles = {self.pyatspi.ROLE_MENU_ITEM, self.pyatspi.ROLE_CHECK_MENU_ITEM}
        item = self.find(self.app, lambda n: n.getRole() in roles and n.name == name)
        if item is None:
            raise Failure(f'The menu item "{name}" is not on the accessibility bus.')
        return item

    def press(self, item):
        """The item's first action, without waiting for the reply: a command
        that opens a modal window holds its reply back until that closes."""
        message = self.Gio.DBusMessage.new_method_call(item.app.bus_name, item.path,
                                                       "org.a11y.atspi.Action", "DoAction")
        message.set_body(self.GLib.Variant("(i)", (0,)))
        message.set_flags(self.Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
        self.bus.send_message(message, self.Gio.DBusSendMessageFlags.NONE)
        self.bus.flush_sync(None)

    def key(self, keysym, modifiers=0):
        generate = self.Atspi.generate_keyboard_event
        if modifiers:
            generate(modifiers, None, self.Atspi.KeySynthType.LOCKMODIFIERS)
        generate(keysym, None, self.Atspi.KeySynthType.SYM)
        if modifiers:
            generate(modifiers, None, self.Atspi.KeySynthType.UNLOCKMODIFIERS)

    def click(self, node):
        box = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        self.pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2,
                                                 "b1c")

    def activate(self, frame):
        """Gives the main window the keyboard by clicking its status bar, as
        the keyboard follows clicks without a window manager. The first
        activation shows the About box for half a second, which takes the
        keyboard with it: once that box exists and has gone, click again."""
        pyatspi = self.pyatspi
        bar = self.find(frame, lambda n: n.getRole() == pyatspi.ROLE_STATUS_BAR)
        self.click(bar)

        def settled():
            self.session.check_running()
            about_box_done = any(w is not None and w.path != frame.path for w in self.app)
            if not about_box_done or [w for w in self.showing_windows() if w.path != frame.path]:
                return False
            if self.has(frame, pyatspi.STATE_ACTIVE):
                return True
            self.click(bar)
            return False

        wait_for("a click to give the main window the keyboard (after the About box shown at "
                 "its first activation)", settled, LOOK, interval=0.2)

    def reach_with_tab(self, target, presses=6):
        """Presses Tab until target has the focus; false when it never gets it."""
        focused = self.pyatspi.STATE_FOCUSED
        for _ in range(presses):
            if self.has(target, focused):
                return True
            self.key(TAB)
            try:
                wait_for("the focus to move", lambda: self.has(target, focused), 1)
            except Failure:
                continue
        return self.has(target, focused)

    def has(self, node, state):
        return node.getState().contains(state)

    def opened(self, before, what):
        """The window that showed since before (the paths of the windows then showing)."""
        def new_window():
            self.session.check_running()
            fresh = [w for w in self.showing_windows() if w.path not in before]
            return fresh[0] if fresh else None
        return wait_for(what, new_window, LOOK)

    def close_with_escape(self, window, what):
        self.key(ESCAPE)
        wait_for(f"Escape to close {what}",
                 lambda: not self.has(window, self.pyatspi.STATE_SHOWING), LOOK)


def ready_main_window(window):
    """The main window once both folder views show and are enabled (Ready)."""
    pyatspi = window.pyatspi
    window.session.check_running()
    for frame in window.showing_windows():
        if frame.getRole() != pyatspi.ROLE_FRAME:
            continue
        split = window.find(frame, lambda n: n.getRole() == pyatspi.ROLE_SPLIT_PANE)
        if split is None:
            continue
        views = [c for c in split if c is not None and c.getRole() in
                 (pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE)]
        if len(views) == 2 and all(window.has(v, pyatspi.STATE_SHOWING)
                                   and window.has(v, pyatspi.STATE_ENABLED) for v in views):
            # The folder tree on the left, the file list on the right.
            views.sort(key=lambda v: v.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x)
            return frame, views
    return None


def walk(session, problems):
    """Adds to problems what a screen reader or a keyboard user would miss."""
    try:
        import pyatspi
    except ImportError as missing:
        raise Failure(f"pyatspi cannot be loaded ({missing}): install python3-pyatspi "
                      "(tools/setup-debian gui).") from None
    from naming import naming_problems

    window = Window(pyatspi, session)
    main, (tree, files) = wait_for(
        "the main window in its Ready state (the calculator found, the folder views enabled)",
        lambda: ready_main_window(window), LOOK)
    # Nothing else yet: the About box comes with the first activation, below.
    wait_for("the main window to be the only window shown",
             lambda: [w.path for w in window.showing_windows()] == [main.path], LOOK)
    problems += naming_problems(main)

    window.activate(main)

    combo = window.find(main, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX)
    window.key(ord("l"), CONTROL_MASK)
    popup = wait_for("Ctrl+L to open the connection list",
                     lambda: window.find(combo, lambda n: n.getRole() == pyatspi.ROLE_LIST
                                         and window.has(n, pyatspi.STATE_SHOWING)), LOOK)
    problems += naming_problems(main)
    window.key(ESCAPE)
    wait_for("Escape to close the connection list",
             lambda: not window.has(popup, pyatspi.STATE_SHOWING), LOOK)

    for item, what in (("Contents and Index", "the help viewer"), ("About", "the About box"),
                       ("Receive Pakett (By Wire)", "the calculator instructions"),
                       ("Screen Capture", "the screen capture window")):
        before = {w.path for w in window.showing_windows()}
        window.press(window.menu_item(item))
        opened = window.opened(before, f'"{item}" to open {what}')
        problems += naming_problems(opened)
        window.close_with_escape(opened, what)
        wait_for("the main window in its Ready state again", lambda: ready_main_window(window),
                 LOOK)

    # The log window is unlocked by typing l, o, g in the file list, reached with Tab.
    window.activate(main)
    if not window.reach_with_tab(files):
        problems.append("Tab never reaches the file list of the main window.")
        return
    before = {w.path for w in window.showing_windows()}
    for letter in "log":
        window.key(ord(letter))
    log = window.opened(before, "l, o, g typed in the file list to open the log window")
    problems += naming_problems(log)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    problems = []
    failure = None
    session = Session(sys.argv[1], sys.argv[2])
    try:
        with session:
            try:
                walk(session, problems)
            except Failure as stopped:
                failure = f"{stopped}\n{session.logs()}"
    except Failure as stopped:
        failure = str(stopped)
    for problem in problems:
        print(problem, file=sys.stderr)
    if failure:
        print(failure, file=sys.stderr)
    if problems or failure:
        return 1
    print("Every focusable control and every menu item has a name; the keys reach the windows.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
