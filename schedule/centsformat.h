// Writing an amount of cents as text without allocating: shared by CentsText and the CSV
// writer, which appends thousands of amounts to one buffer.
#pragma once

#include "schedule.h"

#include <charconv>
#include <cstdint>

// Longest text WriteCents produces: a sign, 17 digits of whole units, a period, 2 digits.
constexpr int MaxCentsTextLength = 21;

// Writes "1234.56", "-0.05" or "0.00" at `out` (room for MaxCentsTextLength characters)
// and returns the end.
inline char* WriteCents(char* out, Cents amount) {
    // The magnitude as unsigned, so that the most negative value has one too.
    std::uint64_t magnitude = static_cast<std::uint64_t>(amount);
    if (amount < 0) {
        *out++ = '-';
        magnitude = 0 - magnitude;
    }
    const std::uint64_t cents = magnitude % 100;
    out = std::to_chars(out, out + MaxCentsTextLength, magnitude / 100).ptr;
    *out++ = '.';
    *out++ = static_cast<char>('0' + cents / 10);
    *out++ = static_cast<char>('0' + cents % 10);
    return out;
}
