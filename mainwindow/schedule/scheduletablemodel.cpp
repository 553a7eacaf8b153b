#include "scheduletablemodel.h"

#include "schedulehtml.h"

#include <utility>

std::vector<ScheduleTableColumn> ScheduleTableColumns() {
    std::vector<ScheduleTableColumn> columns;
    for (int column = 0; column < ScheduleColumnCount; ++column) {
        ScheduleTableColumn entry;
        entry.monthlyTitle = ScheduleColumnTitle(column, false);
        entry.yearlyTitle = ScheduleColumnTitle(column, true);
        entry.paymentTitle = ScheduleColumnTitle(column, false, PaymentFrequency::Biweekly);
        entry.alignment = column == 0 ? wxALIGN_LEFT : wxALIGN_RIGHT;
        entry.width = column == 0 ? 64 : column == ScheduleDateColumn ? 104 : 112;
        // Dates in the locale's short form, as the date picker shows them.
        entry.cell = [column](const ScheduleRow& row) {
            return ScheduleCellText(row, column, LocaleDateText);
        };
        columns.push_back(std::move(entry));
    }
    return columns;
}

ScheduleTableModel::ScheduleTableModel(std::vector<ScheduleTableColumn> columns)
    : columns_(std::move(columns)) {}

void ScheduleTableModel::SetRows(std::vector<ScheduleRow> rows) {
    if (rows.size() != rows_.size()) {
        rows_ = std::move(rows);
        Reset(static_cast<unsigned>(rows_.size()));
        return;
    }
    // As many rows as before: only those that differ are told of, so a recalculation that
    // leaves the rows as they were (a cost typed) costs the toolkit nothing, and the
    // selection and the page in view stay as the toolkit keeps them.
    std::vector<unsigned> changed;
    for (size_t row = 0; row < rows.size(); ++row) {
        if (!(rows[row] == rows_[row])) {
            changed.push_back(static_cast<unsigned>(row));
        }
    }
    rows_ = std::move(rows);
    for (const unsigned row : changed) {
        RowChanged(row);
    }
}

wxString ScheduleTableModel::CellText(unsigned row, unsigned column) const {
    if (row >= rows_.size() || column >= columns_.size() || !columns_[column].cell) {
        return wxString();
    }
    return wxString::FromUTF8(columns_[column].cell(rows_[row]));
}

void ScheduleTableModel::GetValueByRow(wxVariant& value, unsigned row, unsigned column) const {
    value = CellText(row, column);
}

// The table is read only.
bool ScheduleTableModel::SetValueByRow(const wxVariant&, unsigned, unsigned) {
    return false;
}
