// Printing the schedule window's document through the print dialog: the dialog must
// propose every page, seen in the dialog's own data as the program hands it over, in the
// toolkit's (GTK's) print dialog itself, and in the file that its "Print to File" printer
// writes. The toolkit's dialog really shows here; the test answers it from a timer.
#include "paymentchoices.h"
#include "planpanel.h"
#include "scheduleprint.h"
#include "scheduletable.h"

#include "schedulewindowtest.h"

#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

class SchedulePrintTest : public ScheduleWindowTest {};

TEST_F(SchedulePrintTest, ThePrintDialogIsHandedAllPages) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    dialogs_.reply = wxID_CANCEL;
    Click(window->BtnPrint);
    ProcessPending();
    ASSERT_EQ(dialogs_.seen.size(), 1u);
    const DialogInterceptor::Seen& dialog = dialogs_.seen.front();
    EXPECT_TRUE(dialog.isPrintDialog);
    // Not a range of pages: a range "from 1 to -1" is what opens the toolkit's dialog at
    // "Pages: 1".
    EXPECT_TRUE(dialog.allPages);
    EXPECT_GE(dialog.toPage, 0);
}

// Before it knows its page the printout reports no count and no range (the dialog then
// proposes all pages, and the toolkit's "unknown"); once prepared, the pages it counted,
// at least one, even without a printer's page to lay them out on: never a count it did
// not make (a huge one had the toolkit reserve memory for every page).
TEST(SchedulePrintout, ReportsOnlyPagesItCounted) {
    SchedulePrintout printout("Amortization Schedule", {"<h2>Amortization Schedule</h2>", {}}, "",
                              "");
    int minPage = -1;
    int maxPage = -1;
    int from = -1;
    int to = -1;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(1, minPage);
    EXPECT_EQ(0, maxPage);
    EXPECT_EQ(0, from);
    EXPECT_EQ(0, to);
    printout.OnPreparePrinting(); // no device context: nothing to measure with
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(1, maxPage);
    EXPECT_EQ(1, from);
    EXPECT_EQ(1, to);
    EXPECT_TRUE(printout.HasPage(1));
    EXPECT_FALSE(printout.HasPage(2));
}

// The toolkit's print dialog, once it is on screen.
GtkPrintUnixDialog* ShownPrintDialog() {
    GtkPrintUnixDialog* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item != nullptr; item = item->next) {
        if (GTK_IS_PRINT_UNIX_DIALOG(item->data) &&
            gtk_widget_get_visible(GTK_WIDGET(item->data))) {
            found = GTK_PRINT_UNIX_DIALOG(item->data);
        }
    }
    g_list_free(windows);
    return found;
}

// Calls `answer` from the toolkit's main loop (which the print dialog runs) until it says
// that it is done; the dialog it gets may be null (not shown yet).
class DialogAnswerer {
public:
    explicit DialogAnswerer(std::function<bool(GtkPrintUnixDialog*)> answer)
        : answer_(std::move(answer)), source_(g_timeout_add(50, &DialogAnswerer::Poll, this)) {}
    ~DialogAnswerer() {
        if (!done_) {
            g_source_remove(source_);
        }
    }
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

private:
    static gboolean Poll(gpointer self) {
        auto* answerer = static_cast<DialogAnswerer*>(self);
        answerer->done_ = answerer->answer_(ShownPrintDialog());
        return answerer->done_ ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
    }

    std::function<bool(GtkPrintUnixDialog*)> answer_;
    guint source_;
    bool done_ = false;
};

TEST_F(SchedulePrintTest, TheToolkitsPrintDialogOpensAtAllPages) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    dialogs_.showPrintDialogs = true;
    GtkPrintPages pages = GTK_PRINT_PAGES_RANGES;
    bool shown = false;
    const DialogAnswerer answerer([&](GtkPrintUnixDialog* dialog) {
        if (dialog == nullptr) {
            return false;
        }
        shown = true;
        GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
        pages = gtk_print_settings_get_print_pages(settings);
        g_object_unref(settings);
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
        return true;
    });
    Click(window->BtnPrint);
    ProcessPending();
    ASSERT_TRUE(shown);
    EXPECT_EQ(pages, GTK_PRINT_PAGES_ALL);
}

// The number of pages of a PDF file as cairo writes it: one "/Type /Page" object per page
// (and one "/Type /Pages" for the tree).
int PdfPageCount(const std::string& pdf) {
    int pages = 0;
    const std::string page = "/Type /Page";
    for (size_t at = pdf.find(page); at != std::string::npos; at = pdf.find(page, at + 1)) {
        const char next = at + page.size() < pdf.size() ? pdf[at + page.size()] : '\0';
        pages += next == 's' ? 0 : 1;
    }
    return pages;
}

// Presses Print and answers the toolkit's print dialog as a person does who prints to a
// file: the file printer ("Print to File"), PDF, into the test's folder as name.pdf, the
// pages as the dialog proposes them. The path of the file written, or empty.
wxString PrintThroughTheDialog(ScheduleFrame* window, const wxString& folder, const char* name) {
    const wxString target = folder + "/" + name + ".pdf";
    bool chosen = false;
    bool answered = false;
    const DialogAnswerer answerer([&](GtkPrintUnixDialog* dialog) {
        if (dialog == nullptr) {
            return false;
        }
        // Chosen before the dialog has listed the printer, so that its file field starts
        // from the folder and name given.
        if (!chosen) {
            GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
            gtk_print_settings_set_printer(settings, "Print to File");
            gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
            gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_DIR, folder.utf8_str());
            gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_BASENAME, name);
            gtk_print_unix_dialog_set_settings(dialog, settings);
            g_object_unref(settings);
            chosen = true;
            return false;
        }
        GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(dialog);
        if (printer == nullptr || !gtk_printer_is_virtual(printer)) {
            return false;
        }
        answered = true;
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
        return true;
    });
    Click(window->BtnPrint);
    for (int round = 0; round < 100 && !wxFileName::FileExists(target); ++round) {
        ProcessPending();
    }
    ProcessPending();
    EXPECT_TRUE(answered);
    return wxFileName::FileExists(target) ? target : wxString();
}

TEST_F(SchedulePrintTest, PressingPrintPrintsEveryPage) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    dialogs_.showPrintDialogs = true;
    const wxString target = PrintThroughTheDialog(window, Folder(), "schedule");
    const std::string pdf = ReadFile(target);
    wxArrayString written;
    wxDir::GetAllFiles(Folder(), &written);
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-")
        << "no PDF at " << target << "; the folder has: " << wxJoin(written, ' ');
    // The default loan's document: the summary and plan, the yearly table and 60 months
    // take more than one page; page 1 alone is the fault.
    EXPECT_GE(PdfPageCount(pdf), 3);
}

// The text of a PDF file, page by page, as poppler's pdftotext lays it out (-layout keeps
// each table row on one line, its columns in order).
std::vector<std::string> PdfPages(const wxString& path) {
    const std::string command = "pdftotext -layout '" + path.utf8_string() + "' -";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    if (pipe) {
        char buffer[4096];
        for (size_t read = 0; (read = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
            text.append(buffer, read);
        }
    }
    std::vector<std::string> pages;
    std::istringstream in(text);
    for (std::string page; std::getline(in, page, '\f');) {
        pages.push_back(page);
    }
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) {
        pages.pop_back(); // pdftotext ends the last page with a form feed too
    }
    return pages;
}

struct PrintedTables {
    int pages = 0;
    int rows = 0;    // table rows with all eight columns
    int cutRows = 0; // lines that start as a row does but lack a column
    int pagesWithoutHeaderRow = 0;
    int pagesWithoutPageHeader = 0;
    std::string lastBalance;
};

// What the PDF's pages show of the schedule's tables: the rows that have every column, a
// period, a date and six amounts, the last being the Balance; and whether each page that
// holds rows has the header row (Payment ... Balance) and the page header.
PrintedTables ReadPrintedTables(const std::vector<std::string>& pages) {
    const std::string amount = R"(-?[0-9]{1,3}(,[0-9]{3})*\.[0-9]{2})";
    const std::regex row(R"(^\s*[0-9]+\s+[0-9]{2}/[0-9]{2}/[0-9]{4}(\s+)" + amount + R"(){6}\s*$)");
    const std::regex rowStart(R"(^\s*[0-9]+\s+[0-9]{2}/[0-9]{2}/[0-9]{4}\b)");
    const std::regex headerRow(
        R"(^\s*(Month|Payment|Year)\s.*Payment\s+Principal\s+Interest\s+Extra\s.*Balance\s*$)");
    const std::regex balance("(" + amount + R"()\s*$)");
    PrintedTables found;
    found.pages = static_cast<int>(pages.size());
    for (const std::string& page : pages) {
        std::istringstream lines(page);
        int rows = 0;
        bool headerFound = false;
        for (std::string line; std::getline(lines, line);) {
            std::smatch last;
            if (std::regex_match(line, row)) {
                ++rows;
                if (std::regex_search(line, last, balance)) {
                    found.lastBalance = last[1];
                }
            } else if (std::regex_search(line, rowStart)) {
                ++found.cutRows;
            }
            headerFound = headerFound || std::regex_match(line, headerRow);
        }
        found.rows += rows;
        found.pagesWithoutHeaderRow += rows > 0 && !headerFound ? 1 : 0;
        found.pagesWithoutPageHeader +=
            page.find("Ostrel Mortgage Loan Calculator") == std::string::npos ? 1 : 0;
    }
    return found;
}

// The window's document printed on the paper given, portrait, through the toolkit's print
// dialog to its file printer; the PDF's pages as text.
std::vector<std::string> PrintToPdf(ScheduleFrame* window, wxPaperSize paper,
                                    const wxString& folder, const char* name) {
    // Afresh, as the program starts: the dialog would propose the file of the print before.
    wxPrintData& data = window->Printing().PrintData();
    data = wxPrintData();
    data.SetPaperId(paper);
    data.SetOrientation(wxPORTRAIT);
    const wxString path = PrintThroughTheDialog(window, folder, name);
    EXPECT_FALSE(path.empty());
    return path.empty() ? std::vector<std::string>() : PdfPages(path);
}

struct PaperCase {
    const char* name;
    wxPaperSize paper;
    PaymentFrequency frequency;
    int payments;        // of the default loan
    const char* table;   // the title of the table of every payment
    const char* paidHow; // how the plan says it is paid; null: it says nothing
};

class PrintedPaper : public SchedulePrintTest, public testing::WithParamInterface<PaperCase> {};

// Every column of every row on every page, the header row on every page that holds rows,
// the page header on every page, every row printed: the default loan (60 monthly payments: 5
// yearly rows and 60 monthly ones; biweekly, 130 payments in 5 years of 26, by
// tests/schedule/reference_schedule.py --plan), then 300,000.00 at 6.5 % over 360 months with
// 1,000.00 extra each year from payment 12 and 7.5 % from payment 61.
TEST_P(PrintedPaper, EveryPageHasEveryColumnAndTheHeaderRow) {
    const PaperCase& c = GetParam();
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    Choose(window->Plan->PaidHow->ChoiceFrequency, static_cast<int>(c.frequency));
    ASSERT_EQ(window->GetSchedule().frequency, c.frequency);
    // The print dialog's part runs for real, and shows nothing when not prompting.
    dialogs_.showPrintDialogs = true;
    const wxString name = GetParam().name;
    std::vector<std::string> pages =
        PrintToPdf(window, GetParam().paper, Folder(), ("default-" + name).utf8_str());
    PrintedTables printed = ReadPrintedTables(pages);
    EXPECT_EQ(printed.rows, 5 + c.payments);
    // The table of every payment is named by the loan's payments, and the plan says how it is
    // paid and compounded when it is not monthly.
    std::string all;
    for (const std::string& page : pages) {
        all += page;
    }
    EXPECT_NE(all.find(c.table), std::string::npos);
    EXPECT_EQ(all.find(c.frequency == PaymentFrequency::Monthly ? "Payment schedule"
                                                                : "Monthly schedule"),
              std::string::npos);
    EXPECT_EQ(all.find("compounded") != std::string::npos, c.paidHow != nullptr);
    if (c.paidHow != nullptr) {
        EXPECT_NE(all.find(c.paidHow), std::string::npos);
    }
    EXPECT_EQ(printed.cutRows, 0);
    EXPECT_EQ(printed.pagesWithoutHeaderRow, 0);
    EXPECT_EQ(printed.pagesWithoutPageHeader, 0);
    EXPECT_EQ(printed.lastBalance, "0.00");
    EXPECT_GE(printed.pages, 2);
    std::printf("%s, default loan: %d pages\n", name.utf8_str().data(), printed.pages);

    frame_->TxtLoanAmount->SetValue("300000");
    frame_->TxtRate->SetValue("6.5");
    frame_->TxtMonths->SetValue("360");
    window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    LoanDocument doc;
    window->GetPlanEntries(doc);
    doc.prepayments = {{"1000", {12, std::nullopt}, PrepaymentRepeat::EveryYear, 1, std::nullopt}};
    doc.rateChanges = {{{61, std::nullopt}, "7.5"}};
    window->SetPlanEntries(doc);
    const size_t months = window->GetSchedule().rows.size();
    ASSERT_GT(months, 300u);
    pages = PrintToPdf(window, GetParam().paper, Folder(), ("plan-" + name).utf8_str());
    printed = ReadPrintedTables(pages);
    const size_t perYear = static_cast<size_t>(PaymentsPerYear(c.frequency));
    EXPECT_EQ(printed.rows, static_cast<int>((months + perYear - 1) / perYear + months));
    EXPECT_EQ(printed.cutRows, 0);
    EXPECT_EQ(printed.pagesWithoutHeaderRow, 0);
    EXPECT_EQ(printed.pagesWithoutPageHeader, 0);
    EXPECT_EQ(printed.lastBalance, "0.00");
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(pages.front().find("7.5 %"), std::string::npos);
    EXPECT_NE(pages.back().find(
                  wxString::Format("Page %d of %d", printed.pages, printed.pages).utf8_string()),
              std::string::npos);
    std::printf("%s, 360 months with a plan: %d pages\n", name.utf8_str().data(), printed.pages);
}

// The page (from 0) whose line, trimmed, is the text; -1 when none is.
int PageWithLine(const std::vector<std::string>& pages, const std::string& text) {
    for (size_t page = 0; page < pages.size(); ++page) {
        std::istringstream lines(pages[page]);
        for (std::string line; std::getline(lines, line);) {
            const size_t first = line.find_first_not_of(' ');
            const size_t last = line.find_last_not_of(' ');
            if (first != std::string::npos && line.substr(first, last - first + 1) == text) {
                return static_cast<int>(page);
            }
        }
    }
    return -1;
}

// The page (from 0) after `from` on which a line starts with the text; -1 when none does.
int PageWithLineStart(const std::vector<std::string>& pages, int from, const std::string& text) {
    for (size_t page = static_cast<size_t>(std::max(from, 0)); page < pages.size(); ++page) {
        std::istringstream lines(pages[page]);
        for (std::string line; std::getline(lines, line);) {
            const size_t first = line.find_first_not_of(' ');
            if (first != std::string::npos && line.compare(first, text.size(), text) == 0) {
                return static_cast<int>(page);
            }
        }
    }
    return -1;
}

// Each section of the costs printed whole on one page: its heading with its first and last
// lines, however long the plan above it (a loan of 300,000.00 at 6.5 % over 360 months with
// mortgage insurance, and 0 to 14 rate changes, each a line of the plan's block: the
// insurance's last lines fell alone on a page of their own). A long value wraps its
// label ("Cancel on / request"). Paid at each case's frequency (a biweekly loan's plan
// says how it is paid, one line more).
TEST_P(PrintedPaper, EachSectionOfTheCostsIsWholeOnOnePage) {
    frame_->TxtLoanAmount->SetValue("300000");
    frame_->TxtRate->SetValue("6.5");
    frame_->TxtMonths->SetValue("360");
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    Choose(window->Plan->PaidHow->ChoiceFrequency, static_cast<int>(GetParam().frequency));
    dialogs_.showPrintDialogs = true;
    CostEntries costs;
    costs.pointsPercent = "1";
    costs.feesAtClosing = "3,000";
    costs.homePrice = "320,000";
    costs.downPayment = "20,000";
    costs.pmiPercentYear = "0.5";
    costs.propertyTaxYear = "3,600";
    window->SetCostEntries(costs);
    const struct {
        const char* heading;
        const char* first;
        const char* last;
    } sections[] = {
        {"The loan", "Amount borrowed", "Loan-to-value"},
        // Paid otherwise than monthly: what the payments take in an average month.
        {GetParam().frequency == PaymentFrequency::Monthly ? "Each month" : "In an average month",
         "Principal and interest", "Total with extra"},
        {"Mortgage insurance", "Cancel on", "Paid in all"}};
    for (const int changes : {0, 2, 4, 6, 8, 10, 12, 14}) {
        LoanDocument doc;
        window->GetPlanEntries(doc);
        doc.rateChanges.clear();
        for (int change = 0; change < changes; ++change) {
            doc.rateChanges.push_back(
                {{13 + 12 * change, std::nullopt}, change % 2 == 0 ? "7" : "6.5"});
        }
        window->SetPlanEntries(doc);
        ProcessPending();
        const std::string name = "costs-" + std::to_string(changes) + "-" + GetParam().name;
        const std::vector<std::string> pages =
            PrintToPdf(window, GetParam().paper, Folder(), name.c_str());
        ASSERT_GE(pages.size(), 2u) << name;
        for (const auto& section : sections) {
            const int heading = PageWithLine(pages, section.heading);
            ASSERT_GE(heading, 0) << name << ": " << section.heading;
            EXPECT_EQ(PageWithLineStart(pages, heading, section.first), heading)
                << name << ": " << section.first << "\n"
                << pages[static_cast<size_t>(heading)];
            EXPECT_EQ(PageWithLineStart(pages, heading, section.last), heading)
                << name << ": " << section.last;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paper, PrintedPaper,
    testing::Values(PaperCase{"A4", wxPAPER_A4, PaymentFrequency::Monthly, 60, "Monthly schedule",
                              nullptr},
                    PaperCase{"Letter", wxPAPER_LETTER, PaymentFrequency::Monthly, 60,
                              "Monthly schedule", nullptr},
                    PaperCase{"LetterBiweekly", wxPAPER_LETTER, PaymentFrequency::Biweekly, 130,
                              "Payment schedule",
                              "Biweekly, 26 a year, compounded with the "
                              "payments"}),
    [](const testing::TestParamInfo<PaperCase>& info) { return std::string(info.param.name); });

} // namespace
