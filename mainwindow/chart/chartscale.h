// Axis arithmetic of the schedule chart: round tick steps and short amount labels. Plain
// functions without any window code, so they are tested without a display.
#pragma once

#include <string>
#include <vector>

namespace chart {

// A value axis: the range it spans (whole multiples of the step, covering the data) and
// its ticks from lo to hi.
struct AxisTicks {
    double lo = 0.0;
    double hi = 1.0;
    double step = 1.0;
    std::vector<double> values;
};

// Ticks for data from lo to hi (either order) with at most maxIntervals steps between
// the first and the last tick (at least 2 are allowed). The step is 1, 2, 2.5 or 5 times
// a power of ten; wholeSteps keeps it a whole number (counts of years or months).
// A range too narrow to divide is widened to include zero (and to [0, 1] around zero).
// Non-finite ends count as 0; ends beyond +/-1e300 are clamped to it.
AxisTicks NiceTicks(double lo, double hi, int maxIntervals, bool wholeSteps = false);

// Ticks of a time axis in calendar years that starts at `first` (a year and its fraction
// gone: July 2027 is 2027.5) and spans spanYears: the whole years within the axis (each
// where its January begins), a round step apart (the step NiceTicks gives for 0 ..
// spanYears with at most maxIntervals whole steps). lo and hi are the axis' ends.
AxisTicks CalendarYearTicks(double first, double spanYears, int maxIntervals);

// A tick's value as a short label, written with the decimals that the axis step needs:
// 250000 -> "250k", 1250000 -> "1.25M", 1e12 -> "1T", 750 -> "750", 0.25 -> "0.25".
// Suffixes k, M, B, T for thousands, millions, billions and trillions; a value that would
// need more than two decimals under a suffix is written in full with comma-grouped
// thousands ("1,000,001"). The decimal point is always a period, whatever the locale.
// A non-finite value gives an empty label.
std::string FormatTickLabel(double value, double step);

} // namespace chart
