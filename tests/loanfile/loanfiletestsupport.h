// Helpers of the loan file's tests: files in a fresh folder, and the documented example.
#pragma once

#include "loandocument.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace loanfiletest {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const fs::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

// A fresh folder for one test, removed with everything in it afterwards.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "ostrel-loanfile-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

inline std::chrono::year_month_day Date(int year, unsigned month, unsigned day) {
    return std::chrono::year_month_day{std::chrono::year(year), std::chrono::month(month),
                                       std::chrono::day(day)};
}

// What docs/example.ostrel-loan holds, written out here field by field from the file as the
// README shows it: a 30-year loan of 250,000 at 6.5 %, 100 extra each month, 5,000 every
// January 2028 to 2032, 250 every third payment from payment 13, 7.25 % from payment 61,
// 2,400 of other closing costs.
inline LoanDocument ExampleDocument() {
    LoanDocument document;
    document.loanCase = 0;
    document.payment = "2,000";
    document.loanAmount = "250,000";
    document.ratePercent = "6.5";
    document.months = "360";
    document.years = "30.00";
    document.extraMonthly = "100";
    document.oneOff = "";
    document.oneOffMonth = "1";
    document.firstPayment = Date(2027, 3, 1);
    PrepaymentEntry yearly;
    yearly.amount = "5,000";
    yearly.start = {1, Date(2028, 1, 1)};
    yearly.repeat = PrepaymentRepeat::EveryYear;
    yearly.everyMonths = 1;
    yearly.end = WhenEntry{1, Date(2032, 12, 31)};
    PrepaymentEntry quarterly;
    quarterly.amount = "250";
    quarterly.start = {13, std::nullopt};
    quarterly.repeat = PrepaymentRepeat::EveryNMonths;
    quarterly.everyMonths = 3;
    document.prepayments = {yearly, quarterly};
    document.effect = PrepaymentEffect::ShortenTerm;
    document.rateChanges = {RateChangeEntry{{61, std::nullopt}, "7.25"}};
    document.costs.pointsPercent = "1";
    document.costs.feesAtClosing = "3,500";
    document.costs.feesFinanced = "";
    document.costs.homePrice = "312,500";
    document.costs.downPayment = "62,500";
    document.costs.propertyTaxYear = "3,600";
    document.costs.insuranceYear = "1,200";
    document.costs.duesMonth = "";
    document.costs.pmiPercentYear = "";
    document.costs.otherClosingCosts = "2,400";
    return document;
}

inline std::string ExampleText() {
    return ReadFile(OSTREL_EXAMPLE_LOAN);
}

} // namespace loanfiletest
