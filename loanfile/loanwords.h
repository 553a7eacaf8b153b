// The words that the loan file writes for the choices of a loan document, for the file's
// writer and reader only.
#pragma once

#include "loanplan.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace loanwords {

// The case choice's index is the position of its word.
constexpr std::array<std::string_view, 4> CaseWords = {"payment", "principal", "periods", "rate"};

constexpr std::pair<PrepaymentRepeat, std::string_view> RepeatWords[] = {
    {PrepaymentRepeat::Once, "once"},
    {PrepaymentRepeat::EveryMonth, "every-month"},
    {PrepaymentRepeat::EveryYear, "every-year"},
    {PrepaymentRepeat::EveryNMonths, "every-n-months"},
};

constexpr std::pair<PrepaymentEffect, std::string_view> EffectWords[] = {
    {PrepaymentEffect::ShortenTerm, "shorten-term"},
    {PrepaymentEffect::LowerPayment, "lower-payment"},
};

constexpr std::pair<PaymentFrequency, std::string_view> FrequencyWords[] = {
    {PaymentFrequency::Monthly, "monthly"},
    {PaymentFrequency::SemiMonthly, "semi-monthly"},
    {PaymentFrequency::Biweekly, "biweekly"},
    {PaymentFrequency::Weekly, "weekly"},
    {PaymentFrequency::AcceleratedBiweekly, "accelerated-biweekly"},
    {PaymentFrequency::AcceleratedWeekly, "accelerated-weekly"},
};

constexpr std::pair<Compounding, std::string_view> CompoundingWords[] = {
    {Compounding::WithPayments, "with-payments"},
    {Compounding::SemiAnnual, "semi-annual"},
    {Compounding::Annual, "annual"},
};

// The word of a value, "" for a value without one (LoanDocumentProblem refuses it).
template <typename Enum, std::size_t N>
std::string_view WordOf(const std::pair<Enum, std::string_view> (&words)[N], Enum value) {
    for (const auto& [known, word] : words) {
        if (known == value) {
            return word;
        }
    }
    return {};
}

} // namespace loanwords
