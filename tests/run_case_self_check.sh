#!/usr/bin/env bash
# The case driver must fail on a wrong status, a wrong console line and a wrong
# file, and pass on a matching case; files_from and stdin_from must take their
# files from the project root above the driver, and a case naming a file that
# is not there must fail.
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

# A copy of the driver in a project tree of its own, so that the files can only
# come from the root it finds beside itself.
root=$tmp/root
mkdir -p "$root/tests" "$root/examples"
cp "$driver" "$root/tests/run_case.sh"
printf 'shipped line\n' >"$root/examples/sample.ctl"
printf 'world\n' >"$root/examples/answers.txt"
cat >"$tmp/show" <<'SH'
#!/usr/bin/env bash
read -r name
echo "hello $name"
cat sample.ctl
SH
chmod +x "$tmp/show"
make_root_case() {  # dir files_from stdin_from [stdin]
  mkdir -p "$1/expected"
  printf '0\n' >"$1/expected/status"
  printf 'hello world\nshipped line\n' >"$1/expected/stdout"
  printf '%s' "$2" >"$1/files_from"
  printf '%s\n' "$3" >"$1/stdin_from"
  if [ $# -gt 3 ]; then printf '%s\n' "$4" >"$1/stdin"; fi
}
make_root_case "$tmp/from_root" $'\nexamples/sample.ctl' examples/answers.txt
make_root_case "$tmp/missing_file" $'examples/sample.ctl\nexamples/none.ctl\n' examples/answers.txt
make_root_case "$tmp/missing_answers" $'examples/sample.ctl\n' examples/none.txt
make_root_case "$tmp/both_stdins" $'examples/sample.ctl\n' examples/answers.txt world
bash "$root/tests/run_case.sh" "$tmp/show" "$tmp/from_root" >/dev/null || { echo "case from_root failed"; exit 1; }
for c in missing_file missing_answers both_stdins; do
  if bash "$root/tests/run_case.sh" "$tmp/show" "$tmp/$c" >/dev/null; then echo "case $c passed but must fail"; exit 1; fi
done
echo "driver self-check passed"
