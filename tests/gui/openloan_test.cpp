// The open loan: what an edit, an opened file and a save do to its document, its file and its
// changed flag, what its listeners are told, and that a listener's subscription ends cleanly
// whichever of the two goes first.
#include "openloan.h"

#include "loanfile.h"

#include "loanfiletestsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using loanfiletest::Date;
using loanfiletest::ReadFile;
using Change = OpenLoan::Change;

// The documented example file: bytes the program wrote (the loan file's own tests check
// that it is what the program writes).
std::string ExampleBytes() {
    return ReadFile(OSTREL_EXAMPLE_LOAN);
}

LoanDocument ExampleRead() {
    return ReadLoanFile(OSTREL_EXAMPLE_LOAN).document.value_or(LoanDocument{});
}

// Every change told to one listener, in order.
struct Told {
    std::vector<Change> changes;
    OpenLoan::Subscription subscription;

    explicit Told(OpenLoan& loan)
        : subscription(loan.Subscribe([this](Change change) { changes.push_back(change); })) {}
};

struct EditCase {
    const char* name;
    bool withFile;
    std::function<void(LoanDocument&)> edit;
    bool changesDocument;
};

void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.name;
}

class OpenLoanEditTest : public testing::TestWithParam<EditCase> {};

// An edit that changes the document is told once and counts as a change when the loan has a
// file; one that leaves it as it was is no change and is told to no one.
TEST_P(OpenLoanEditTest, ChangesAndTellsOnce) {
    const EditCase& c = GetParam();
    OpenLoan loan;
    loan.Open(ExampleRead(), c.withFile ? "/loans/home.ostrel-loan" : "");
    Told told(loan);
    LoanDocument expected = loan.Document();
    c.edit(expected);

    loan.Edit(c.edit);

    EXPECT_EQ(loan.Document(), expected);
    EXPECT_EQ(loan.IsChanged(), c.withFile && c.changesDocument);
    EXPECT_EQ(told.changes,
              c.changesDocument ? std::vector{Change::Edited} : std::vector<Change>{});
    EXPECT_EQ(loan.File(), c.withFile ? "/loans/home.ostrel-loan" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Edits, OpenLoanEditTest,
    testing::Values(
        EditCase{"field_with_file", true, [](LoanDocument& d) { d.loanAmount = "123,456"; }, true},
        EditCase{"field_without_file", false, [](LoanDocument& d) { d.loanAmount = "123,456"; },
                 true},
        EditCase{"same_text", true, [](LoanDocument& d) { d.loanAmount = "250,000"; }, false},
        EditCase{"nothing", true, [](LoanDocument&) {}, false},
        // A date no picker offers is the document's as any other.
        EditCase{"first_payment_beyond_the_picker", true,
                 [](LoanDocument& d) { d.firstPayment = Date(2250, 3, 1); }, true},
        EditCase{"plan_and_costs_at_once", true,
                 [](LoanDocument& d) {
                     d.rateChanges.clear();
                     d.costs.homePrice = "400,000";
                 },
                 true}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// Opening replaces the document, unchanged, told once as Opened; saving writes the bytes
// opened plus the edit, and the loan is then the saved file's and unchanged.
TEST(OpenLoan, OpensAndSavesWhatWasOpenedPlusTheEdit) {
    loanfiletest::TemporaryFolder folder;
    OpenLoan loan;
    Told told(loan);
    loan.Edit([](LoanDocument& d) { d.payment = "1,500"; });
    ASSERT_EQ(told.changes, std::vector{Change::Edited});
    EXPECT_FALSE(loan.IsChanged()); // no file: nothing to be changed against

    loan.Open(ExampleRead(), OSTREL_EXAMPLE_LOAN);
    EXPECT_EQ(loan.Document(), loanfiletest::ExampleDocument());
    EXPECT_EQ(loan.File(), OSTREL_EXAMPLE_LOAN);
    EXPECT_FALSE(loan.IsChanged());
    EXPECT_EQ(told.changes, (std::vector{Change::Edited, Change::Opened}));

    // The example names its first payment (2027-03-01): the one shown for a document that
    // names none does not replace it.
    const fs::path same = folder.Path() / "same.ostrel-loan";
    ASSERT_TRUE(loan.SaveTo(same.string(), Date(2031, 7, 1)).ok);
    EXPECT_EQ(ReadFile(same), ExampleBytes());
    EXPECT_EQ(loan.File(), same.string());
    EXPECT_FALSE(loan.IsChanged());
    EXPECT_EQ(told.changes.back(), Change::Saved);

    loan.Edit([](LoanDocument& d) { d.firstPayment = Date(2250, 3, 1); });
    ASSERT_TRUE(loan.IsChanged());
    const fs::path edited = folder.Path() / "edited.ostrel-loan";
    ASSERT_TRUE(loan.SaveTo(edited.string(), Date(2031, 7, 1)).ok);
    LoanDocument expected = loanfiletest::ExampleDocument();
    expected.firstPayment = Date(2250, 3, 1);
    EXPECT_EQ(ReadLoanFile(edited.string()).document, expected);
    EXPECT_FALSE(loan.IsChanged());
    EXPECT_EQ(told.changes.size(), 5u);
}

// A save that fails leaves the loan as it was: its file, changed, and no one told.
TEST(OpenLoan, FailedSaveChangesNothing) {
    loanfiletest::TemporaryFolder folder;
    OpenLoan loan;
    const std::string file = (folder.Path() / "home.ostrel-loan").string();
    loan.Open(ExampleRead(), file);
    loan.Edit([](LoanDocument& d) { d.ratePercent = "7"; });
    Told told(loan);

    const WriteResult result =
        loan.SaveTo((folder.Path() / "no-such-folder" / "x").string(), Date(2031, 7, 1));

    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(loan.File(), file);
    EXPECT_TRUE(loan.IsChanged());
    EXPECT_TRUE(told.changes.empty());
}

// A listener whose subscription went is not told: cancelled, destroyed, moved out, or
// cancelled by another listener while the change is being told. A subscription that
// outlives its loan ends without touching it (the sanitizer build would see it).
TEST(OpenLoan, SubscriptionsEndWithoutDanglingListeners) {
    auto loan = std::make_unique<OpenLoan>();
    int kept = 0;
    int cancelledMeanwhile = 0;
    int cancelled = 0;
    OpenLoan::Subscription keep = loan->Subscribe([&](Change) { ++kept; });
    OpenLoan::Subscription later;
    // The first listener cancels the last one while the edit is told.
    OpenLoan::Subscription canceller = loan->Subscribe([&](Change) { later.Cancel(); });
    later = loan->Subscribe([&](Change) { ++cancelledMeanwhile; });
    OpenLoan::Subscription gone = loan->Subscribe([&](Change) { ++cancelled; });
    gone.Cancel();
    {
        OpenLoan::Subscription scoped = loan->Subscribe([&](Change) { ++cancelled; });
    }
    OpenLoan::Subscription moved = std::move(keep);

    loan->Edit([](LoanDocument& d) { d.months = "120"; });
    loan->Edit([](LoanDocument& d) { d.months = "180"; });

    EXPECT_EQ(kept, 2);
    EXPECT_EQ(cancelledMeanwhile, 0);
    EXPECT_EQ(cancelled, 0);
    loan.reset();
    moved.Cancel();
}

} // namespace
