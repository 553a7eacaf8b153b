#include "compareframe.h"

#include "accessible.h"
#include "balancechart.h"
#include "comparisonrows.h"
#include "datetext.h"
#include "loanfile.h"

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include <algorithm>
#include <string>
#include <utility>

namespace {

enum : int {
    ID_BTN_ADD_CURRENT = wxID_HIGHEST + 1,
    ID_BTN_ADD_FILE,
    ID_TABLE,
    ID_CHOICE_LOAN,
    ID_TXT_NAME,
    ID_BTN_REMOVE,
    ID_BTN_CLOSE,
    ID_MNU_MAIN_WINDOW,
};

const char* const WindowTitle = "Compare Loans";

wxString OpenWithFileDialog(wxWindow* parent) {
    const wxString wildcard =
        wxString::Format("Loan files (*%s)|*%s|All files|*",
                         wxString::FromUTF8(LoanFileExtension.data(), LoanFileExtension.size()),
                         wxString::FromUTF8(LoanFileExtension.data(), LoanFileExtension.size()));
    wxFileDialog dialog(parent, "Add Loan From File", wxEmptyString, wxEmptyString, wildcard,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

// The table's rows with the best values in bold (the words "(best)" say the same to those
// who do not see it).
class MarkedStore : public wxDataViewListStore {
public:
    std::vector<std::vector<bool>> bold; // [row][column]

    bool GetAttrByRow(unsigned int row, unsigned int column,
                      wxDataViewItemAttr& attr) const override {
        if (row < bold.size() && column < bold[row].size() && bold[row][column]) {
            attr.SetBold(true);
            return true;
        }
        return false;
    }
};

} // namespace

CompareFrame::CompareFrame(wxWindow* parent, LoanSupplier currentLoan)
    : wxFrame(parent, wxID_ANY, WindowTitle, wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE),
      currentLoan_(std::move(currentLoan)), choosePath_(OpenWithFileDialog),
      defaultFirstPayment_(DefaultFirstPayment()) {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    auto* mainSizer = new wxBoxSizer(wxVERTICAL);

    auto* addSizer = new wxBoxSizer(wxHORIZONTAL);
    BtnAddCurrent = new wxButton(this, ID_BTN_ADD_CURRENT, "Add Current Loan");
    BtnAddCurrent->SetToolTip("The main window's loan, with the schedule window's extra "
                              "payments and costs");
    addSizer->Add(BtnAddCurrent, 0, wxALL, FromDIP(5));
    BtnAddFile = new wxButton(this, ID_BTN_ADD_FILE, "Add From File...");
    addSizer->Add(BtnAddFile, 0, wxALL, FromDIP(5));
    mainSizer->Add(addSizer, 0, wxLEFT | wxRIGHT | wxTOP, FromDIP(5));

    Table = new wxDataViewListCtrl(this, ID_TABLE, wxDefaultPosition, wxDefaultSize,
                                   wxDV_SINGLE | wxDV_ROW_LINES | wxDV_HORIZ_RULES |
                                       wxDV_VARIABLE_LINE_HEIGHT);
    auto* store = new MarkedStore;
    Table->AssociateModel(store);
    store->DecRef(); // the table holds it
    SetAccessibleName(*Table, "Comparison of the loans");
    Table->SetMinSize(FromDIP(wxSize(480, 240)));
    mainSizer->Add(Table, 2, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, FromDIP(10));

    Chart = new BalanceChart(this);
    Chart->SetMinSize(FromDIP(wxSize(360, 160)));
    mainSizer->Add(Chart, 1, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, FromDIP(10));

    // The loan that the name field and Remove act on.
    auto* loanSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* loanLabel = new wxStaticText(this, wxID_ANY, "Loan");
    loanSizer->Add(loanLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    ChoiceLoan = new wxChoice(this, ID_CHOICE_LOAN);
    ChoiceLoan->SetMinSize(FromDIP(wxSize(180, -1)));
    loanSizer->Add(ChoiceLoan, 0, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    auto* nameLabel = new wxStaticText(this, wxID_ANY, "Name");
    loanSizer->Add(nameLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    TxtName = new wxTextCtrl(this, ID_TXT_NAME, wxEmptyString);
    TxtName->SetMinSize(FromDIP(wxSize(180, -1)));
    loanSizer->Add(TxtName, 0, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    BtnRemove = new wxButton(this, ID_BTN_REMOVE, "Remove");
    loanSizer->Add(BtnRemove, 0, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    loanSizer->AddStretchSpacer();
    BtnClose = new wxButton(this, ID_BTN_CLOSE, "Close");
    loanSizer->Add(BtnClose, 0, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    mainSizer->Add(loanSizer, 0, wxALL | wxEXPAND, FromDIP(5));
    for (const auto& [label, control] :
         {std::pair<wxStaticText*, wxWindow*>{loanLabel, ChoiceLoan}, {nameLabel, TxtName}}) {
        SetAccessibleName(*control, label->GetLabel());
        SetAccessibleLabel(*label, *control);
    }

    // Window > Main Window (Ctrl+1): back to the window that opened this one.
    auto* windowMenu = new wxMenu;
    windowMenu->Append(ID_MNU_MAIN_WINDOW, "&Main Window\tCtrl+1");
    auto* menuBar = new wxMenuBar;
    menuBar->Append(windowMenu, "&Window");
    SetMenuBar(menuBar);

    SetSizerAndFit(mainSizer);
    // As large as four loans side by side want, within the screen's work area (the screen
    // of the window that opens it).
    const int display = wxDisplay::GetFromWindow(parent != nullptr ? parent : this);
    const wxRect work =
        wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    wxSize size = GetMinSize();
    size.IncTo(FromDIP(wxSize(1180, 860)));
    size.DecTo(work.GetSize());
    SetSize(size);

    // Escape closes the window, as Close does.
    wxAcceleratorEntry keys[] = {wxAcceleratorEntry(wxACCEL_NORMAL, WXK_ESCAPE, ID_BTN_CLOSE)};
    SetAcceleratorTable(wxAcceleratorTable(WXSIZEOF(keys), keys));

    ShowLoans();

    Table->Bind(wxEVT_SIZE, &CompareFrame::OnTableSize, this);
    Bind(wxEVT_BUTTON, &CompareFrame::OnAddCurrent, this, ID_BTN_ADD_CURRENT);
    Bind(wxEVT_BUTTON, &CompareFrame::OnAddFile, this, ID_BTN_ADD_FILE);
    Bind(wxEVT_CHOICE, &CompareFrame::OnLoanChosen, this, ID_CHOICE_LOAN);
    Bind(wxEVT_TEXT, &CompareFrame::OnNameChanged, this, ID_TXT_NAME);
    Bind(wxEVT_BUTTON, &CompareFrame::OnRemove, this, ID_BTN_REMOVE);
    Bind(wxEVT_BUTTON, &CompareFrame::OnCloseCommand, this, ID_BTN_CLOSE);
    Bind(wxEVT_MENU, &CompareFrame::OnCloseCommand, this, ID_BTN_CLOSE);
    Bind(wxEVT_MENU, &CompareFrame::OnMainWindow, this, ID_MNU_MAIN_WINDOW);
}

void CompareFrame::OnMainWindow(wxCommandEvent&) {
    auto* opener = dynamic_cast<wxTopLevelWindow*>(GetParent());
    if (opener != nullptr) {
        opener->Iconize(false);
        opener->Raise();
    }
}

void CompareFrame::SetCurrentLoanName(NameSupplier name) {
    currentName_ = std::move(name);
}

void CompareFrame::SetOpenPathChooser(OpenPathChooser chooser) {
    choosePath_ = std::move(chooser);
}

void CompareFrame::SetDefaultFirstPayment(std::chrono::year_month_day date) {
    defaultFirstPayment_ = date;
}

bool CompareFrame::RefuseWhenFull() {
    if (loans_.size() < MaxLoans) {
        return false;
    }
    Tell(wxString::Format("At most %zu loans can be compared at once. Remove one to add another.",
                          MaxLoans),
         WindowTitle, wxICON_INFORMATION);
    return true;
}

bool CompareFrame::AddLoan(const LoanDocument& document, const wxString& name) {
    if (RefuseWhenFull()) {
        return false;
    }
    LoanOutcome outcome = EvaluateLoan(document, defaultFirstPayment_);
    if (outcome.status != ScheduleStatus::Ok) {
        Tell(wxString::Format("%s has no schedule to compare: %s", name,
                              wxString::FromUTF8(outcome.problem)),
             WindowTitle, wxICON_WARNING);
        return false;
    }
    loans_.push_back({name, std::move(outcome)});
    ++nextNumber_;
    ShowLoans();
    ChoiceLoan->SetSelection(static_cast<int>(loans_.size()) - 1);
    ShowSelectedName();
    return true;
}

void CompareFrame::AddCurrentLoan() {
    if (RefuseWhenFull()) {
        return;
    }
    if (currentLoan_) {
        const wxString name = currentName_ ? currentName_() : wxString();
        AddLoan(currentLoan_(), name.empty() ? wxString::Format("Loan %d", nextNumber_) : name);
    }
}

void CompareFrame::AddFromFile() {
    // Said before a file is chosen in vain.
    if (RefuseWhenFull()) {
        return;
    }
    const wxString path = choosePath_(this);
    if (path.empty()) {
        return;
    }
    const LoanFileRead read = ReadLoanFile(path.utf8_string());
    if (!read.document) {
        Tell(wxString::FromUTF8(read.error), "Add From File", wxICON_ERROR);
        return;
    }
    AddLoan(*read.document, wxFileName(path).GetName());
}

void CompareFrame::RemoveLoan(std::size_t index) {
    if (index >= loans_.size()) {
        return;
    }
    loans_.erase(loans_.begin() + static_cast<std::ptrdiff_t>(index));
    ShowLoans();
    if (!loans_.empty()) {
        ChoiceLoan->SetSelection(static_cast<int>(std::min(index, loans_.size() - 1)));
    }
    ShowSelectedName();
}

void CompareFrame::RenameLoan(std::size_t index, const wxString& name) {
    if (index >= loans_.size()) {
        return;
    }
    loans_[index].name = name;
    const int selection = ChoiceLoan->GetSelection();
    ShowLoans();
    ChoiceLoan->SetSelection(selection);
}

wxString CompareFrame::LoanName(std::size_t index) const {
    return index < loans_.size() ? loans_[index].name : wxString();
}

const LoanOutcome& CompareFrame::Outcome(std::size_t index) const {
    static const LoanOutcome none = [] {
        LoanOutcome outcome;
        outcome.status = ScheduleStatus::NoLoan;
        outcome.problem = "No such loan.";
        return outcome;
    }();
    return index < loans_.size() ? loans_[index].outcome : none;
}

void CompareFrame::ShowLoans() {
    std::vector<LoanOutcome> outcomes;
    std::vector<std::string> names;
    for (const Loan& loan : loans_) {
        outcomes.push_back(loan.outcome);
        names.push_back(loan.name.utf8_string());
    }

    FillTable();

    Chart->SetSeries(BalanceSeriesOf(names, outcomes),
                     wxString::FromUTF8(BalancesDescription(names, outcomes)));

    ChoiceLoan->Clear();
    for (const Loan& loan : loans_) {
        ChoiceLoan->Append(loan.name);
    }
    const bool any = !loans_.empty();
    ChoiceLoan->Enable(any);
    TxtName->Enable(any);
    BtnRemove->Enable(any);
}

void CompareFrame::FitColumns(const std::vector<std::string>& labels) {
    const int width = Table->GetClientSize().x;
    const unsigned columns = Table->GetColumnCount();
    fittedWidth_ = width;
    if (columns == 0) {
        return;
    }
    // The names' column as wide as its longest name; the loans share the rest.
    const int margin = FromDIP(24);
    int names = Table->GetTextExtent(Table->GetColumn(0)->GetTitle()).x;
    for (const std::string& label : labels) {
        names = std::max(names, Table->GetTextExtent(wxString::FromUTF8(label)).x);
    }
    names += margin;
    Table->GetColumn(0)->SetWidth(names);
    if (columns == 1 || width <= 0) {
        return;
    }
    const int loans = static_cast<int>(columns) - 1;
    // Never wider than a loan's texts want, so that one loan's figures stay near their names.
    const int each = std::clamp((width - names - FromDIP(4)) / loans, FromDIP(90), FromDIP(300));
    for (unsigned column = 1; column < columns; ++column) {
        wxDataViewColumn* loanColumn = Table->GetColumn(column);
        loanColumn->SetWidth(each);
        wxDataViewRenderer* renderer = loanColumn->GetRenderer();
        renderer->DisableEllipsize();
#ifdef __WXGTK__
        // The loan's texts wrap at the column's width, a row as tall as its longest text.
        g_object_set(G_OBJECT(renderer->GetGtkHandle()), "wrap-mode", PANGO_WRAP_WORD_CHAR,
                     "wrap-width", std::max(1, each - FromDIP(10)), nullptr);
#endif
    }
}

void CompareFrame::OnTableSize(wxSizeEvent& event) {
    event.Skip();
    if (Table->GetClientSize().x != fittedWidth_) {
        // Once the size is settled; wrapped rows take their heights only when put in again.
        CallAfter([this] {
            if (Table->GetClientSize().x != fittedWidth_) {
                FillTable();
            }
        });
    }
}

void CompareFrame::FillTable() {
    std::vector<LoanOutcome> outcomes;
    for (const Loan& loan : loans_) {
        outcomes.push_back(loan.outcome);
    }
    const std::vector<ComparisonRow> rows = ComparisonRows(outcomes);
    std::vector<std::string> labels;
    for (const ComparisonRow& row : rows) {
        labels.push_back(row.label);
    }

    Table->DeleteAllItems();
    Table->ClearColumns();
    Table->AppendTextColumn("Figure", wxDATAVIEW_CELL_INERT, wxCOL_WIDTH_AUTOSIZE, wxALIGN_LEFT,
                            wxDATAVIEW_COL_RESIZABLE);
    for (const Loan& loan : loans_) {
        Table->AppendTextColumn(loan.name, wxDATAVIEW_CELL_INERT, wxCOL_WIDTH_DEFAULT,
                                wxALIGN_RIGHT, wxDATAVIEW_COL_RESIZABLE);
    }
    FitColumns(labels);
    auto* store = static_cast<MarkedStore*>(Table->GetStore());
    store->bold.clear();
    for (const ComparisonRow& row : rows) {
        wxVector<wxVariant> values;
        values.push_back(wxVariant(wxString::FromUTF8(row.label)));
        std::vector<bool> bold = {false};
        for (std::size_t i = 0; i < row.values.size(); ++i) {
            values.push_back(wxVariant(wxString::FromUTF8(MarkedValue(row, i))));
            bold.push_back(row.best[i]);
        }
        store->bold.push_back(std::move(bold));
        Table->AppendItem(values);
    }
    // The figures' names head their rows for screen readers.
    SetAccessibleRowHeaders(*Table);
#ifdef __WXGTK__
    // Each row as tall as its text wrapped at the columns' widths now.
    if (GtkWidget* view = Table->GtkGetTreeView()) {
        gtk_tree_view_columns_autosize(GTK_TREE_VIEW(view));
    }
#endif
}

void CompareFrame::ShowSelectedName() {
    const int selection = ChoiceLoan->GetSelection();
    // ChangeValue: no text event, so showing a name does not rename anything.
    TxtName->ChangeValue(selection == wxNOT_FOUND ? wxString() : LoanName(selection));
}

void CompareFrame::Tell(const wxString& message, const wxString& caption, long icon) {
    wxMessageBox(message, caption, wxOK | icon, this);
}

void CompareFrame::OnAddCurrent(wxCommandEvent&) {
    AddCurrentLoan();
}

void CompareFrame::OnAddFile(wxCommandEvent&) {
    AddFromFile();
}

void CompareFrame::OnLoanChosen(wxCommandEvent&) {
    ShowSelectedName();
}

void CompareFrame::OnNameChanged(wxCommandEvent&) {
    const int selection = ChoiceLoan->GetSelection();
    if (selection != wxNOT_FOUND) {
        RenameLoan(static_cast<std::size_t>(selection), TxtName->GetValue());
    }
}

void CompareFrame::OnRemove(wxCommandEvent&) {
    const int selection = ChoiceLoan->GetSelection();
    if (selection != wxNOT_FOUND) {
        RemoveLoan(static_cast<std::size_t>(selection));
    }
}

void CompareFrame::OnCloseCommand(wxCommandEvent&) {
    Close();
}
