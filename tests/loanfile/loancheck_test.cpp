// The values a loan document may hold. The bounds come from the engine: the largest amount
// is MaxAmountCents (schedule.h) in whole units, 1,000,000,000,000; payment numbers run to
// MaxListedMonths (1200); the counts are MaxPrepayments and MaxRateChanges (loanplan.h).
#include "loancheck.h"
#include "loanfiletestsupport.h"
#include "strictjson.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace loanfiletest;

struct TypedCase {
    const char* name;
    std::string text;
    TypedKind kind;
    std::string problem; // "" when the text is fine
};

const std::string TooLarge = " is beyond the largest ";

const TypedCase TypedCases[] = {
    {"Empty", "", TypedKind::Amount, ""},
    {"Spaces", "   ", TypedKind::Amount, ""},
    {"ThousandsCommas", "250,000.50", TypedKind::Amount, ""},
    {"WordsAfterTheNumber", "2000 a month", TypedKind::Amount, ""},
    {"DecimalComma", "6,5", TypedKind::Percent, ""}, // read as 6, as the field reads it
    {"LargestAmount", "1e12", TypedKind::Amount, ""},
    {"LargestAmountNegative", "-1,000,000,000,000", TypedKind::Amount, ""},
    {"AmountACentTooLarge", "1000000000000.01", TypedKind::Amount,
     "\"1000000000000.01\"" + TooLarge + "amount, 1000000000000"},
    {"Amount10To300", "1e300", TypedKind::Amount, "\"1e300\"" + TooLarge + "amount, 1000000000000"},
    {"BeyondADouble", "1e400", TypedKind::Amount, "\"1e400\" is not a finite number"},
    {"NotANumber", "nan", TypedKind::Amount, "\"nan\" is not a finite number"},
    {"NoNumber", "abc", TypedKind::Amount, "\"abc\" does not start with a number"},
    {"NoDigits", "-", TypedKind::Amount, "\"-\" does not start with a number"},
    {"LargestRate", "10000", TypedKind::Percent, ""},
    {"RateTooLarge", "-10000.5", TypedKind::Percent,
     "\"-10000.5\"" + TooLarge + "rate in percent, 10000"},
    {"LargestMonths", "12000", TypedKind::Months, ""},
    {"MonthsTooMany", "12001", TypedKind::Months,
     "\"12001\"" + TooLarge + "number of months, 12000"},
    // Months read the leading integer, saturated to the int range: 2147483647.
    {"MonthsBeyondAnInt", "99999999999999999999", TypedKind::Months,
     "\"99999999999999999999\"" + TooLarge + "number of months, 12000"},
    {"MonthsReadAsTheLeadingInteger", "1e9", TypedKind::Months, ""}, // 1 month
    {"LargestYears", "1000", TypedKind::Years, ""},
    {"YearsTooMany", "1000.01", TypedKind::Years,
     "\"1000.01\"" + TooLarge + "number of years, 1000"},
    {"Longest", "1" + std::string(MaxTypedTextBytes - 1, ' '), TypedKind::Amount, ""},
    {"TooLong", "1" + std::string(MaxTypedTextBytes, ' '), TypedKind::Amount,
     "the text is longer than 64 bytes"},
    {"Tab", "1\t000", TypedKind::Amount, "the text holds a control character"},
    {"Delete", "1\x7f", TypedKind::Amount, "the text holds a control character"},
    {"NotUtf8", "1\xff", TypedKind::Amount, "the text is not valid UTF-8"},
    {"Utf8", "1 €", TypedKind::Amount, ""},
};

class TypedTextTest : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedTextTest, TakesTheTextsTheFieldsRead) {
    EXPECT_EQ(GetParam().problem, TypedTextProblem(GetParam().text, GetParam().kind));
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedTextTest, testing::ValuesIn(TypedCases),
                         [](const testing::TestParamInfo<TypedCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(LoanCheck, DatesLieInTheCalendarAndTheYears1900To2300) {
    EXPECT_EQ("", DateProblem(Date(1900, 1, 1)));
    EXPECT_EQ("", DateProblem(Date(2300, 12, 31)));
    EXPECT_EQ("", DateProblem(Date(2028, 2, 29)));
    EXPECT_EQ("not a date in the calendar", DateProblem(Date(2027, 2, 29)));
    EXPECT_EQ("not a date in the calendar", DateProblem(Date(2027, 13, 1)));
    EXPECT_EQ("the year 1899 is outside 1900 to 2300", DateProblem(Date(1899, 12, 31)));
    EXPECT_EQ("the year 2301 is outside 1900 to 2300", DateProblem(Date(2301, 1, 1)));
}

// Each fault of a document the windows could hand over, with the path the file uses.
struct DocumentCase {
    const char* name;
    void (*spoil)(LoanDocument&);
    std::string problem;
};

const DocumentCase DocumentCases[] = {
    {"CaseBelow", [](LoanDocument& d) { d.loanCase = -1; },
     "loan.case: index -1 is outside 0 to 3"},
    {"CaseAbove", [](LoanDocument& d) { d.loanCase = 4; }, "loan.case: index 4 is outside 0 to 3"},
    {"Years", [](LoanDocument& d) { d.years = "x"; },
     "loan.years: \"x\" does not start with a number"},
    {"OneOffMonth", [](LoanDocument& d) { d.oneOffMonth = "99999"; },
     "plan.oneOffMonth: \"99999\" is beyond the largest number of months, 12000"},
    {"FirstPayment", [](LoanDocument& d) { d.firstPayment = Date(2400, 1, 1); },
     "plan.firstPayment: the year 2400 is outside 1900 to 2300"},
    {"PrepaymentCount", [](LoanDocument& d) { d.prepayments.resize(MaxPrepayments + 1); },
     "plan.prepayments: 1001 entries; at most 1000"},
    {"RepeatWithoutWord",
     [](LoanDocument& d) { d.prepayments[1].repeat = static_cast<PrepaymentRepeat>(9); },
     "plan.prepayments[1].repeat: not a known repetition"},
    {"EveryMonths", [](LoanDocument& d) { d.prepayments[1].everyMonths = 1201; },
     "plan.prepayments[1].everyMonths: 1201 is outside 1 to 1200"},
    {"EndDate", [](LoanDocument& d) { d.prepayments[0].end->date = Date(2027, 4, 31); },
     "plan.prepayments[0].end.date: not a date in the calendar"},
    {"EffectWithoutWord", [](LoanDocument& d) { d.effect = static_cast<PrepaymentEffect>(7); },
     "plan.effect: not a known effect"},
    {"RateChangeCount", [](LoanDocument& d) { d.rateChanges.resize(MaxRateChanges + 1); },
     "plan.rateChanges: 1201 entries; at most 1200"},
    {"RateChangePayment", [](LoanDocument& d) { d.rateChanges[0].from.payment = 0; },
     "plan.rateChanges[0].from.payment: 0 is outside 1 to 1200"},
    {"RateChangeRate", [](LoanDocument& d) { d.rateChanges[0].ratePercent = "20000"; },
     "plan.rateChanges[0].ratePercent: \"20000\" is beyond the largest rate in percent, 10000"},
    {"Cost", [](LoanDocument& d) { d.costs.pmiPercentYear = "1e5"; },
     "costs.pmiPercentYear: \"1e5\" is beyond the largest rate in percent, 10000"},
    // Two faults: the first in the file's order is named.
    {"FirstOfTwo",
     [](LoanDocument& d) {
         d.costs.homePrice = "x";
         d.loanAmount = "y";
     },
     "loan.loanAmount: \"y\" does not start with a number"},
};

class DocumentCheckTest : public testing::TestWithParam<DocumentCase> {};

TEST_P(DocumentCheckTest, NamesTheFirstFaultWithItsPath) {
    LoanDocument document = ExampleDocument();
    ASSERT_EQ("", LoanDocumentProblem(document));
    GetParam().spoil(document);
    EXPECT_EQ(GetParam().problem, LoanDocumentProblem(document));
}

INSTANTIATE_TEST_SUITE_P(Faults, DocumentCheckTest, testing::ValuesIn(DocumentCases),
                         [](const testing::TestParamInfo<DocumentCase>& info) {
                             return std::string(info.param.name);
                         });

// Texts from a file go into messages: quoted, escaped, cut at a character or an escape,
// valid UTF-8. Each expected text is the JSON escape of each character (\u and four hex
// digits, six bytes) or the character itself, counted by hand against the 40-byte bound.
struct QuotedCase {
    const char* name;
    std::string text;
    std::string quoted;
};

const QuotedCase QuotedCases[] = {
    {"Plain", "6.5", "\"6.5\""},
    {"QuoteAndBell", "a\"b\x07", "\"a\\\"b\\u0007\""},
    {"StrayByte", "1\xff", "\"1\xef\xbf\xbd\""}, // U+FFFD for the stray byte
    // 39 bytes, then a three-byte character across the 40-byte cut: cut before it.
    {"CutBeforeACharacter", std::string(39, 'a') + "€€", "\"" + std::string(39, 'a') + "...\""},
    {"CutAt40Bytes", std::string(41, 'a'), "\"" + std::string(40, 'a') + "...\""},
    // DEL, U+0085 (NEL), U+2028 and U+2029 move or hide text; U+00A0 does not.
    {"ControlsJsonLeavesRaw", "\x7f\xc2\x85\xe2\x80\xa8\xe2\x80\xa9\xc2\xa0",
     "\"\\u007f\\u0085\\u2028\\u2029\xc2\xa0\""},
    // Escapes count as they are shown: six of six bytes fit in 40, a seventh does not.
    {"CutBetweenEscapes", std::string(1000, '\x01'),
     "\"\\u0001\\u0001\\u0001\\u0001\\u0001\\u0001...\""},
};

class QuotedForMessageTest : public testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedForMessageTest, QuotesEscapesAndCuts) {
    EXPECT_EQ(GetParam().quoted, QuotedForMessage(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Texts, QuotedForMessageTest, testing::ValuesIn(QuotedCases),
                         [](const testing::TestParamInfo<QuotedCase>& info) {
                             return std::string(info.param.name);
                         });

// A message is cut to MaxMessageBytes (300) with its "..." inside the bound, before a
// character, never inside it; a message of exactly the bound is whole. Counted by hand:
// 297 bytes and "..." are 300; "€" is the three bytes E2 82 AC.
struct BoundedCase {
    const char* name;
    std::string message;
    std::string bounded;
};

const BoundedCase BoundedCases[] = {
    {"Short", "not JSON", "not JSON"},
    {"ExactlyTheBound", std::string(300, 'a'), std::string(300, 'a')},
    {"OneByteOver", std::string(301, 'a'), std::string(297, 'a') + "..."},
    // The cut at 297 bytes would fall after the first byte of "€" (bytes 297 to 299 from 1):
    // it goes before it.
    {"CutBeforeACharacter", std::string(296, 'a') + "€" + std::string(10, 'b'),
     std::string(296, 'a') + "..."},
};

void PrintTo(const BoundedCase& c, std::ostream* out) {
    *out << c.name;
}

class BoundedMessageTest : public testing::TestWithParam<BoundedCase> {};

TEST_P(BoundedMessageTest, CutsAtACharacterWithinTheBound) {
    EXPECT_EQ(GetParam().bounded, BoundedMessage(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Messages, BoundedMessageTest, testing::ValuesIn(BoundedCases),
                         [](const testing::TestParamInfo<BoundedCase>& info) {
                             return std::string(info.param.name);
                         });

// A file's path keeps its end, which names the file.
TEST(LoanCheck, QuotesAPathByItsEnd) {
    const std::string path = "/" + std::string(300, 'f') + "/loan.ostrel-loan";
    EXPECT_EQ("\"..." + path.substr(path.size() - 160) + "\"", QuotedForMessage(path, 160, true));
    EXPECT_EQ("\"/home/loan.ostrel-loan\"", QuotedForMessage("/home/loan.ostrel-loan", 160, true));
}

} // namespace
