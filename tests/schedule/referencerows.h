// The plan's schedule against the exact reference (reference_schedule.py), row by row:
// every column of every payment.
#pragma once

#include "plantestsupport.h"
#include "referencescript.h"
#include "schedule.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <string>

inline void ExpectTheReferenceRows(const LoanPlan& plan, const Schedule& schedule) {
    const auto reference = RunReference("--plan '" + PlanJson(plan) + "'", true);
    ASSERT_TRUE(reference.has_value()) << PlanJson(plan);
    ASSERT_EQ(reference->size(), schedule.rows.size());
    for (std::size_t i = 0; i < schedule.rows.size(); ++i) {
        const ReferenceRow& r = (*reference)[i];
        const ScheduleRow& row = schedule.rows[i];
        SCOPED_TRACE("payment " + std::to_string(r.period));
        EXPECT_EQ(r.period, row.period);
        EXPECT_EQ(r.date, row.date.ok() ? DateText(row.date) : "-");
        EXPECT_EQ(r.payment, row.payment);
        EXPECT_EQ(r.principal, row.principal);
        EXPECT_EQ(r.interest, row.interest);
        EXPECT_EQ(r.extra, row.extra);
        EXPECT_EQ(r.totalInterest, row.totalInterest);
        EXPECT_EQ(r.balance, row.balance);
        EXPECT_EQ(std::strtod(r.rate.c_str(), nullptr), row.annualRate);
    }
}
