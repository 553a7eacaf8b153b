// The schedule table at 60 rows against 5200 (100 years of weekly payments, the longest
// schedule listed), in an 800 x 600 frame, each step timed until the table has painted the
// rows in view (it has asked its model for their cells):
//  - fill and first paint: a new table given the rows and shown;
//  - rebuilds of the shown table, scrolled to the middle with three rows selected: the same
//    rows again (what typing a cost does), the rows changed from the middle on (a rate
//    change), and a schedule 10 rows shorter (an extra payment typed);
//  - jump from the first row to the last.
// Each prints the median wall time (much of it GTK waiting for its next frame), the
// process's CPU time within it and the number of cells the table asked its model for: a
// virtual table asks for the rows it shows, whatever the length. What remains
// longer at 5200 rows is GTK's own work for each row it is told of (its tree of rows and
// its accessible's signals), a few microseconds a row when the number of rows changes.
// Needs an X display (run under xvfb-run).
#include "scheduletable.h"

#include "benchtiming.h"
#include "benchtoolkit.h"
#include "longschedule.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int Repetitions = 30;

// The cells the table's model has written since the count was last cleared, and whether
// it has written a cell of the row watched (from 0) since then.
std::size_t cellsAsked = 0;
int watchedRow = -1;
bool watchedRowAsked = false;

// The schedule's columns, each counting the cells it writes.
std::vector<ScheduleTableColumn> CountingColumns() {
    std::vector<ScheduleTableColumn> columns = ScheduleTableColumns();
    for (ScheduleTableColumn& column : columns) {
        column.cell = [cell = std::move(column.cell)](const ScheduleRow& row) {
            ++cellsAsked;
            watchedRowAsked = watchedRowAsked || row.period - 1 == watchedRow;
            return cell(row);
        };
    }
    return columns;
}

// A frame holding only the table.
class TableFrame {
public:
    TableFrame()
        : frame_(new wxFrame(nullptr, wxID_ANY, "Schedule table", wxDefaultPosition,
                             wxSize(800, 600))),
          table_(new ScheduleTable(frame_, wxID_ANY, CountingColumns())) {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(table_, 1, wxEXPAND);
        frame_->SetSizer(sizer);
    }
    ~TableFrame() {
        frame_->Destroy();
        for (int round = 0; round < 5; ++round) {
            wxTheApp->Yield(true);
        }
    }
    TableFrame(const TableFrame&) = delete;
    TableFrame& operator=(const TableFrame&) = delete;

    wxFrame* Frame() const { return frame_; }

    // A step that does not end in 10 seconds ends the benchmark: its time would be the
    // deadline's, not the table's.
    template <typename Done>
    static void Until(Done done, BenchClock::time_point deadline, const char* what) {
        while (!done()) {
            if (BenchClock::now() > deadline) {
                std::fprintf(stderr, "bench_schedule_table: %s not done in 10 s\n", what);
                std::exit(1);
            }
            wxTheApp->Yield(true);
        }
    }
    ScheduleTable* Table() const { return table_; }

    // Lets the toolkit work until the table has asked for the cells of a page of rows (or
    // of all its rows when fewer), at most 10 seconds.
    void UntilPainted() const {
        const BenchClock::time_point deadline = BenchClock::now() + std::chrono::seconds(10);
        const auto painted = [this] {
            if (!frame_->IsShownOnScreen()) {
                return false;
            }
            const auto page = static_cast<unsigned>(std::max(table_->GetCountPerPage(), 1));
            // The page less its last row, which the toolkit may count and not paint.
            const unsigned rows = std::max(std::min(page, table_->RowCount()), 2u) - 1;
            return cellsAsked >= rows * table_->GetColumnCount();
        };
        Until(painted, deadline, "a page painted");
    }

    // Lets the toolkit work until the table has asked for the cells of its last row (a jump
    // to the end paints what it scrolls in, which may be less than a page).
    void UntilLastRowPainted() const {
        const BenchClock::time_point deadline = BenchClock::now() + std::chrono::seconds(10);
        Until([] { return watchedRowAsked; }, deadline, "the last row painted");
    }

    // Scrolls the row into view, at the top of the page where the table goes on below it.
    void ScrollTo(unsigned row) const {
        const auto* model = static_cast<const wxDataViewVirtualListModel*>(table_->GetModel());
        table_->EnsureVisible(model->GetItem(table_->RowCount() - 1));
        table_->EnsureVisible(model->GetItem(row));
    }

private:
    wxFrame* frame_;
    ScheduleTable* table_;
};

struct Measure {
    const char* name;
    std::vector<double> micros{};
    std::vector<double> cpuMicros{};
    std::vector<std::size_t> cells{};

    template <typename Work> void Add(Work work, bool keep) {
        cellsAsked = 0;
        watchedRowAsked = false;
        const std::clock_t cpuStart = std::clock();
        const BenchClock::time_point start = BenchClock::now();
        work();
        const double time = MicrosSince(start);
        const double cpu = 1e6 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        if (keep) {
            micros.push_back(time);
            cpuMicros.push_back(cpu);
            cells.push_back(cellsAsked);
        }
    }
};

// The schedule with the extra payment of every row from the middle on one cent higher:
// as many rows, half of them different.
std::vector<ScheduleRow> ChangedFromTheMiddle(std::vector<ScheduleRow> rows) {
    for (std::size_t row = rows.size() / 2; row < rows.size(); ++row) {
        ++rows[row].extra;
    }
    return rows;
}

struct Case {
    explicit Case(int count)
        : rows(count), schedule(WeeklySchedule(count).rows),
          changed(ChangedFromTheMiddle(schedule)), shorter(schedule.begin(), schedule.end() - 10) {}

    int rows;
    std::vector<ScheduleRow> schedule;
    std::vector<ScheduleRow> changed;
    std::vector<ScheduleRow> shorter;
    Measure measures[5] = {{"fill and first paint"},
                           {"rebuild, the same rows"},
                           {"rebuild, half changed"},
                           {"rebuild, 10 rows fewer"},
                           {"jump first to last row"}};
};

void RunOnce(Case& c, bool keep) {
    std::unique_ptr<TableFrame> window;
    c.measures[0].Add(
        [&] {
            window = std::make_unique<TableFrame>();
            window->Table()->SetRows(c.schedule, false);
            window->Frame()->Show();
            window->UntilPainted();
        },
        keep);

    const auto middle = static_cast<unsigned>(c.rows / 2);
    const auto rebuild = [&](Measure& measure, const std::vector<ScheduleRow>& rows) {
        window->Table()->SetRows(c.schedule, false);
        window->ScrollTo(middle);
        for (const unsigned row : {0u, 1u, 2u}) {
            window->Table()->SelectRow(middle + row);
        }
        window->UntilPainted();
        measure.Add(
            [&] {
                window->Table()->SetRows(rows, false);
                // Something must be painted: the same rows are not, so the page is.
                window->Table()->Refresh();
                window->UntilPainted();
            },
            keep);
    };
    rebuild(c.measures[1], c.schedule);
    rebuild(c.measures[2], c.changed);
    rebuild(c.measures[3], c.shorter);

    // From the first row to the last, in a table just filled (the first row at the top, where
    // a table scrolled before may not be back yet): a page away at 60 rows, a hundred years
    // at 5200.
    window = std::make_unique<TableFrame>();
    window->Table()->SetRows(c.schedule, false);
    window->Frame()->Show();
    window->UntilPainted();
    watchedRow = static_cast<int>(window->Table()->RowCount()) - 1;
    c.measures[4].Add(
        [&] {
            window->ScrollTo(static_cast<unsigned>(window->Table()->RowCount() - 1));
            window->UntilLastRowPainted();
        },
        keep);
}

} // namespace

int main(int argc, char** argv) {
    const BenchToolkit toolkit(argc, argv, "bench_schedule_table");
    if (!toolkit.started()) {
        return 1;
    }
    Case cases[2] = {Case(60), Case(5200)};
    // Alternating the two spreads any drift of the machine over both; the first runs warm
    // the caches and are not kept.
    for (int run = -3; run < Repetitions; ++run) {
        for (Case& c : cases) {
            RunOnce(c, run >= 0);
        }
    }
    std::printf("schedule table in an 800x600 frame until painted, median of %d runs (wall "
                "time, the process's CPU time within it, the cells asked for):\n",
                Repetitions);
    for (std::size_t i = 0; i < std::size(cases[0].measures); ++i) {
        const Measure& small = cases[0].measures[i];
        const Measure& large = cases[1].measures[i];
        std::printf("%-23s %4d rows: %6.0f us (CPU %6.0f), %4zu cells | %4d rows: %6.0f us "
                    "(CPU %6.0f), %4zu cells | ratio %.2f (CPU %.2f)\n",
                    small.name, cases[0].rows, Median(small.micros), Median(small.cpuMicros),
                    Median(small.cells), cases[1].rows, Median(large.micros),
                    Median(large.cpuMicros), Median(large.cells),
                    Median(large.micros) / Median(small.micros),
                    Median(large.cpuMicros) / Median(small.cpuMicros));
    }
    return 0;
}
