// A file write that never leaves a half-written file, shared by every file the program
// saves (the schedule's CSV, the loan file).
#pragma once

#include <string>
#include <string_view>

struct WriteResult {
    bool ok = false;
    std::string reason; // the system's words (strerror) when !ok
};

// Writes a temporary file in the target's folder, flushes and closes it checking every
// error (disk full shows at write/flush/close), then renames it over the target. On any
// failure: removes the temporary file, leaves an earlier file untouched, returns the reason.
// The path is UTF-8.
//
// The target is `path`, or, when `path` is a symbolic link, the file at the end of its chain
// of links (at most 40; a relative link is read from the folder of the link): the links stay
// links, and a dangling link gets the file it names. An earlier target keeps its permissions
// (a file of mode 600 stays 600).
WriteResult WriteFileAtomically(const std::string& path, std::string_view contents);
