"""Shared pieces of the fleet tests: the emulator program on local ports, waiting for conditions,
private folders and skipping when a Debian package is missing."""
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

SKIP = 77  # CTest's SKIP_RETURN_CODE for these tests
PATIENCE = 120.0  # seconds; generous, the tests share two busy cores


def skip_without(*programs):
    missing = [p for p in programs if shutil.which(p) is None]
    if missing:
        print('SKIPPED: %s not installed (Debian packages from scripts/setup.sh)' % ', '.join(missing))
        sys.exit(SKIP)


def wait_for(what, condition, patience=PATIENCE, pause=0.2):
    """Calls condition() until it returns something true; that value. Fails after the patience."""
    deadline = time.monotonic() + patience
    last = None
    while time.monotonic() < deadline:
        last = condition()
        if last:
            return last
        time.sleep(pause)
    raise AssertionError('waited %.0f s for %s; last: %r' % (patience, what, last))


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


class Processes:
    """Background programs of one test, each stopped (SIGTERM, then SIGKILL) at the end."""

    def __init__(self, folder):
        self.folder = folder
        self.running = []

    def start(self, argv, name, first_line=None):
        log = open(os.path.join(self.folder, name + '.log'), 'wb')
        p = subprocess.Popen(argv, stdout=subprocess.PIPE if first_line else log, stderr=log,
                             stdin=subprocess.DEVNULL)
        p.log_path = log.name
        self.running.append(p)
        if first_line:
            line = p.stdout.readline().decode(errors='replace')
            if not line.startswith(first_line):
                raise AssertionError('%s said %r (log %s)' % (argv[0], line, read(log.name)))
            p.first_line = line.strip()
        return p

    def stop(self, p, patience=60):
        if p.poll() is None:
            p.send_signal(signal.SIGTERM)
            try:
                p.wait(patience)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        if p.stdout:
            p.stdout.close()
        return p.returncode

    def stop_all(self):
        for p in reversed(self.running):
            self.stop(p)


def read(path):
    try:
        with open(path, 'r', errors='replace') as f:
            return f.read()
    except OSError:
        return ''


class Emulators:
    """marlinq-printer-sim programs on local ports."""

    def __init__(self, build, processes):
        self.program = os.path.join(build, 'sim', 'marlinq-printer-sim')
        self.processes = processes

    def start(self, name, family='101', port=0, sets=(), faults=()):
        argv = [self.program, '--listen', '127.0.0.1:%d' % port, '--family', family]
        for s in sets:
            argv += ['--set', s]
        for f in faults:
            argv += ['--fault', f]
        p = self.processes.start(argv, name, first_line='listening on 127.0.0.1:')
        p.port = int(p.first_line.rsplit(':', 1)[1])
        p.port_arg = 'net:127.0.0.1:%d' % p.port
        return p


class TestFolder:
    def __enter__(self):
        self.path = tempfile.mkdtemp(prefix='marlinq-fleet-')
        self.processes = Processes(self.path)
        return self

    def __exit__(self, kind, value, trace):
        self.processes.stop_all()
        if kind is None:
            shutil.rmtree(self.path, ignore_errors=True)
        else:
            print('kept %s for a look' % self.path)
        return False
