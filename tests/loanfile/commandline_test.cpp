// The loan file named on the command line: the first word that is not an option.
#include "commandline.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct CommandLine {
    const char* name;
    std::vector<std::string> words; // after the program's name
    std::optional<std::string> file;
};

const CommandLine CommandLines[] = {
    {"Nothing", {}, std::nullopt},
    {"OnlyOptions", {"--help", "-v", "-"}, std::nullopt},
    {"AFile", {"loan.ostrel-loan"}, "loan.ostrel-loan"},
    {"OptionsAroundAFile",
     {"--sync", "/home/a/offer.ostrel-loan", "-x"},
     "/home/a/offer.ostrel-loan"},
    {"TheFirstOfTwoFiles", {"a.ostrel-loan", "b.ostrel-loan"}, "a.ostrel-loan"},
    {"ANameAfterTheEndOfOptions", {"--", "-odd.ostrel-loan"}, "-odd.ostrel-loan"},
    {"NothingAfterTheEndOfOptions", {"-v", "--"}, std::nullopt},
    {"AnEmptyWordNamesNothing", {"", "a.ostrel-loan"}, "a.ostrel-loan"},
    {"SpacesAndNonAscii",
     {"my loans/Angebot März.ostrel-loan"},
     "my loans/Angebot März.ostrel-loan"},
};

class FirstFileArgumentTest : public testing::TestWithParam<CommandLine> {};

TEST_P(FirstFileArgumentTest, SkipsTheOptions) {
    EXPECT_EQ(GetParam().file, FirstFileArgument(GetParam().words));
}

INSTANTIATE_TEST_SUITE_P(Words, FirstFileArgumentTest, testing::ValuesIn(CommandLines),
                         [](const testing::TestParamInfo<CommandLine>& info) {
                             return std::string(info.param.name);
                         });

TEST(FirstFileArgument, SkipsTheProgramNameInMainsArguments) {
    const char* const argv[] = {"ostrel-loancalc", "-x", "loan.ostrel-loan", nullptr};
    EXPECT_EQ("loan.ostrel-loan", FirstFileArgument(3, argv));
    EXPECT_EQ(std::nullopt, FirstFileArgument(1, argv));
}

} // namespace
