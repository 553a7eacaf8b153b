#include "scheduleprint.h"

#include "datetext.h"

#include <wx/datetime.h>
#include <wx/display.h>
#include <wx/html/htmprint.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// Pixels per inch of the screen that wxHTML's pixel sizes mean when printed (as the
// toolkit's own HTML printout counts them).
constexpr double TypicalScreenDpi = 96.0;

} // namespace

wxString WithPrintDate(wxString html, std::chrono::year_month_day today) {
    html.Replace("@DATE@", wxString::FromUTF8(LocaleDateText(today)));
    return html;
}

SchedulePrintout::SchedulePrintout(const wxString& title, ScheduleDocument document,
                                   const wxString& header, const wxString& footer)
    : wxPrintout(title), document_(std::move(document)), header_(header), footer_(footer) {}

void SchedulePrintout::ScaleToPage(wxDC& dc) const {
    int pageWidth = 0;
    int pageHeight = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    int dcWidth = 0;
    int dcHeight = 0;
    dc.GetSize(&dcWidth, &dcHeight);
    if (pageWidth > 0 && pageHeight > 0) {
        dc.SetUserScale(static_cast<double>(dcWidth) / pageWidth,
                        static_cast<double>(dcHeight) / pageHeight);
    }
}

void SchedulePrintout::Attach(wxHtmlDCRenderer& renderer, wxDC& dc) const {
    int printerX = 0;
    int printerY = 0;
    GetPPIPrinter(&printerX, &printerY);
    int screenX = 0;
    int screenY = 0;
    GetPPIScreen(&screenX, &screenY);
    const double fontScale = screenY > 0 ? static_cast<double>(printerY) / screenY : 1.0;
    renderer.SetDC(&dc, printerY > 0 ? printerY / TypicalScreenDpi : 1.0, fontScale);
}

wxString SchedulePrintout::PageText(const wxString& text, int page) const {
    wxString result = text;
    result.Replace("@PAGENUM@", wxString::Format("%d", page));
    result.Replace("@PAGESCNT@", wxString::Format("%zu", pages_.size()));
    return result;
}

SchedulePrintout::Geometry SchedulePrintout::Measure(wxDC& dc, int fontSize) const {
    Geometry geometry;
    int pageWidth = 0;
    int pageHeight = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    int widthMm = 0;
    int heightMm = 0;
    GetPageSizeMM(&widthMm, &heightMm);
    if (pageWidth <= 0 || pageHeight <= 0 || widthMm <= 0 || heightMm <= 0) {
        return geometry;
    }
    const double perMmX = static_cast<double>(pageWidth) / widthMm;
    const double perMmY = static_cast<double>(pageHeight) / heightMm;
    geometry.left = static_cast<int>(perMmX * PrintMarginMm);
    geometry.width = std::max(1, static_cast<int>(perMmX * (widthMm - 2 * PrintMarginMm)));
    const int fullHeight = std::max(1, static_cast<int>(perMmY * (heightMm - 2 * PrintMarginMm)));
    const int space = static_cast<int>(perMmY * PrintSpaceMm);

    wxHtmlDCRenderer renderer;
    Attach(renderer, dc);
    renderer.SetSize(geometry.width, fullHeight);
    renderer.SetStandardFonts(fontSize);
    const auto heightOf = [&](const wxString& html) {
        if (html.empty()) {
            return 0;
        }
        renderer.SetHtmlText(PageText(html, 1));
        return renderer.GetTotalHeight();
    };
    const int headerHeight = heightOf(header_);
    const int footerHeight = heightOf(footer_);
    const int headerBand = headerHeight > 0 ? headerHeight + space : 0;
    const int footerBand = footerHeight > 0 ? footerHeight + space : 0;
    geometry.headerTop = static_cast<int>(perMmY * PrintMarginMm);
    geometry.bodyTop = geometry.headerTop + headerBand;
    geometry.bodyHeight = std::max(1, fullHeight - headerBand - footerBand);
    geometry.footerTop = static_cast<int>(pageHeight - perMmY * PrintMarginMm) - footerHeight;
    return geometry;
}

void SchedulePrintout::OnPreparePrinting() {
    pages_.clear();
    paginated_ = true;
    wxDC* dc = GetDC();
    if (dc == nullptr || !dc->IsOk()) {
        pages_.push_back({});
        return;
    }
    ScaleToPage(*dc);
    wxHtmlDCRenderer renderer;
    Attach(renderer, *dc);
    // The largest type in which the whole document is no wider than the page.
    const wxString whole = wxString::FromUTF8(WholeDocumentHtml(document_));
    for (fontSize_ = PrintFontSize;; --fontSize_) {
        geometry_ = Measure(*dc, fontSize_);
        renderer.SetSize(geometry_.width, geometry_.bodyHeight);
        renderer.SetStandardFonts(fontSize_);
        renderer.SetHtmlText(whole);
        if (renderer.GetTotalWidth() <= geometry_.width || fontSize_ == LeastPrintFontSize) {
            break;
        }
    }
    PageLayout layout;
    layout.bodyHeight = geometry_.bodyHeight;
    layout.height = [&](const std::string& html) {
        renderer.SetHtmlText(wxString::FromUTF8(html));
        return renderer.GetTotalHeight();
    };
    layout.breaks = [&](const std::string& html) {
        renderer.SetHtmlText(wxString::FromUTF8(html));
        std::vector<int> breaks;
        for (int top = 0; top != wxNOT_FOUND; top = renderer.FindNextPageBreak(top)) {
            breaks.push_back(top);
        }
        return breaks;
    };
    pages_ = PrintPages(document_, layout);
}

bool SchedulePrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (dc == nullptr || !dc->IsOk()) {
        return false;
    }
    if (!HasPage(page)) {
        return true;
    }
    ScaleToPage(*dc);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const PrintPage& shown = pages_[static_cast<size_t>(page - 1)];
    wxHtmlDCRenderer renderer;
    Attach(renderer, *dc);
    renderer.SetSize(geometry_.width, geometry_.bodyHeight);
    renderer.SetStandardFonts(fontSize_);
    renderer.SetHtmlText(wxString::FromUTF8(shown.html));
    renderer.Render(geometry_.left, geometry_.bodyTop, shown.top,
                    shown.bottom == 0 ? INT_MAX : shown.bottom);
    if (!header_.empty()) {
        renderer.SetHtmlText(PageText(header_, page));
        renderer.Render(geometry_.left, geometry_.headerTop);
    }
    if (!footer_.empty()) {
        renderer.SetHtmlText(PageText(footer_, page));
        renderer.Render(geometry_.left, geometry_.footerTop);
    }
    return true;
}

bool SchedulePrintout::HasPage(int page) {
    return page >= 1 && static_cast<size_t>(page) <= pages_.size();
}

void SchedulePrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) {
    *minPage = 1;
    if (!paginated_) {
        // Not counted yet (the page is not known before the print dialog): no count and no
        // range, so the dialog proposes all pages.
        *maxPage = 0;
        *selPageFrom = 0;
        *selPageTo = 0;
        return;
    }
    // At least one page, at most one per row of the document and then some: far within int.
    *maxPage = static_cast<int>(pages_.size());
    *selPageFrom = 1;
    *selPageTo = *maxPage;
}

SchedulePrinting::SchedulePrinting(const wxString& name, wxWindow* parent, const wxString& header,
                                   const wxString& footer)
    : name_(name), parent_(parent), header_(WithPrintDate(header, ProgramToday())),
      footer_(WithPrintDate(footer, ProgramToday())) {}

bool SchedulePrinting::Print(const ScheduleDocument& document, bool prompt) {
    wxPrintDialogData data(printData_);
    wxPrinter printer(&data);
    SchedulePrintout printout(name_, document, header_, footer_);
    if (!printer.Print(parent_, &printout, prompt)) {
        return false;
    }
    printData_ = printer.GetPrintDialogData().GetPrintData();
    return true;
}

bool SchedulePrinting::Preview(const ScheduleDocument& document) {
    wxPrintDialogData data(printData_);
    // The preview owns both printouts: the one it shows and the one it prints.
    auto* preview =
        new wxPrintPreview(new SchedulePrintout(name_, document, header_, footer_),
                           new SchedulePrintout(name_, document, header_, footer_), &data);
    if (!preview->IsOk()) {
        delete preview;
        return false;
    }
    const int display = parent_ != nullptr ? wxDisplay::GetFromWindow(parent_) : wxNOT_FOUND;
    const wxRect area =
        wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    auto* frame = new wxPreviewFrame(preview, parent_, name_ + " Preview", area.GetPosition(),
                                     area.GetSize());
    frame->Initialize();
    FitWholePage(*frame, *preview, area);
    frame->Show(true);
    return true;
}

void FitWholePage(wxPreviewFrame& frame, wxPrintPreviewBase& preview, const wxRect& area) {
    wxPreviewCanvas* canvas = preview.GetCanvas();
    if (canvas == nullptr) {
        return;
    }
    frame.SetSize(area);
    frame.Layout();
    // The zooms the preview's own choice offers, largest first: the first at which the
    // page and its margins (the area the canvas scrolls) need no scrolling.
    static constexpr int Zooms[] = {100, 95, 90, 85, 80, 75, 70, 65, 60, 55,
                                    50,  45, 40, 35, 30, 25, 20, 15, 10};
    for (const int zoom : Zooms) {
        preview.SetZoom(zoom);
        if (canvas->GetVirtualSize() == canvas->GetClientSize()) {
            break;
        }
    }
    // The bar's choice shows the zoom chosen.
    if (wxPreviewControlBar* bar = frame.GetControlBar()) {
        bar->SetZoomControl(preview.GetZoom());
    }
}
