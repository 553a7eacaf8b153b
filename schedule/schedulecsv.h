// The schedule as CSV text; the export writes it with WriteFileAtomically.
#pragma once

#include "atomicwrite.h" // WriteFileAtomically, for the export
#include "schedule.h"

#include <string>
#include <vector>

// RFC 4180: header "Month,Payment,Principal,Interest,Extra,Total Interest,Balance" ("Year"
// first when yearly), one row per period, CentsText amounts, CRLF line ends (also after the
// last row), UTF-8.
std::string ScheduleCsv(const std::vector<ScheduleRow>& rows, bool yearly);
