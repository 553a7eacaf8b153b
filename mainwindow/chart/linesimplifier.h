// Drawing a long polyline with few points: the chart's balance lines.
#pragma once

#include <wx/graphics.h>

#include <algorithm>
#include <limits>

// Builds a polyline into a path, leaving out the points that lie within a quarter pixel
// (vertically) of the straight line that replaces them. Balances change smoothly, so a
// 1200-month line keeps a few dozen of its points and looks the same; stroking every
// sub-pixel segment was most of the drawing time. Each point narrows the cone of slopes
// from the last kept point that pass close enough to all points since; a point outside
// the cone keeps the one before it. The x coordinates must increase.
class LineSimplifier {
public:
    explicit LineSimplifier(wxGraphicsPath& path) : path_(path) {}

    void Add(const wxPoint2DDouble& point) {
        if (!drawing_) {
            path_.MoveToPoint(point);
            drawing_ = true;
            StartAt(point);
            return;
        }
        double dx = point.m_x - anchor_.m_x;
        if (pending_ && (dx <= 0.0 || (point.m_y - anchor_.m_y) / dx < lowSlope_ ||
                         (point.m_y - anchor_.m_y) / dx > highSlope_)) {
            path_.AddLineToPoint(pendingPoint_);
            StartAt(pendingPoint_);
            dx = point.m_x - anchor_.m_x;
        }
        if (dx <= 0.0) {
            // Not to the right of the last kept point: kept as it is.
            path_.AddLineToPoint(point);
            StartAt(point);
            return;
        }
        lowSlope_ = std::max(lowSlope_, (point.m_y - Tolerance - anchor_.m_y) / dx);
        highSlope_ = std::min(highSlope_, (point.m_y + Tolerance - anchor_.m_y) / dx);
        pendingPoint_ = point;
        pending_ = true;
    }

    // Ends the line here; the next point starts a new one.
    void Break() {
        Finish();
        drawing_ = false;
    }

    void Finish() {
        if (pending_) {
            path_.AddLineToPoint(pendingPoint_);
            pending_ = false;
        }
    }

private:
    static constexpr double Tolerance = 0.25;

    void StartAt(const wxPoint2DDouble& point) {
        anchor_ = point;
        pending_ = false;
        lowSlope_ = -std::numeric_limits<double>::infinity();
        highSlope_ = std::numeric_limits<double>::infinity();
    }

    wxGraphicsPath& path_;
    bool drawing_ = false;
    wxPoint2DDouble anchor_;       // the last point kept
    bool pending_ = false;         // whether a point waits to be kept or left out
    wxPoint2DDouble pendingPoint_; // the newest point, not yet in the path
    double lowSlope_ = 0.0;
    double highSlope_ = 0.0;
};
