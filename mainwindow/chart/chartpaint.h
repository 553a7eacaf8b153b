// What the charts draw with: their font and text metrics, pens and filled shapes, the
// value axis with its grid, the ticks of the time axis, and the legend. Every chart of the
// program paints with these, so that all look alike.
#pragma once

#include "chartcolours.h"
#include "chartscale.h"

#include <wx/colour.h>
#include <wx/geometry.h>
#include <wx/pen.h>
#include <wx/string.h>

#include <vector>

class wxGraphicsContext;
class wxGraphicsPath;

namespace chart {

// Spacing and line width, in pixels of the drawing.
constexpr double Pad = 8.0;
constexpr double Gap = 4.0;
constexpr double LineWidth = 2.0;

// Amounts beyond this are drawn as this, and non-finite ones as 0: it keeps sums and spans
// finite.
double Clamped(double value);

// The charts' font (the system's GUI font), set on gc in the colour.
void SetChartFont(wxGraphicsContext& gc, const wxColour& colour);
double TextWidth(wxGraphicsContext& gc, const wxString& text);
// The height of a line of text.
double TextHeight(wxGraphicsContext& gc);

void SetPen(wxGraphicsContext& gc, const wxColour& colour, double width,
            wxPenStyle style = wxPENSTYLE_SOLID);
void FillRect(wxGraphicsContext& gc, const wxColour& colour, double x, double y, double w,
              double h);
// A small filled triangle with its tip at (x, y), pointing down or up.
void FillTriangle(wxGraphicsContext& gc, const wxColour& colour, double x, double y, double size,
                  bool pointingDown);
// The same triangle added to a path, for many filled at once with FillPath. With a run
// above 0 its tip is stretched into a flat edge from x to x + run: the outline, within a
// pixel, of triangles side by side less than a pixel apart.
void AddTriangle(wxGraphicsPath& path, double x, double y, double size, bool pointingDown,
                 double run = 0.0);
// Fills the path in the colour, without an outline.
void FillPath(wxGraphicsContext& gc, const wxColour& colour, const wxGraphicsPath& path);
// The background over the whole size and, centred, a note such as "No schedule".
void DrawEmptyChart(wxGraphicsContext& gc, wxSize size, const ChartColours& colours,
                    const wxString& note);

// Maps value from the axis range onto the plot's height, the axis' low end at the bottom.
double YOf(const wxRect2DDouble& plot, const AxisTicks& axis, double value);
// The widest of the axis' tick labels.
double WidestTickLabel(wxGraphicsContext& gc, const AxisTicks& axis);
// The grid lines of a value axis across the plot, each with its label left of the plot.
void DrawValueGrid(wxGraphicsContext& gc, const wxRect2DDouble& plot, const AxisTicks& axis,
                   const ChartColours& colours);
// The value axis' line at the plot's left and the zero line across it.
void DrawAxisLines(wxGraphicsContext& gc, const wxRect2DDouble& plot, const AxisTicks& axis,
                   const ChartColours& colours);

// How many steps a value axis of the plot's height has room for.
int ValueIntervals(wxGraphicsContext& gc, double plotHeight);
// How many steps a time axis of the plot's width has room for (labels of four digits).
int TimeIntervals(wxGraphicsContext& gc, double plotWidth);
// A time tick at x: a grid line across the plot, a short tick below it and the label
// centred under it.
void DrawTimeTick(wxGraphicsContext& gc, const wxRect2DDouble& plot, double x,
                  const wxString& label, const ChartColours& colours);
// A calendar year's label: 2030.
wxString YearLabel(double year);

// The legend: entries left to right, each a sample of what it names and its text.
enum class Sample { Line, Box, TriangleDown, TriangleUp };
struct LegendEntry {
    wxString text;
    wxColour colour;
    Sample sample = Sample::Line;
    wxPenStyle style = wxPENSTYLE_SOLID; // of a line sample
};
// The side of a mark's triangle for text of the line height.
double MarkSize(double lineHeight);
// Draws the entries from (left, top), a new row where the next entry would pass right;
// returns the number of rows. With draw false only counts them.
int DrawLegend(wxGraphicsContext& gc, const std::vector<LegendEntry>& entries, double left,
               double top, double right, bool draw = true);

} // namespace chart
