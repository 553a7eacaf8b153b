// What the schedule's chart shows, as plain numbers (no window code): the balance month by
// month, the plain schedule's balance beside it, and each year's principal and interest.
#pragma once

#include <vector>

struct ChartData {
    std::vector<double> balance;       // owed after month 0 (the loan amount), 1, ..., N
    std::vector<double> plainBalance;  // the plain schedule's balance, same meaning; empty: none
    std::vector<double> yearPrincipal; // principal repaid in year 1..Y (extras included)
    std::vector<double> yearInterest;  // interest paid in year 1..Y
};
