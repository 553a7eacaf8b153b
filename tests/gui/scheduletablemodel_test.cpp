// The schedule table's model without its control: the cells of a row deep in the longest
// schedule listed (100 years of weekly payments, 5200 rows), and what the control is told
// when new rows come.
#include "scheduletablemodel.h"

#include "datetext.h"
#include "schedulehtml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// Rows whose amounts follow from their number n (from 1): a payment of 1000.00 + n cents
// of which n cents interest, the interest so far n(n+1)/2 cents, a balance of
// (count - n) * 1.00, paid every 7 days from 1 March 2027.
std::vector<ScheduleRow> NumberedRows(int count) {
    std::vector<ScheduleRow> rows;
    for (int n = 1; n <= count; ++n) {
        ScheduleRow row;
        row.period = n;
        row.date = year_month_day{sys_days{2027y / March / 1d} + days{7 * (n - 1)}};
        row.payment = 100000 + n;
        row.interest = n;
        row.principal = row.payment - row.interest;
        row.totalInterest = static_cast<Cents>(n) * (n + 1) / 2;
        row.balance = static_cast<Cents>(count - n) * 100;
        rows.push_back(row);
    }
    return rows;
}

// Counts what the model tells its controls. The model owns it.
class CountingNotifier : public wxDataViewModelNotifier {
public:
    bool ItemAdded(const wxDataViewItem&, const wxDataViewItem&) override {
        ++added;
        return true;
    }
    bool ItemDeleted(const wxDataViewItem&, const wxDataViewItem&) override {
        ++deleted;
        return true;
    }
    bool ItemChanged(const wxDataViewItem& item) override {
        changed.push_back(item);
        return true;
    }
    bool ValueChanged(const wxDataViewItem&, unsigned) override { return Count(); }
    bool Cleared() override {
        ++resets;
        return true;
    }
    void Resort() override {}

    std::vector<wxDataViewItem> changed;
    int added = 0;
    int deleted = 0;
    int resets = 0;
    int others = 0;

private:
    bool Count() {
        ++others;
        return true;
    }
};

TEST(ScheduleTableModelTest, ARowDeepInTheLongestScheduleShowsItsOwnValues) {
    wxObjectDataPtr<ScheduleTableModel> model(new ScheduleTableModel(ScheduleTableColumns()));
    model->SetRows(NumberedRows(5200));
    ASSERT_EQ(model->GetCount(), 5200u);
    // Payment 5000 (row 4999): 1000.00 + 50.00; 50.00 of interest; 5000 * 5001 / 2 =
    // 12502500 cents so far; 200 payments of 1.00 left. Its date is 4999 weeks after
    // 1 March 2027: 21 December 2122 (Python's datetime.date(2027, 3, 1) +
    // timedelta(weeks=4999)).
    const std::vector<std::string> expected = {"5000",       LocaleDateText(2122y / December / 21d),
                                               "1,050.00",   "1,000.00",
                                               "50.00",      "0.00",
                                               "125,025.00", "200.00"};
    for (unsigned column = 0; column < expected.size(); ++column) {
        EXPECT_EQ(model->CellText(4999, column), wxString::FromUTF8(expected[column]))
            << "column " << column;
    }
    // The last row, and none beyond it.
    EXPECT_EQ(model->CellText(5199, 0), "5200");
    EXPECT_EQ(model->CellText(5199, 7), "0.00");
    EXPECT_EQ(model->CellText(5200, 0), "");
}

// New rows of the same view: the control hears of the rows added or taken away at the end
// and of the rows that differ among those it shows, and is never reset (it keeps its
// selection and its page); a row that differs out of view is told of once it comes into
// view, and only once.
struct NewRowsCase {
    const char* name;
    int before;                // rows shown first (NumberedRows)
    int after;                 // rows of the new schedule
    std::vector<int> differ;   // rows of the new schedule given an extra of 0.05; -1: every row
    ScheduleRowRange shown;    // the rows on screen
    std::vector<unsigned> now; // rows the control is told of at once
    int added;
    int deleted;
    ScheduleRowRange scrolled;    // the rows on screen after a scroll
    std::vector<unsigned> onView; // rows then told of
};

// The rows from `first` up to `end`.
std::vector<unsigned> Rows(unsigned first, unsigned end) {
    std::vector<unsigned> rows;
    for (unsigned row = first; row < end; ++row) {
        rows.push_back(row);
    }
    return rows;
}

TEST(ScheduleTableModelTest, NewRowsTellTheControlOnlyWhatItShowsChanged) {
    const NewRowsCase cases[] = {
        {"the same rows", 5200, 5200, {}, {0, 30}, {}, 0, 0, {5000, 30}, {}},
        {"a row in view", 5200, 5200, {4321}, {4300, 30}, {4321}, 0, 0, {0, 30}, {}},
        {"a row out of view", 5200, 5200, {4321}, {0, 30}, {}, 0, 0, {4300, 30}, {4321}},
        // An extra typed: every row differs and the loan ends a payment sooner.
        {"every row, one fewer",
         5200,
         5199,
         {-1},
         {0, 3},
         {0, 1, 2},
         0,
         1,
         {5197, 30},
         {5197, 5198}},
        // Each row's balance counts the rows left: all 60 differ.
        {"five more rows", 60, 65, {}, {40, 30}, Rows(40, 60), 5, 0, {0, 60}, Rows(0, 40)},
        // Not laid out yet: nothing on screen.
        {"no rows on screen", 360, 360, {5, 300}, {0, 0}, {}, 0, 0, {0, 360}, {5, 300}},
    };
    for (const NewRowsCase& c : cases) {
        SCOPED_TRACE(c.name);
        wxObjectDataPtr<ScheduleTableModel> model(new ScheduleTableModel(ScheduleTableColumns()));
        model->SetRows(NumberedRows(c.before));
        auto* notifier = new CountingNotifier;
        model->AddNotifier(notifier);

        std::vector<ScheduleRow> rows = NumberedRows(c.after);
        for (size_t row = 0; row < rows.size(); ++row) {
            const bool all = c.differ.size() == 1 && c.differ[0] == -1;
            if (all || std::find(c.differ.begin(), c.differ.end(), static_cast<int>(row)) !=
                           c.differ.end()) {
                rows[row].extra = 5;
            }
        }
        model->SetRows(rows, c.shown);
        EXPECT_EQ(model->GetCount(), static_cast<unsigned>(c.after));
        std::vector<unsigned> told;
        for (const wxDataViewItem& item : notifier->changed) {
            told.push_back(model->GetRow(item));
        }
        EXPECT_EQ(told, c.now);
        EXPECT_EQ(notifier->added, c.added);
        EXPECT_EQ(notifier->deleted, c.deleted);
        EXPECT_EQ(notifier->resets, 0);
        EXPECT_EQ(notifier->others, 0);
        // Whatever the control asks for is the new text.
        for (const int row : c.differ) {
            const unsigned asked = row < 0 ? 0u : static_cast<unsigned>(row);
            EXPECT_EQ(model->CellText(asked, 5), "0.05");
        }

        notifier->changed.clear();
        model->TellStale(c.scrolled);
        told.clear();
        for (const wxDataViewItem& item : notifier->changed) {
            told.push_back(model->GetRow(item));
        }
        EXPECT_EQ(told, c.onView);
        // Told once: back again, nothing more.
        notifier->changed.clear();
        model->TellStale(c.scrolled);
        EXPECT_TRUE(notifier->changed.empty());
    }
}

// Another view of the rows starts over: the control reads them all again.
TEST(ScheduleTableModelTest, AnotherViewResetsTheControl) {
    wxObjectDataPtr<ScheduleTableModel> model(new ScheduleTableModel(ScheduleTableColumns()));
    model->SetRows(NumberedRows(360));
    auto* notifier = new CountingNotifier;
    model->AddNotifier(notifier);
    model->ReplaceRows(NumberedRows(30));
    EXPECT_EQ(notifier->resets, 1);
    EXPECT_EQ(model->GetCount(), 30u);
    EXPECT_FALSE(model->HasStaleRows());
}

// The first rows of an empty table: one reset, not a signal for each of 5200 rows.
TEST(ScheduleTableModelTest, TheFirstRowsResetTheControlOnce) {
    wxObjectDataPtr<ScheduleTableModel> model(new ScheduleTableModel(ScheduleTableColumns()));
    auto* notifier = new CountingNotifier;
    model->AddNotifier(notifier);
    model->SetRows(NumberedRows(5200), {0, 30});
    EXPECT_EQ(notifier->resets, 1);
    EXPECT_EQ(notifier->added, 0);
    EXPECT_TRUE(notifier->changed.empty());
    EXPECT_EQ(model->GetCount(), 5200u);
}

// The rows that can hold a column's longest text hold it: checked against every row's text.
// Dates with the months' names ("September 27, 2027" is longer than "May 31, 2027"), a
// negative amount in the middle (a negative rate's interest), a large extra payment among
// small ones, and yearly rows without dates.
TEST(ScheduleTableModelTest, TheWidestTextRowsHoldEachColumnsLongestText) {
    static const char* const Months[] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
    std::vector<ScheduleTableColumn> columns = ScheduleTableColumns();
    for (int column = 0; column < ScheduleColumnCount; ++column) {
        columns[column].cell = [column](const ScheduleRow& row) {
            return ScheduleCellText(row, column, [](year_month_day date) {
                return std::string(Months[static_cast<unsigned>(date.month()) - 1]) + ' ' +
                       std::to_string(static_cast<unsigned>(date.day())) + ", " +
                       std::to_string(static_cast<int>(date.year()));
            });
        };
    }
    std::vector<ScheduleRow> mixed = NumberedRows(60);
    mixed[17].interest = -123456;
    mixed[23].extra = 5000000;
    std::vector<ScheduleRow> yearly = NumberedRows(30);
    for (ScheduleRow& row : yearly) {
        row.date = year_month_day{};
    }
    for (const std::vector<ScheduleRow>& rows :
         {mixed, yearly, NumberedRows(1), NumberedRows(5200)}) {
        wxObjectDataPtr<ScheduleTableModel> model(new ScheduleTableModel(columns));
        model->SetRows(rows);
        const std::vector<unsigned> widest = WidestTextRows(rows);
        EXPECT_LE(widest.size(), 38u) << rows.size() << " rows";
        for (unsigned column = 0; column < columns.size(); ++column) {
            size_t longest = 0;
            for (unsigned row = 0; row < rows.size(); ++row) {
                longest = std::max(longest, model->CellText(row, column).length());
            }
            size_t found = 0;
            for (const unsigned row : widest) {
                found = std::max(found, model->CellText(row, column).length());
            }
            EXPECT_EQ(found, longest) << rows.size() << " rows, column " << column;
        }
    }
}

} // namespace
