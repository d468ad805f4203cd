#!/usr/bin/env bash
# scripts/all-tests-passed over the data of real ctest runs of a small project: every way a
# test can fail to run and pass is named, a run of a part of the list misses the rest, and a
# project whose tests all pass, one behind a fixture, passes.
#   tests/deps/all-tests-passed-check.sh SCRIPT
set -eu
script=$(realpath "$1")
work=$(mktemp -d /tmp/quorvane-junit-XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0

# project NAME CMAKE-LINES: a project of tests only, configured in $work/NAME/build.
project() {
    mkdir -p "$work/$1"
    printf 'cmake_minimum_required(VERSION 3.16)\nproject(%s NONE)\nenable_testing()\n%s\n' \
        "$1" "$2" >"$work/$1/CMakeLists.txt"
    cmake -S "$work/$1" -B "$work/$1/build" >/dev/null
}

# verdict WHAT NAME EXPECTED-EXIT EXPECTED-PROBLEMS [CTEST-ARGS...]: runs NAME's tests, then
# the script; its exit code and the problems it names (sorted) must be the expected ones.
verdict() {
    local what=$1 name=$2 expected_exit=$3 expected=$4 status=0
    shift 4
    (cd "$work/$name/build" && ctest --output-junit junit.xml "$@" >/dev/null 2>&1 || true
        ctest --show-only=json-v1 >listing.json)
    "$script" "$work/$name/build/listing.json" "$work/$name/build/junit.xml" >"$work/out" 2>&1 ||
        status=$?
    local named
    named=$(sed -n 's/^  \([^:]*\): .*/\1/p' "$work/out" | sort | tr '\n' ' ')
    if [ "$status" -ne "$expected_exit" ] || [ "$named" != "$expected" ]; then
        echo "FAIL: $what: exit $status naming '$named', not $expected_exit naming '$expected':"
        sed 's/^/    /' "$work/out"
        failures=$((failures + 1))
    else
        echo "ok: $what"
    fi
}

project good 'add_test(NAME setup COMMAND true)
set_tests_properties(setup PROPERTIES FIXTURES_SETUP ready)
add_test(NAME after COMMAND true)
set_tests_properties(after PROPERTIES FIXTURES_REQUIRED ready)'
verdict "every test ran and passed" good 0 ""

project bad 'add_test(NAME passes COMMAND true)
add_test(NAME fails COMMAND false)
add_test(NAME skips COMMAND sh -c "exit 77")
set_tests_properties(skips PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME broken_setup COMMAND false)
set_tests_properties(broken_setup PROPERTIES FIXTURES_SETUP broken)
add_test(NAME needs_broken COMMAND true)
set_tests_properties(needs_broken PROPERTIES FIXTURES_REQUIRED broken)
add_test(NAME disabled COMMAND true)
set_tests_properties(disabled PROPERTIES DISABLED TRUE)'
verdict "failed, skipped, fixture failed and disabled tests are each named" bad 1 \
    "broken_setup disabled fails needs_broken skips "
verdict "tests the run left out are named" bad 1 \
    "broken_setup disabled fails needs_broken skips " -R passes

project none ''
verdict "a project with no tests fails" none 1 ""

[ "$failures" -eq 0 ]
