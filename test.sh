#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test program (no display needed).
# Arguments go to ctest: `./test.sh -R shell` runs the programs whose name matches.
# In CI (CI set) every program runs its cases in a shuffled order; the seed is printed, and
# ORVA_TEST_SEED=N repeats that order in any run.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
orva_install_packages
orva_configure_ccache
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-test $(orva_generator) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DORVA_SANITIZE=ON
cmake --build build-test -j"$(nproc)"

seed=${ORVA_TEST_SEED:-}
case "${CI:-}" in
    "" | false | 0) ;;
    *) seed=${seed:-$((RANDOM + 1))} ;;
esac
if [ -n "$seed" ]; then
    export GTEST_SHUFFLE=1 GTEST_RANDOM_SEED="$seed"
    echo "Test cases in shuffled order, seed $seed"
fi
status=0
# A selection of no program fails (--no-tests=error), and so does a program whose
# GTEST_FILTER selects none of its cases (tests/CaseWatchdog.h).
ctest --test-dir build-test --output-on-failure --no-tests=error -j"$(nproc)" "$@" || status=$?
if [ -n "$seed" ]; then
    echo "Test cases ran in shuffled order, seed $seed (ORVA_TEST_SEED=$seed ./test.sh repeats it)"
fi
exit "$status"
