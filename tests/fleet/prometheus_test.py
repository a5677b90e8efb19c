"""The exporter with Debian's Prometheus: promtool accepts its page, and a Prometheus server scraping it
sees a printer's paper-out condition go from 0 to 1 once the printer reports it."""
import json
import os
import subprocess
import sys
import urllib.parse
import urllib.request

sys.dont_write_bytecode = True  # the tests write nothing into the source tree
from fleet_support import Emulators, TestFolder, free_port, read, skip_without, wait_for


def query(prometheus_port, expression):
    url = 'http://127.0.0.1:%d/api/v1/query?%s' % (prometheus_port, urllib.parse.urlencode({'query': expression}))
    try:
        with urllib.request.urlopen(url, timeout=10) as r:
            answer = json.load(r)
    except OSError:
        return None
    if answer.get('status') != 'success':
        return None
    return {tuple(sorted(s['metric'].items())): s['value'][1] for s in answer['data']['result']}


def ready(server, prometheus_port):
    """'ready' once the server answers, 'ended' when it stopped, else None."""
    if server.poll() is not None:
        return 'ended'
    try:
        with urllib.request.urlopen('http://127.0.0.1:%d/-/ready' % prometheus_port, timeout=5) as r:
            return 'ready' if r.status == 200 else None
    except OSError:
        return None


def value_of(prometheus_port, expression):
    found = query(prometheus_port, expression) or {}
    return next(iter(found.values()), None) if len(found) == 1 else None


def main(build):
    skip_without('prometheus', 'promtool')
    cli = os.path.join(build, 'cli', 'marlinq-cli')
    with TestFolder() as t:
        sims = Emulators(build, t.processes)
        printers = [sims.start('qx', '101', sets=['status.cp=0x00,0x20', 'counter.2.0=3']),
                    sims.start('mobile', '201', sets=['ribbon-out=1']),
                    sims.start('tago', '1', sets=['temperature=41'])]
        ports_file = os.path.join(t.path, 'printers.txt')
        with open(ports_file, 'w') as f:
            f.write(''.join(p.port_arg + '\n' for p in printers))

        # promtool's own check of the page, lint included.
        page = subprocess.run([cli, 'monitor', '--ports-file', ports_file], capture_output=True, timeout=300)
        assert page.returncode == 0, page.stderr
        check = subprocess.run(['promtool', 'check', 'metrics'], input=page.stdout, capture_output=True,
                               timeout=60)
        assert check.returncode == 0, (check.stdout + check.stderr).decode() + page.stdout.decode()
        print('promtool check metrics: accepted %d lines' % page.stdout.count(b'\n'))

        # One printer, paper in, watched by the exporter and scraped by Prometheus every second.
        printer = sims.start('watched', '101', sets=['paper-out=0'])
        exporter = t.processes.start([cli, 'monitor', '--port', printer.port_arg, '--listen', '127.0.0.1:0',
                                      '--interval', '1'], 'exporter', first_line='listening on ')
        target = exporter.first_line.split(' ', 2)[2]
        config = os.path.join(t.path, 'prometheus.yml')
        with open(config, 'w') as f:
            f.write('global:\n  scrape_interval: 1s\n  evaluation_interval: 1s\n'
                    'scrape_configs:\n  - job_name: marlinq\n    static_configs:\n'
                    "      - targets: ['%s']\n" % target)
        # The server's port is chosen free beforehand; should another program take it first, once more.
        for attempt in range(3):
            prometheus_port = free_port()
            server = t.processes.start(['prometheus', '--config.file=' + config,
                                        '--storage.tsdb.path=' + os.path.join(t.path, 'data'),
                                        '--web.listen-address=127.0.0.1:%d' % prometheus_port,
                                        '--storage.tsdb.retention.time=1h'], 'prometheus-%d' % attempt)
            if wait_for('Prometheus to start', lambda: ready(server, prometheus_port)) == 'ready':
                break
        else:
            raise AssertionError('prometheus did not start: ' + read(server.log_path))
        series = 'marlinq_printer_paper_out{port="%s"}' % printer.port_arg

        def paper_out(expected):
            if server.poll() is not None:
                raise AssertionError('prometheus ended: ' + read(server.log_path))
            return value_of(prometheus_port, series) == expected

        wait_for('Prometheus to see paper in', lambda: paper_out('0'))
        assert value_of(prometheus_port, 'marlinq_printer_up{port="%s"}' % printer.port_arg) == '1'

        # The printer runs out of paper: the same printer, on the same port, now reports it.
        t.processes.stop(printer)
        sims.start('watched-again', '101', port=printer.port, sets=['paper-out=1'])
        wait_for('Prometheus to see paper out', lambda: paper_out('1'))
        print('paper out went from 0 to 1 in Prometheus')
        t.processes.stop(server)
        assert t.processes.stop(exporter) == 0, read(exporter.log_path)


if __name__ == '__main__':
    main(os.path.abspath(sys.argv[1]))
