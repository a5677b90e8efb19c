#!/usr/bin/python
# -*- coding: utf-8 -*-
from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
---
module: printer_info
short_description: Identify a KORVANE label printer and read its information page
version_added: 0.1.0
description:
  - Connects to one printer through C(marlinq-cli) on the managed host, identifies it (model, family,
    resolution, capabilities) and reads its information page (firmware and, on QX printers, the usage
    counters).
  - The results are also set as the fact C(marlinq_printer).
  - Nothing on the printer is changed.
options:
  port:
    description:
      - The printer as C(marlinq-cli --port) names it, such as C(net:192.168.0.20), C(usb:usb1) or
        C(serial:/dev/ttyUSB0:9600:8:N:0:R).
    type: str
    required: true
  cli:
    description:
      - The C(marlinq-cli) program on the managed host, a name looked up on its C(PATH) or a path.
    type: str
    default: marlinq-cli
attributes:
  check_mode:
    description: Reads only; runs the same in check mode.
    support: full
  diff_mode:
    description: Nothing changes, so there is no difference to show.
    support: none
notes:
  - A printer that refuses (status 1 of C(marlinq-cli)), input that is refused (status 2) and a printer
    that cannot be reached (status 3) fail the task; C(failure) tells which, C(reason) why.
requirements:
  - marlinq-cli on the managed host
author:
  - Marlinq developers
'''

EXAMPLES = r'''
- name: Read what each printer is
  korvane.marlinq.printer_info:
    port: "{{ marlinq_port }}"
  register: printer

- name: Show model and firmware
  ansible.builtin.debug:
    msg: "{{ printer.printer.modelName }} runs {{ printer.info.firmware }}"
'''

RETURN = r'''
printer:
  description: The identified printer, as C(marlinq-cli identify --json) prints it.
  returned: success
  type: dict
  sample: {"family": 101, "modelName": "KR-D420", "dpi": 203, "hasRfid": 0}
info:
  description: The information page, as C(marlinq-cli info --json) prints it.
  returned: success
  type: dict
  sample: {"model": "KR-D420", "firmware": "V2.10 061520", "motor": "0 meter", "cutter": "0 times"}
failure:
  description: On failure, its kind - C(refused), C(bad_input) or C(unreachable).
  returned: failure
  type: str
  sample: unreachable
reason:
  description: On failure, what C(marlinq-cli) said.
  returned: failure
  type: str
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.korvane.marlinq.plugins.module_utils.marlinq_cli import (
    MarlinqCli,
    common_argument_spec,
)


def main():
    module = AnsibleModule(argument_spec=common_argument_spec(), supports_check_mode=True)
    cli = MarlinqCli(module)
    printer = cli.run_json(['identify', '--json'])
    info = cli.run_json(['info', '--json'], printer=printer)
    facts = dict(printer)
    facts['info'] = info
    facts['port'] = module.params['port']
    module.exit_json(changed=False, printer=printer, info=info, ansible_facts={'marlinq_printer': facts})


if __name__ == '__main__':
    main()
