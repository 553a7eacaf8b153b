// The schedule table's data for a wxDataViewCtrl: a virtual list that keeps the rows and
// makes each cell's text when the control asks for it (only for the rows it shows), so
// that 5200 rows cost what 60 cost. Its columns come from a list, one entry per column.
#pragma once

#include "schedule.h"

#include <wx/dataview.h>
#include <wx/string.h>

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

class ScheduleTableModel : public wxDataViewVirtualListModel {
public:
    explicit ScheduleTableModel(std::vector<ScheduleTableColumn> columns);

    const std::vector<ScheduleTableColumn>& Columns() const { return columns_; }

    // Shows these rows in place of the ones before. A new number of rows resets the model
    // (the control forgets its selection and reads every row again); the same number tells
    // the control of each row that differs, and of no other. GTK's tree view does some work
    // for every row it is told of (a few microseconds each, with its accessible's signals).
    void SetRows(std::vector<ScheduleRow> rows);
    const std::vector<ScheduleRow>& Rows() const { return rows_; }

    // A cell's text; empty outside the table.
    wxString CellText(unsigned row, unsigned column) const;

    void GetValueByRow(wxVariant& value, unsigned row, unsigned column) const override;
    bool SetValueByRow(const wxVariant& value, unsigned row, unsigned column) override;

private:
    std::vector<ScheduleTableColumn> columns_;
    std::vector<ScheduleRow> rows_;
};
