// How often the loan is paid and how its rate compounds, in the loan file: written only by
// the minor version that added them, read strictly, and absent from the files of the older
// minor version, which open as monthly, compounded with the payments, and save unchanged.
#include "loancheck.h"
#include "loanfile.h"
#include "loanfiletestsupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace loanfiletest;

LoanDocument Biweekly() {
    LoanDocument document = ExampleDocument();
    document.frequency = PaymentFrequency::Biweekly;
    document.compounding = Compounding::SemiAnnual;
    return document;
}

// `text` with the one occurrence of `from` replaced by `to` (or a text naming the edit that
// could not be made, which no reader takes).
std::string Edited(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos) {
        return "no single place to edit: " + from;
    }
    return text.substr(0, at) + to + text.substr(at + from.size());
}

TEST(LoanFileFrequency, ABiweeklyLoanIsWrittenInTheNewMinorVersionAndReadBack) {
    const std::string text = LoanFileText(Biweekly());
    EXPECT_NE(std::string::npos, text.find("\"minorVersion\": 2,"));
    EXPECT_NE(std::string::npos, text.find("    \"frequency\": \"biweekly\",\n"
                                           "    \"compounding\": \"semi-annual\"\n  },"));
    const LoanFileRead read = ReadLoanFileText(text);
    ASSERT_TRUE(read.document) << read.error;
    EXPECT_TRUE(*read.document == Biweekly());
    EXPECT_EQ(text, LoanFileText(*read.document));
}

// A file of today's minor version (1) names neither: monthly, compounded with the payments,
// and the same bytes when saved again.
TEST(LoanFileFrequency, AFileOfTheOlderMinorVersionOpensMonthlyAndSavesUnchanged) {
    const std::string older = ExampleText();
    ASSERT_NE(std::string::npos, older.find("\"minorVersion\": 1,"));
    ASSERT_EQ(std::string::npos, older.find("frequency"));
    const LoanFileRead read = ReadLoanFileText(older);
    ASSERT_TRUE(read.document) << read.error;
    EXPECT_EQ(PaymentFrequency::Monthly, read.document->frequency);
    EXPECT_EQ(Compounding::WithPayments, read.document->compounding);
    EXPECT_EQ(older, LoanFileText(*read.document));
}

TEST(LoanFileFrequency, RefusesWhatIsNotAFrequencyOrACompounding) {
    const std::string text = LoanFileText(Biweekly());
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"an unknown frequency", Edited(text, "\"biweekly\"", "\"fortnightly\""),
         "plan.frequency: \"fortnightly\" is not one of \"monthly\", \"semi-monthly\", "
         "\"biweekly\", \"weekly\", \"accelerated-biweekly\", \"accelerated-weekly\""},
        {"a compounding that is not a word", Edited(text, "\"semi-annual\"", "2"),
         "plan.compounding: expected a string, found a number"},
        {"no compounding", Edited(text, ",\n    \"compounding\": \"semi-annual\"", ""),
         "plan: the field \"compounding\" is missing"},
        {"the fields in a file of the older minor version",
         Edited(text, "\"minorVersion\": 2,", "\"minorVersion\": 1,"),
         "plan: unknown field \"compounding\""}, // the first in the JSON object's order
        // Paid every 14 days, 100 years hold 2,600 payments.
        {"a payment beyond 100 years of biweekly payments",
         Edited(text, "\"payment\": 61,", "\"payment\": 2601,"),
         "plan.rateChanges[0].from.payment: 2601 is outside 1 to 2600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LoanFileRead read = ReadLoanFileText(c.text);
        EXPECT_FALSE(read.document);
        EXPECT_EQ(c.error, read.error);
    }
    // 2,600 is the last biweekly payment of 100 years; monthly, payment 1201 is refused.
    EXPECT_TRUE(ReadLoanFileText(Edited(text, "\"payment\": 61,", "\"payment\": 2600,")).document);
}

TEST(LoanFileFrequency, TheCheckNamesAValueWithoutAWord) {
    LoanDocument document = ExampleDocument();
    document.frequency = static_cast<PaymentFrequency>(9);
    EXPECT_EQ("plan.frequency: not a known payment frequency", LoanDocumentProblem(document));
    document = ExampleDocument();
    document.compounding = static_cast<Compounding>(-1);
    EXPECT_EQ("plan.compounding: not a known compounding", LoanDocumentProblem(document));
    document = ExampleDocument();
    document.frequency = PaymentFrequency::Weekly;
    document.prepayments[1].everyMonths = 5200;
    EXPECT_EQ("", LoanDocumentProblem(document));
    document.prepayments[1].everyMonths = 5201;
    EXPECT_EQ("plan.prepayments[1].everyMonths: 5201 is outside 1 to 5200",
              LoanDocumentProblem(document));
}

} // namespace
