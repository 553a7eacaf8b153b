#include "chartscale.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

namespace chart {
namespace {

// Beyond this no amount is meaningful; clamping keeps every sum and span finite.
constexpr double ValueLimit = 1e300;

double Clamped(double value) {
    if (!std::isfinite(value)) {
        return 0.0;
    }
    return std::clamp(value, -ValueLimit, ValueLimit);
}

// Whether lo..hi is too narrow to be split into steps that a label can tell apart.
bool TooNarrow(double lo, double hi) {
    return hi - lo < 1e-9 * std::max({1.0, std::fabs(lo), std::fabs(hi)});
}

// Ticks first * step, ..., (first + intervals) * step; intervals is small (callers keep it
// at most maxIntervals).
AxisTicks MakeTicks(double first, int intervals, double step) {
    AxisTicks ticks;
    ticks.step = step;
    ticks.lo = first * step;
    ticks.hi = (first + intervals) * step;
    for (int i = 0; i <= intervals; ++i) {
        const double value = (first + i) * step;
        // Exact zero, never "-0" or a rounding residue next to it.
        ticks.values.push_back(std::fabs(value) < step * 1e-9 ? 0.0 : value);
    }
    return ticks;
}

// How many decimals write x exactly (up to 7; 7 means "more than six").
int DecimalsFor(double x) {
    double scaled = std::fabs(x);
    for (int decimals = 0; decimals < 7; ++decimals) {
        if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * scaled) {
            return decimals;
        }
        scaled *= 10.0;
    }
    return 7;
}

// value in fixed notation with the given decimals, trailing zeros dropped, the integer
// part grouped by commas if asked.
std::string Fixed(double value, int decimals, bool grouped) {
    std::array<char, 64> buffer{};
    std::to_chars_result written;
    if (std::fabs(value) >= 1e15) {
        // Far beyond any loan: scientific notation keeps the label short.
        written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::general, 3);
        grouped = false;
    } else {
        written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::fixed, decimals);
    }
    std::string text(buffer.data(), written.ptr);
    if (text.find('.') != std::string::npos && text.find('e') == std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    if (text == "-0") {
        text = "0";
    }
    if (grouped) {
        const size_t digitsBegin = text[0] == '-' ? 1 : 0;
        size_t digitsEnd = text.find('.');
        if (digitsEnd == std::string::npos) {
            digitsEnd = text.size();
        }
        for (size_t at = digitsEnd; at > digitsBegin + 3; at -= 3) {
            text.insert(at - 3, 1, ',');
        }
    }
    return text;
}

} // namespace

AxisTicks NiceTicks(double lo, double hi, int maxIntervals, bool wholeSteps) {
    lo = Clamped(lo);
    hi = Clamped(hi);
    if (lo > hi) {
        std::swap(lo, hi);
    }
    maxIntervals = std::clamp(maxIntervals, 2, 1000);
    if (TooNarrow(lo, hi)) {
        lo = std::min(lo, 0.0);
        hi = std::max(hi, 0.0);
    }
    if (TooNarrow(lo, hi)) {
        hi = lo + 1.0;
    }

    // Divided first, so that the span of the widest range does not overflow.
    const double rough = hi / maxIntervals - lo / maxIntervals;
    double decade = std::pow(10.0, std::floor(std::log10(rough)));
    if (wholeSteps) {
        decade = std::max(decade, 1.0);
    }
    constexpr std::array<double, 4> Mantissas = {1.0, 2.0, 2.5, 5.0};
    // A step of ten times the rough one always fits once maxIntervals >= 2, so a few
    // decades are enough; the loop bound only guards against the unforeseen.
    for (int decadeTried = 0; decadeTried < 8; ++decadeTried, decade *= 10.0) {
        for (const double mantissa : Mantissas) {
            const double step = mantissa * decade;
            if (wholeSteps && step != std::floor(step)) {
                continue;
            }
            // The small allowance keeps a value that is a multiple of the step up to
            // rounding from adding a whole step.
            const double first = std::floor(lo / step + 1e-9);
            const double last = std::ceil(hi / step - 1e-9);
            if (last - first <= maxIntervals) {
                return MakeTicks(first, static_cast<int>(last - first), step);
            }
        }
    }
    AxisTicks whole = MakeTicks(0.0, 1, hi - lo);
    whole.lo = lo;
    whole.hi = hi;
    whole.values = {lo, hi};
    return whole;
}

AxisTicks CalendarYearTicks(double first, double spanYears, int maxIntervals) {
    first = Clamped(first);
    spanYears = std::max(0.0, Clamped(spanYears));
    AxisTicks ticks = NiceTicks(0.0, spanYears, maxIntervals, true);
    const double step = ticks.step;
    ticks.values.clear();
    // The step covers the span in at most maxIntervals steps, so at most that many ticks
    // and one more fall within it.
    const double start = std::ceil(first / step - 1e-9);
    for (int i = 0; i <= std::clamp(maxIntervals, 2, 1000); ++i) {
        const double year = (start + i) * step;
        if (year > first + spanYears + 1e-9) {
            break;
        }
        ticks.values.push_back(year);
    }
    ticks.lo = first;
    ticks.hi = first + spanYears;
    return ticks;
}

std::string FormatTickLabel(double value, double step) {
    if (!std::isfinite(value)) {
        return {};
    }
    if (!std::isfinite(step) || step <= 0.0) {
        step = std::max(std::fabs(value), 1.0);
    }
    if (std::fabs(value) < step * 1e-6) {
        return "0";
    }
    struct Unit {
        double size;
        const char* suffix;
    };
    constexpr std::array<Unit, 4> Units = {{{1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e3, "k"}}};
    for (const Unit& unit : Units) {
        if (std::fabs(value) < unit.size) {
            continue;
        }
        const int decimals = DecimalsFor(step / unit.size);
        if (decimals <= 2) {
            return Fixed(value / unit.size, decimals, false) + unit.suffix;
        }
    }
    return Fixed(value, std::min(DecimalsFor(step), 6), true);
}

} // namespace chart
