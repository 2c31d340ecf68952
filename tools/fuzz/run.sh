#!/usr/bin/env bash
# Fuzzes the save reader under the address and undefined-behaviour sanitizers: tools/fuzz/run.sh [SECONDS]
# It starts from the saves that the tests read; what it finds lands in build/fuzz/found, to be kept as a test case in
# tests/content/saves/found.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build/fuzz
mkdir -p "$out/corpus" "$out/found"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc \
  tools/fuzz/save_reader.cpp src/services/gameservices/saves/save_records.cpp src/platform/storage/nrbf.cpp -o "$out/save_reader"
"$out/save_reader" -max_total_time="${1:-600}" -max_len=4096 -rss_limit_mb=512 -malloc_limit_mb=64 \
  -artifact_prefix="$out/found/" "$out/corpus" tests/content/saves
