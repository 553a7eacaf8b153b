#include "scheduletable.h"

#include "accessible.h"
#include "schedulehtml.h"

#include <algorithm>
#include <utility>

namespace {

// What a column header takes beside its title: the padding on both sides; and what a cell
// takes beside its text.
constexpr int HeaderPadding = 28;
constexpr int CellPadding = 16;

wxString TableName(bool yearly, PaymentFrequency frequency) {
    return yearly                                   ? "Schedule by year"
           : frequency == PaymentFrequency::Monthly ? "Schedule by month"
                                                    : "Schedule by payment";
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
        // Wide enough for the title of any view ("Last payment" of the yearly rows) and the
        // header's sort arrow and padding.
        const wxString monthly = wxString::FromUTF8(list[column].monthlyTitle);
        const wxString yearly = wxString::FromUTF8(list[column].yearlyTitle);
        const wxString payments = wxString::FromUTF8(list[column].paymentTitle);
        const int titles = std::max(
            {GetTextExtent(monthly).x, GetTextExtent(yearly).x, GetTextExtent(payments).x});
        const int width = std::max(FromDIP(list[column].width), titles + FromDIP(HeaderPadding));
        AppendTextColumn(monthly, column, wxDATAVIEW_CELL_INERT, width, list[column].alignment,
                         wxDATAVIEW_COL_RESIZABLE);
    }
    SetAccessibleName(*this, TableName(yearly_, frequency_));
    // Rows that changed out of view are told of as they come into view.
    Bind(wxEVT_IDLE, &ScheduleTable::OnIdle, this);
}

void ScheduleTable::SetFrequency(PaymentFrequency frequency) {
    if (frequency != frequency_) {
        frequency_ = frequency;
        ShowTitles();
    }
}

void ScheduleTable::ShowTitles() {
    const std::vector<ScheduleTableColumn>& list = model_->Columns();
    for (unsigned column = 0; column < list.size() && column < GetColumnCount(); ++column) {
        const std::string& title = yearly_ ? list[column].yearlyTitle
                                   : frequency_ == PaymentFrequency::Monthly
                                       ? list[column].monthlyTitle
                                       : list[column].paymentTitle;
        GetColumn(column)->SetTitle(wxString::FromUTF8(title));
    }
    SetAccessibleName(*this, TableName(yearly_, frequency_));
}

void ScheduleTable::SetRows(std::vector<ScheduleRow> rows, bool yearly) {
    if (yearly != yearly_) {
        // Another view: its rows from the first, none selected.
        yearly_ = yearly;
        ShowTitles();
        model_->ReplaceRows(std::move(rows));
        FitColumns();
        return;
    }
    // New rows of the same view (an extra payment typed): the toolkit keeps the selection
    // and the page in view, as far as the new rows go, and hears only of the rows on screen.
    model_->SetRows(std::move(rows), RowsInView());
    FitColumns();
}

ScheduleRowRange ScheduleTable::RowsInView() const {
    unsigned first = 0;
    unsigned last = 0;
    if (RowsShown(const_cast<ScheduleTable&>(*this), first, last)) {
        return {first, last - first + 1};
    }
    const wxDataViewItem top = GetTopItem();
    if (!top.IsOk()) {
        // Not drawn yet: the control reads whatever it shows when it first draws.
        return {0, 0};
    }
    // The row partly shown below the page too.
    return {model_->GetRow(top), static_cast<unsigned>(std::max(GetCountPerPage(), 0)) + 1};
}

void ScheduleTable::OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (model_->HasStaleRows()) {
        model_->TellStale(RowsInView());
    }
}

void ScheduleTable::FitColumns() {
    // Only the rows that can hold a column's longest text are written, so that an edit of a
    // schedule of 5200 rows fits the columns as fast as one of 12.
    const std::vector<unsigned> candidates = WidestTextRows(model_->Rows());
    columnsWidth_ = 0;
    for (unsigned column = 0; column < GetColumnCount(); ++column) {
        // The widest text of the column on the screen beside the title's.
        wxDataViewColumn* shown = GetColumn(column);
        // Measured on the screen only where the text is about as long as the longest (its
        // figures are tabular; a month's name can be narrower than a shorter one's).
        std::vector<wxString> texts;
        size_t longest = 0;
        for (const unsigned row : candidates) {
            texts.push_back(model_->CellText(row, column));
            longest = std::max(longest, texts.back().length());
        }
        std::sort(texts.begin(), texts.end());
        texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
        int widest = 0;
        for (const wxString& text : texts) {
            if (text.length() + 2 >= longest) {
                widest = std::max(widest, GetTextExtent(text).x);
            }
        }
        const int width = std::max(GetTextExtent(shown->GetTitle()).x + FromDIP(HeaderPadding),
                                   widest + FromDIP(CellPadding));
        columnsWidth_ += width;
        if (shown->GetWidth() != width) {
            shown->SetWidth(width);
        }
    }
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
    return wxString::FromUTF8(
        ScheduleRowsText(model_->Rows(), selected, yearly_, LocaleDateText, frequency_));
}
