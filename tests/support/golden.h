// Golden pictures: a test's picture is hashed and compared with the hash kept under its name
// in tests/golden/hashes.txt. With TARNW_UPDATE_GOLDEN=1 in the environment the kept hash is
// rewritten instead, and the picture is written as <build>/golden/<name>.png to look at; a
// mismatch also writes it there, so the difference can be seen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

// Writes the picture as a PNG file at the path; true when written.
using GOLDEN_PNG_WRITER = std::function<bool(const std::string& path)>;

// 64-bit FNV-1a over bytes, continuing from `hash` (start with GOLDEN_HASH_START).
constexpr uint64_t GOLDEN_HASH_START = 0xCBF29CE484222325ull;
uint64_t GoldenHash(uint64_t hash, const uint8_t* bytes, size_t count);

// Compares (or with the update switch rewrites) the kept hash of `name`.
testing::AssertionResult MatchesGolden(const std::string& name, uint64_t hash, const GOLDEN_PNG_WRITER& write_png);
