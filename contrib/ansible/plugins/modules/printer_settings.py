#!/usr/bin/python
# -*- coding: utf-8 -*-
from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
---
module: printer_settings
short_description: Read or write one settings page of a KORVANE label printer
version_added: 0.1.0
description:
  - Reads one settings page of a printer through C(marlinq-cli settings get PAGE --json) on the managed
    host.
  - With I(values), writes only the settings whose value differs from the printer's
    (C(marlinq-cli settings set PAGE KEY=VALUE...)), then reads the page again and fails when the
    printer did not take a value. The task reports C(changed) only when a value differed.
options:
  port:
    description:
      - The printer as C(marlinq-cli --port) names it, such as C(net:192.168.0.20) or C(usb:usb1).
    type: str
    required: true
  cli:
    description:
      - The C(marlinq-cli) program on the managed host, a name looked up on its C(PATH) or a path.
    type: str
    default: marlinq-cli
  page:
    description:
      - The settings page, as C(marlinq-cli settings --help) lists them.
    type: str
    required: true
    choices: [basic, advanced, emulation, power, language, interface, page, tago-interface, hardware, tago-power]
  values:
    description:
      - The settings to have, by the keys C(settings get PAGE --json) shows. Values are written as that
        command shows them; lengths are in dots. Choices such as C(media) take the words it shows.
      - Leave out to only read the page.
    type: dict
  confirm:
    description:
      - Answers yes where the printer asks (switching the emulation page to the receipt emulation).
    type: bool
    default: false
attributes:
  check_mode:
    description: Reads the page and reports what would be written; writes nothing.
    support: full
  diff_mode:
    description: Shows the differing settings before and after.
    support: full
notes:
  - A printer that refuses (status 1 of C(marlinq-cli)), values that are refused (status 2) and a
    printer that cannot be reached (status 3) fail the task; C(failure) tells which, C(reason) why.
  - In check mode the values are only compared; a value the printer cannot take is found when it is
    written.
requirements:
  - marlinq-cli on the managed host
author:
  - Marlinq developers
'''

EXAMPLES = r'''
- name: Darkness 12 and black-mark media on every printer
  korvane.marlinq.printer_settings:
    port: "{{ marlinq_port }}"
    page: basic
    values:
      darkness: 12
      media: mark

- name: Read the power page
  korvane.marlinq.printer_settings:
    port: "{{ marlinq_port }}"
    page: power
  register: power
'''

RETURN = r'''
settings:
  description: The page as the printer has it after the task (in check mode, as it had it).
  returned: success
  type: dict
  sample: {"darkness": "12", "media": "mark", "speed": "4"}
changes:
  description: The settings that were (in check mode, would be) written, with the printer's old value.
  returned: success
  type: list
  elements: dict
  sample: [{"key": "darkness", "before": "8", "after": "12"}]
failure:
  description: On failure, its kind - C(refused), C(bad_input) or C(unreachable).
  returned: failure
  type: str
reason:
  description: On failure, what C(marlinq-cli) said.
  returned: failure
  type: str
'''

from ansible.module_utils.basic import AnsibleModule
from ansible.module_utils.six import string_types
from ansible_collections.korvane.marlinq.plugins.module_utils.marlinq_cli import (
    MarlinqCli,
    common_argument_spec,
)

PAGES = ['basic', 'advanced', 'emulation', 'power', 'language', 'interface', 'page', 'tago-interface',
         'hardware', 'tago-power']


def text_of(value):
    """A value as the command line takes it: YAML booleans as 1 and 0."""
    if isinstance(value, bool):
        return '1' if value else '0'
    if isinstance(value, float) and value.is_integer():
        return str(int(value))
    return value if isinstance(value, string_types) else str(value)


def same(printer, wanted):
    if printer.strip() == wanted.strip():
        return True
    try:
        return float(printer) == float(wanted)
    except ValueError:
        return printer.strip().lower() == wanted.strip().lower()


def main():
    spec = common_argument_spec()
    spec.update(page=dict(type='str', required=True, choices=PAGES),
                values=dict(type='dict'),
                confirm=dict(type='bool', default=False))
    module = AnsibleModule(argument_spec=spec, supports_check_mode=True)
    cli = MarlinqCli(module)
    page = module.params['page']
    current = cli.run_json(['settings', 'get', page, '--json'])
    wanted = module.params['values']
    if not wanted:
        module.exit_json(changed=False, settings=current, changes=[])

    changes = []
    for key, value in wanted.items():
        value = text_of(value)
        if '=' in key or not key:
            module.fail_json(msg='%s: "%s" is no setting key' % (cli.port, key), failure='bad_input')
        if key not in current:
            module.fail_json(msg='%s: the %s page shows no "%s"; its keys: %s'
                             % (cli.port, page, key, ', '.join(sorted(current))), failure='bad_input')
        if not same(str(current[key]), value):
            changes.append({'key': key, 'before': str(current[key]), 'after': value})

    diff = {
        'before_header': '%s %s' % (cli.port, page),
        'after_header': '%s %s' % (cli.port, page),
        'before': ''.join('%s=%s\n' % (c['key'], c['before']) for c in changes),
        'after': ''.join('%s=%s\n' % (c['key'], c['after']) for c in changes),
    }
    if not changes or module.check_mode:
        module.exit_json(changed=bool(changes), settings=current, changes=changes, diff=diff)

    words = ['settings', 'set', page] + ['%s=%s' % (c['key'], c['after']) for c in changes]
    if module.params['confirm']:
        words.append('--yes')
    rc, out, err = cli.run(words)
    if rc != 0:
        cli.fail(rc, out, err, changes=changes)
    after = cli.run_json(['settings', 'get', page, '--json'], changes=changes)
    not_taken = [c for c in changes if not same(str(after.get(c['key'], '')), c['after'])]
    if not_taken:
        module.fail_json(msg='%s: the printer did not take %s' % (
            cli.port, ', '.join('%s=%s (it has %s)' % (c['key'], c['after'], after.get(c['key'])) for c in not_taken)),
            failure='refused', changed=True, settings=after, changes=changes, diff=diff)
    module.exit_json(changed=True, settings=after, changes=changes, diff=diff)


if __name__ == '__main__':
    main()
