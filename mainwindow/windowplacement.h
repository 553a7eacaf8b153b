// Where a new window opens: beside the window that opened it, not at the screen's corner.
#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

// Pixels (before scaling) between the opener and the new window.
constexpr int WindowGap = 8;

// The place for a window of `size` opened from a window at `opener`, on a screen whose
// free area is `screen`: to the opener's right, top edges level, where the screen holds
// it; else to its left; else centred over the opener. Moved into the screen where it sticks
// out (its top-left corner first).
wxPoint PlaceBeside(const wxSize& size, const wxRect& opener, const wxRect& screen, int gap);

// Moves the window to its place beside the opener, on the opener's display.
void PlaceBeside(wxTopLevelWindow& window, const wxWindow& opener);
