// Printing the schedule window's document: wxHtmlEasyPrinting with the program's page
// header and footer, whose print dialog proposes every page of the document.
//
// wxHtmlPrintout knows its pages only once it has laid the document out for the chosen
// printer, after the dialog; asked before, it gives a range that ends before it starts, and
// the GTK dialog then opens with "Pages: 1" selected. The printout made here gives no range
// until it knows its pages, so the dialog proposes all of them.
#pragma once

#include <wx/html/htmprint.h>

#include <chrono>

// html with each @DATE@ replaced by today's date as the windows write it (the locale's short
// date with a four-digit year): the toolkit's own @DATE@ has the locale's two-digit year.
wxString WithPrintDate(wxString html, std::chrono::year_month_day today);

class SchedulePrinting : public wxHtmlEasyPrinting {
public:
    // name: the print job's and the preview's title. header and footer: HTML on every page
    // (with wxHtmlPrintout's @PAGENUM@ and @PAGESCNT@, and @DATE@ as WithPrintDate writes
    // it).
    SchedulePrinting(const wxString& name, wxWindow* parent, const wxString& header,
                     const wxString& footer);

protected:
    wxHtmlPrintout* CreatePrintout() override;

private:
    wxString header_;
    wxString footer_;
};

// The printout: a wxHtmlPrintout that proposes no page range before it has counted its pages.
class AllPagesPrintout : public wxHtmlPrintout {
public:
    using wxHtmlPrintout::wxHtmlPrintout;

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;

private:
    bool paginated_ = false;
};
