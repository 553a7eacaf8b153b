// The results pane in the real main window follows the theme: its background and text take
// the system's window colours, read from the pixels on screen. The suite runs under the
// default theme and, registered a second time, under a dark one (GTK_THEME=Adwaita:dark,
// with OSTREL_EXPECT_DARK_THEME=1 so that a theme that did not apply fails the run).
#include "frmmain.h"
#include "resultspane.h"

#include "mainwindowtest.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <cmath>
#include <map>
#include <tuple>

namespace {

// The sRGB relative luminance and the contrast ratio of two colours, as WCAG 2.1 defines
// them (https://www.w3.org/TR/WCAG21/#dfn-contrast-ratio).
double Linear(unsigned char channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const wxColour& c) {
    return 0.2126 * Linear(c.Red()) + 0.7152 * Linear(c.Green()) + 0.0722 * Linear(c.Blue());
}

double Contrast(const wxColour& a, const wxColour& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool ExpectDarkTheme() {
    wxString value;
    return wxGetEnv("OSTREL_EXPECT_DARK_THEME", &value) && value == "1";
}

// What the pane shows on screen now, copied from its window.
wxImage PaneOnScreen(wxWindow& pane) {
    pane.Refresh();
    pane.Update();
    ProcessPending();
    const wxSize size = pane.GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC memory(bitmap);
        wxClientDC screen(&pane);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    return bitmap.ConvertToImage();
}

class ResultsPaneTest : public MainWindowTest {
protected:
    ResultsPaneTest() : MainWindowTest(wxID_OK) {}
};

TEST_F(ResultsPaneTest, ShowsTheReportInTheSystemWindowColours) {
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour background = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    if (ExpectDarkTheme()) {
        ASSERT_LT(Luminance(background), Luminance(text)) << "the dark theme did not apply";
    }
    EXPECT_EQ(ResultsPane::TextColour(), text);
    EXPECT_EQ(ResultsPane::BackgroundColour(), background);
    EXPECT_EQ(frame_->HtmlWindow1->GetHTMLBackgroundColour(), background);

    Click(frame_->BtnCalc);
    const wxImage shown = PaneOnScreen(*frame_->HtmlWindow1);
    ASSERT_TRUE(shown.IsOk());
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = 0; y < shown.GetHeight(); ++y) {
        for (int x = 0; x < shown.GetWidth(); ++x) {
            ++counts[{shown.GetRed(x, y), shown.GetGreen(x, y), shown.GetBlue(x, y)}];
        }
    }
    const auto count = [&counts](const wxColour& c) {
        const auto found = counts.find({c.Red(), c.Green(), c.Blue()});
        return found == counts.end() ? 0 : found->second;
    };
    const int pixels = shown.GetWidth() * shown.GetHeight();
    // Mostly background, with the heading and the table in the text colour (the glyphs'
    // cores; their edges are blends of the two).
    EXPECT_GT(count(background), pixels / 2);
    EXPECT_GT(count(text), 100);
    EXPECT_GE(Contrast(text, background), 4.5);
    // Where the theme's text is not black, no black text is left from the pane's default.
    if (Contrast(text, *wxBLACK) > 1.5) {
        EXPECT_EQ(count(*wxBLACK), 0);
    }
}

} // namespace
