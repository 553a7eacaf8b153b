// Timing helpers shared by the benchmarks: medians of repeated measurements.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

using BenchClock = std::chrono::steady_clock;

// Microseconds from start until now.
inline double MicrosSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::micro>(BenchClock::now() - start).count();
}

// The middle value (the upper one of the two middle values for an even count); the values
// must not be empty.
template <typename T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Median time of one call, in microseconds, over the given number of calls (at least one),
// after five unmeasured calls that warm the caches.
inline double MedianMicros(const std::function<void()>& work, int repetitions) {
    for (int i = 0; i < 5; ++i) {
        work();
    }
    std::vector<double> micros;
    for (int i = 0; i < std::max(repetitions, 1); ++i) {
        const BenchClock::time_point start = BenchClock::now();
        work();
        micros.push_back(MicrosSince(start));
    }
    return Median(std::move(micros));
}
