#!/usr/bin/env bash
# Runs one program on its shipped example under one fault of its files or its
# console and checks that nothing is lost, overwritten or reported as success.
#
#   io_faults.sh PROJECT_ROOT PROGRAM_NAME PROGRAM_PATH SCENARIO [sanitized]
#
# Scenarios:
#   results_full        the results file is /dev/full: status 4 and the reason on standard error
#   console_full        standard output is /dev/full: status 4 and the reason on standard error
#   stdout_closed       standard output closed: the same results file as a normal run
#   control_pipe        the control file (angconv: the station list) is a FIFO: the same report
#   long_line           its first line is 100 MB without a line end: status 12, peak memory under 20 MB
#                       (memory is not judged in a sanitizer build, which keeps shadow memory)
#   missing_folder      the results file is in a folder that does not exist: status 4, reported
#                       as an input/output error, and the routine trace names no absolute path
#   results_is_input    the results file names the control file (angconv: the station list) by the
#                       same name, through sub/../, a symlink and a hard link: status 1, the
#                       program's refusal line, the input unchanged
set -u
root=$1
name=$2
program=$3
scenario=$4
sanitized=${5:-}

# The input a results file could destroy, the results file, and the console answers.
case $name in
  angconv)
    input=angconv_stations.txt
    answers_of() { printf '%s\nn\n%s\n' "$1" "$2"; }  # results file, station list
    ;;
  *)
    input=$name.ctl
    answers_of() { printf '\n'; }  # the default control file
    ;;
esac
results=${name}_example.out
expected=$root/programs/$name/tests/cases/example/expected
example=$root/examples/$input

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
check() {  # check DESCRIPTION COMMAND...
  if ! "${@:2}"; then
    echo "FAILED: $1"
    failures=$((failures + 1))
  fi
}
run() {  # the program on the answers prepared by fresh
  "$program" <answers >out.console 2>out.err
}

fresh() {
  rm -rf "$work/run" && mkdir "$work/run" && cd "$work/run" || exit 1
  cp "$example" "$input"
  answers_of "$results" "$input" >answers
}

# Give the run the results file `$1` in place of the example's: angconv is told
# it on the console, the others read it from their control file.
name_results() {
  if [ "$name" = angconv ]; then
    answers_of "$1" "$input" >answers
  else
    sed "s|^${results}\$|$1|" "$example" >"$input"
  fi
}

case $scenario in
  results_full)
    fresh
    ln -s /dev/full "$results"
    run
    status=$?
    check "status 4 (got $status)" test "$status" = 4
    check "reason on standard error" grep -qF "cannot write $results: No space left on device" out.err
    ;;
  console_full)
    fresh
    "$program" <answers >/dev/full 2>out.err
    status=$?
    check "status 4 (got $status)" test "$status" = 4
    check "reason on standard error" grep -qF "cannot write to the console: No space left on device" out.err
    ;;
  stdout_closed)
    fresh
    "$program" <answers >&- 2>out.err
    status=$?
    check "status 0 (got $status)" test "$status" = 0
    check "same results file" cmp -s "$expected/files/$results" "$results"
    check "input unchanged" cmp -s "$example" "$input"
    ;;
  control_pipe)
    fresh
    rm "$input"
    mkfifo "$input"
    cat "$example" >"$input" &
    run
    status=$?
    wait
    check "status 0 (got $status)" test "$status" = 0
    check "same report" cmp -s "$expected/files/$results" "$results"
    check "same console output" cmp -s "$expected/stdout" out.console
    ;;
  long_line)
    fresh
    rm "$input"
    mkfifo "$input"
    (head -c 100000000 /dev/zero | tr '\0' 7 >"$input") 2>/dev/null &
    /usr/bin/time -f '%M' -o out.rss "$program" <answers >out.console 2>out.err
    status=$?
    wait
    check "status 12 (got $status)" test "$status" = 12
    check "end of input after line 1" grep -qF "end of $input after line 1" out.err
    if [ -z "$sanitized" ]; then
      rss=$(tail -n 1 out.rss)
      check "peak memory ${rss} KB under 20 MB" test "$rss" -lt 20480
    fi
    ;;
  missing_folder)
    fresh
    given=nodir/$results
    name_results "$given"
    run
    status=$?
    check "status 4 (got $status)" test "$status" = 4
    check "reported as an input/output error" grep -qF "Runtime error (input/output error): cannot open \"$given\"" out.err
    check "reason given" grep -qF "No such file or directory" out.err
    check "trace without absolute paths" bash -c "! grep -E '^  (at|in .*entered at) /' out.err"
    ;;
  results_is_input)
    # Each way of naming the input as the results file.
    for how in same_name dot_dot symlink hard_link; do
      fresh
      mkdir sub
      case $how in
        same_name) given=$input ;;
        dot_dot) given=sub/../$input ;;
        symlink) given=link.out && ln -s "$input" "$given" ;;
        hard_link) given=hard.out && ln "$input" "$given" ;;
      esac
      name_results "$given"
      role="the control file"
      [ "$name" = angconv ] && role="the station list"
      before=$(cksum <"$input")
      run
      status=$?
      check "$how: status 1 (got $status)" test "$status" = 1
      check "$how: refusal line" grep -qF " The results file $given is $role; QUITTING!" out.console
      check "$how: input unchanged" test "$before" = "$(cksum <"$input")"
    done
    ;;
  *)
    echo "unknown scenario $scenario"
    exit 2
    ;;
esac

if [ $failures -gt 0 ]; then
  echo "--- console ---"
  head -n 20 out.console 2>/dev/null
  echo "--- error stream ---"
  head -n 20 out.err 2>/dev/null
  exit 1
fi
exit 0
