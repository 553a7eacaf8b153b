#include "openloan.h"

#include <utility>
#include <vector>

// The listeners by the number each got when it subscribed (numbers grow, so the map's order
// is the order of subscribing). Each is shared, so that one being told stays alive while it
// cancels itself.
struct OpenLoan::Subscription::Listeners {
    std::map<int, std::shared_ptr<const Listener>> byId;
    int nextId = 1;
};

OpenLoan::Subscription& OpenLoan::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Cancel();
        listeners_ = std::move(other.listeners_);
        id_ = other.id_;
        other.listeners_.reset();
    }
    return *this;
}

OpenLoan::Subscription::~Subscription() {
    Cancel();
}

void OpenLoan::Subscription::Cancel() {
    if (const std::shared_ptr<Listeners> listeners = listeners_.lock()) {
        listeners->byId.erase(id_);
    }
    listeners_.reset();
}

OpenLoan::OpenLoan() : listeners_(std::make_shared<Subscription::Listeners>()) {}

OpenLoan::~OpenLoan() = default;

OpenLoan::Subscription OpenLoan::Subscribe(Listener listener) {
    const int id = listeners_->nextId++;
    listeners_->byId.emplace(id, std::make_shared<const Listener>(std::move(listener)));
    return Subscription(listeners_, id);
}

void OpenLoan::Edit(const std::function<void(LoanDocument& document)>& edit) {
    LoanDocument edited = document_;
    edit(edited);
    if (edited == document_) {
        return;
    }
    document_ = std::move(edited);
    changed_ = !file_.empty();
    Tell(Change::Edited);
}

void OpenLoan::Open(LoanDocument document, std::string file) {
    document_ = std::move(document);
    file_ = std::move(file);
    changed_ = false;
    Tell(Change::Opened);
}

WriteResult OpenLoan::SaveTo(const std::string& file,
                             std::chrono::year_month_day shownFirstPayment) {
    LoanDocument written = document_;
    if (!written.firstPayment) {
        written.firstPayment = shownFirstPayment;
    }
    WriteResult result = WriteLoanFile(file, written);
    if (result.ok) {
        document_ = std::move(written);
        file_ = file;
        changed_ = false;
        Tell(Change::Saved);
    }
    return result;
}

// Told from a copy of the list, so that a listener may subscribe or cancel; one cancelled
// meanwhile (its window went) is not told. The list itself is held too, for a listener
// that ends the loan.
void OpenLoan::Tell(Change change) {
    const std::shared_ptr<Subscription::Listeners> listeners = listeners_;
    const std::vector<std::pair<int, std::shared_ptr<const Listener>>> told(listeners->byId.begin(),
                                                                            listeners->byId.end());
    for (const auto& [id, listener] : told) {
        if (listeners->byId.count(id) != 0 && *listener) {
            (*listener)(change);
        }
    }
}
