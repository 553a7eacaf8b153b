// The program's icon, compiled into the executable as PNG data.
#pragma once

#include <wx/iconbndl.h>

// The program's icon at every embedded size.
wxIconBundle MainIconBundle();
