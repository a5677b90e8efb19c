#!/usr/bin/env bash
# Builds the Debian package from a build tree, unpacks it into a temporary folder and checks its
# files, its dependencies, its desktop entry, and that the programs run from there.
set -euo pipefail
build=$1
cpack=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && "$cpack" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/*.deb)
[ "$(echo "$deb" | wc -l)" -eq 1 ] || fail "expected one package, got: $deb"

dpkg-deb -I "$deb" >"$work/info"
grep -q '^ Package: marlinq$' "$work/info" || fail "package name"
depends=$(sed -n 's/^ Depends: //p' "$work/info")
for dep in libc6 libstdc++6 libqt6widgets6 libqt6core6 libcups2 libpng16-16 libfreetype6 libfontconfig1 \
           libmp3lame0 libespeak-ng1 "libzint[0-9.]*" qt6-qpa-plugins; do
  echo "$depends" | grep -q "\b$dep\b" || fail "Depends lacks $dep: $depends"
done
grep -q '^ Recommends: .*fonts-wqy-zenhei' "$work/info" || fail "the CJK font is not recommended"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
for f in /usr/bin/marlinq /usr/bin/marlinq-cli /usr/bin/marlinq-printer-sim \
         /usr/lib/udev/rules.d/60-marlinq.rules /usr/share/applications/marlinq.desktop \
         /usr/lib/systemd/system/marlinq-monitor.service \
         /usr/share/icons/hicolor/scalable/apps/marlinq.svg \
         /usr/share/man/man1/marlinq.1.gz /usr/share/man/man1/marlinq-cli.1.gz \
         /usr/share/man/man1/marlinq-printer-sim.1.gz \
         /usr/share/bash-completion/completions/marlinq-cli; do
  grep -qx "$f" "$work/files" || fail "the package lacks $f"
done
packs=$(grep -c '^/usr/share/marlinq/MultiLang/MQU_.*\.qm$' "$work/files" || true)
[ "$packs" -eq 11 ] || fail "expected 11 language packs, found $packs"
if grep -E '^/(usr/local|home|tmp|root)/' "$work/files"; then fail "files outside /usr"; fi

dpkg-deb -x "$deb" "$work/root"
# The exporter's service comes disabled: no maintainer script enables or starts it.
dpkg-deb -e "$deb" "$work/control"
if grep -rqs 'systemctl\|deb-systemd' "$work/control"; then fail "a maintainer script enables a service"; fi
grep -q '^ExecStart=/usr/bin/marlinq-cli monitor ' "$work/root/usr/lib/systemd/system/marlinq-monitor.service" ||
  fail "the exporter's service does not start marlinq-cli monitor"
desktop-file-validate "$work/root/usr/share/applications/marlinq.desktop" || fail "desktop entry"
cli="$work/root/usr/bin/marlinq-cli"
# Outputs go through files: with pipefail, grep -q closing the pipe early would fail the program.
"$cli" --help >"$work/out.txt" && grep -q '^usage: marlinq-cli' "$work/out.txt" || fail "marlinq-cli --help"
"$cli" catalogue >"$work/out.txt" && grep -q 'KR-' "$work/out.txt" || fail "marlinq-cli catalogue"
"$work/root/usr/bin/marlinq-printer-sim" --help >"$work/out.txt" &&
  grep -q '^usage: marlinq-printer-sim' "$work/out.txt" || fail "marlinq-printer-sim --help"
QT_QPA_PLATFORM=offscreen "$work/root/usr/bin/marlinq" --help >"$work/out.txt" 2>/dev/null &&
  grep -q -- '--emulator' "$work/out.txt" || fail "marlinq --help"
for program in marlinq-cli marlinq-printer-sim marlinq; do
  "$work/root/usr/bin/$program" --version >"$work/out.txt" 2>/dev/null &&
    grep -qE "^$program [0-9]+\.[0-9]+\.[0-9]+ \(commit ([0-9a-f]+|unknown)\)$" "$work/out.txt" ||
    fail "$program --version"
done
bash -c "PATH=$work/root/usr/bin:\$PATH; source $work/root/usr/share/bash-completion/completions/marlinq-cli;
  COMP_WORDS=(marlinq-cli rfid --ol); COMP_CWORD=2; _marlinq_cli; echo \"\${COMPREPLY[*]}\"" >"$work/out.txt" &&
  grep -q -- '--old-file' "$work/out.txt" || fail "bash completion"
zcat "$work/root/usr/share/man/man1/marlinq-cli.1.gz" >"$work/out.txt" &&
  grep -q '^\.SH "\?EXIT STATUS' "$work/out.txt" || fail "manual page"
echo "package ok: $(basename "$deb")"
