// The charts' colours: series that stay readable on light and dark backgrounds, chosen by
// their contrast to the background (the sRGB relative luminance).
#pragma once

#include <wx/colour.h>

// The colours the chart uses on a background: series colours keep a contrast of at least
// 3:1 to it, text at least 4.5:1 (the usual figures for graphics and for text).
struct ChartColours {
    wxColour background;
    wxColour text;         // labels, legend and axes
    wxColour grid;         // faint lines at the ticks
    wxColour balance;      // balance line (solid)
    wxColour plainBalance; // the plain schedule's balance line (dashed)
    wxColour principal;    // bar part of the principal
    wxColour interest;     // bar part of the interest
    wxColour rateChange;   // marks of rate changes (triangles pointing down, at the top)
    wxColour lumpSum;      // marks of lump sums (triangles pointing up, at the bottom)
};
ChartColours ChartColoursFor(const wxColour& background, const wxColour& foreground);

// The series palette: blue, orange, green and purple, told apart also with the common
// red-green colour blindness, deeper shades on light backgrounds and lighter ones on dark.
// Series `index` (from 0; past the last the palette repeats) on the background, with a
// contrast of at least 3:1 to it. The schedule's balance is series 0, its interest series 1.
constexpr int SeriesCount = 4;
wxColour SeriesColour(int index, const wxColour& background);

// The contrast ratio of two colours, from 1 (same luminance) to 21 (black on white), by
// the sRGB relative luminance.
double ContrastRatio(const wxColour& a, const wxColour& b);
