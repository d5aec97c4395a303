#!/usr/bin/env bash
# The case driver must fail on a wrong status, a wrong console line and a wrong
# file, and pass on a matching case.
set -u
driver=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cat >"$tmp/prog" <<'SH'
#!/usr/bin/env bash
read -r name
echo "hello $name"
printf 'line\n' > out.txt
exit 3
SH
chmod +x "$tmp/prog"
make_case() {  # dir status stdout file-content
  mkdir -p "$1/expected/files"
  printf '%s\n' "$2" >"$1/expected/status"
  printf '%s' "$3" >"$1/expected/stdout"
  printf '%s' "$4" >"$1/expected/files/out.txt"
  printf 'world\n' >"$1/stdin"
}
make_case "$tmp/good" 3 $'hello world\n' $'line\n'
make_case "$tmp/bad_status" 0 $'hello world\n' $'line\n'
make_case "$tmp/bad_stdout" 3 $'hello there\n' $'line\n'
make_case "$tmp/bad_file" 3 $'hello world\n' $'lines\n'
# A setup script runs in the working folder before the program: the link it
# makes is there afterwards; a failing setup fails the case.
make_case "$tmp/setup_link" 3 $'hello world\n' $'line\n'
printf 'line\n' >"$tmp/setup_link/expected/files/linked.txt"
printf 'ln -s out.txt linked.txt\n' >"$tmp/setup_link/setup"
make_case "$tmp/setup_fails" 3 $'hello world\n' $'line\n'
printf 'exit 1\n' >"$tmp/setup_fails/setup"
bash "$driver" "$tmp/prog" "$tmp/good" >/dev/null || { echo "matching case failed"; exit 1; }
bash "$driver" "$tmp/prog" "$tmp/setup_link" >/dev/null || { echo "case with a setup script failed"; exit 1; }
if bash "$driver" "$tmp/prog" "$tmp/setup_fails" >/dev/null; then echo "case with a failing setup passed"; exit 1; fi
for c in bad_status bad_stdout bad_file; do
  if bash "$driver" "$tmp/prog" "$tmp/$c" >/dev/null; then echo "case $c passed but must fail"; exit 1; fi
done
echo "driver self-check passed"
