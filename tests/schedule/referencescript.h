// Runs tests/schedule/reference_schedule.py, the lender's rules in Python's exact fractions,
// and reads the rows it prints. Needs OSTREL_PYTHON and OSTREL_REFERENCE_SCHEDULE.
#pragma once

#include "schedule.h"

#include <array>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

struct ReferenceRow {
    int period = 0;
    std::string date; // ISO 8601, "-" for none (plans only)
    Cents payment = 0, principal = 0, interest = 0, extra = 0, totalInterest = 0, balance = 0;
    std::string rate; // the annual rate as typed (plans only)
};

// The script's rows for its arguments (already quoted for the shell), or nothing when it
// failed or printed something else than rows.
inline std::optional<std::vector<ReferenceRow>> RunReference(const std::string& arguments,
                                                             bool plan) {
    const std::string command =
        std::string(OSTREL_PYTHON) + " " + OSTREL_REFERENCE_SCHEDULE + " " + arguments;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    std::string output;
    std::array<char, 4096> buffer;
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), read);
    }
    if (pclose(pipe) != 0) {
        return std::nullopt;
    }
    std::istringstream in(output);
    std::size_t count = 0;
    in >> count;
    std::vector<ReferenceRow> rows(count);
    for (ReferenceRow& row : rows) {
        in >> row.period;
        if (plan) {
            in >> row.date;
        }
        in >> row.payment >> row.principal >> row.interest >> row.extra >> row.totalInterest >>
            row.balance;
        if (plan) {
            in >> row.rate;
        }
    }
    std::string rest;
    if (!in || (in >> rest)) {
        return std::nullopt;
    }
    return rows;
}
