#include "planpanel.h"

#include "accessible.h"
#include "frequency.h"
#include "paymentchoices.h"
#include "planwhenfields.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The repetitions in the order of PrepaymentRepeat.
const wxString RepeatChoices[] = {"Once", "Every month", "Every year", "Every N months"};
constexpr int RepeatCount = 4;

// The least height the panel takes before it scrolls.
constexpr int MinimumHeight = 240;

// The longest interval the N of "Every N months" takes: the longest schedule.
constexpr int MostMonthsBetween = 1200;

int RepeatIndex(PrepaymentRepeat repeat) {
    const int index = static_cast<int>(repeat);
    return index >= 0 && index < RepeatCount ? index : 0;
}

// The repetition in words, as a list's cell begins: "Every 3 months".
wxString RepeatText(const PrepaymentEntry& entry) {
    wxString text = wxString::FromUTF8(::RepeatText(entry.repeat, entry.everyMonths));
    return text.Left(1).Upper() + text.Mid(1);
}

// The rate as typed, with its percent sign.
wxString RateText(const RateChangeEntry& entry) {
    wxString text = wxString::FromUTF8(entry.ratePercent);
    text.Trim(true).Trim(false);
    return text.empty() || text.Contains("%") ? text : text + " %";
}

// The list's selected row, or -1.
int SelectedRow(const wxDataViewListCtrl& list) {
    return list.GetSelectedRow();
}

// What Update and Remove act on: the entry of the list's selected row; none when no row is
// selected or the row is beyond the entries.
template <typename Entry>
std::optional<size_t> SelectedEntry(const wxDataViewListCtrl& list,
                                    const std::vector<Entry>& entries) {
    const int row = SelectedRow(list);
    if (row < 0 || static_cast<size_t>(row) >= entries.size()) {
        return std::nullopt;
    }
    return static_cast<size_t>(row);
}

// Removes the entry, and gives the row to select next: the entry after the removed one, or
// the one before at the end (-1 when none is left), so that Remove can be pressed again.
template <typename Entry> int EraseEntry(std::vector<Entry>& entries, size_t index) {
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    return std::min(static_cast<int>(index), static_cast<int>(entries.size()) - 1);
}

// A field's label, created right before the field; a screen reader reads it as the field's
// name.
wxStaticText* AddLabel(wxWindow* parent, wxFlexGridSizer* grid, const wxString& text) {
    auto* label = new wxStaticText(parent, wxID_ANY, text);
    grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    return label;
}

void NameByLabel(wxStaticText& label, wxWindow& control) {
    SetAccessibleName(control, label.GetLabel());
    SetAccessibleLabel(label, control);
}

// A button whose screen reader name says what it acts on ("Add prepayment"), where the
// button itself shows the verb only (in the box that says what it acts on).
wxButton* AddButton(wxWindow* parent, wxSizer* row, const wxString& label, const wxString& name) {
    auto* button = new wxButton(parent, wxID_ANY, label);
    row->Add(button, 0, wxRIGHT, parent->FromDIP(4));
    SetAccessibleName(*button, name);
    return button;
}

wxDataViewListCtrl* MakeList(wxWindow* parent, const wxString& name, int height) {
    auto* list =
        new wxDataViewListCtrl(parent, wxID_ANY, wxDefaultPosition,
                               parent->FromDIP(wxSize(-1, height)), wxDV_SINGLE | wxDV_ROW_LINES);
    SetAccessibleName(*list, name);
    // Letters typed in the list open no search field of the toolkit's.
    DisableTypeAheadSearch(*list);
    ShowScrollbarsAlways(*list);
    return list;
}

} // namespace

PlanPanel::PlanPanel(wxWindow* parent, wxWindowID id)
    : wxScrolled<wxPanel>(parent, id, wxDefaultPosition, wxDefaultSize,
                          wxTAB_TRAVERSAL | wxVSCROLL) {
    SetSizer(new wxBoxSizer(wxVERTICAL));
    PaidHow = std::make_unique<PaymentChoices>(this, GetSizer(), [this] {
        FitPaymentRanges();
        Changed();
    });
    BuildPrepayments();
    BuildEffect();
    BuildRateChanges();
    SetScrollRate(0, FromDIP(10));
    SetMinSize(wxSize(GetSizer()->GetMinSize().x, FromDIP(MinimumHeight)));
    EnableFields();
    FitPaymentRanges();
    // A kind of moment (payment number or date) and a repetition change which fields show
    // or take input.
    Bind(wxEVT_CHOICE, &PlanPanel::OnFieldChoice, this);
    ChkUntil->Bind(wxEVT_CHECKBOX, &PlanPanel::OnFieldChoice, this);
}

PlanPanel::~PlanPanel() = default;

wxSize PlanPanel::DoGetBestSize() const {
    const wxSize all = GetSizer()->GetMinSize();
    return {all.x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this), all.y};
}

void PlanPanel::BuildPrepayments() {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Prepayments");
    wxWindow* parent = box->GetStaticBox();
    // The box is named by its own title (the toolkit would give it to the list).
    SetAccessibleLabel(*parent, *parent);
    const int gap = FromDIP(4);

    PrepaymentList = MakeList(parent, "Prepayments", 120);
    PrepaymentList->AppendTextColumn("Amount", wxDATAVIEW_CELL_INERT, FromDIP(90), wxALIGN_RIGHT);
    PrepaymentList->AppendTextColumn("From", wxDATAVIEW_CELL_INERT, FromDIP(110));
    PrepaymentList->AppendTextColumn("Repeat", wxDATAVIEW_CELL_INERT, FromDIP(115));
    PrepaymentList->AppendTextColumn("Until", wxDATAVIEW_CELL_INERT, FromDIP(100));
    box->Add(PrepaymentList, 1, wxALL | wxEXPAND, gap);

    auto* grid = new wxFlexGridSizer(0, 2, gap, FromDIP(8));
    wxStaticText* label = AddLabel(parent, grid, "Amount");
    TxtAmount = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                               FromDIP(wxSize(120, -1)));
    grid->Add(TxtAmount);
    NameByLabel(*label, *TxtAmount);

    // "From" on screen, in the prepayments' box; for a screen reader, which reads the
    // window's controls one by one, a name of its own.
    AddLabel(parent, grid, "From");
    PrepaymentFrom = std::make_unique<PlanWhenFields>(parent, "Start of prepayment");
    grid->Add(PrepaymentFrom->Sizer());
    SetAccessibleUnlabelled(*PrepaymentFrom->Kind);

    label = AddLabel(parent, grid, "Repeat");
    auto* repeatRow = new wxBoxSizer(wxHORIZONTAL);
    ChoiceRepeat = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, RepeatCount,
                                RepeatChoices);
    ChoiceRepeat->SetSelection(0);
    repeatRow->Add(ChoiceRepeat, 0, wxALIGN_CENTER_VERTICAL);
    NameByLabel(*label, *ChoiceRepeat);
    SpinEveryMonths = new wxSpinCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, wxSP_ARROW_KEYS, 1, MostMonthsBetween, 1);
    repeatRow->Add(SpinEveryMonths, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, gap);
    SetAccessibleName(*SpinEveryMonths, "Months between prepayments");
    SetAccessibleUnlabelled(*SpinEveryMonths);
    grid->Add(repeatRow);

    ChkUntil = new wxCheckBox(parent, wxID_ANY, "Until");
    grid->Add(ChkUntil, 0, wxALIGN_CENTER_VERTICAL);
    PrepaymentUntil = std::make_unique<PlanWhenFields>(parent, "End of prepayments");
    grid->Add(PrepaymentUntil->Sizer());
    SetAccessibleUnlabelled(*PrepaymentUntil->Kind);
    box->Add(grid, 0, wxALL, gap);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    BtnAddPrepayment = AddButton(parent, buttons, "&Add", "Add prepayment");
    BtnUpdatePrepayment = AddButton(parent, buttons, "&Update", "Update prepayment");
    BtnRemovePrepayment = AddButton(parent, buttons, "&Remove", "Remove prepayment");
    box->Add(buttons, 0, wxALL, gap);
    GetSizer()->Add(box, 3, wxALL | wxEXPAND, FromDIP(5));

    PrepaymentList->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &PlanPanel::OnPrepaymentSelected, this);
    BtnAddPrepayment->Bind(wxEVT_BUTTON, &PlanPanel::OnAddPrepayment, this);
    BtnUpdatePrepayment->Bind(wxEVT_BUTTON, &PlanPanel::OnUpdatePrepayment, this);
    BtnRemovePrepayment->Bind(wxEVT_BUTTON, &PlanPanel::OnRemovePrepayment, this);
}

void PlanPanel::BuildEffect() {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "What a prepayment does");
    wxWindow* parent = box->GetStaticBox();
    SetAccessibleLabel(*parent, *parent);
    RbShortenTerm = new wxRadioButton(parent, wxID_ANY, "Keep the payment, pay off sooner",
                                      wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    RbLowerPayment =
        new wxRadioButton(parent, wxID_ANY, "Keep the term, lower the payment (recast)");
    RbShortenTerm->SetValue(true);
    box->Add(RbShortenTerm, 0, wxALL, FromDIP(2));
    box->Add(RbLowerPayment, 0, wxALL, FromDIP(2));
    GetSizer()->Add(box, 0, wxLEFT | wxRIGHT | wxEXPAND, FromDIP(5));

    for (wxRadioButton* radio : {RbShortenTerm, RbLowerPayment}) {
        radio->Bind(wxEVT_RADIOBUTTON, &PlanPanel::OnEffect, this);
    }
}

void PlanPanel::BuildRateChanges() {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Rate changes");
    wxWindow* parent = box->GetStaticBox();
    SetAccessibleLabel(*parent, *parent);
    const int gap = FromDIP(4);

    RateChangeList = MakeList(parent, "Rate changes", 90);
    RateChangeList->AppendTextColumn("From", wxDATAVIEW_CELL_INERT, FromDIP(140));
    RateChangeList->AppendTextColumn("Rate", wxDATAVIEW_CELL_INERT, FromDIP(100), wxALIGN_RIGHT);
    box->Add(RateChangeList, 1, wxALL | wxEXPAND, gap);

    auto* grid = new wxFlexGridSizer(0, 2, gap, FromDIP(8));
    AddLabel(parent, grid, "From");
    RateChangeFrom = std::make_unique<PlanWhenFields>(parent, "Start of rate change");
    grid->Add(RateChangeFrom->Sizer());
    SetAccessibleUnlabelled(*RateChangeFrom->Kind);

    wxStaticText* label = AddLabel(parent, grid, "New annual rate (%)");
    TxtRate =
        new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(80, -1)));
    grid->Add(TxtRate);
    NameByLabel(*label, *TxtRate);
    box->Add(grid, 0, wxALL, gap);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    BtnAddRateChange = AddButton(parent, buttons, "A&dd", "Add rate change");
    BtnUpdateRateChange = AddButton(parent, buttons, "U&pdate", "Update rate change");
    BtnRemoveRateChange = AddButton(parent, buttons, "Re&move", "Remove rate change");
    box->Add(buttons, 0, wxALL, gap);
    GetSizer()->Add(box, 2, wxALL | wxEXPAND, FromDIP(5));

    RateChangeList->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &PlanPanel::OnRateChangeSelected, this);
    BtnAddRateChange->Bind(wxEVT_BUTTON, &PlanPanel::OnAddRateChange, this);
    BtnUpdateRateChange->Bind(wxEVT_BUTTON, &PlanPanel::OnUpdateRateChange, this);
    BtnRemoveRateChange->Bind(wxEVT_BUTTON, &PlanPanel::OnRemoveRateChange, this);
}

void PlanPanel::SetEntries(const std::vector<PrepaymentEntry>& prepayments,
                           const std::vector<RateChangeEntry>& rateChanges,
                           PrepaymentEffect effect) {
    prepayments_ = prepayments;
    rateChanges_ = rateChanges;
    (effect == PrepaymentEffect::LowerPayment ? RbLowerPayment : RbShortenTerm)->SetValue(true);
    ShowPrepayments(-1);
    ShowRateChanges(-1);
}

PrepaymentEffect PlanPanel::GetEffect() const {
    return RbLowerPayment->GetValue() ? PrepaymentEffect::LowerPayment
                                      : PrepaymentEffect::ShortenTerm;
}

void PlanPanel::SetPaidHow(PaymentFrequency frequency, Compounding compounding) {
    PaidHow->Set(frequency, compounding);
    FitPaymentRanges();
}

void PlanPanel::FitPaymentRanges() {
    const int most = MaxListedPayments(GetFrequency());
    PrepaymentFrom->SetMostPayments(most);
    PrepaymentUntil->SetMostPayments(most);
    RateChangeFrom->SetMostPayments(most);
    SpinEveryMonths->SetRange(1, most);
}

PaymentFrequency PlanPanel::GetFrequency() const {
    return PaidHow->Frequency();
}

Compounding PlanPanel::GetCompounding() const {
    return PaidHow->CompoundingRule();
}

void PlanPanel::SetOnChanged(std::function<void()> onChanged) {
    onChanged_ = std::move(onChanged);
}

PrepaymentEntry PlanPanel::PrepaymentFromFields() const {
    PrepaymentEntry entry;
    entry.amount = TxtAmount->GetValue().utf8_string();
    entry.start = PrepaymentFrom->Get();
    const int repeat = std::clamp(ChoiceRepeat->GetSelection(), 0, RepeatCount - 1);
    entry.repeat = static_cast<PrepaymentRepeat>(repeat);
    if (entry.repeat == PrepaymentRepeat::EveryNMonths) {
        entry.everyMonths = SpinEveryMonths->GetValue();
    }
    if (entry.repeat != PrepaymentRepeat::Once && ChkUntil->GetValue()) {
        entry.end = PrepaymentUntil->Get();
    }
    return entry;
}

RateChangeEntry PlanPanel::RateChangeFromFields() const {
    RateChangeEntry entry;
    entry.from = RateChangeFrom->Get();
    entry.ratePercent = TxtRate->GetValue().utf8_string();
    return entry;
}

// Rows from the entries, the row `select` selected (none when out of range).
void PlanPanel::ShowPrepayments(int select) {
    PrepaymentList->DeleteAllItems();
    const LocaleDateWriter date; // the locale read once for the whole list
    for (const PrepaymentEntry& entry : prepayments_) {
        wxVector<wxVariant> row;
        row.push_back(wxString::FromUTF8(entry.amount));
        row.push_back(WhenText(entry.start, date));
        row.push_back(RepeatText(entry));
        row.push_back(entry.end ? WhenText(*entry.end, date) : wxString());
        PrepaymentList->AppendItem(row);
    }
    if (select >= 0 && static_cast<size_t>(select) < prepayments_.size()) {
        PrepaymentList->SelectRow(static_cast<unsigned>(select));
        PrepaymentList->EnsureVisible(PrepaymentList->RowToItem(select));
    }
    EnableFields();
}

void PlanPanel::ShowRateChanges(int select) {
    RateChangeList->DeleteAllItems();
    const LocaleDateWriter date;
    for (const RateChangeEntry& entry : rateChanges_) {
        wxVector<wxVariant> row;
        row.push_back(WhenText(entry.from, date));
        row.push_back(RateText(entry));
        RateChangeList->AppendItem(row);
    }
    if (select >= 0 && static_cast<size_t>(select) < rateChanges_.size()) {
        RateChangeList->SelectRow(static_cast<unsigned>(select));
        RateChangeList->EnsureVisible(RateChangeList->RowToItem(select));
    }
    EnableFields();
}

void PlanPanel::FillPrepaymentFields(const PrepaymentEntry& entry) {
    TxtAmount->ChangeValue(wxString::FromUTF8(entry.amount));
    PrepaymentFrom->Set(entry.start);
    ChoiceRepeat->SetSelection(RepeatIndex(entry.repeat));
    SpinEveryMonths->SetValue(entry.everyMonths);
    ChkUntil->SetValue(entry.end.has_value());
    if (entry.end) {
        PrepaymentUntil->Set(*entry.end);
    }
    EnableFields();
}

void PlanPanel::FillRateChangeFields(const RateChangeEntry& entry) {
    RateChangeFrom->Set(entry.from);
    TxtRate->ChangeValue(wxString::FromUTF8(entry.ratePercent));
    EnableFields();
}

// Fields that mean nothing for the entry as it stands take no input; Update and Remove
// need a selected entry. Shown or hidden fields change the layout.
void PlanPanel::EnableFields() {
    const int repeat = ChoiceRepeat->GetSelection();
    SpinEveryMonths->Enable(repeat == static_cast<int>(PrepaymentRepeat::EveryNMonths));
    const bool repeats = repeat != static_cast<int>(PrepaymentRepeat::Once);
    ChkUntil->Enable(repeats);
    PrepaymentUntil->Enable(repeats && ChkUntil->GetValue());

    const bool prepaymentSelected = SelectedRow(*PrepaymentList) >= 0;
    const bool rateChangeSelected = SelectedRow(*RateChangeList) >= 0;
    // A button about to take no input hands the keyboard to its list first.
    const std::pair<wxButton*, bool> buttons[] = {
        {BtnUpdatePrepayment, prepaymentSelected},
        {BtnRemovePrepayment, prepaymentSelected},
        {BtnUpdateRateChange, rateChangeSelected},
        {BtnRemoveRateChange, rateChangeSelected},
    };
    wxWindow* focus = FindFocus();
    for (const auto& [button, enable] : buttons) {
        if (!enable && focus == button) {
            (button->GetParent() == PrepaymentList->GetParent() ? PrepaymentList : RateChangeList)
                ->SetFocus();
        }
        button->Enable(enable);
    }
    Layout();
    FitInside();
}

void PlanPanel::Changed() {
    if (onChanged_) {
        onChanged_();
    }
}

void PlanPanel::OnPrepaymentSelected(wxDataViewEvent& event) {
    const int row = SelectedRow(*PrepaymentList);
    if (row >= 0 && static_cast<size_t>(row) < prepayments_.size()) {
        FillPrepaymentFields(prepayments_[static_cast<size_t>(row)]);
    } else {
        EnableFields();
    }
    event.Skip();
}

void PlanPanel::OnRateChangeSelected(wxDataViewEvent& event) {
    const int row = SelectedRow(*RateChangeList);
    if (row >= 0 && static_cast<size_t>(row) < rateChanges_.size()) {
        FillRateChangeFields(rateChanges_[static_cast<size_t>(row)]);
    } else {
        EnableFields();
    }
    event.Skip();
}

void PlanPanel::OnAddPrepayment(wxCommandEvent&) {
    prepayments_.push_back(PrepaymentFromFields());
    ShowPrepayments(static_cast<int>(prepayments_.size()) - 1);
    Changed();
}

void PlanPanel::OnUpdatePrepayment(wxCommandEvent&) {
    if (const std::optional<size_t> index = SelectedEntry(*PrepaymentList, prepayments_)) {
        prepayments_[*index] = PrepaymentFromFields();
        ShowPrepayments(static_cast<int>(*index));
        Changed();
    }
}

// The entry selected next is shown in the fields.
void PlanPanel::OnRemovePrepayment(wxCommandEvent&) {
    if (const std::optional<size_t> index = SelectedEntry(*PrepaymentList, prepayments_)) {
        const int next = EraseEntry(prepayments_, *index);
        ShowPrepayments(next);
        if (next >= 0) {
            FillPrepaymentFields(prepayments_[static_cast<size_t>(next)]);
        }
        Changed();
    }
}

void PlanPanel::OnAddRateChange(wxCommandEvent&) {
    rateChanges_.push_back(RateChangeFromFields());
    ShowRateChanges(static_cast<int>(rateChanges_.size()) - 1);
    Changed();
}

void PlanPanel::OnUpdateRateChange(wxCommandEvent&) {
    if (const std::optional<size_t> index = SelectedEntry(*RateChangeList, rateChanges_)) {
        rateChanges_[*index] = RateChangeFromFields();
        ShowRateChanges(static_cast<int>(*index));
        Changed();
    }
}

void PlanPanel::OnRemoveRateChange(wxCommandEvent&) {
    if (const std::optional<size_t> index = SelectedEntry(*RateChangeList, rateChanges_)) {
        const int next = EraseEntry(rateChanges_, *index);
        ShowRateChanges(next);
        if (next >= 0) {
            FillRateChangeFields(rateChanges_[static_cast<size_t>(next)]);
        }
        Changed();
    }
}

void PlanPanel::OnEffect(wxCommandEvent&) {
    Changed();
}

void PlanPanel::OnFieldChoice(wxCommandEvent& event) {
    EnableFields();
    event.Skip();
}
