#include "scheduleprint.h"

#include "datetext.h"

#include <wx/datetime.h>

namespace {

// Points: the schedule's eight columns of grouped amounts fit within 25 mm margins on A4 and
// Letter. At the toolkit's default of 12 they are wider, and a printout wider than its page
// asks whether to print it truncated (and, declined, counts no pages).
constexpr int PrintFontSize = 10;

} // namespace

wxString WithPrintDate(wxString html, std::chrono::year_month_day today) {
    html.Replace("@DATE@", wxString::FromUTF8(LocaleDateText(today)));
    return html;
}

SchedulePrinting::SchedulePrinting(const wxString& name, wxWindow* parent, const wxString& header,
                                   const wxString& footer)
    : wxHtmlEasyPrinting(name, parent),
      header_(WithPrintDate(header, FromWxDate(wxDateTime::Today()))),
      footer_(WithPrintDate(footer, FromWxDate(wxDateTime::Today()))) {
    SetStandardFonts(PrintFontSize);
    SetHeader(header_);
    SetFooter(footer_);
}

// What wxHtmlEasyPrinting::CreatePrintout sets up, on the printout that proposes all pages.
wxHtmlPrintout* SchedulePrinting::CreatePrintout() {
    auto* printout = new AllPagesPrintout(GetName());
    printout->SetStandardFonts(PrintFontSize);
    printout->SetHeader(header_);
    printout->SetFooter(footer_);
    printout->SetMargins(*GetPageSetupData());
    return printout;
}

void AllPagesPrintout::OnPreparePrinting() {
    wxHtmlPrintout::OnPreparePrinting();
    paginated_ = true;
}

void AllPagesPrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) {
    wxHtmlPrintout::GetPageInfo(minPage, maxPage, selPageFrom, selPageTo);
    if (!paginated_) {
        // No range (0 to 0): the printer's dialog selects all pages.
        *selPageFrom = 0;
        *selPageTo = 0;
    }
}
