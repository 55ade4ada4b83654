# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

"""A private desktop session in which a screen reader drives Slantor headless.

ReaderSession starts, in this order and each on its own: an Xvfb display, a
session D-Bus, the AT-SPI accessibility bus and its registry, optionally the
Orca screen reader, and the program. It then gives the program's window the
keyboard focus, presses keys as a user would, and reads back what Orca said
from Orca's debug log. Everything it starts is stopped by process id, in
reverse order, when the session ends (it is a context manager).

Nothing here depends on a window manager, on a display number or on the
user's own session: two sessions can run side by side on one machine.

Run it with Debian's /usr/bin/python3, whose pyatspi and gi Orca uses too.
Only the standard library is imported here; pyatspi is for the tests.
"""

import json
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The programs the session needs, with the Debian package that has each.
REQUIRED_PROGRAMS = {
    "/usr/bin/Xvfb": "xvfb",
    "/usr/bin/xauth": "xauth",
    "/usr/bin/xdotool": "xdotool",
    "/usr/bin/dbus-daemon": "dbus-daemon",
    "/usr/bin/dbus-send": "dbus-bin",
    "/usr/libexec/at-spi-bus-launcher": "at-spi2-core",
    "/usr/libexec/at-spi2-registryd": "at-spi2-core",
}
ORCA_PROGRAM = ("/usr/bin/orca", "orca")
# What Debian's Python must import for a pyatspi client, each needing the one
# before it, with the package that has it.
PYATSPI_PACKAGES = [
    ("import gi", "python3-gi"),
    ("import gi; gi.require_version('Atspi', '2.0')", "gir1.2-atspi-2.0"),
    ("import pyatspi", "python3-pyatspi"),
]

# The exit code CTest reads as "skipped" (SKIP_RETURN_CODE).
SKIP = 77

# Every process of a session carries this variable, set to the session's own
# folder, so that the ones it did not start itself (speech-dispatcher, services
# a bus starts on demand) are found and stopped by their process id too.
TAG = "SLANTOR_READER_SESSION"

# A line of Orca's debug log starts with the time it was written.
_ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ")
# Orca indents the further lines of a many-line entry by this much.
_CONTINUATION = " " * 18
# What Orca said: "12:34:56.789012 - SPEECH OUTPUT: 'Reset push button.'" and
# after it, on the same line, the voice's name and settings, which are left
# out: one voice in braces, or, for a line of flat review, a list of them.
_SPEECH = re.compile(r"(\d\d:\d\d:\d\d\.\d{6}) - SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{.*\}|\[.*\])?",
                     re.DOTALL)

# An event as Orca receives it: "12:34:56.789012 - EVENT MANAGER:
# object:property-change:accessible-name for [label | Acceleration: 2.31 metres
# per second squared] in [application | slantor] (0, 0, ...)".
_EVENT = re.compile(r"(\d\d:\d\d:\d\d\.\d{6}) - EVENT MANAGER: (\S+) for (\[.*?\]) in \[application \| ([^\]]*)\] \(")
# What Orca's event manager decided about the event just received.
_VERDICT = re.compile(r"\d\d:\d\d:\d\d\.\d{6} - EVENT MANAGER: ((?:Not i|I)gnoring .*)")

# Orca writes this just before it starts listening to AT-SPI events.
_ORCA_LISTENING = "ORCA: Starting registry"


class SessionError(RuntimeError):
    """A part of the session did not start or did not answer in time."""


def missing_packages(with_orca, with_pyatspi):
    """The Debian packages a session (and a pyatspi client) needs and lacks."""
    needed = dict(REQUIRED_PROGRAMS)
    if with_orca:
        needed[ORCA_PROGRAM[0]] = ORCA_PROGRAM[1]
    missing = sorted({package for path, package in needed.items() if not os.access(path, os.X_OK)})
    if with_pyatspi:
        for probe, package in PYATSPI_PACKAGES:
            answer = subprocess.run(["/usr/bin/python3", "-c", probe],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if answer.returncode != 0:
                missing.append(package)
                break
    return missing


def skip_unless_installed(with_orca, with_pyatspi):
    """Exits with SKIP when a needed package is missing, naming it."""
    missing = missing_packages(with_orca, with_pyatspi)
    if missing:
        print("SKIP: not installed: " + " ".join(missing), flush=True)
        sys.exit(SKIP)


def _wait_until(what, test, timeout, interval=0.05):
    """Polls test() until it returns something true, then returns that [s]."""
    deadline = time.monotonic() + timeout
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > deadline:
            raise SessionError("timed out after %.1f s waiting for %s" % (timeout, what))
        time.sleep(interval)


def _read_line_from(fd, what, timeout):
    """Reads one line a child writes to the pipe fd, within timeout [s]."""
    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0:
            raise SessionError("timed out after %.1f s waiting for %s" % (timeout, what))
        ready, _, _ = select.select([fd], [], [], left)
        if ready:
            chunk = os.read(fd, 4096)
            if not chunk:
                raise SessionError("%s: the pipe closed before a line came" % what)
            data += chunk
    return data.decode().strip()


def _children_of(pid):
    """The process ids whose parent is pid."""
    children = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                # The name in brackets may hold blanks: the fields after it are fixed.
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            children.append(int(entry))
    return children


def _has_tag(pid, tag_value):
    """Whether the process pid was started in the session tagged tag_value."""
    try:
        with open("/proc/%d/environ" % pid, "rb") as environ:
            return ("%s=%s" % (TAG, tag_value)).encode() in environ.read().split(b"\0")
    except OSError:
        return False


def _tagged_processes(tag_value):
    """The process ids whose environment holds TAG=tag_value."""
    return [int(entry) for entry in os.listdir("/proc")
            if entry.isdigit() and int(entry) != os.getpid() and _has_tag(int(entry), tag_value)]


def _alive(pid):
    """Whether pid names a process that has not ended (a zombie has ended)."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def _stop_pid(pid, grace):
    """Sends SIGTERM, then SIGKILL after grace [s] if pid still runs."""
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    deadline = time.monotonic() + grace
    while _alive(pid) and time.monotonic() < deadline:
        time.sleep(0.02)
    if _alive(pid):
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def _orca_settings():
    """Orca's preferences for a session without sound card or braille display.

    Speech stays on: Orca logs each utterance as "SPEECH OUTPUT" whether or not
    a synthesiser is there to say it. Braille and sounds are off, as nothing
    could show or play them. Everything else is Orca's default, so the words
    are the ones a student with a fresh Orca hears.
    """
    return {
        "general": {
            "enableSpeech": True,
            "enableBraille": False,
            "enableBrailleMonitor": False,
            "enableSound": False,
            "enableTutorialMessages": False,
            "firstStart": False,
        },
        "keybindings": {},
        "pronunciations": {},
        "profiles": {
            "default": {
                "profile": ["Default", "default"],
                "enableSpeech": True,
                "enableBraille": False,
                "enableSound": False,
            }
        },
    }


class Utterance:
    """One thing Orca said: its log time [HH:MM:SS.ffffff] and its text."""

    def __init__(self, stamp, text):
        self.stamp = stamp
        self.text = text

    def __repr__(self):
        return "Utterance(%r, %r)" % (self.stamp, self.text)


class OrcaEvent:
    """One AT-SPI event Orca received: its log time, type, object and application.

    verdict is what Orca's event manager then logged about it, such as
    "Ignoring event type due to role" (dropped at once) or "Not ignoring due
    to lack of cause" (handed to the script), or None when it logged neither.
    """

    def __init__(self, stamp, kind, source, application):
        self.stamp = stamp
        self.kind = kind
        self.source = source
        self.application = application
        self.verdict = None

    def __repr__(self):
        return "OrcaEvent(%r, %r, %r, %r)" % (self.stamp, self.kind, self.source, self.verdict)


class ReaderSession:
    """Slantor in a private X display and D-Bus session, optionally with Orca.

    program: the path of the slantor binary. with_orca: start Orca too.
    timeout: how long each start-up step may take [s]. keep: leave the
    session's folder (logs, Orca's debug log) in place for a post-mortem.
    always_on: start the program with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
    It is not needed: the bus launcher's --a11y=1 sets the IsEnabled property
    Qt reads at start-up (and Orca sets ScreenReaderEnabled), so the program
    joins the bus as it does on a student's desktop.
    language: (LANGUAGE, locale), such as ("ru", "ru_RU.UTF-8"), for the
    program and Orca alike; without it both run in C.UTF-8, in English.
    """

    def __init__(self, program, with_orca=False, timeout=30.0, keep=False, echo=None, always_on=False,
                 language=None):
        self.program = os.path.abspath(program)
        self.language = language
        self.with_orca = with_orca
        self.always_on = always_on
        self.timeout = timeout
        self.keep = keep or bool(os.environ.get("SLANTOR_READER_KEEP"))
        self.echo = echo or (lambda message: None)
        self.folder = None
        self.env = None
        self.display = None
        self.a11y_bus = None
        self.window = None
        self.program_process = None
        self.orca_log = None
        self._started = []  # (name, process, grace [s]) in start-up order
        self._read_fds = []

    # --- the context manager ------------------------------------------------

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, kind, value, trace):
        self.stop()
        return False

    # --- start-up ----------------------------------------------------------

    def start(self):
        """Starts every part of the session, each waited for in turn."""
        self.folder = tempfile.mkdtemp(prefix="slantor-reader-")
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(home, 0o700)
        os.mkdir(runtime, 0o700)
        os.chmod(runtime, 0o700)
        env = {
            "PATH": "/usr/local/bin:/usr/bin:/bin",
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XAUTHORITY": os.path.join(self.folder, "Xauthority"),
            "LANG": self.language[1] if self.language else "C.UTF-8",
            "LC_ALL": self.language[1] if self.language else "C.UTF-8",
            # GSettings keeps what Orca sets in memory, rather than starting
            # dconf's service on the session bus.
            "GSETTINGS_BACKEND": "memory",
            TAG: self.folder,
        }
        if self.language:
            env["LANGUAGE"] = self.language[0]
        if "USER" in os.environ:
            env["USER"] = os.environ["USER"]
        self.env = env
        self.echo("session folder: " + self.folder)
        self._start_xvfb()
        self._start_dbus()
        self._start_accessibility_bus()
        if self.with_orca:
            self._start_orca()
        self._start_program()

    def _spawn(self, name, argv, grace=3.0, pass_fds=(), env=None):
        """Starts argv with the session's environment; its output goes to a log file."""
        log_path = os.path.join(self.folder, name + ".log")
        log = open(log_path, "wb")
        try:
            process = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL,
                                       stdout=log, stderr=subprocess.STDOUT, pass_fds=pass_fds,
                                       cwd=self.folder, start_new_session=True)
        finally:
            log.close()
        self._started.append((name, process, grace))
        self.echo("started %s (pid %d)" % (name, process.pid))
        return process

    def _check_running(self, name, process):
        """Raises SessionError with its log when process has ended."""
        if process.poll() is not None:
            raise SessionError("%s ended with status %s:\n%s" % (name, process.returncode, self.log_text(name)))

    def log_text(self, name):
        """What the part called name wrote to its output, as text."""
        try:
            with open(os.path.join(self.folder, name + ".log"), "rb") as log:
                return log.read().decode(errors="replace")
        except OSError:
            return ""

    def _start_xvfb(self):
        """An Xvfb on the first free display, with its own authority cookie."""
        cookie = os.urandom(16).hex()
        auth = self.env["XAUTHORITY"]
        with open(auth, "wb"):
            os.chmod(auth, 0o600)
        # The server takes every cookie of its authority file, whatever display
        # the entry names; the client's entry is added once the number is known.
        subprocess.run(["xauth", "-q", "-f", auth, "add", ":0", "MIT-MAGIC-COOKIE-1", cookie],
                       env=self.env, check=True, timeout=self.timeout)
        read_fd, write_fd = os.pipe()
        self._read_fds.append(read_fd)
        process = self._spawn("xvfb", ["Xvfb", "-displayfd", str(write_fd), "-auth", auth, "-nolisten", "tcp",
                                       "-screen", "0", "1280x1024x24", "-noreset"], pass_fds=(write_fd,))
        os.close(write_fd)
        number = _read_line_from(read_fd, "Xvfb to choose a display", self.timeout)
        self._check_running("xvfb", process)
        self.display = ":" + number
        self.env["DISPLAY"] = self.display
        subprocess.run(["xauth", "-q", "-f", auth, "add", self.display, "MIT-MAGIC-COOKIE-1", cookie],
                       env=self.env, check=True, timeout=self.timeout)
        _wait_until("the display " + self.display,
                    lambda: subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0,
                    self.timeout)

    def _start_dbus(self):
        """A session bus whose socket lies in the session's runtime folder."""
        read_fd, write_fd = os.pipe()
        self._read_fds.append(read_fd)
        address = "unix:path=" + os.path.join(self.env["XDG_RUNTIME_DIR"], "bus")
        self._spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--address=" + address,
                             "--print-address=%d" % write_fd], pass_fds=(write_fd,))
        os.close(write_fd)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line_from(read_fd, "the session bus's address", self.timeout)

    def _dbus_send(self, *arguments, bus=None):
        """Runs dbus-send on the session bus (or bus) and returns its output."""
        argv = ["dbus-send", "--print-reply=literal"]
        argv += ["--bus=" + bus] if bus else ["--session"]
        result = subprocess.run(argv + list(arguments), env=self.env, capture_output=True, text=True,
                                timeout=self.timeout)
        return result.stdout.strip() if result.returncode == 0 else None

    def _start_accessibility_bus(self):
        """The AT-SPI bus launcher, its bus, and the registry on that bus."""
        launcher = self._spawn("at-spi-bus-launcher",
                               ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"])

        def address():
            self._check_running("at-spi-bus-launcher", launcher)
            return self._dbus_send("--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")

        # Asking for the address before the launcher owns its name would make
        # the session bus start a second launcher of its own.
        def launcher_up():
            self._check_running("at-spi-bus-launcher", launcher)
            answer = self._dbus_send("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                     "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus")
            return answer is not None and answer.endswith("true")

        _wait_until("the AT-SPI bus launcher", launcher_up, self.timeout, 0.1)
        self.a11y_bus = _wait_until("the accessibility bus's address", address, self.timeout, 0.1)
        # The launcher's own dbus-daemon is its child: it is stopped by its id too.
        for pid in _children_of(launcher.pid):
            self._started.append(("accessibility bus", _Pid(pid), 3.0))
        registry = self._spawn("at-spi2-registryd", ["/usr/libexec/at-spi2-registryd"])

        def registry_up():
            self._check_running("at-spi2-registryd", registry)
            answer = self._dbus_send("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                     "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.atspi.Registry",
                                     bus=self.a11y_bus)
            return answer is not None and answer.endswith("true")

        _wait_until("the AT-SPI registry", registry_up, self.timeout, 0.1)

    def _start_orca(self):
        """Orca with a private preferences folder, logging everything it says."""
        prefs = os.path.join(self.folder, "orca-prefs")
        os.mkdir(prefs)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as settings:
            json.dump(_orca_settings(), settings, indent=2)
        # Orca's speech client would start speech-dispatcher, which finds no
        # sound device here and ends after a quarter of a second, at each of
        # Orca's attempts; told not to start, it refuses at once and Orca goes
        # on without a synthesiser, logging what it would have said.
        speechd = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(speechd)
        with open(os.path.join(speechd, "speechd.conf"), "w") as config:
            config.write("DisableAutoSpawn\n")
        self.orca_log = os.path.join(self.folder, "orca-debug.log")
        # Orca's own command refuses to start while another Orca of the same
        # user runs anywhere on the machine (it looks with pgrep), which would
        # keep two sessions from running side by side; this runs that command
        # without the look and under a name of its own.
        process = self._spawn("orca", ["/usr/bin/python3", os.path.abspath(__file__), "--run-orca",
                                       "--debug-file", self.orca_log, "-u", prefs], grace=5.0)

        def listening():
            self._check_running("orca", process)
            return _ORCA_LISTENING in self._orca_log_text()

        _wait_until("Orca to start listening (%s)" % self.orca_log, listening, self.timeout, 0.1)
        self.settle()

    def _start_program(self):
        """Slantor, on the session's display and accessibility bus; waits for its window."""
        env = dict(self.env)
        env["QT_QPA_PLATFORM"] = "xcb"
        if self.always_on:
            # Qt reads this one (the program reads none) and joins the
            # accessibility bus without waiting to be told that a reader runs.
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.program_process = self._spawn("slantor", [self.program], env=env, grace=5.0)
        self.window = _wait_until("the program's window", self._find_window, self.timeout, 0.1)
        self.echo("window 0x%x on display %s" % (self.window, self.display))
        self.focus_window()

    def _find_window(self):
        """The program's visible top-level window, or None."""
        self._check_running("slantor", self.program_process)
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.program_process.pid)],
                                env=self.env, capture_output=True, text=True, timeout=self.timeout)
        windows = [int(line) for line in result.stdout.split()]
        for window in windows:
            name = subprocess.run(["xdotool", "getwindowname", str(window)], env=self.env,
                                  capture_output=True, text=True, timeout=self.timeout).stdout
            if "Slantor" in name:
                return window
        return None

    def focus_window(self):
        """Gives the program's window the keyboard focus (no window manager needed)."""
        def focused():
            subprocess.run(["xdotool", "windowfocus", str(self.window)], env=self.env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=self.timeout)
            result = subprocess.run(["xdotool", "getwindowfocus"], env=self.env, capture_output=True,
                                    text=True, timeout=self.timeout)
            return result.stdout.strip() == str(self.window)

        _wait_until("the program's window to take the focus", focused, self.timeout, 0.2)

    # --- driving the program ------------------------------------------------

    def keys_quickly(self, key, count, delay_ms=30):
        """Presses key count times, delay_ms [ms] apart: a key held down."""
        subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", str(delay_ms)] + [key] * count,
                       env=self.env, check=True, timeout=self.timeout)

    def key(self, keys, modifier_lead=0.08):
        """Presses keys as a hand does ("Tab", "alt+s", "Page_Down").

        With a modifier, the modifier goes down modifier_lead [s] before the key
        and comes up after it, so that X delivers them in that order.
        """
        *modifiers, last = keys.split("+")
        run = lambda *argv: subprocess.run(["xdotool"] + list(argv), env=self.env, check=True,
                                           timeout=self.timeout)
        if not modifiers:
            run("key", "--clearmodifiers", last)
            return
        run("keydown", *modifiers)
        time.sleep(modifier_lead)
        try:
            run("key", last)
            time.sleep(modifier_lead)
        finally:
            run("keyup", *reversed(modifiers))

    # --- what Orca said -----------------------------------------------------

    def _orca_log_text(self, start=0):
        """Orca's debug log from the byte start on, as text."""
        try:
            with open(self.orca_log, "rb") as log:
                log.seek(start)
                return log.read().decode(errors="replace")
        except OSError:
            return ""

    def mark(self):
        """A point in Orca's log: speech() returns what was said after it."""
        try:
            return os.path.getsize(self.orca_log)
        except (OSError, TypeError):
            return 0

    def entries(self, since=0):
        """Orca's log entries after the mark since, each with its further lines joined."""
        # Read from the byte before the mark: a mark inside a line skips that line.
        text = self._orca_log_text(max(since - 1, 0))
        if since:
            text = text[1:] if text.startswith("\n") else text.partition("\n")[2]
        lines = text.split("\n")
        # The last piece has no line end yet.
        lines.pop()
        entries = []
        for line in lines:
            if _ENTRY.match(line):
                entries.append(line)
            elif entries and line.startswith(_CONTINUATION):
                entries[-1] += "\n" + line[len(_CONTINUATION):]
        return entries

    def speech(self, since=0):
        """What Orca said after the mark since, as Utterances in order."""
        spoken = []
        for entry in self.entries(since):
            match = _SPEECH.fullmatch(entry)
            if match:
                spoken.append(Utterance(match.group(1), match.group(2)))
        return spoken

    def events(self, since=0):
        """The AT-SPI events Orca received after the mark since, as OrcaEvents in order."""
        received = []
        for entry in self.entries(since):
            match = _EVENT.match(entry)
            if match:
                received.append(OrcaEvent(*match.groups()))
            elif received and received[-1].verdict is None:
                verdict = _VERDICT.match(entry)
                if verdict:
                    received[-1].verdict = verdict.group(1)
        return received

    def settle(self, quiet=0.6, timeout=15.0):
        """Waits until Orca has logged nothing for quiet [s], at most timeout [s].

        Orca logs every event it handles, so a quiet log means it has done
        with what came before. Returns whether it went quiet in time.
        """
        if not self.orca_log:
            time.sleep(quiet)
            return True
        deadline = time.monotonic() + timeout
        size = self.mark()
        quiet_since = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.mark()
            if now != size:
                size = now
                quiet_since = time.monotonic()
            elif time.monotonic() - quiet_since >= quiet:
                return True
        return False

    def wait_for_speech(self, since, test, timeout=10.0):
        """Waits until an utterance after since passes test(text); returns it, or None."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for utterance in self.speech(since):
                if test(utterance.text):
                    return utterance
            time.sleep(0.05)
        return None

    # --- shut-down ------------------------------------------------------------

    def stop(self):
        """Stops everything the session started, last first, by process id."""
        speechd = self._speech_dispatcher_pid()
        for name, process, grace in reversed(self._started):
            if name == "orca" and speechd:
                # Orca started it: it goes with Orca.
                _stop_pid(process.pid, grace)
                _stop_pid(speechd, 3.0)
                continue
            _stop_pid(process.pid, grace)
        for process in (entry[1] for entry in self._started):
            if isinstance(process, subprocess.Popen):
                try:
                    process.wait(timeout=1)
                except subprocess.TimeoutExpired:
                    pass
        # Anything a bus or Orca started on its own, found by the session's tag.
        if self.folder:
            for pid in _tagged_processes(self.folder):
                self.echo("stopping left-over process %d" % pid)
                _stop_pid(pid, 2.0)
        self._started = []
        for fd in self._read_fds:
            os.close(fd)
        self._read_fds = []
        if self.folder and not self.keep:
            shutil.rmtree(self.folder, ignore_errors=True)

    def _speech_dispatcher_pid(self):
        """The id of the speech-dispatcher Orca started in this session, or None."""
        if not self.env:
            return None
        folder = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid")
        try:
            for name in os.listdir(folder):
                with open(os.path.join(folder, name)) as pid_file:
                    pid = int(pid_file.read().split()[0])
                # The file outlives a speech-dispatcher that could not start:
                # its number may since name someone else's process.
                if _has_tag(pid, self.folder):
                    return pid
        except (OSError, ValueError, IndexError):
            return None
        return None


class _Pid:
    """A process the session did not start itself but must stop (has .pid)."""

    def __init__(self, pid):
        self.pid = pid


def _run_orca(arguments):
    """Runs Orca's command line with arguments, without its one-Orca-per-user check."""
    import importlib.machinery
    import importlib.util

    loader = importlib.machinery.SourceFileLoader("orca_command", ORCA_PROGRAM[0])
    spec = importlib.util.spec_from_loader("orca_command", loader)
    command = importlib.util.module_from_spec(spec)
    loader.exec_module(command)
    command.otherOrcas = lambda: []
    # Orca writes its debug log through Python's buffer and never flushes it:
    # the log is opened line-buffered so that each line is there as it is said.
    command.open = lambda path, mode="r": open(path, mode, buffering=1)
    set_name = command.setProcessName
    command.setProcessName = lambda name: set_name("orca-slantor")
    sys.argv = [ORCA_PROGRAM[0]] + arguments
    return command.main()


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--run-orca":
        here = os.path.dirname(os.path.abspath(__file__))
        sys.path[:] = [entry for entry in sys.path if os.path.abspath(entry or ".") != here]
        sys.exit(_run_orca(sys.argv[2:]))
    print("usage: reader_session.py --run-orca ORCA-ARGUMENTS (used by ReaderSession)", file=sys.stderr)
    sys.exit(2)
