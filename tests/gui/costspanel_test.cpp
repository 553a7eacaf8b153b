// The Costs page of the Amortization Schedule window, driven as a person types: the costs'
// summary follows the fields, fees added to the loan make the schedule that of the amount
// borrowed, bad input is answered in words, and the printed document carries the costs.
//
// The loan is 300,000.00 at 6 % over 360 months, 1798.65 a month. Every expected figure
// comes from tests/costs/apr_reference.py (the lender's schedule in exact fractions, the
// APR equation bisected in 60-digit decimals); the command is given with each case.
#include "accessible.h"
#include "costshtml.h"
#include "costspanel.h"
#include "datetext.h"
#include "paymentchoices.h"
#include "planpanel.h"
#include "scheduleframe.h"
#include "schedulehtml.h"

#include "guitestsupport.h"

#include <gtest/gtest.h>

#include <iterator>

#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

const LoanTerms Loan = {30000000, 0.06, 179865, 360};

// Entries with these fields typed, the others empty.
CostEntries
Entries(std::initializer_list<std::pair<std::string CostEntries::*, const char*>> typed) {
    CostEntries entries;
    for (const auto& [field, text] : typed) {
        entries.*field = text;
    }
    return entries;
}

class CostsPageTest : public testing::Test {
protected:
    CostsPageTest() : dialogs_(wxID_CANCEL) {}

    void SetUp() override {
        dialogs_.Register();
        window_ = new ScheduleFrame(nullptr, Loan);
        window_->SetOnChanged([this] { ++changes_; });
        window_->Show();
        ProcessPending();
    }

    void TearDown() override {
        window_->Destroy();
        ProcessPending();
        dialogs_.Unregister();
    }

    // What a person's typing does: the field's text changes and the control says so.
    static void Type(wxTextCtrl* field, const char* text) { field->SetValue(text); }

    void TypeEntries(const CostEntries& entries) {
        CostsPanel* costs = window_->Costs;
        Type(costs->TxtPoints, entries.pointsPercent.c_str());
        Type(costs->TxtFeesAtClosing, entries.feesAtClosing.c_str());
        Type(costs->TxtFeesFinanced, entries.feesFinanced.c_str());
        Type(costs->TxtOtherClosingCosts, entries.otherClosingCosts.c_str());
        Type(costs->TxtHomePrice, entries.homePrice.c_str());
        Type(costs->TxtDownPayment, entries.downPayment.c_str());
        Type(costs->TxtPropertyTax, entries.propertyTaxYear.c_str());
        Type(costs->TxtInsurance, entries.insuranceYear.c_str());
        Type(costs->TxtDues, entries.duesMonth.c_str());
        Type(costs->TxtMortgageInsurance, entries.pmiPercentYear.c_str());
    }

    // The value the page shows on the line with this label, as one line.
    wxString Shown(const std::string& label) const {
        size_t index = 0;
        for (const CostSection& section : CostSections(CostSummary{}, Schedule{})) {
            for (const CostLine& line : section.lines) {
                if (line.label == label) {
                    return Unwrapped(window_->Costs->Values.at(index));
                }
                ++index;
            }
        }
        ADD_FAILURE() << "no line " << label;
        return {};
    }

    // What a screen reader reads for the value on the line with this label.
    wxString ReadAs(const std::string& label) const {
        size_t index = 0;
        for (const CostSection& section : CostSections(CostSummary{}, Schedule{})) {
            for (const CostLine& line : section.lines) {
                if (line.label == label) {
                    return AccessibleName(*window_->Costs->Values.at(index));
                }
                ++index;
            }
        }
        ADD_FAILURE() << "no line " << label;
        return {};
    }

    // The value the Summary shows beside the label of one of the costs' key figures, as one
    // line; empty when its line is not shown.
    wxString InSummary(const wxString& label) const {
        const wxWindowList& lines = window_->SummaryValues.front()->GetParent()->GetChildren();
        for (auto line = lines.begin(); line != lines.end(); ++line) {
            auto* text = dynamic_cast<wxStaticText*>(*line);
            if (text != nullptr && text->GetLabel() == label && std::next(line) != lines.end()) {
                auto* value = dynamic_cast<wxStaticText*>(*std::next(line));
                return value != nullptr && value->IsShown() && text->IsShown() ? Unwrapped(value)
                                                                               : wxString();
            }
        }
        ADD_FAILURE() << "no line " << label << " in the summary";
        return {};
    }

    // A label's text as one line: the window wraps long ones to its width.
    static wxString Unwrapped(wxStaticText* label) {
        wxString text = label->GetLabel();
        text.Replace("\n", " ");
        return text;
    }

    wxString Problems() const { return Unwrapped(window_->Costs->LblProblems); }

    DialogInterceptor dialogs_;
    ScheduleFrame* window_ = nullptr;
    int changes_ = 0;
};

TEST_F(CostsPageTest, WithoutCostsTheScheduleIsTodaysAndTheAprIsTheNoteRate) {
    EXPECT_EQ(window_->GetCostEntries(), CostEntries{});
    const Schedule& schedule = window_->GetSchedule();
    ASSERT_EQ(schedule.status, ScheduleStatus::Ok);
    EXPECT_EQ(schedule.terms.principal, Loan.principal);
    EXPECT_EQ(schedule.terms.payment, Loan.payment);
    EXPECT_EQ(schedule.rows.size(), 360u);
    // apr_reference.py loan 30000000 0.06 360: total paid 647515.44, US APR 6.000 %, EU
    // 6.168 % (the note rate compounded monthly, (1 + 0.06/12)^12 - 1).
    EXPECT_EQ(schedule.totalPaid, 64751544);
    EXPECT_EQ(Shown("APR (US, Regulation Z)"), "6.000 %");
    EXPECT_EQ(Shown("Effective rate (EU)"), "6.168 %");
    EXPECT_EQ(Shown("Amount borrowed"), "300,000.00");
    EXPECT_EQ(Shown("Amount financed"), "300,000.00");
    EXPECT_EQ(Shown("Cash at closing"), "0.00");
    EXPECT_EQ(Shown("Loan-to-value"), "none");
    EXPECT_EQ(Shown("Total required"), "1,798.65");
    EXPECT_EQ(Shown("Cancel on request"), "none");
    // Each figure read with its name, and Tab reaches it.
    EXPECT_EQ(ReadAs("APR (US, Regulation Z)"), "APR (US, Regulation Z) 6.000 %");
    EXPECT_EQ(ReadAs("Total required"), "Total required 1,798.65");
    for (ResultText* value : window_->Costs->Values) {
        EXPECT_TRUE(value->AcceptsFocusFromKeyboard());
    }
    EXPECT_TRUE(Problems().empty()) << Problems();
    EXPECT_TRUE(window_->LblBorrowed->GetLabel().empty());
    // Without costs the Summary shows none of the costs' figures.
    for (const char* label : {"APR (US, Regulation Z)", "Effective rate (EU)",
                              "Housing cost each month", "Mortgage insurance ends"}) {
        EXPECT_EQ(InSummary(label), "") << label;
    }
    // The printed document is the one without costs.
    EXPECT_EQ(window_->DocumentHtml(), wxString::FromUTF8(ScheduleHtml(schedule, window_->GetPlan(),
                                                                       "", LocaleDateText, false)));
    EXPECT_EQ(changes_, 0);
}

struct CostsCase {
    const char* name;
    CostEntries entries;
    // Expected.
    Cents principal;
    Cents payment;
    const char* amountFinanced;
    const char* financeCharge;
    const char* cashAtClosing;
    const char* aprUs;
    const char* aprEu;
    const char* loanToValue;
    const char* mortgageInsurance; // a month
    const char* totalAMonth;
    const char* cancelOnRequest;
    const char* ends;
    const char* paidInAll;
};

void PrintTo(const CostsCase& c, std::ostream* out) {
    *out << c.name;
}

class CostsPageTyping : public CostsPageTest, public testing::WithParamInterface<CostsCase> {};

TEST_P(CostsPageTyping, ChangesTheCostsSummaryAndThePrint) {
    const CostsCase& c = GetParam();
    TypeEntries(c.entries);
    EXPECT_EQ(window_->GetCostEntries(), c.entries);
    EXPECT_EQ(window_->GetSchedule().terms.principal, c.principal);
    EXPECT_EQ(window_->GetSchedule().terms.payment, c.payment);
    EXPECT_EQ(window_->GetSchedule().rows.size(), 360u);
    EXPECT_EQ(Shown("Amount financed"), c.amountFinanced);
    EXPECT_EQ(Shown("Finance charge"), c.financeCharge);
    EXPECT_EQ(Shown("Cash at closing"), c.cashAtClosing);
    EXPECT_EQ(Shown("APR (US, Regulation Z)"), c.aprUs);
    EXPECT_EQ(Shown("Effective rate (EU)"), c.aprEu);
    EXPECT_EQ(Shown("Loan-to-value"), c.loanToValue);
    EXPECT_EQ(Shown("Property tax"), "300.00");
    EXPECT_EQ(Shown("Home insurance"), "100.00");
    EXPECT_EQ(Shown("Association dues"), "50.00");
    EXPECT_EQ(Shown("Mortgage insurance"), c.mortgageInsurance);
    EXPECT_EQ(Shown("Total required"), c.totalAMonth);
    // The payment's date (from the first payment, by default next month's first day)
    // follows its number.
    EXPECT_TRUE(Shown("Cancel on request").StartsWith(c.cancelOnRequest))
        << Shown("Cancel on request");
    EXPECT_TRUE(Shown("Ends").StartsWith(c.ends)) << Shown("Ends");
    EXPECT_EQ(Shown("Paid in all"), c.paidInAll);
    EXPECT_TRUE(Problems().empty()) << Problems();

    // The printed document: the costs between the summary and the tables.
    const wxString document = window_->DocumentHtml();
    const int costsAt = document.Find("<h3>Costs of the loan</h3>");
    ASSERT_NE(costsAt, wxNOT_FOUND) << document;
    EXPECT_LT(document.Find("<td>Total interest</td>"), costsAt);
    EXPECT_LT(costsAt, document.Find("<h3>Yearly schedule</h3>"));
    EXPECT_TRUE(document.Contains(wxString::Format(
        "<tr><td>APR (US, Regulation Z)</td><td align=\"right\">%s</td></tr>", c.aprUs)));
    EXPECT_TRUE(document.Contains(wxString::Format(
        "<tr><td>Total required</td><td align=\"right\">%s</td></tr>", c.totalAMonth)));
    EXPECT_TRUE(document.Contains(c.ends));
    // Each field typed is one change a loan file would keep.
    EXPECT_EQ(changes_, 10);
    EXPECT_TRUE(dialogs_.seen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Loans, CostsPageTyping,
    testing::Values(
        // apr_reference.py loan 30000000 0.06 360 --points 2 --closing 300000
        //   --price 37500000 --pmi 0.5 --tax 360000 --insurance 120000 --dues 5000
        // Cash at closing: 75,000 down + 6,000 of points + 3,000 of fees. The loan is 80 %
        // of the price from the start, so mortgage insurance may be cancelled at once; on
        // the schedule it reaches 78 % after payment 24 (those premiums are in the finance
        // charge and the APRs).
        CostsCase{"TwoPointsAndFees",
                  {"2", "3,000", "", "375,000", "75,000", "3,600", "1,200", "50", "0.5", ""},
                  30000000,
                  179865,
                  "291,000.00",
                  "359,515.44",
                  "84,000.00",
                  "6.379 %",
                  "6.569 %",
                  "80.00 %",
                  "125.00",
                  "2,373.65",
                  "after closing",
                  "at 78 % of the original value on the original schedule, after payment 24 "
                  "(2 years 0 months)",
                  "3,000.00 (24 payments)"},
        // apr_reference.py loan 30000000 0.06 360 --points 2 --closing 300000
        //   --financed 300000 --price 35000000 --pmi 0.5 --tax 360000 --insurance 120000
        //   --dues 5000
        // 303,000 borrowed of a 350,000 home: 86.57 %; 80 % after payment 65; the premiums
        // of payments 1-81 in the finance charge and the APRs.
        CostsCase{"FeesAddedToTheLoan",
                  {"2", "3000", "3000", "350000", "50000", "3600", "1200", "50", "0.5", ""},
                  30300000,
                  181664,
                  "291,000.00",
                  "373,214.87",
                  "59,000.00",
                  "6.657 %",
                  "6.864 %",
                  "86.57 %",
                  "126.25",
                  "2,392.89",
                  "after payment 65 (5 years 5 months)",
                  "at 78 % of the original value on the original schedule, after payment 81 "
                  "(6 years 9 months)",
                  "10,226.25 (81 payments)"}),
    [](const testing::TestParamInfo<CostsCase>& info) { return std::string(info.param.name); });

TEST_F(CostsPageTest, FeesAddedToTheLoanMakeTheScheduleThatOfTheAmountBorrowed) {
    Type(window_->Costs->TxtFeesFinanced, "3,000");
    // apr_reference.py loan 30000000 0.06 360 --financed 300000: 1816.64 a month,
    // US APR 6.093 %, EU 6.266 %.
    const Schedule& schedule = window_->GetSchedule();
    EXPECT_EQ(schedule.terms.principal, 30300000);
    EXPECT_EQ(schedule.terms.payment, 181664);
    EXPECT_EQ(schedule.terms.months, 360);
    EXPECT_EQ(schedule.rows.size(), 360u);
    EXPECT_EQ(schedule.rows.back().balance, 0);
    EXPECT_EQ(window_->GetPlainSchedule().terms.principal, 30300000);
    EXPECT_EQ(window_->SummaryValues.at(0)->GetLabel(), "303,000.00"); // Loan amount
    EXPECT_EQ(window_->SummaryValues.at(2)->GetLabel(), "1,816.64");   // Monthly payment
    EXPECT_EQ(Shown("Amount borrowed"), "303,000.00");
    EXPECT_EQ(Shown("Amount financed"), "300,000.00");
    EXPECT_EQ(Shown("APR (US, Regulation Z)"), "6.093 %");
    EXPECT_EQ(Shown("Effective rate (EU)"), "6.266 %");
    EXPECT_EQ(Unwrapped(window_->LblBorrowed),
              "The loan amount includes 3,000.00 of fees added to the loan; the payment repays "
              "it all at the same rate over the same months.");
    EXPECT_TRUE(window_->DocumentHtml().Contains(Unwrapped(window_->LblBorrowed)));

    // Extras repay the amount borrowed: apr_reference.py loan 30000000 0.06 360 --financed
    // 300000 --every 20000: 279 payments; the APRs stay those of the contract (the rate
    // with the plan is 6.111 %).
    Type(window_->TxtExtraMonthly, "200");
    EXPECT_EQ(window_->GetSchedule().rows.size(), 279u);
    EXPECT_EQ(window_->GetPlainSchedule().rows.size(), 360u);
    EXPECT_EQ(Shown("APR (US, Regulation Z)"), "6.093 %");
    EXPECT_EQ(Shown("Effective rate (EU)"), "6.266 %");

    // Without the fees it is today's loan again.
    Type(window_->TxtExtraMonthly, "");
    Type(window_->Costs->TxtFeesFinanced, "");
    EXPECT_EQ(window_->GetSchedule().terms.principal, Loan.principal);
    EXPECT_EQ(window_->GetSchedule().terms.payment, Loan.payment);
    EXPECT_TRUE(window_->LblBorrowed->GetLabel().empty());
    EXPECT_EQ(changes_, 4);
}

struct InsuranceCase {
    const char* name;
    LoanTerms loan;
    CostEntries entries;
    const char* extraMonthly;
    // Expected.
    const char* aprUs;
    const char* aprEu;
    const char* rateWithPlan;
    const char* cashAtClosing;
    const char* totalRequired;
    const char* totalWithExtra;
    const char* ends; // what ends the insurance, then its last payment
    const char* paidInAll;
};

void PrintTo(const InsuranceCase& c, std::ostream* out) {
    *out << c.name;
}

class CostsPageRates : public CostsPageTest, public testing::WithParamInterface<InsuranceCase> {};

TEST_P(CostsPageRates, ShowTheThreeRatesAndWhatEndsTheInsurance) {
    const InsuranceCase& c = GetParam();
    window_->SetTerms(c.loan);
    TypeEntries(c.entries);
    Type(window_->TxtExtraMonthly, c.extraMonthly);
    EXPECT_EQ(Shown("APR (US, Regulation Z)"), c.aprUs);
    EXPECT_EQ(Shown("Effective rate (EU)"), c.aprEu);
    EXPECT_EQ(Shown("Your rate with this plan"), c.rateWithPlan);
    EXPECT_EQ(Shown("Cash at closing"), c.cashAtClosing);
    EXPECT_EQ(Shown("Total required"), c.totalRequired);
    EXPECT_EQ(Shown("Total with extra"), c.totalWithExtra);
    EXPECT_TRUE(Shown("Ends").StartsWith(c.ends)) << Shown("Ends");
    EXPECT_EQ(Shown("Paid in all"), c.paidInAll);
    EXPECT_TRUE(Problems().empty()) << Problems();
    // The Summary beside the table and the chart shows the key figures too.
    EXPECT_EQ(InSummary("APR (US, Regulation Z)"), c.aprUs);
    EXPECT_EQ(InSummary("Effective rate (EU)"), c.aprEu);
    EXPECT_EQ(InSummary("Housing cost each month"), c.totalRequired);
    EXPECT_TRUE(InSummary("Mortgage insurance ends").StartsWith(c.ends))
        << InSummary("Mortgage insurance ends");
    const wxString document = window_->DocumentHtml();
    EXPECT_TRUE(document.Contains(wxString::Format(
        "<tr><td>Your rate with this plan</td><td align=\"right\">%s</td></tr>", c.rateWithPlan)));
    EXPECT_TRUE(document.Contains(c.ends));
}

INSTANTIATE_TEST_SUITE_P(
    Loans, CostsPageRates,
    testing::Values(
        // apr_reference.py loan 24250000 0.10 360 --price 25000000 --pmi 0.5: 78 % of the
        // price on the original schedule only after payment 187; the midpoint ends it after
        // payment 180, and 101.04 a month comes to 18187.20.
        InsuranceCase{
            "MidpointEndsIt",
            {24250000, 0.10, 212811, 360},
            Entries({{&CostEntries::homePrice, "250,000"}, {&CostEntries::pmiPercentYear, "0.5"}}),
            "",
            "10.464 %",
            "10.980 %",
            "10.459 %",
            "0.00",
            "2,229.15",
            "none",
            "at the midpoint of the amortization period, after payment 180 (15 years "
            "0 months)",
            "18,187.20 (180 payments)"},
        // apr_reference.py loan 30000000 0.065 360 --price 31580000 --pmi 0.55 --other
        // 240000: 78 % after payment 135; the other closing costs stay out of the APR and
        // the EU rate and raise the rate with the plan.
        InsuranceCase{"SeventyEightPercentEndsIt",
                      {30000000, 0.065, 189620, 360},
                      Entries({{&CostEntries::homePrice, "315,800"},
                               {&CostEntries::pmiPercentYear, "0.55"},
                               {&CostEntries::otherClosingCosts, "2,400"}}),
                      "",
                      "6.927 %",
                      "7.151 %",
                      "6.984 %",
                      "2,400.00",
                      "2,033.70",
                      "none",
                      "at 78 % of the original value on the original schedule, after payment "
                      "135 (11 years 3 months)",
                      "18,562.50 (135 payments)"},
        // apr_reference.py loan 24250000 0.10 360 --price 25000000 --pmi 0.5 --every
        // 200000: 2,000 extra a month repay the loan with payment 82, before either date
        // of the Act; the APRs stay those of the contract.
        InsuranceCase{
            "PayoffEndsIt",
            {24250000, 0.10, 212811, 360},
            Entries({{&CostEntries::homePrice, "250,000"}, {&CostEntries::pmiPercentYear, "0.5"}}),
            "2000",
            "10.464 %",
            "10.980 %",
            "10.243 %",
            "0.00",
            "2,229.15",
            "4,229.15",
            "at the payoff, after payment 82 (6 years 10 months)",
            "8,285.28 (82 payments)"}),
    [](const testing::TestParamInfo<InsuranceCase>& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    CostEntries entries;
    const char* sentence;
    const char* aprUs; // what the page shows for the US APR
};

void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.name;
}

class CostsPageBadInput : public CostsPageTest, public testing::WithParamInterface<BadCase> {};

TEST_P(CostsPageBadInput, IsAnsweredInWordsAndLeavesTheSchedule) {
    const BadCase& c = GetParam();
    TypeEntries(c.entries);
    EXPECT_TRUE(Problems().Contains(c.sentence)) << Problems();
    EXPECT_EQ(Shown("APR (US, Regulation Z)"), c.aprUs);
    // A bad field counts as none: the schedule is the loan's own.
    EXPECT_EQ(window_->GetSchedule().terms.principal, Loan.principal);
    EXPECT_EQ(window_->GetSchedule().terms.payment, Loan.payment);
    EXPECT_EQ(window_->GetSchedule().rows.size(), 360u);
    EXPECT_TRUE(window_->DocumentHtml().Contains(wxString("<p>") + c.sentence));
    EXPECT_TRUE(dialogs_.seen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CostsPageBadInput,
    testing::Values(
        BadCase{"PointsNotANumber", Entries({{&CostEntries::pointsPercent, "two"}}),
                "The points are not a number.", "6.000 %"},
        BadCase{"NegativeFee", Entries({{&CostEntries::feesAtClosing, "-5"}}),
                "The fees paid at closing cannot be below 0.", "6.000 %"},
        BadCase{"AllOfTheLoanInPoints", Entries({{&CostEntries::pointsPercent, "100"}}),
                "The points must be less than 100 % of the loan.", "6.000 %"},
        BadCase{
            "DownPaymentAbovePrice",
            Entries({{&CostEntries::homePrice, "100000"}, {&CostEntries::downPayment, "200000"}}),
            "The down payment is more than the home price.", "6.000 %"},
        BadCase{"FeeBeyondWholeCents", Entries({{&CostEntries::feesFinanced, "1e13"}}),
                "The fees added to the loan are too large: the most is 1000000000000.00.",
                "6.000 %"},
        // Each within bounds, the loan and the fees together are not.
        BadCase{"LoanAndFeesBeyondWholeCents",
                Entries({{&CostEntries::feesFinanced, "999,999,999,999"}}),
                "The fees added to the loan count as none: with them, the amounts are too "
                "large for a schedule in whole cents",
                "6.000 %"},
        // Nothing is received: there is no rate at which nothing repays itself.
        BadCase{"FeesTakeTheWholeLoan", Entries({{&CostEntries::feesAtClosing, "300000"}}),
                "The points and fees take up the whole loan, so there is no APR.", "none"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST_F(CostsPageTest, SettingTheCostsShowsThemWithoutCallingTheHook) {
    const CostEntries entries = Entries({{&CostEntries::pointsPercent, "1"},
                                         {&CostEntries::feesFinanced, "2,000"},
                                         {&CostEntries::propertyTaxYear, "2400"}});
    window_->SetCostEntries(entries);
    EXPECT_EQ(window_->GetCostEntries(), entries);
    EXPECT_EQ(window_->Costs->TxtFeesFinanced->GetValue(), "2,000");
    EXPECT_EQ(window_->GetSchedule().terms.principal, 30200000);
    EXPECT_EQ(Shown("Property tax"), "200.00");
    window_->SetTerms(Loan);
    EXPECT_EQ(window_->GetSchedule().terms.principal, 30200000); // the costs stay
    EXPECT_EQ(changes_, 0);

    // The person's changes call it, in either page.
    Type(window_->Costs->TxtDues, "40");
    EXPECT_EQ(changes_, 1);
    Type(window_->TxtOneOff, "1000");
    EXPECT_EQ(changes_, 2);
    window_->SetCostEntries({});
    EXPECT_EQ(window_->GetSchedule().terms.principal, Loan.principal);
    EXPECT_EQ(changes_, 2);
}

// Paid every 14 days the housing cost is an average month's, and its title says so, whole
// in its bold font; monthly again, it is each month's. apr_reference.py plan with
// "frequency": "biweekly" (as the biweekly case of tests/costs/threerates_test.cpp): 829.75
// every 14 days, 1,797.79 in an average month.
TEST_F(CostsPageTest, ALoanPaidEveryTwoWeeksIsCountedInAnAverageMonth) {
    wxStaticText* title = window_->Costs->Titles.at(1);
    EXPECT_EQ(title->GetLabel(), "Each month");
    Choose(window_->Plan->PaidHow->ChoiceFrequency, 2); // Biweekly
    ProcessPending();
    ASSERT_EQ(window_->GetSchedule().frequency, PaymentFrequency::Biweekly);
    EXPECT_EQ(title->GetLabel(), "In an average month");
    EXPECT_GE(title->GetMinSize().x, title->GetTextExtent(title->GetLabel()).x);
    EXPECT_EQ(Shown("Total required"), "1,797.79");
    Choose(window_->Plan->PaidHow->ChoiceFrequency, 0); // Monthly
    ProcessPending();
    EXPECT_EQ(title->GetLabel(), "Each month");
    EXPECT_EQ(Shown("Total required"), "1,798.65");
}

TEST_F(CostsPageTest, PagesAndFieldsAreNamedAndInTabOrder) {
    wxNotebook* pages = window_->Pages;
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->GetPageCount(), 3u);
    EXPECT_EQ(pages->GetPageText(0), "Extra payments");
    EXPECT_EQ(pages->GetPageText(1), "Plan");
    EXPECT_EQ(pages->GetPageText(2), "Costs");
    EXPECT_TRUE(pages->GetPage(0)->IsDescendant(window_->TxtExtraMonthly));
    EXPECT_EQ(pages->GetPage(1), static_cast<wxWindow*>(window_->Plan));
    EXPECT_EQ(pages->GetPage(2), window_->Costs);

    // The fields in the order of the Tab key (the order of creation), each right after the
    // label that names it for screen readers.
    const std::vector<std::pair<wxTextCtrl*, const char*>> expected = {
        {window_->Costs->TxtPoints, "Points (% of loan)"},
        {window_->Costs->TxtFeesAtClosing, "Fees paid at closing"},
        {window_->Costs->TxtFeesFinanced, "Fees added to the loan"},
        {window_->Costs->TxtOtherClosingCosts, "Other closing costs"},
        {window_->Costs->TxtHomePrice, "Home price"},
        {window_->Costs->TxtDownPayment, "Down payment"},
        {window_->Costs->TxtPropertyTax, "Property tax a year"},
        {window_->Costs->TxtInsurance, "Home insurance a year"},
        {window_->Costs->TxtDues, "Association dues a month"},
        {window_->Costs->TxtMortgageInsurance, "Mortgage insurance (% a year)"},
    };
    std::vector<wxTextCtrl*> fields;
    for (wxWindow* child : window_->Costs->GetChildren()) {
        if (auto* field = dynamic_cast<wxTextCtrl*>(child)) {
            fields.push_back(field);
        }
    }
    ASSERT_EQ(fields.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].second);
        EXPECT_EQ(fields[i], expected[i].first);
        EXPECT_TRUE(fields[i]->IsFocusable());
        auto* label = dynamic_cast<wxStaticText*>(fields[i]->GetPrevSibling());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetLabel(), expected[i].second);
        // A screen reader reads the label as the field's name, and the relation says so.
        EXPECT_EQ(AccessibleName(*fields[i]), expected[i].second);
        EXPECT_EQ(AccessibleLabelOf(*fields[i]), expected[i].second);
    }
    // The rates' lines explain the conventions and the US tolerance.
    EXPECT_TRUE(wxString::FromUTF8(AprHelpText()).Contains("1/8 of 1 percentage point"));
    int rateLabels = 0;
    for (wxWindow* child : window_->Costs->GetChildren()) {
        if (child->GetLabel() == "APR (US, Regulation Z)" ||
            child->GetLabel() == "Effective rate (EU)" ||
            child->GetLabel() == "Your rate with this plan") {
            EXPECT_EQ(child->GetToolTipText(), wxString::FromUTF8(AprHelpText()));
            ++rateLabels;
        }
    }
    EXPECT_EQ(rateLabels, 3);
    // The other closing costs say what they are and that they are not in the APR.
    EXPECT_TRUE(window_->Costs->TxtOtherClosingCosts->GetToolTipText().StartsWith(
        "Not in the APR: title, appraisal, survey, notary, credit report."));
}

} // namespace
