// The program's name: the main window's title, the loan file's title and the about box's
// name.
#pragma once

#include <wx/string.h>

extern const wxString AppName;
