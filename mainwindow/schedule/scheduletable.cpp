#include "scheduletable.h"

#include "accessible.h"
#include "schedulehtml.h"

#include <algorithm>
#include <utility>

namespace {

wxString TableName(bool yearly) {
    return yearly ? "Schedule by year" : "Schedule by month";
}

} // namespace

ScheduleTable::ScheduleTable(wxWindow* parent, wxWindowID id,
                             std::vector<ScheduleTableColumn> columns)
    : wxDataViewCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                     wxDV_MULTIPLE | wxDV_ROW_LINES | wxDV_VERT_RULES | wxDV_HORIZ_RULES),
      model_(new ScheduleTableModel(std::move(columns))) {
    AssociateModel(model_.get());
    const std::vector<ScheduleTableColumn>& list = model_->Columns();
    for (unsigned column = 0; column < list.size(); ++column) {
        AppendTextColumn(wxString::FromUTF8(list[column].monthlyTitle), column,
                         wxDATAVIEW_CELL_INERT, FromDIP(list[column].width), list[column].alignment,
                         wxDATAVIEW_COL_RESIZABLE);
    }
    SetAccessibleName(*this, TableName(yearly_));
}

void ScheduleTable::SetRows(std::vector<ScheduleRow> rows, bool yearly) {
    if (yearly != yearly_) {
        yearly_ = yearly;
        const std::vector<ScheduleTableColumn>& list = model_->Columns();
        for (unsigned column = 0; column < list.size() && column < GetColumnCount(); ++column) {
            GetColumn(column)->SetTitle(
                wxString::FromUTF8(yearly_ ? list[column].yearlyTitle : list[column].monthlyTitle));
        }
        SetAccessibleName(*this, TableName(yearly_));
    }
    model_->SetRows(std::move(rows));
}

wxString ScheduleTable::CellText(unsigned row, unsigned column) const {
    return model_->CellText(row, column);
}

void ScheduleTable::SelectRow(unsigned row) {
    if (row < model_->GetCount()) {
        Select(model_->GetItem(row));
    }
}

wxString ScheduleTable::SelectedRowsText() const {
    wxDataViewItemArray items;
    GetSelections(items);
    std::vector<long> selected;
    selected.reserve(items.size());
    for (const wxDataViewItem& item : items) {
        selected.push_back(static_cast<long>(model_->GetRow(item)));
    }
    // In table order, whatever order the rows were selected in.
    std::sort(selected.begin(), selected.end());
    return wxString::FromUTF8(ScheduleRowsText(model_->Rows(), selected, yearly_, LocaleDateText));
}
