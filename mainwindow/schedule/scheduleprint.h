// Printing the schedule window's document: the toolkit's print dialog, printer and preview,
// and a printout that lays the document out with wxHTML page by page so that every page of
// a table starts with the table's header row, and every column fits the page's width.
//
// The printout counts its pages as soon as it knows the printer's page (before the toolkit
// asks how many to print), and reports no page range before: the print dialog then proposes
// all pages, and a count the printout never made never reaches the toolkit.
#pragma once

#include "printpages.h"
#include "schedulehtml.h"

#include <wx/cmndata.h>
#include <wx/print.h>

#include <chrono>
#include <vector>

class wxHtmlDCRenderer;

// html with each @DATE@ replaced by today's date as the windows write it (the locale's short
// date with a four-digit year).
wxString WithPrintDate(wxString html, std::chrono::year_month_day today);

// Points: the type size the document is printed in when it fits the page's width; smaller
// (down to the least) where a page is too narrow for it.
constexpr int PrintFontSize = 10;
constexpr int LeastPrintFontSize = 6;
// Millimetres: the margins around the page (as the toolkit's HTML printing proposes them),
// and the space between the page header, the body and the page footer.
constexpr double PrintMarginMm = 25;
constexpr double PrintSpaceMm = 5;

class SchedulePrintout : public wxPrintout {
public:
    // header and footer: HTML on every page, with @PAGENUM@ and @PAGESCNT@ (this page's
    // number, the number of pages).
    SchedulePrintout(const wxString& title, ScheduleDocument document, const wxString& header,
                     const wxString& footer);

    void OnPreparePrinting() override;
    bool OnPrintPage(int page) override;
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;

    // After OnPreparePrinting: the pages and the type size chosen.
    const std::vector<PrintPage>& Pages() const { return pages_; }
    int FontSize() const { return fontSize_; }

private:
    struct Geometry {
        int left = 0;       // the body's and the header's left edge
        int width = 1;      // the body's width
        int headerTop = 0;  // the page header's top
        int bodyTop = 0;    // the body's top
        int bodyHeight = 1; // the body's height
        int footerTop = 0;  // the page footer's top
    };

    // The printer's page on the DC in the units the renderers lay out in (as wxHtmlPrintout
    // sets them up): scales dc, and ties `renderer` to it.
    void ScaleToPage(wxDC& dc) const;
    void Attach(wxHtmlDCRenderer& renderer, wxDC& dc) const;
    wxString PageText(const wxString& text, int page) const;
    Geometry Measure(wxDC& dc, int fontSize) const;

    ScheduleDocument document_;
    wxString header_;
    wxString footer_;
    std::vector<PrintPage> pages_;
    int fontSize_ = PrintFontSize;
    Geometry geometry_;
    bool paginated_ = false;
};

// Sizes a print preview's frame to `area` (a screen's work area) and shows a whole page in
// it: the largest of the preview's zooms (100 % at most) at which the page fits.
void FitWholePage(wxPreviewFrame& frame, wxPrintPreviewBase& preview, const wxRect& area);

// The window's printing: the print data that one print hands to the next, the print dialog
// and the preview.
class SchedulePrinting {
public:
    // name: the print job's and the preview's title. header and footer: as
    // SchedulePrintout's, @DATE@ written by WithPrintDate.
    SchedulePrinting(const wxString& name, wxWindow* parent, const wxString& header,
                     const wxString& footer);

    // Prints the document; with prompt, through the print dialog. False when nothing was
    // printed (cancelled or failed).
    bool Print(const ScheduleDocument& document, bool prompt = true);
    // Opens the print preview of the document.
    bool Preview(const ScheduleDocument& document);

    // The paper, printer and output the next print starts from.
    wxPrintData& PrintData() { return printData_; }

private:
    wxString name_;
    wxWindow* parent_;
    wxString header_;
    wxString footer_;
    wxPrintData printData_;
};
