#include "costspanel.h"

#include "costshtml.h"

#include "accessible.h"

#include <wx/font.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <utility>

namespace {

// The fields: label, and the entry each one keeps.
struct Field {
    const char* label;
    std::string CostEntries::*entry;
    wxTextCtrl* CostsPanel::*control;
    const char* help = nullptr; // the field's tooltip, where its label needs one
};

const Field Fields[] = {
    {"Points (% of loan)", &CostEntries::pointsPercent, &CostsPanel::TxtPoints},
    {"Fees paid at closing", &CostEntries::feesAtClosing, &CostsPanel::TxtFeesAtClosing},
    {"Fees added to the loan", &CostEntries::feesFinanced, &CostsPanel::TxtFeesFinanced},
    {"Other closing costs", &CostEntries::otherClosingCosts, &CostsPanel::TxtOtherClosingCosts,
     "Not in the APR: title, appraisal, survey, notary, credit report. Paid at closing: in "
     "the cash at closing and your rate with this plan."},
    {"Home price", &CostEntries::homePrice, &CostsPanel::TxtHomePrice},
    {"Down payment", &CostEntries::downPayment, &CostsPanel::TxtDownPayment},
    {"Property tax a year", &CostEntries::propertyTaxYear, &CostsPanel::TxtPropertyTax},
    {"Home insurance a year", &CostEntries::insuranceYear, &CostsPanel::TxtInsurance},
    {"Association dues a month", &CostEntries::duesMonth, &CostsPanel::TxtDues},
    {"Mortgage insurance (% a year)", &CostEntries::pmiPercentYear,
     &CostsPanel::TxtMortgageInsurance},
};

// Values as wide as the page makes room for: an amount, and a payment's month.
const char* const WideAmount = "9999999999.99";
const char* const WideMonth = "after payment 9999 (99 years 11 months)";

// The problems wrap at this width, a readable measure within the page's column.
constexpr int NoteWidth = 400;

// The least height the page takes before it scrolls.
constexpr int MinimumHeight = 200;

// The label took its size in the regular font when it was made: give it the bold title's,
// or the title is cut.
void FitBoldTitle(wxStaticText& title) {
    title.SetMinSize(wxDefaultSize);
    const wxSize best = title.GetBestSize();
    const wxSize text = title.GetTextExtent(title.GetLabel());
    title.SetMinSize(wxSize(std::max(best.x, text.x), std::max(best.y, text.y)));
}

} // namespace

CostsPanel::CostsPanel(wxWindow* parent)
    : wxScrolled<wxPanel>(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                          wxTAB_TRAVERSAL | wxVSCROLL) {
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);

    // Each label is created right before its field, so that the toolkit names the field
    // by it for screen readers; creation order is also the Tab order.
    auto* fieldGrid = new wxFlexGridSizer(0, 2, FromDIP(2), FromDIP(8));
    for (const Field& field : Fields) {
        auto* label = new wxStaticText(this, wxID_ANY, field.label);
        fieldGrid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        wxTextCtrl* control = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                             FromDIP(wxSize(110, -1)));
        // Named by its label for screen readers, with the relation that says so.
        SetAccessibleName(*control, label->GetLabel());
        SetAccessibleLabel(*label, *control);
        if (field.help != nullptr) {
            control->SetToolTip(field.help);
        }
        this->*field.control = control;
        fieldGrid->Add(control);
    }
    pageSizer->Add(fieldGrid, 0, wxALL, FromDIP(4));

    // The results below the fields: a title and its lines for each section, mortgage
    // insurance's texts wrapped to the width they were given. The rates' lines explain
    // themselves.
    const wxString aprHelp = wxString::FromUTF8(AprHelpText());
    const std::vector<CostSection> sections = CostSections(CostSummary{}, Schedule{});
    for (size_t index = 0; index < sections.size(); ++index) {
        const CostSection& section = sections[index];
        auto* sectionSizer = new wxBoxSizer(wxVERTICAL);
        auto* title = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(section.title));
        title->SetFont(title->GetFont().Bold());
        FitBoldTitle(*title);
        Titles.push_back(title);
        sectionSizer->Add(title, 0, wxBOTTOM, FromDIP(2));
        auto* grid = new wxFlexGridSizer(0, 2, FromDIP(2), FromDIP(12));
        for (const CostLine& line : section.lines) {
            auto* label = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(line.label));
            // Amounts and rates to the right, as in the summary; months as text. Room for a
            // long value from the start: the page is sized before it shows one.
            const bool amounts = index < 2;
            auto* value = new ResultText(this, amounts ? wxALIGN_RIGHT | wxST_NO_AUTORESIZE : 0);
            value->SetMinSize(wxSize(value->GetTextExtent(amounts ? WideAmount : WideMonth).x, -1));
            if (line.apr) {
                label->SetToolTip(aprHelp);
                value->SetToolTip(aprHelp);
            }
            grid->Add(label);
            grid->Add(value, 0, wxEXPAND);
            Values.push_back(value);
            SetAccessibleLabel(*label, *value);
        }
        sectionSizer->Add(grid);
        pageSizer->Add(sectionSizer, 0, wxALL, FromDIP(4));
    }

    LblProblems = new wxStaticText(this, wxID_ANY, wxEmptyString);
    pageSizer->Add(LblProblems, 0, wxALL | wxEXPAND, FromDIP(4));
    SetSizer(pageSizer);
    SetScrollRate(0, FromDIP(10));
    SetMinSize(wxSize(GetBestSize().x, FromDIP(MinimumHeight)));

    for (const Field& field : Fields) {
        (this->*field.control)->Bind(wxEVT_TEXT, &CostsPanel::OnText, this);
    }
}

wxSize CostsPanel::DoGetBestSize() const {
    const wxSize all = GetSizer()->GetMinSize();
    return {all.x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this), all.y};
}

CostEntries CostsPanel::GetEntries() const {
    CostEntries entries;
    for (const Field& field : Fields) {
        entries.*field.entry = (this->*field.control)->GetValue().utf8_string();
    }
    return entries;
}

void CostsPanel::SetEntries(const CostEntries& entries) {
    for (const Field& field : Fields) {
        (this->*field.control)->ChangeValue(wxString::FromUTF8(entries.*field.entry));
    }
}

void CostsPanel::SetOnEdited(std::function<void()> onEdited) {
    onEdited_ = std::move(onEdited);
}

void CostsPanel::ShowSummary(const CostSummary& summary, const Schedule& actual) {
    size_t at = 0;
    const std::vector<CostSection> sections = CostSections(summary, actual);
    for (size_t index = 0; index < sections.size(); ++index) {
        // A loan paid other than monthly is counted in an average month.
        const wxString title = wxString::FromUTF8(sections[index].title);
        if (index < Titles.size() && Titles[index]->GetLabel() != title) {
            Titles[index]->SetLabel(title);
            FitBoldTitle(*Titles[index]);
        }
        for (const CostLine& line : sections[index].lines) {
            if (at < Values.size()) {
                ResultText* value = Values[at++];
                value->SetFigure(wxString::FromUTF8(line.label), wxString::FromUTF8(line.value));
                if (index >= 2) {
                    value->Wrap(value->GetMinSize().x);
                }
            }
        }
    }
    wxString problems = wxString::FromUTF8(CostProblemsText(summary));
    problems.Trim();
    LblProblems->SetLabel(problems);
    LblProblems->Wrap(FromDIP(NoteWidth));
    Layout();
    FitInside();
}

void CostsPanel::OnText(wxCommandEvent&) {
    if (onEdited_) {
        onEdited_();
    }
}
