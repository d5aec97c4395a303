#!/usr/bin/env bash
# The case driver must pass a case that matches and fail every case that does
# not, each for the reason the case was built to show: every entry of a case is
# used by a passing case and broken in a failing one; an entry the driver does
# not know, a missing expected file and a failing run that does not check its
# error stream fail the case. files_from and stdin_from must take their files
# from the project root above the driver, and relative paths must work.
set -u
driver=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

# The program under test: greets the name on its console, shows in.txt (when
# there) and writes out.txt; with a file "fault" in its folder it reports on the
# error stream and ends with status 3, with a file "refuse" it ends with status 1
# and nothing on the error stream.
mkdir -p "$tmp/bin"
cat >"$tmp/bin/prog" <<'SH'
#!/usr/bin/env bash
read -r name
echo "hello $name"
if [ -f in.txt ]; then cat in.txt; fi
printf 'line\n' >out.txt
if [ -f fault ]; then echo "Runtime error: fault met at $name" >&2; exit 3; fi
if [ -f refuse ]; then exit 1; fi
exit 0
SH
chmod +x "$tmp/bin/prog"

# A case that passes: the answer "world", status 0, the greeting, out.txt and a
# quiet error stream.
base_case() {  # dir
  mkdir -p "$1/expected/files"
  printf 'world\n' >"$1/stdin"
  printf '0\n' >"$1/expected/status"
  printf 'hello world\n' >"$1/expected/stdout"
  printf 'line\n' >"$1/expected/files/out.txt"
  : >"$1/expected/stderr_empty"
}
# The run ends with status 3 and the fault on the error stream, which the case expects.
faulting='mkdir -p files && : >files/fault && echo 3 >expected/status && rm expected/stderr_empty &&
          printf "Runtime error: fault met at world\n" >expected/stderr_contains'

# check NAME VERDICT TEXT CHANGE: the base case changed by CHANGE (run in the case
# folder) must pass, or must fail with TEXT in the driver's report.
check() {
  local name=$1 verdict=$2 text=$3 change=$4 out
  base_case "$tmp/$name"
  (cd "$tmp/$name" && eval "$change") || { echo "case $name: could not be built"; failed=1; return; }
  if out=$(bash "$driver" "$tmp/bin/prog" "$tmp/$name" 2>&1); then
    [ "$verdict" = pass ] && return
    echo "case $name passed but must fail"
  elif [ "$verdict" = pass ]; then
    echo "case $name failed but must pass:"; printf '%s\n' "$out"
  elif [[ $out == *"$text"* ]]; then
    return
  else
    echo "case $name failed, but its report lacks \"$text\":"; printf '%s\n' "$out"
  fi
  failed=1
}

#     name                     verdict text in the report            change to the base case
check matching                 pass ''                                 ':'
check no_stdin                 pass ''                                 'rm stdin && printf "hello \n" >expected/stdout'
check files_copied             pass ''                                 'mkdir files && printf "given\n" >files/in.txt &&
                                                                        printf "hello world\ngiven\n" >expected/stdout'
check setup_link               pass ''                                 'printf "ln -s out.txt linked.txt\n" >setup &&
                                                                        printf "line\n" >expected/files/linked.txt'
check absent_kept              pass ''                                 'printf "other.txt\n\n" >expected/absent'
check fault_expected           pass ''                                 "$faulting"
check refusal_quiet            pass ''                                 'mkdir files && : >files/refuse && echo 1 >expected/status'
check wrong_status             fail 'exit status: expected 5, got 0'   'echo 5 >expected/status'
check wrong_stdout             fail 'console output differs'           'printf "hello there\n" >expected/stdout'
check wrong_file               fail 'file out.txt differs'             'printf "lines\n" >expected/files/out.txt'
check file_not_produced        fail 'file more.txt: not produced'      'printf "x\n" >expected/files/more.txt'
check absent_exists            fail 'file out.txt: exists'             'printf "out.txt\n" >expected/absent'
check setup_fails              fail 'setup script failed'              'printf "exit 1\n" >setup'
check stderr_lacks_text        fail 'error stream lacks: other fault'  "$faulting"' && printf "other fault\n" >>expected/stderr_contains'
check stderr_not_empty         fail 'error stream must be empty'       'mkdir files && : >files/fault && echo 3 >expected/status'
check misspelled_expected      fail 'unknown entry in the case: expected/stderr_contians' \
                                                                       "$faulting"' && mv expected/stderr_contains expected/stderr_contians'
check misspelled_quiet         fail 'unknown entry in the case: expected/stderr_emtpy' \
                                                                       'mv expected/stderr_empty expected/stderr_emtpy'
check misspelled_entry         fail 'unknown entry in the case: files_form' \
                                                                       'printf "examples/a.ctl\n" >files_form'
check unknown_file             fail 'unknown entry in the case: notes.txt' ': >notes.txt'
check unknown_expected_folder  fail 'unknown entry in the case: expected/file/' 'mkdir expected/file'
check files_not_a_folder       fail 'unknown entry in the case: files'  'printf "given\n" >files'
check no_status                fail 'the case has no expected/status'  'rm expected/status'
check no_stdout                fail 'the case has no expected/stdout'  'rm expected/stdout'
check fault_unchecked          fail 'does not check the error stream'  "$faulting"' && rm expected/stderr_contains'
check fault_empty_texts        fail 'does not check the error stream'  "$faulting"' && printf "\n" >expected/stderr_contains'
check refusal_unchecked        fail 'does not check the error stream'  'mkdir files && : >files/refuse && echo 1 >expected/status &&
                                                                        rm expected/stderr_empty'

# Relative paths, from the folder above: a program and a case that uses every
# local entry (stdin, files/, setup, expected/files/, absent, stderr_contains).
base_case "$tmp/cases/relative"
(cd "$tmp/cases/relative" && eval "$faulting" && printf 'given\n' >files/in.txt &&
 printf 'hello world\ngiven\n' >expected/stdout && printf 'ln -s out.txt linked.txt\n' >setup &&
 printf 'line\n' >expected/files/linked.txt && printf 'fault.bak\n' >expected/absent)
(cd "$tmp" && bash "$driver" bin/prog cases/relative >/dev/null) ||
  { echo "case given by relative paths failed"; failed=1; }
if (cd "$tmp" && bash "$driver" bin/prog cases/none >/dev/null 2>&1); then
  echo "a case folder that does not exist passed"; failed=1
fi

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
bash "$root/tests/run_case.sh" "$tmp/show" "$tmp/from_root" >/dev/null || { echo "case from_root failed"; failed=1; }
for c in missing_file missing_answers both_stdins; do
  if bash "$root/tests/run_case.sh" "$tmp/show" "$tmp/$c" >/dev/null; then
    echo "case $c passed but must fail"; failed=1
  fi
done
[ $failed = 0 ] || exit 1
echo "driver self-check passed"
