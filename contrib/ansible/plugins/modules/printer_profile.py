#!/usr/bin/python
# -*- coding: utf-8 -*-
from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
---
module: printer_profile
short_description: Put a saved settings profile on a KORVANE label printer
version_added: 0.1.0
description:
  - Compares a printer with a settings profile (a file made by C(marlinq-cli profile save)) through
    C(marlinq-cli profile diff FILE --json) on the managed host.
  - When settings differ, applies the profile with C(marlinq-cli profile apply FILE), which writes only
    the differing settings, reads them back and fails when the printer did not take a value. The task
    reports C(changed) only when a setting differed.
  - Every value is checked against the printer before anything is written; a profile of another printer
    family, a value the printer cannot take or a damaged file fails the task with nothing written.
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
  profile:
    description:
      - The profile file on the managed host (copy it there first, for example with M(ansible.builtin.copy)).
    type: path
    required: true
  pages:
    description:
      - Only these pages of the profile (the C(hardware) page is only compared and written when named).
    type: list
    elements: str
  convert_units:
    description:
      - Takes a profile of another resolution, scaling its lengths to the printer's dots. Without it such
        a profile is refused.
    type: bool
    default: false
attributes:
  check_mode:
    description: Runs C(profile apply --dry-run), which checks every value against the printer and
      writes nothing.
    support: full
  diff_mode:
    description: Shows the differing settings, the printer's value before and the profile's after.
    support: full
notes:
  - A printer that refuses (status 1 of C(marlinq-cli)), a profile that is refused (status 2) and a
    printer that cannot be reached (status 3) fail the task; C(failure) tells which, C(reason) why.
requirements:
  - marlinq-cli on the managed host
author:
  - Marlinq developers
'''

EXAMPLES = r'''
- name: Copy the site profile
  ansible.builtin.copy:
    src: profiles/site.json
    dest: /var/tmp/site-profile.json
    mode: '0644'

- name: Every printer gets the site's basic and advanced settings
  korvane.marlinq.printer_profile:
    port: "{{ marlinq_port }}"
    profile: /var/tmp/site-profile.json
    pages: [basic, advanced]
'''

RETURN = r'''
differences:
  description: The settings where the printer differed from the profile, before the task.
  returned: success
  type: list
  elements: dict
  sample: [{"page": "basic", "key": "darkness", "printer": "8", "profile": "12"}]
result:
  description: What C(marlinq-cli) reported - C(same), C(checked) (check mode) or C(applied).
  returned: success
  type: str
  sample: applied
not_taken:
  description: Settings the printer did not take (the task then fails).
  returned: failure
  type: list
  elements: dict
failure:
  description: On failure, its kind - C(refused), C(bad_input) or C(unreachable).
  returned: failure
  type: str
reason:
  description: On failure, what C(marlinq-cli) said.
  returned: failure
  type: str
'''

import json

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.korvane.marlinq.plugins.module_utils.marlinq_cli import (
    EXIT_OK,
    MarlinqCli,
    common_argument_spec,
)


def diff_of(port, differences):
    return {
        'before_header': '%s (printer)' % port,
        'after_header': '%s (profile)' % port,
        'before': ''.join('%s.%s=%s\n' % (d['page'], d['key'], d['printer']) for d in differences),
        'after': ''.join('%s.%s=%s\n' % (d['page'], d['key'], d['profile']) for d in differences),
    }


def main():
    spec = common_argument_spec()
    spec.update(profile=dict(type='path', required=True),
                pages=dict(type='list', elements='str'),
                convert_units=dict(type='bool', default=False))
    module = AnsibleModule(argument_spec=spec, supports_check_mode=True)
    cli = MarlinqCli(module)
    options = []
    if module.params['pages']:
        options += ['--pages', ','.join(module.params['pages'])]

    # A profile of another resolution is compared only once its lengths are scaled, which the dry run does.
    if module.params['convert_units']:
        found = cli.run_json(['profile', 'apply', module.params['profile'], '--dry-run', '--convert-units', '--json']
                             + options)
    else:
        found = cli.run_json(['profile', 'diff', module.params['profile'], '--json'] + options)
    differences = found.get('differences', [])
    diff = diff_of(cli.port, differences)
    if not differences:
        module.exit_json(changed=False, result='same', differences=[], diff=diff)

    words = ['profile', 'apply', module.params['profile'], '--json'] + options
    if module.params['convert_units']:
        words.append('--convert-units')
    if module.check_mode:
        words.append('--dry-run')
    rc, out, err = cli.run(words)
    try:
        applied = json.loads(out)
    except ValueError:
        applied = {}
    if rc != EXIT_OK:
        cli.fail(rc, out, err, differences=differences, not_taken=applied.get('notTaken', []), changed=rc == 1)
    module.exit_json(changed=True, result=applied.get('result', 'applied'), differences=differences, diff=diff)


if __name__ == '__main__':
    main()
