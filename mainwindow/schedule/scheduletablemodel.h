// The schedule table's data for a wxDataViewCtrl: a virtual list that keeps the rows and
// makes each cell's text when the control asks for it (only for the rows it shows), so
// that 5200 rows cost what 60 cost. Its columns come from a list, one entry per column.
#pragma once

#include "schedule.h"

#include <wx/dataview.h>
#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// One column of the table.
struct ScheduleTableColumn {
    std::string monthlyTitle; // its title over monthly rows
    std::string yearlyTitle;  // and over yearly rows
    std::string paymentTitle; // over the rows of a loan paid otherwise than monthly
    wxAlignment alignment = wxALIGN_RIGHT;
    int width = 112; // in device-independent pixels
    std::function<std::string(const ScheduleRow& row)> cell;
};

// The schedule's columns (ScheduleColumnTitle and ScheduleCellText): the period, the date
// (LocaleDateText), then the amounts.
std::vector<ScheduleTableColumn> ScheduleTableColumns();

// The rows whose cells can be the longest of their columns: for each amount the rows of its
// largest and its smallest value (an amount's text grows with its size, and a minus sign),
// the first and the last period, and for each month the rows of its latest day and of its
// latest year (the locale's date names months in texts of their own lengths). At most 38
// rows whatever the rows' count, in table order, so that fitting the columns costs what
// formatting a few rows costs.
std::vector<unsigned> WidestTextRows(const std::vector<ScheduleRow>& rows);

// Rows from `first`, `count` of them: those a control shows.
struct ScheduleRowRange {
    unsigned first = 0;
    unsigned count = static_cast<unsigned>(-1);
    bool Holds(std::size_t row) const { return row >= first && row - first < count; }
};

class ScheduleTableModel : public wxDataViewVirtualListModel {
public:
    explicit ScheduleTableModel(std::vector<ScheduleTableColumn> columns);

    const std::vector<ScheduleTableColumn>& Columns() const { return columns_; }

    // Shows these rows in place of the ones before, as the same view of them (an amount
    // typed): the control is told of the rows added or taken away at the end, and of the
    // rows that differ among those it shows, never reset (it keeps its selection and its
    // page). A row that differs outside `shown` is marked stale and told of when it comes
    // into view (TellStale). GTK's tree view does some work for every row it is told of (a
    // few microseconds each, with its accessible's signals), so an edit costs the rows on
    // screen, not the rows of the schedule. The first rows of an empty model reset it.
    void SetRows(std::vector<ScheduleRow> rows, ScheduleRowRange shown = ScheduleRowRange());
    // Another view of the rows (yearly for monthly): the control reads them all again from
    // the first, without a selection.
    void ReplaceRows(std::vector<ScheduleRow> rows);
    const std::vector<ScheduleRow>& Rows() const { return rows_; }

    // Tells the control of the stale rows among these, which are no longer stale.
    bool HasStaleRows() const { return staleCount_ > 0; }
    void TellStale(ScheduleRowRange shown);

    // A cell's text; empty outside the table.
    wxString CellText(unsigned row, unsigned column) const;

    void GetValueByRow(wxVariant& value, unsigned row, unsigned column) const override;
    bool SetValueByRow(const wxVariant& value, unsigned row, unsigned column) override;

private:
    std::vector<ScheduleTableColumn> columns_;
    std::vector<ScheduleRow> rows_;
    std::vector<char> stale_; // a flag a row: it changed while out of view
    std::size_t staleCount_ = 0;
};
