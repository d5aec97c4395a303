#!/usr/bin/env bash
# Runs one program on its shipped example with the console input read from a
# file of answers that is also named as the results file, and checks that the
# run is refused and the answers stay byte for byte.
#
#   input_identity.sh PROJECT_ROOT PROGRAM_NAME PROGRAM_PATH
#
# angconv is told the results file on the console, so its answers name
# themselves; the others read it from their control file, whose results-file
# line names the answers (which give the control file's name on their first
# line). Each way of reaching the answers is tried:
#   same_name       the results file is the answers file by its own name
#   symlink         the results file is a symbolic link to the answers file
#   input_symlink   the console input is read through a symbolic link, the
#                   results file names the answers file itself
set -u
root=$1
name=$2
program=$3

case $name in
  angconv) input=angconv_stations.txt ;;
  *) input=$name.ctl ;;
esac
example=$root/examples/$input
results=${name}_example.out

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check DESCRIPTION COMMAND...
  if ! "${@:2}"; then
    echo "FAILED: $1"
    failures=$((failures + 1))
  fi
}

for how in same_name symlink input_symlink; do
  rm -rf "$work/run" && mkdir "$work/run" && cd "$work/run" || exit 1
  given=answers.txt
  read_from=answers.txt
  case $how in
    symlink) given=link.txt && ln -s answers.txt link.txt ;;
    input_symlink) read_from=link.txt && ln -s answers.txt link.txt ;;
  esac
  cp "$example" "$input"
  if [ "$name" = angconv ]; then
    printf '%s\nn\n%s\n' "$given" "$input" >answers.txt
  else
    sed "s|^${results}\$|$given|" "$example" >"$input"
    check "$how: the example names $results" grep -qxF "$given" "$input"
    printf '%s\n' "$input" >answers.txt
  fi
  cp answers.txt answers.copy
  "$program" <"$read_from" >out.console 2>out.err
  status=$?
  check "$how: status 1 (got $status)" test "$status" = 1
  check "$how: refusal line" grep -qF " The results file $given is the console input; QUITTING!" out.console
  check "$how: nothing on standard error" test ! -s out.err
  check "$how: answers unchanged" cmp -s answers.copy answers.txt
  if [ $failures -gt 0 ]; then
    echo "--- console ($how) ---"
    head -n 20 out.console
    echo "--- error stream ($how) ---"
    head -n 20 out.err
    exit 1
  fi
done
exit 0
