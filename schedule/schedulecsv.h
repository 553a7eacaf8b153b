// The schedule as CSV text; the export writes it with WriteFileAtomically.
#pragma once

#include "atomicwrite.h" // WriteFileAtomically, for the export
#include "schedule.h"

#include <string>
#include <vector>

// RFC 4180: header "Month,Date,Payment,Principal,Interest,Extra,Total Interest,Balance"
// ("Payment" first for the rows of a loan paid otherwise than monthly, "Year" first when
// yearly), one row per period, the row's date in ISO 8601 (2027-03-01; an
// empty field for an undated row), CentsText amounts, CRLF line ends (also after the last
// row), UTF-8.
std::string ScheduleCsv(const std::vector<ScheduleRow>& rows, bool yearly,
                        PaymentFrequency frequency = PaymentFrequency::Monthly);
