// The schedule window's table: the toolkit's native table (on GTK a tree view, whose rows,
// cells and column headers screen readers read) over a virtual model, so that a schedule
// of 1200 months costs what one of 12 costs. Several rows can be selected.
#pragma once

#include "scheduletablemodel.h"

#include <wx/dataview.h>

#include <vector>

class ScheduleTable : public wxDataViewCtrl {
public:
    ScheduleTable(wxWindow* parent, wxWindowID id,
                  std::vector<ScheduleTableColumn> columns = ScheduleTableColumns());

    // Shows these rows (a copy is kept) with the monthly or the yearly column titles, each
    // column fitted to its title and its cells. Rows
    // of the same view as before keep the selection and the page in view, as far as the new
    // rows go; the control is told only of the rows on screen that changed and of the rows
    // added or taken away (the others as they come into view). Another view starts at its
    // first row, none selected.
    void SetRows(std::vector<ScheduleRow> rows, bool yearly);
    const std::vector<ScheduleRow>& GetRows() const { return model_->Rows(); }
    bool IsYearly() const { return yearly_; }

    // The rows are of a loan paid at this frequency: other than monthly, the first column over
    // the rows of payments is "Payment" (the table "Schedule by payment"), as the copied rows'
    // header is.
    void SetFrequency(PaymentFrequency frequency);

    // The number of rows the control shows, and the text of one of its cells.
    unsigned RowCount() const { return model_->GetCount(); }
    wxString CellText(unsigned row, unsigned column) const;

    // The width the columns take together, each fitted to its title and its cells (the
    // toolkit gives them that width when it next lays the table out).
    int ColumnsWidth() const { return columnsWidth_; }

    // Selects the row (by number from 0) in addition to those selected.
    void SelectRow(unsigned row);

    // The selected rows as tab-separated text, the header line first.
    wxString SelectedRowsText() const;

private:
    // The rows on screen (none before the control is first laid out).
    ScheduleRowRange RowsInView() const;
    void OnIdle(wxIdleEvent& event);
    // Each column as wide as its title or its widest cell, whichever is wider.
    void FitColumns();

    wxObjectDataPtr<ScheduleTableModel> model_;
    bool yearly_ = false;
    int columnsWidth_ = 0;
    PaymentFrequency frequency_ = PaymentFrequency::Monthly;

    // The columns' titles and the table's name for the rows shown.
    void ShowTitles();
};
