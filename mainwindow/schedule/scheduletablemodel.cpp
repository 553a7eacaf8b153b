#include "scheduletablemodel.h"

#include "schedulehtml.h"

#include <algorithm>
#include <iterator>
#include <utility>

std::vector<unsigned> WidestTextRows(const std::vector<ScheduleRow>& rows) {
    std::vector<unsigned> found;
    if (rows.empty()) {
        return found;
    }
    constexpr Cents ScheduleRow::*Amounts[] = {&ScheduleRow::payment,       &ScheduleRow::principal,
                                               &ScheduleRow::interest,      &ScheduleRow::extra,
                                               &ScheduleRow::totalInterest, &ScheduleRow::balance};
    unsigned largest[std::size(Amounts)] = {};
    unsigned smallest[std::size(Amounts)] = {};
    unsigned first = 0;
    unsigned last = 0;
    constexpr unsigned None = static_cast<unsigned>(-1);
    unsigned latestDay[12];
    unsigned latestYear[12];
    std::fill(std::begin(latestDay), std::end(latestDay), None);
    std::fill(std::begin(latestYear), std::end(latestYear), None);
    for (unsigned row = 0; row < rows.size(); ++row) {
        const ScheduleRow& at = rows[row];
        for (std::size_t amount = 0; amount < std::size(Amounts); ++amount) {
            const Cents value = at.*Amounts[amount];
            largest[amount] =
                value > rows[largest[amount]].*Amounts[amount] ? row : largest[amount];
            smallest[amount] =
                value < rows[smallest[amount]].*Amounts[amount] ? row : smallest[amount];
        }
        first = at.period < rows[first].period ? row : first;
        last = at.period > rows[last].period ? row : last;
        if (!at.date.ok()) {
            continue;
        }
        const unsigned month = static_cast<unsigned>(at.date.month()) - 1;
        if (latestDay[month] == None || at.date.day() > rows[latestDay[month]].date.day()) {
            latestDay[month] = row;
        }
        if (latestYear[month] == None || at.date.year() > rows[latestYear[month]].date.year()) {
            latestYear[month] = row;
        }
    }
    found.insert(found.end(), std::begin(largest), std::end(largest));
    found.insert(found.end(), std::begin(smallest), std::end(smallest));
    found.push_back(first);
    found.push_back(last);
    for (unsigned month = 0; month < 12; ++month) {
        for (const unsigned row : {latestDay[month], latestYear[month]}) {
            if (row != None) {
                found.push_back(row);
            }
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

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

void ScheduleTableModel::SetRows(std::vector<ScheduleRow> rows, ScheduleRowRange shown) {
    const std::size_t before = rows_.size();
    if (before == 0) {
        // The first rows: one reset costs the control less than a signal for each.
        ReplaceRows(std::move(rows));
        return;
    }
    const std::size_t kept = std::min(before, rows.size());
    for (std::size_t row = kept; row < stale_.size(); ++row) {
        staleCount_ -= stale_[row] != 0 ? 1 : 0;
    }
    stale_.resize(kept);
    std::vector<unsigned> changed;
    for (std::size_t row = 0; row < kept; ++row) {
        if (rows[row] == rows_[row]) {
            continue;
        }
        if (shown.Holds(row)) {
            changed.push_back(static_cast<unsigned>(row));
            if (stale_[row] != 0) {
                stale_[row] = 0;
                --staleCount_;
            }
        } else if (stale_[row] == 0) {
            stale_[row] = 1;
            ++staleCount_;
        }
    }
    rows_ = std::move(rows);
    stale_.resize(rows_.size(), 0);
    // The control reads the new rows' text when it shows them.
    for (std::size_t row = before; row < rows_.size(); ++row) {
        RowAppended();
    }
    if (rows_.size() < before) {
        wxArrayInt gone;
        gone.reserve(before - rows_.size());
        for (std::size_t row = rows_.size(); row < before; ++row) {
            gone.push_back(static_cast<int>(row));
        }
        RowsDeleted(gone);
    }
    for (const unsigned row : changed) {
        RowChanged(row);
    }
}

void ScheduleTableModel::ReplaceRows(std::vector<ScheduleRow> rows) {
    rows_ = std::move(rows);
    stale_.assign(rows_.size(), 0);
    staleCount_ = 0;
    Reset(static_cast<unsigned>(rows_.size()));
}

void ScheduleTableModel::TellStale(ScheduleRowRange shown) {
    const std::size_t end =
        std::min<std::size_t>(stale_.size(), static_cast<std::size_t>(shown.first) +
                                                 std::min<std::size_t>(shown.count, stale_.size()));
    for (std::size_t row = shown.first; row < end && staleCount_ > 0; ++row) {
        if (stale_[row] != 0) {
            stale_[row] = 0;
            --staleCount_;
            RowChanged(static_cast<unsigned>(row));
        }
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
