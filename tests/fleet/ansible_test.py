"""The Ansible collection with Debian's ansible-core: built and installed as a collection, each module's
documentation shown by ansible-doc, and the example playbook run with a local connection against three
emulated printers, one of which goes off-line. The two good printers change on the first run and not
on the second; the third fails both times with its reason; check mode writes nothing; refused
input fails a task as bad input."""
import json
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # the tests write nothing into the source tree
from fleet_support import Emulators, TestFolder, skip_without

MODULES = {
    'printer_info': 'Identify a KORVANE label printer and read its information page',
    'printer_settings': 'Read or write one settings page of a KORVANE label printer',
    'printer_profile': 'Put a saved settings profile on a KORVANE label printer',
}


def run(argv, env, timeout=600):
    r = subprocess.run(argv, env=env, capture_output=True, text=True, timeout=timeout)
    return r


def check_docs(env):
    listing = run(['ansible-doc', '-t', 'module', '-l', 'korvane.marlinq'], env)
    assert listing.returncode == 0, listing.stderr
    for module, summary in MODULES.items():
        assert 'korvane.marlinq.' + module in listing.stdout and summary[:30] in listing.stdout, listing.stdout
    for module, summary in MODULES.items():
        name = 'korvane.marlinq.' + module
        text = run(['ansible-doc', '-t', 'module', name], env)
        assert text.returncode == 0, text.stderr
        for part in (name.upper(), 'OPTIONS', '= port', 'EXAMPLES', 'RETURN VALUES'):
            assert part in text.stdout, '%s: no %r in\n%s' % (name, part, text.stdout)
        data = run(['ansible-doc', '-t', 'module', '--json', name], env)
        assert data.returncode == 0, data.stderr
        doc = json.loads(data.stdout)[name]
        assert doc['doc']['short_description'] == summary
        assert doc['doc']['options']['port']['required'] is True
        assert doc['examples'].strip() and doc['return'], name
    print('ansible-doc shows %d modules' % len(MODULES))


def playbook(env, inventory, site, *extra):
    """The recap of a run by host, and each host's failures (task, result) from the default output."""
    r = run(['ansible-playbook', '-i', inventory, site] + list(extra), env)
    recap = {}
    for host, counts in re.findall(r'^(\S+)\s+:\s+(ok=.*)$', r.stdout, re.M):
        recap[host] = {k: int(v) for k, v in re.findall(r'(\w+)=(\d+)', counts)}
    failures = {}
    task = None
    for line in r.stdout.splitlines():
        if line.startswith('TASK ['):
            task = line[len('TASK ['):line.index(']')]
        found = re.match(r'^fatal: \[(\S+)\]: FAILED! => (\{.*\})$', line)
        if found:
            failures.setdefault(found.group(1), []).append((task, json.loads(found.group(2))))
    if not recap:
        raise AssertionError('no recap from ansible-playbook (%d):\n%s\n%s' % (r.returncode, r.stdout, r.stderr))
    return {'stats': recap, 'failures': failures, 'output': r.stdout}


def failure_of(result, host):
    """The task, kind and message of the host's first failure, if any."""
    for task, outcome in result['failures'].get(host, []):
        return task, outcome.get('failure'), outcome.get('msg', '')
    return None


# Refused input fails a task as bad input, with nothing written; each refusal is asserted in the play.
REFUSALS = """
- hosts: p1
  gather_facts: false
  tasks:
    - name: A value the page does not take
      korvane.marlinq.printer_settings: {port: "{{ marlinq_port }}", page: basic, values: {darkness: 99}}
      register: value
      ignore_errors: true
    - name: A key the page does not have
      korvane.marlinq.printer_settings: {port: "{{ marlinq_port }}", page: basic, values: {shade: 3}}
      register: key
      ignore_errors: true
    - name: A profile that is not there
      korvane.marlinq.printer_profile: {port: "{{ marlinq_port }}", profile: /nonexistent/site.json}
      register: profile
      ignore_errors: true
    - ansible.builtin.assert:
        that:
          - value.failure == 'bad_input' and 'darkness takes 0 to 30' in value.msg
          - key.failure == 'bad_input' and 'shows no "shade"' in key.msg
          - profile.failure == 'bad_input' and 'cannot read' in profile.reason
"""


def main(build, source):
    skip_without('ansible-playbook', 'ansible-doc', 'ansible-galaxy')
    cli = os.path.join(build, 'cli', 'marlinq-cli')
    with TestFolder() as t:
        home = os.path.join(t.path, 'home')
        os.makedirs(home)
        env = dict(os.environ, HOME=home, ANSIBLE_HOME=os.path.join(home, '.ansible'),
                   ANSIBLE_COLLECTIONS_PATH=os.path.join(t.path, 'collections'),
                   ANSIBLE_LOCAL_TEMP=os.path.join(t.path, 'tmp'), ANSIBLE_REMOTE_TMP=os.path.join(t.path, 'tmp'),
                   ANSIBLE_STDOUT_CALLBACK='default', ANSIBLE_NOCOLOR='1', ANSIBLE_RETRY_FILES_ENABLED='0',
                   ANSIBLE_FORKS='3', PATH=os.path.dirname(cli) + os.pathsep + os.environ.get('PATH', ''))

        # A real collection: built into an archive and installed from it.
        built = run(['ansible-galaxy', 'collection', 'build', os.path.join(source, 'contrib', 'ansible'),
                     '--output-path', t.path], env)
        assert built.returncode == 0, built.stdout + built.stderr
        archive = os.path.join(t.path, 'korvane-marlinq-0.1.0.tar.gz')
        installed = run(['ansible-galaxy', 'collection', 'install', archive, '-p', env['ANSIBLE_COLLECTIONS_PATH']],
                        env)
        assert installed.returncode == 0, installed.stdout + installed.stderr
        check_docs(env)

        sims = Emulators(build, t.processes)
        good = [sims.start('p1', '101'), sims.start('p2', '201')]
        # Answers the first commands, then drops the link and takes no more.
        bad = sims.start('p3', '101', faults=['offline-after:12'])

        # Each good printer's own profile, with the advanced page's feed action changed.
        profiles = {}
        for name, p in zip(('p1', 'p2'), good):
            path = os.path.join(t.path, name + '.json')
            saved = run([cli, '--port', p.port_arg, 'profile', 'save', path], env)
            assert saved.returncode == 0, saved.stderr
            with open(path) as f:
                document = json.load(f)
            advanced = document['pages']['advanced']
            advanced['feed'] = 'none' if advanced['feed'] != 'none' else 'feed'
            with open(path, 'w') as f:
                json.dump(document, f)
            profiles[name] = (path, advanced['feed'])
        profiles['p3'] = profiles['p1']

        inventory = os.path.join(t.path, 'inventory.yml')
        hosts = {name: {'marlinq_port': p.port_arg, 'marlinq_profile': profiles[name][0]}
                 for name, p in zip(('p1', 'p2', 'p3'), good + [bad])}
        with open(inventory, 'w') as f:
            json.dump({'all': {'children': {'label_printers': {
                'hosts': hosts,
                'vars': {'ansible_connection': 'local', 'ansible_python_interpreter': sys.executable}}}}}, f)
        site = os.path.join(source, 'contrib', 'ansible', 'playbooks', 'site.yml')

        def darkness(p):
            got = run([cli, '--port', p.port_arg, 'settings', 'get', 'basic', '--json'], env)
            assert got.returncode == 0, got.stderr
            return json.loads(got.stdout)['darkness']

        before = [darkness(p) for p in good]
        assert '12' not in before, before

        runs = [('check', playbook(env, inventory, site, '--check', '--diff'))]
        assert [darkness(p) for p in good] == before, 'check mode wrote to a printer'
        runs.append(('first', playbook(env, inventory, site)))
        runs.append(('second', playbook(env, inventory, site)))
        for label, result in runs:
            stats = result['stats']
            for host in ('p1', 'p2'):
                assert stats[host]['failed'] == 0 and stats[host]['unreachable'] == 0, \
                    '%s run, %s: %s %s' % (label, host, stats[host], failure_of(result, host))
                if label == 'second':
                    assert stats[host]['changed'] == 0, '%s run, %s changed: %s' % (label, host, stats[host])
                else:
                    assert stats[host]['changed'] >= 2, '%s run, %s: %s' % (label, host, stats[host])
            assert stats['p3']['failed'] == 1, '%s run, p3: %s' % (label, stats['p3'])
            task, kind, message = failure_of(result, 'p3')
            assert kind == 'unreachable' and bad.port_arg in message and 'unreachable' in message, (task, kind, message)
            print('%s run: p1 %s, p2 %s; p3 failed at "%s": %s' % (
                label, stats['p1'], stats['p2'], task, message))
        assert [darkness(p) for p in good] == ['12', '12']
        refusals = os.path.join(t.path, 'refusals.yml')
        with open(refusals, 'w') as f:
            f.write(REFUSALS)
        result = playbook(env, inventory, refusals)
        assert result['stats']['p1']['failed'] == 0 and result['stats']['p1']['ignored'] == 3, result['output']
        assert darkness(good[0]) == '12'

        for name, p in zip(('p1', 'p2'), good):
            got = run([cli, '--port', p.port_arg, 'settings', 'get', 'advanced', '--json'], env)
            assert json.loads(got.stdout)['feed'] == profiles[name][1], got.stdout


if __name__ == '__main__':
    main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
