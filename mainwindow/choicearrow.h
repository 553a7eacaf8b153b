// The drop-down arrow of a choice (wxChoice) drawn by the window's style, without the
// desktop's icon theme: on GTK the theme's arrow is an icon, and the first choice painted
// makes GTK load and search the whole icon theme for it (tens of millions of instructions
// at start-up, for one small triangle).
#pragma once

class wxChoice;

// Draws the choice's arrow as a triangle in its text colour, the size of the theme's arrow
// icon (16 x 16 pixels, the triangle where the icon has it). Elsewhere than GTK, does nothing.
void DrawArrowWithoutIconTheme(wxChoice& choice);
