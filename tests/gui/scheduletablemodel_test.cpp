// The schedule table's model without its control: the cells of a row deep in the longest
// schedule listed (100 years of weekly payments, 5200 rows), and what the control is told
// when new rows come.
#include "scheduletablemodel.h"

#include "datetext.h"

#include <gtest/gtest.h>

#include <chrono>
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
    bool ItemAdded(const wxDataViewItem&, const wxDataViewItem&) override { return Count(); }
    bool ItemDeleted(const wxDataViewItem&, const wxDataViewItem&) override { return Count(); }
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

// As many rows as before: the control hears of the rows that differ and of no other, and
// is not reset (it keeps its selection and its page); another number of rows resets it.
TEST(ScheduleTableModelTest, NewRowsTellTheControlOnlyWhatChanged) {
    wxObjectDataPtr<ScheduleTableModel> model(new ScheduleTableModel(ScheduleTableColumns()));
    std::vector<ScheduleRow> rows = NumberedRows(5200);
    model->SetRows(rows);
    auto* notifier = new CountingNotifier;
    model->AddNotifier(notifier);

    model->SetRows(rows);
    EXPECT_TRUE(notifier->changed.empty());
    EXPECT_EQ(notifier->resets, 0);

    rows[4321].extra = 5;
    model->SetRows(rows);
    ASSERT_EQ(notifier->changed.size(), 1u);
    EXPECT_EQ(model->GetRow(notifier->changed[0]), 4321u);
    EXPECT_EQ(notifier->resets, 0);
    EXPECT_EQ(model->CellText(4321, 5), "0.05");

    rows.pop_back();
    model->SetRows(rows);
    EXPECT_EQ(notifier->resets, 1);
    EXPECT_EQ(model->GetCount(), 5199u);
    EXPECT_EQ(notifier->changed.size(), 1u);
    EXPECT_EQ(notifier->others, 0);
}

} // namespace
