// The schedule as CSV text, and a file write that never leaves a half-written file.
#pragma once

#include "schedule.h"

#include <string>
#include <string_view>
#include <vector>

// RFC 4180: header "Month,Date,Payment,Principal,Interest,Extra,Total Interest,Balance"
// ("Year" first when yearly), one row per period, the row's date in ISO 8601 (2027-03-01; an
// empty field for an undated row), CentsText amounts, CRLF line ends (also after the last
// row), UTF-8.
std::string ScheduleCsv(const std::vector<ScheduleRow>& rows, bool yearly);

struct WriteResult {
    bool ok = false;
    std::string reason; // the system's words (strerror) when !ok
};

// Writes a temporary file in the same folder, flushes and closes it checking every error
// (disk full shows at write/flush/close), then renames it over `path`. On any failure:
// removes the temporary file, leaves an earlier file at `path` untouched, returns the reason.
// The path is UTF-8.
WriteResult WriteFileAtomically(const std::string& path, std::string_view contents);
