// Opens the Compare Loans window with four loans side by side: 500,000.00 at 5 % over 25
// years compounded semi-annually, paid monthly and accelerated biweekly from March 1, 2027;
// 300,000.00 at 6.5 % over 30 years at 7.5 % from payment 61 with 300.00 extra each month;
// and 300,000.00 at 6 % over 15 years. The window stays until the process is ended, for a
// screenshot of the window at the screen's size.
#include "compareframe.h"

#include <wx/app.h>

#include <chrono>

using namespace std::chrono;

namespace {

LoanDocument Loan(const char* amount, const char* ratePercent, const char* months) {
    LoanDocument doc;
    doc.loanCase = 0;
    doc.loanAmount = amount;
    doc.ratePercent = ratePercent;
    doc.months = months;
    doc.firstPayment = year_month_day{2027y, March, 1d};
    return doc;
}

class PreviewApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new CompareFrame(nullptr, [] { return LoanDocument(); });
        LoanDocument monthly = Loan("500,000", "5", "300");
        monthly.compounding = Compounding::SemiAnnual;
        LoanDocument accelerated = monthly;
        accelerated.frequency = PaymentFrequency::AcceleratedBiweekly;
        LoanDocument rising = Loan("300,000", "6.5", "360");
        rising.extraMonthly = "300";
        rising.rateChanges = {{{61, std::nullopt}, "7.5"}};
        frame->AddLoan(monthly, "bank offer");
        frame->AddLoan(accelerated, "bank offer biweekly");
        frame->AddLoan(rising, "credit union");
        frame->AddLoan(Loan("300,000", "6", "180"), "15 years");
        frame->Move(0, 0);
        frame->Show();
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(PreviewApp);
