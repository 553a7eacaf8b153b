#include "windowplacement.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>

wxPoint PlaceBeside(const wxSize& size, const wxRect& opener, const wxRect& screen, int gap) {
    const auto fits = [&](int x) { return x >= screen.x && x + size.x <= screen.x + screen.width; };
    wxPoint place(opener.x + opener.width + gap, opener.y);
    if (!fits(place.x)) {
        place.x = opener.x - gap - size.x;
        if (!fits(place.x)) {
            place = wxPoint(opener.x + (opener.width - size.x) / 2,
                            opener.y + (opener.height - size.y) / 2);
        }
    }
    // Into the screen: the far edges first, so that a window larger than the screen keeps
    // its top-left corner (its title bar) on it.
    place.x = std::max(std::min(place.x, screen.x + screen.width - size.x), screen.x);
    place.y = std::max(std::min(place.y, screen.y + screen.height - size.y), screen.y);
    return place;
}

void PlaceBeside(wxTopLevelWindow& window, const wxWindow& opener) {
    const int found = wxDisplay::GetFromWindow(&opener);
    const wxDisplay display(found == wxNOT_FOUND ? 0u : static_cast<unsigned>(found));
    window.Move(PlaceBeside(window.GetSize(), opener.GetScreenRect(), display.GetClientArea(),
                            window.FromDIP(WindowGap)));
}
