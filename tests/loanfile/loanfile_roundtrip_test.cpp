// Saving and opening again: every kind of content comes back as it was saved, a file the
// program writes is the same bytes after save, open, save, and Python's json module (an
// independent, strict reader and writer) reads it and lays it out to the same bytes.
#include "loancheck.h"
#include "loanfile.h"
#include "loanfiletestsupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace loanfiletest;

// The standard output of tests/loanfile/rewrite_json.py for the file: the file read by
// Python's json module (no field named twice, no NaN) and written with two spaces of
// indentation in UTF-8. Empty when Python refused it.
std::string RewrittenByPython(const fs::path& path) {
    const std::string command =
        std::string(OSTREL_PYTHON) + " -I -S " + OSTREL_REWRITE_JSON + " '" + path.string() + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {};
    }
    std::string output;
    std::array<char, 4096> buffer;
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), read);
    }
    return pclose(pipe) == 0 ? output : std::string();
}

struct RoundTrip {
    const char* name;
    LoanDocument document;
};

LoanDocument WithCase(int loanCase) {
    LoanDocument document = ExampleDocument();
    document.loanCase = loanCase;
    return document;
}

// Texts as people type them: thousands commas, a decimal comma (read as far as the comma),
// words after the number, an exponent, a sign, spaces, quotes, a backslash, characters
// beyond ASCII, and the longest text (64 bytes, ending in a three-byte character).
LoanDocument TypedAsTyped() {
    LoanDocument document;
    document.payment = "1,798.65 a month";
    document.loanAmount = "  250,000.50";
    document.ratePercent = "6,5";
    document.months = "360 months";
    document.years = "30.00";
    document.extraMonthly = "50 €";
    document.oneOff = "1e4";
    document.oneOffMonth = "+12";
    document.costs.homePrice = "312500 \"about\"";
    document.costs.feesAtClosing = "-0";
    document.costs.duesMonth = "120\\month";
    document.costs.pointsPercent = "1" + std::string(60, ' ') + "€";
    return document;
}

LoanDocument Blank() {
    LoanDocument document;
    for (const TypedField& field : LoanTextFields) {
        document.*field.text = "";
    }
    for (const TypedField& field : ExtraTextFields) {
        document.*field.text = "   ";
    }
    return document;
}

// Every repetition, started and ended by payment number, by date, and by both (the date
// decides; the number is kept as it was).
LoanDocument EveryPrepayment() {
    LoanDocument document;
    document.firstPayment = Date(2028, 2, 29);
    PrepaymentEntry once;
    once.amount = "10,000";
    once.start = {24, std::nullopt};
    PrepaymentEntry monthly;
    monthly.amount = "200";
    monthly.start = {1, Date(2029, 1, 31)};
    monthly.repeat = PrepaymentRepeat::EveryMonth;
    monthly.end = WhenEntry{120, std::nullopt};
    PrepaymentEntry yearly;
    yearly.amount = "2,500.50";
    yearly.start = {12, Date(2030, 6, 15)};
    yearly.repeat = PrepaymentRepeat::EveryYear;
    yearly.end = WhenEntry{7, Date(2040, 6, 30)};
    PrepaymentEntry everyN;
    everyN.amount = "75";
    everyN.start = {7, std::nullopt};
    everyN.repeat = PrepaymentRepeat::EveryNMonths;
    everyN.everyMonths = 6;
    document.prepayments = {once, monthly, yearly, everyN};
    return document;
}

LoanDocument LowerPaymentAndRateChanges() {
    LoanDocument document = EveryPrepayment();
    document.effect = PrepaymentEffect::LowerPayment;
    document.rateChanges = {RateChangeEntry{{1, Date(2033, 1, 1)}, "5.875"},
                            RateChangeEntry{{180, std::nullopt}, "-0.5"},
                            RateChangeEntry{{181, Date(2043, 2, 28)}, ""}};
    return document;
}

LoanDocument AllCosts() {
    LoanDocument document;
    document.costs = {"0.75",  "2,000", "1,500", "375,000", "75,000",
                      "4,200", "1,350", "120",   "0.5",     "1,850.25"};
    return document;
}

// The first and last payment numbers and years the file takes.
LoanDocument Bounds() {
    LoanDocument document;
    document.firstPayment = Date(1900, 1, 1);
    PrepaymentEntry entry;
    entry.amount = "1,000,000,000,000";
    entry.start = {1, Date(2300, 12, 31)};
    entry.repeat = PrepaymentRepeat::EveryNMonths;
    entry.everyMonths = 1200;
    entry.end = WhenEntry{1200, std::nullopt};
    document.prepayments = {entry};
    document.rateChanges = {RateChangeEntry{{1200, std::nullopt}, "-10000"}};
    document.months = "-12000";
    document.years = "1000";
    return document;
}

const RoundTrip RoundTrips[] = {
    {"Defaults", LoanDocument{}},
    {"Example", ExampleDocument()},
    {"PrincipalCase", WithCase(1)},
    {"PeriodsCase", WithCase(2)},
    {"RateCase", WithCase(3)},
    {"TypedAsTyped", TypedAsTyped()},
    {"Blank", Blank()},
    {"EveryPrepayment", EveryPrepayment()},
    {"LowerPaymentAndRateChanges", LowerPaymentAndRateChanges()},
    {"AllCosts", AllCosts()},
    {"Bounds", Bounds()},
};

class LoanFileRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(LoanFileRoundTrip, OpensAsSavedAndSavesTheSameBytes) {
    const LoanDocument& document = GetParam().document;
    ASSERT_EQ("", LoanDocumentProblem(document));
    const std::string text = LoanFileText(document);

    const LoanFileRead read = ReadLoanFileText(text);
    ASSERT_TRUE(read.document) << read.error;
    EXPECT_EQ("", read.error);
    EXPECT_TRUE(*read.document == document) << "saved:\n"
                                            << text << "opened:\n"
                                            << LoanFileText(*read.document);
    EXPECT_EQ(text, LoanFileText(*read.document));

    // Through a file: save, open, save over it.
    TemporaryFolder folder;
    const fs::path path = folder.Path() / "loan.ostrel-loan";
    const WriteResult saved = WriteLoanFile(path.string(), document);
    ASSERT_TRUE(saved.ok) << saved.reason;
    EXPECT_EQ(text, ReadFile(path));
    const LoanFileRead opened = ReadLoanFile(path.string());
    ASSERT_TRUE(opened.document) << opened.error;
    EXPECT_TRUE(*opened.document == document);
    ASSERT_TRUE(WriteLoanFile(path.string(), *opened.document).ok);
    EXPECT_EQ(text, ReadFile(path));

    EXPECT_EQ(text, RewrittenByPython(path));
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfContent, LoanFileRoundTrip, testing::ValuesIn(RoundTrips),
                         [](const testing::TestParamInfo<RoundTrip>& info) {
                             return std::string(info.param.name);
                         });

// The most a document may hold: MaxPrepayments prepayments and MaxRateChanges rate changes,
// every text of the longest length and, after its number, of the character that grows most
// when written (a quote, written \"). Its file stays within MaxLoanFileBytes and opens as
// saved.
TEST(LoanFile, TheLargestDocumentFitsTheFileLimit) {
    const std::string longest = "1" + std::string(MaxTypedTextBytes - 1, '"');
    LoanDocument document;
    document.firstPayment = Date(2027, 3, 1);
    PrepaymentEntry entry;
    entry.amount = longest;
    entry.start = {1200, Date(2300, 12, 31)};
    entry.repeat = PrepaymentRepeat::EveryNMonths;
    entry.everyMonths = 1200;
    entry.end = WhenEntry{1200, Date(2300, 12, 31)};
    document.prepayments.assign(MaxPrepayments, entry);
    document.rateChanges.assign(MaxRateChanges,
                                RateChangeEntry{{1200, Date(2300, 12, 31)}, longest});
    for (const TypedField& field : LoanTextFields) {
        document.*field.text = longest;
    }
    for (const TypedField& field : ExtraTextFields) {
        document.*field.text = longest;
    }
    for (const CostTextField& field : CostTextFields) {
        document.costs.*field.text = longest;
    }
    ASSERT_EQ("", LoanDocumentProblem(document));

    const std::string text = LoanFileText(document);
    EXPECT_LT(text.size(), MaxLoanFileBytes);
    const LoanFileRead read = ReadLoanFileText(text);
    ASSERT_TRUE(read.document) << read.error;
    EXPECT_TRUE(*read.document == document);
}

// docs/example.ostrel-loan, which the README shows, is what the program writes for the
// example document.
TEST(LoanFile, TheDocumentedExampleIsWhatTheProgramWrites) {
    const LoanFileRead read = ReadLoanFile(OSTREL_EXAMPLE_LOAN);
    ASSERT_TRUE(read.document) << read.error;
    EXPECT_TRUE(*read.document == ExampleDocument()) << LoanFileText(*read.document);
    EXPECT_EQ(ExampleText(), LoanFileText(ExampleDocument()));
    EXPECT_EQ(ExampleText(), RewrittenByPython(OSTREL_EXAMPLE_LOAN));
}

// The fuzz run's seed files (tests/loanfile/corpus/) are loan files: those of this
// program's version are written as the program writes them, the one of a newer minor
// version holds the example with fields this version does not know, and the one of minor
// version 0 is the example as it was before the other closing costs.
TEST(LoanFile, TheFuzzSeedsAreLoanFiles) {
    std::vector<fs::path> seeds;
    for (const auto& entry : fs::directory_iterator(OSTREL_LOAN_CORPUS)) {
        seeds.push_back(entry.path());
    }
    ASSERT_GE(seeds.size(), 5u);
    for (const fs::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        EXPECT_EQ(LoanFileExtension, seed.extension().string());
        const LoanFileRead read = ReadLoanFile(seed.string());
        ASSERT_TRUE(read.document) << read.error;
        if (seed.filename() == "newer-minor-version.ostrel-loan") {
            EXPECT_TRUE(*read.document == ExampleDocument());
            EXPECT_NE(ReadFile(seed), LoanFileText(*read.document));
        } else if (seed.filename() == "older-minor-version.ostrel-loan") {
            EXPECT_NE(std::string::npos, ReadFile(seed).find("\"minorVersion\": 0,"));
        } else {
            EXPECT_EQ(ReadFile(seed), LoanFileText(*read.document));
        }
    }
}

// A file of minor version 0, which has no other closing costs, opens as it always did with
// that field empty, and is saved again in this program's minor version, with the field.
TEST(LoanFile, AFileOfMinorVersionZeroOpensWithNoOtherClosingCosts) {
    const fs::path older = fs::path(OSTREL_LOAN_CORPUS) / "older-minor-version.ostrel-loan";
    const std::string text = ReadFile(older);
    ASSERT_EQ(std::string::npos, text.find("otherClosingCosts"));
    const LoanFileRead read = ReadLoanFile(older.string());
    ASSERT_TRUE(read.document) << read.error;
    LoanDocument expected = ExampleDocument();
    expected.costs.otherClosingCosts = "";
    EXPECT_TRUE(*read.document == expected) << LoanFileText(*read.document);

    const std::string saved = LoanFileText(*read.document);
    EXPECT_NE(std::string::npos, saved.find("\"minorVersion\": 1,"));
    EXPECT_NE(std::string::npos, saved.find("\"pmiPercentYear\": \"\",\n    "
                                            "\"otherClosingCosts\": \"\"\n  }"));
    const LoanFileRead again = ReadLoanFileText(saved);
    ASSERT_TRUE(again.document) << again.error;
    EXPECT_TRUE(*again.document == expected);
    EXPECT_EQ(saved, LoanFileText(*again.document));
}

// The package installs the MIME type and the extension of the build (CMakeLists.txt); the
// program names the same in its file dialogs.
TEST(LoanFile, TheDesktopKnowsTheTypeAndExtensionTheProgramUses) {
    EXPECT_EQ(OSTREL_LOAN_MIME_TYPE, LoanFileMimeType);
    EXPECT_EQ(OSTREL_LOAN_EXTENSION, LoanFileExtension);
}

// A document that would not open again is not saved, and no file is left.
TEST(LoanFile, RefusesToSaveWhatItWouldNotOpen) {
    TemporaryFolder folder;
    const fs::path path = folder.Path() / "loan.ostrel-loan";
    LoanDocument document;
    document.loanAmount = "a lot";
    const WriteResult saved = WriteLoanFile(path.string(), document);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ("the loan would not open again: loan.loanAmount: \"a lot\" does not start with a "
              "number",
              saved.reason);
    EXPECT_FALSE(fs::exists(path));
}

} // namespace
