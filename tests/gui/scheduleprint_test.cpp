// Printing the schedule window's document through the print dialog: the dialog must
// propose every page, seen in the dialog's own data as the program hands it over, in the
// toolkit's (GTK's) print dialog itself, and in the file that its "Print to File" printer
// writes. The toolkit's dialog really shows here; the test answers it from a timer.
#include "scheduletable.h"

#include "schedulewindowtest.h"

#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <functional>
#include <string>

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

TEST_F(SchedulePrintTest, PressingPrintPrintsEveryPage) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    dialogs_.showPrintDialogs = true;
    const wxString target = Folder() + "/schedule.pdf";
    bool chosen = false;
    bool answered = false;
    const DialogAnswerer answerer([&](GtkPrintUnixDialog* dialog) {
        if (dialog == nullptr) {
            return false;
        }
        // The file printer, writing PDF into the test's folder: chosen before the dialog
        // has listed it, so that its file field starts from the folder and name given. The
        // page range stays as the dialog proposes it.
        if (!chosen) {
            GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
            gtk_print_settings_set_printer(settings, "Print to File");
            gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
            gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_DIR, Folder().utf8_str());
            gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_BASENAME, "schedule");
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
    ASSERT_TRUE(answered);
    const std::string pdf = ReadFile(target);
    wxArrayString written;
    wxDir::GetAllFiles(Folder(), &written);
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-")
        << "no PDF at " << target << "; the folder has: " << wxJoin(written, ' ');
    // The default loan's document: the summary and plan, the yearly table and 60 months
    // take more than one page; page 1 alone is the fault.
    EXPECT_GE(PdfPageCount(pdf), 3);
}

} // namespace
