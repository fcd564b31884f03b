"""The window on a desktop of its own: Xvfb, a private D-Bus session (whose
service activation starts the accessibility bus and its registry), the virtual
calculator on the socket USB device, and tessel with its settings, home and
runtime folders in a scratch folder. Every wait has a deadline."""

import os
import pathlib
import select
import signal
import subprocess
import tempfile
import time


class Failure(Exception):
    """What went wrong, in words for the person reading the test's output."""


def wait_for(what, condition, seconds, interval=0.05):
    """Polls condition until it returns something true; fails naming what after seconds."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise Failure(f"Timed out after {seconds} s waiting for {what}.")
        time.sleep(interval)


def read_line_from(fd, what, seconds):
    """The first line a child writes to the pipe fd, within seconds."""
    deadline = time.monotonic() + seconds
    data = b""
    while b"\n" not in data:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Failure(f"Timed out after {seconds} s waiting for {what}.")
        chunk = os.read(fd, 256)
        if not chunk:
            raise Failure(f"{what} never came: the program ended first.")
        data += chunk
    return data.split(b"\n", 1)[0].decode().strip()


class Session:
    """A context: on entry the display, the session bus, the calculator and the
    window run and os.environ points at the display and the bus, so pyatspi
    may be imported; on exit every process started here is ended."""

    def __init__(self, tessel, simulator):
        self.tessel = tessel
        self.simulator = simulator
        self.scratch = tempfile.TemporaryDirectory(prefix="tessel-accessibility-")
        self.work = pathlib.Path(self.scratch.name)
        self.groups = []  # (what, process), each the leader of its own process group
        self.window = None

    def __enter__(self):
        try:
            display = self._start_display()
            os.environ["DISPLAY"] = display
            for name in ("WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS"):
                os.environ.pop(name, None)
            os.environ["DBUS_SESSION_BUS_ADDRESS"] = self._start_session_bus()
            self._start_calculator()
            self._start_window()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        # The window first, the ordinary way; the rest after it.
        for what, process in reversed(self.groups):
            self._end(process, signal.SIGTERM if process is self.window else signal.SIGKILL)
        self.scratch.cleanup()
        return False

    def logs(self):
        """The programs' output, for a failure report."""
        parts = []
        for log in sorted(self.work.glob("*.log")):
            text = log.read_text(errors="replace").strip()
            if text:
                parts.append(f"--- {log.stem} ---\n{text[-3000:]}")
        return "\n".join(parts)

    def _spawn(self, what, command, **options):
        with open(self.work / f"{what}.log", "wb") as log:
            try:
                process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log,
                                           stderr=log, start_new_session=True, **options)
            except FileNotFoundError:
                raise Failure(f"{command[0]} is missing: install the window's test packages "
                              "(tools/setup-debian gui).") from None
        self.groups.append((what, process))
        return process

    def _end(self, process, first_signal):
        if process.poll() is None:
            try:
                os.killpg(process.pid, first_signal)
                process.wait(timeout=10)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                pass
        # What the process started (the bus's activated services) goes with it.
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        if process.poll() is None:
            process.wait(timeout=5)

    def _start_display(self):
        reader, writer = os.pipe()
        try:
            self._spawn("xvfb", ["Xvfb", "-displayfd", str(writer), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp"], pass_fds=(writer,))
            os.close(writer)
            writer = None
            return ":" + read_line_from(reader, "Xvfb to open a display", 15)
        finally:
            os.close(reader)
            if writer is not None:
                os.close(writer)

    def _start_session_bus(self):
        reader, writer = os.pipe()
        try:
            self._spawn("session-bus", ["dbus-daemon", "--session", "--nofork",
                                        f"--print-address={writer}"], pass_fds=(writer,))
            os.close(writer)
            writer = None
            return read_line_from(reader, "the private D-Bus session to start", 15)
        finally:
            os.close(reader)
            if writer is not None:
                os.close(writer)

    def _environment(self):
        env = dict(os.environ)
        for folder in ("home", "config", "runtime", "pc"):
            (self.work / folder).mkdir(mode=0o700, exist_ok=True)
        env.update({
            "HOME": str(self.work / "home"),
            "XDG_CONFIG_HOME": str(self.work / "config"),
            "XDG_RUNTIME_DIR": str(self.work / "runtime"),
            "TESSEL_USB_ROOT": str(self.work),
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "LC_ALL": "C.UTF-8",
            "LANG": "C.UTF-8",
        })
        env.pop("LANGUAGE", None)
        return env

    def _start_calculator(self):
        # The ROM loader waits quietly for the PC: a calculator that is plugged in and idle.
        self._spawn("calculator", [self.simulator, "--usb", "--wait", "300", "rom-loader", "--out",
                                   str(self.work / "rom.bin")], env=self._environment())
        device = self.work / "Rirar7+"
        wait_for("the virtual calculator's USB device", device.exists, 15)

    def _start_window(self):
        pc = self.work / "pc"
        (pc / "NOTES.TXT").write_text("notes\n")
        settings = self.work / "config" / "Varnholt"
        settings.mkdir(parents=True, exist_ok=True)
        # Away from the pointer in the middle of the screen: without a window
        # manager the window under it would get the keyboard before the test's
        # first click, which the test waits for.
        (settings / "Tessel.conf").write_text(
            f"[General]\ndir={pc}\n\n[VelaDir]\nLeft=40\nTop=40\nWidth=540\nHeight=417\n")
        self.window = self._spawn("tessel", [self.tessel], env=self._environment(), cwd=pc)

    def check_running(self):
        """Fails when a program of the session has ended."""
        for what, process in self.groups:
            if process.poll() is not None:
                raise Failure(f"{what} ended early with status {process.returncode}.")
