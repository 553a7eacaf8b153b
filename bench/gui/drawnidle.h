// The moment a window benchmark counts to: a top-level window drawn on screen and the
// toolkit's loop with nothing left to do. GTK only.
#pragma once

class wxWindow;

// Runs the toolkit's loop, blocking while it waits for the X server (so that waiting costs
// no instructions), until `window` has been drawn at least once after this call and no
// event, redraw or idle handler is pending.
void RunUntilDrawnAndIdle(wxWindow& window);
