// The schedule chart's colours: series that stay readable on light and dark backgrounds,
// chosen by their contrast to the background (the sRGB relative luminance).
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

// The contrast ratio of two colours, from 1 (same luminance) to 21 (black on white), by
// the sRGB relative luminance.
double ContrastRatio(const wxColour& a, const wxColour& b);
