// A chart as a window: painted through a buffer with wxGraphicsContext in the system's
// colours (or those whoever embeds it chose), again at each new size, theme and focus,
// with the keyboard's focus frame, and told to screen readers as a chart with a name and
// a description in words. Each chart says only what it draws.
#pragma once

#include <wx/colour.h>
#include <wx/window.h>

class wxGraphicsContext;

class ChartWindow : public wxWindow {
public:
    // name: the window's name; accessibleName: what a screen reader calls the chart.
    ChartWindow(wxWindow* parent, wxWindowID id, const wxString& name,
                const wxString& accessibleName, wxSize minSize);

protected:
    // The description read to screen readers.
    void SetDescription(const wxString& description);
    // Draws the chart over size into gc, in colours readable on background, text and axes
    // in foreground.
    virtual void Draw(wxGraphicsContext& gc, wxSize size, const wxColour& background,
                      const wxColour& foreground) const = 0;

private:
    void OnPaint(wxPaintEvent& event);
};
