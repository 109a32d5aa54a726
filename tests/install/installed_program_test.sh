#!/usr/bin/env bash
# Installs the program into a temporary prefix and starts the installed copy as a new user would:
# from an unrelated folder, with an empty home, its installed files read-only. The first start
# fills the user's folder and shows the main menu; the installed files stay as they were. A
# portable copy (the files beside the executable) keeps working in its own folder.
# Usage: installed_program_test.sh <cmake> <build folder>
set -euo pipefail
cmake=$1
build=$2
# As the folder really lies: the temporary folder may be named through a link (the suite's is),
# and the program names its folder as it lies.
work=$(cd "$(mktemp -d)" && pwd -P)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

# Layout.
share=$prefix/share/hestwick
[ -x "$prefix/bin/hestwick" ] || fail "bin/hestwick is not an executable"
[ ! -e "$prefix/lib" ] || fail "files installed in lib/"
factory_files=(LINIFILE.MDB LOADDATA.MDB LPROJECTS.MDB LOADHELP.html House1.bmp
               Bkgsky.bmp Bkgcarml.bmp Bkgmarbl.bmp Bkgyello.bmp Bkgpurpl.bmp)
for file in "${factory_files[@]}"; do
  [ -f "$share/$file" ] || fail "share/hestwick/$file missing"
done
# A PNG states its width and height as two 4-byte numbers from byte 16.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/hestwick.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon in the theme"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(png_size "$icon")"
done
entry=$prefix/share/applications/hestwick.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
for line in "Name=Hestwick Kelvoran" "Exec=hestwick" "Icon=hestwick" "Type=Application"; do
  grep -qxF "$line" "$entry" || fail "desktop entry lacks '$line'"
done

# First start: from a folder whose look-alike databases must not be taken, the install read-only.
chmod -R a-w "$prefix"
(cd "$prefix" && find . -type f -exec md5sum {} + | sort) >"$work/installed.md5"
mkdir "$work/elsewhere" "$work/home"
for file in LINIFILE.MDB LOADDATA.MDB LPROJECTS.MDB; do echo "not a database" >"$work/elsewhere/$file"; done
start() { # <executable>: starts it as the test user and prints what it reports
  local rc=0
  (cd "$work/elsewhere" && HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" \
    QT_QPA_PLATFORM=offscreen timeout 30 "$1" --check-start 2>>"$work/stderr") || rc=$?
  if [ "$rc" -ne 0 ]; then
    cat "$work/stderr" >&2
    fail "$1 --check-start ended with $rc"
  fi
}
user=$work/home/data/Hestwick/Hestwick\ Kelvoran
expected="Main menu shown: yes
Program folder: $user/
Window icon sizes: 16 32 48 64 128 256"
report=$(start "$prefix/bin/hestwick")
[ "$report" = "$expected" ] || fail "first start reported:
$report
expected:
$expected"
for file in "${factory_files[@]}"; do
  cmp -s "$share/$file" "$user/$file" || fail "the user's folder lacks the factory $file"
  [[ $(stat -c %A "$user/$file") == -rw* ]] || fail "the user's $file is not readable and writable by the user"
done
(cd "$prefix" && find . -type f -exec md5sum {} + | sort) | cmp -s - "$work/installed.md5" ||
  fail "the installed files changed"

# Second start: the user's own files stay (a picture that is not shown, so no message box).
chmod u+w "$user/Bkgpurpl.bmp"
echo "the user's own picture" >"$user/Bkgpurpl.bmp"
report=$(start "$prefix/bin/hestwick")
[ "$report" = "$expected" ] || fail "second start reported: $report"
grep -qx "the user's own picture" "$user/Bkgpurpl.bmp" || fail "a factory picture replaced the user's"

# A portable copy works in its own folder and leaves the user's folder alone.
portable=$work/portable
mkdir "$portable"
cp "$prefix/bin/hestwick" "$share"/* "$portable/"
chmod -R u+w "$portable"
report=$(start "$portable/hestwick")
[ "$(sed -n 2p <<<"$report")" = "Program folder: $portable/" ] || fail "the portable copy reported: $report"
echo "installed layout, first and second start, portable copy: ok"
