#!/usr/bin/env bash
# Installs what is missing, builds the programs (Release) and starts ORVA_LE on the
# bundled sample project.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
orva_install_packages
orva_configure_ccache
cmake -S . -B build-release $(orva_generator) -DCMAKE_BUILD_TYPE=Release -DORVA_BUILD_TESTS=OFF -DORVA_BUILD_BENCH=OFF
cmake --build build-release --target ORVA_LE VESTRAN_1 Bench9_E tenrix -j"$(nproc)"
sample=build-release/Sample.QC6
if [ -f "$sample" ]; then
    exec build-release/ORVA_LE "$(pwd)/$sample"
else
    exec build-release/ORVA_LE
fi
