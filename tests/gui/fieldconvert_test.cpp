// The typed-text conversions read a window's wxString as its UTF-8 characters.
#include "fieldconvert.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(NumberFromText, ReadsAWxStringLikeItsCharacters) {
    EXPECT_EQ(NumberFromText(wxString("250,000.50")), 250000.5);
    EXPECT_EQ(NumberFromText(wxString::FromUTF8("12\xc3\xa9")), 12.0);
    EXPECT_EQ(NumberFromText(wxString::FromUTF8("\xc2\xa0"
                                                "12")),
              0.0);
    EXPECT_EQ(ReadLeadingNumber(wxString("about 200")), std::nullopt);
    EXPECT_EQ(MonthsFromText(wxString("1,000")), 1000);
}

} // namespace
