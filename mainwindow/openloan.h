// The loan the program has open: its document (what the person typed in every window), the
// loan file it came from or was saved to, whether it was changed since, and who wants to
// know when it changes. Every window is a view of it: an edit in a window goes into it, and
// the windows show what it holds. Save writes its document, so what a widget cannot show
// (a first payment beyond the date picker's years) is written as it was opened.
//
// No window code: the document, the loan file and the standard library only.
#pragma once

#include "loandocument.h"
#include "loanfile.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

class OpenLoan {
public:
    // What happened to the loan.
    enum class Change {
        Edited, // a window changed the document
        Opened, // another document took its place (a file opened)
        Saved,  // the document was written to a file; only the file and the flag changed
    };
    using Listener = std::function<void(Change change)>;

    // A listener's place in the list: it leaves the list when this goes (a window keeps its
    // subscription, so its listener goes with it), and outliving the loan is harmless.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept = default;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();

        // Leaves the list now (nothing when already out).
        void Cancel();

    private:
        friend class OpenLoan;
        struct Listeners;
        Subscription(std::weak_ptr<Listeners> listeners, int id)
            : listeners_(std::move(listeners)), id_(id) {}
        std::weak_ptr<Listeners> listeners_;
        int id_ = 0;
    };

    OpenLoan();
    ~OpenLoan();
    OpenLoan(const OpenLoan&) = delete;
    OpenLoan& operator=(const OpenLoan&) = delete;

    const LoanDocument& Document() const { return document_; }
    // The loan file's name as the system takes it (bytes); empty while no file is open.
    const std::string& File() const { return file_; }
    // Whether the document was edited since its file was opened or saved. Only a loan with a
    // file counts changes.
    bool IsChanged() const { return changed_; }

    // The listener is told of every change until the subscription goes. Listeners are told
    // in the order they subscribed; one may subscribe or cancel others while it is told.
    [[nodiscard]] Subscription Subscribe(Listener listener);

    // A window's edit: `edit` changes the window's part of the document. An edit that leaves
    // the document as it was changes nothing and tells no one; any other counts as a change
    // (with a file) and is told once, as Edited.
    void Edit(const std::function<void(LoanDocument& document)>& edit);

    // The document of a file just read (or, with an empty name, of no file): it takes the
    // place of the one open, unchanged, and is told as Opened.
    void Open(LoanDocument document, std::string file);

    // Writes the document to the file (WriteLoanFile), with the first payment the windows
    // show for it: a document that names none is written with `shownFirstPayment` (the
    // default first payment), so that the file keeps the dates the person saw when opened in
    // a later month. Once written, the loan is that file's and unchanged (its document names
    // the date written), told as Saved; a failed write changes nothing and tells no one.
    WriteResult SaveTo(const std::string& file, std::chrono::year_month_day shownFirstPayment);

private:
    void Tell(Change change);

    LoanDocument document_;
    std::string file_;
    bool changed_ = false;
    std::shared_ptr<Subscription::Listeners> listeners_;
};
