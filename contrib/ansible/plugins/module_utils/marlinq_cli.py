# -*- coding: utf-8 -*-
# Runs marlinq-cli for the printer modules and turns its exit statuses into module results.
from __future__ import absolute_import, division, print_function

__metaclass__ = type

import json

# marlinq-cli's exit statuses.
EXIT_OK = 0
EXIT_REFUSED = 1
EXIT_BAD_INPUT = 2
EXIT_UNREACHABLE = 3

FAILURES = {
    EXIT_REFUSED: ('refused', 'the printer refused or the command failed'),
    EXIT_BAD_INPUT: ('bad_input', 'bad input, nothing was sent'),
    EXIT_UNREACHABLE: ('unreachable', 'the printer is unreachable'),
}


def common_argument_spec():
    return dict(
        port=dict(type='str', required=True),
        cli=dict(type='str', default='marlinq-cli'),
    )


def last_complaint(stderr):
    """The last line marlinq-cli wrote to stderr, without its name."""
    reason = ''
    for line in (stderr or '').splitlines():
        line = line.strip()
        if line.startswith('marlinq-cli: '):
            line = line[len('marlinq-cli: '):]
        if line:
            reason = line
    return reason


class MarlinqCli(object):
    def __init__(self, module):
        self.module = module
        cli = module.params['cli']
        # A bare name is looked up on the managed host's PATH; a path is taken as it is.
        self.cli = cli if '/' in cli else module.get_bin_path(cli, required=True)
        self.port = module.params['port']

    def run(self, words):
        """Runs marlinq-cli --port PORT WORDS... (never through a shell): (rc, stdout, stderr)."""
        argv = [self.cli, '--port', self.port] + list(words)
        return self.module.run_command(argv, check_rc=False, environ_update={'LC_ALL': 'C.UTF-8'})

    def fail(self, rc, stdout, stderr, **extra):
        """Ends the module as failed, saying what kind of failure marlinq-cli reported and why."""
        kind, text = FAILURES.get(rc, ('failed', 'marlinq-cli ended with status %d' % rc))
        reason = last_complaint(stderr)
        self.module.fail_json(msg='%s: %s: %s' % (self.port, text, reason) if reason else '%s: %s' % (self.port, text),
                              rc=rc, failure=kind, reason=reason, stdout=stdout, stderr=stderr, **extra)

    def run_json(self, words, **extra):
        """Runs a command that prints one JSON document; fails the module on any other exit than 0."""
        rc, out, err = self.run(words)
        if rc != EXIT_OK:
            self.fail(rc, out, err, **extra)
        try:
            return json.loads(out)
        except ValueError:
            self.module.fail_json(msg='%s: marlinq-cli printed no JSON' % self.port, rc=rc, stdout=out,
                                  stderr=err, **extra)
