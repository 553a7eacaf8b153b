// Files the reader refuses, one per fault, each with the one message it gives; the rule for
// fields of a newer minor version; and the file checks made before anything is read.
//
// Most bad files are docs/example.ostrel-loan with one edit. Lines and columns in the
// expected messages are counted by hand in that file (66 lines; `cat -n` shows them); the
// parser names the last byte it read, so a string or a number is placed at its last byte.
#include "loanfile.h"
#include "loanfiletestsupport.h"
#include "strictjson.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace loanfiletest;

using MakeText = std::function<std::string(const std::string& example)>;

// The example with the one occurrence of `from` replaced by `to`; a text that names the
// missing edit when `from` is not there exactly once, so that the test fails visibly.
MakeText Edit(std::string from, std::string to) {
    return [from, to](const std::string& example) {
        const std::size_t at = example.find(from);
        if (at == std::string::npos || example.find(from, at + 1) != std::string::npos) {
            return "no single place to edit: " + from;
        }
        std::string text = example;
        text.replace(at, from.size(), to);
        return text;
    };
}

MakeText Whole(std::string text) {
    return [text](const std::string&) { return text; };
}

MakeText Written(LoanDocument document) {
    return [document](const std::string&) { return LoanFileText(document); };
}

LoanDocument WithPrepayments(std::size_t count) {
    LoanDocument document = ExampleDocument();
    document.prepayments.resize(count, document.prepayments[0]);
    return document;
}

LoanDocument WithRateChanges(std::size_t count) {
    LoanDocument document = ExampleDocument();
    document.rateChanges.resize(count, document.rateChanges[0]);
    return document;
}

std::string Repeated(const std::string& part, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

// Sixteen objects one inside the other, the innermost naming a field twice: see its row.
std::string DeepDuplicate() {
    std::string text = "{";
    for (char level = 0x11; level <= 0x1f; ++level) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(level));
        text += "\"" + Repeated(escape, 40) + "\": {";
    }
    const std::string twice = "\"" + std::string(40, '\x7f') + "\": 1";
    return text + twice + ", " + twice + std::string(16, '}');
}

struct BadFile {
    const char* name;
    MakeText text;
    std::string message;
};

const BadFile BadFiles[] = {
    // Not JSON.
    {"NotJson", Whole("Loan: 250,000 at 6.5 %"),
     "line 1, column 1: syntax error while parsing value - invalid literal; last read: 'L'"},
    {"Empty", Whole(""),
     "line 1, column 1: syntax error while parsing value - unexpected end of input; expected "
     "'[', '{', or a literal"},
    {"MissingComma", Edit("\"version\": 1,", "\"version\": 1"),
     "line 4, column 16: syntax error while parsing object - unexpected string literal; "
     "expected '}'"},
    {"TextAfterTheObject", [](const std::string& example) { return example + "{}"; },
     "line 67, column 1: syntax error while parsing value - unexpected '{'; expected end of "
     "input"},
    {"LineBreakInAText", Edit("\"6.5\"", "\"6.5\n\""),
     "line 9, column 24: syntax error while parsing value - invalid string: control character "
     "U+000A (LF) must be escaped to \\u000A or \\n; last read: '\"6.5<U+000A>'"},
    {"NotUtf8", Edit("\"2,000\"", "\"2,000\xff\""),
     "line 7, column 22: syntax error while parsing value - invalid string: ill-formed UTF-8 "
     "byte; last read: '\"2,000?'"},
    // The parser's last token is cut to 40 bytes, whatever follows it (each tab counts as
    // the 8 bytes of <U+0009>).
    {"LongTokenIsCut", Whole("{\"a\":{" + std::string(100, '\t') + "l}"),
     "line 1, column 107: syntax error while parsing object key - invalid literal; last read: "
     "'\"a\":{<U+0009><U+0009><U+0009><U+0009><U+...'; expected string literal"},
    {"NumberOverflow", Edit("\"payment\": 13,", "\"payment\": 1e400,"),
     "line 35, column 26: number overflow parsing '1e400'"},
    // 500,000 digits from column 22 of line 35: the last one at column 22 + 499,999; the
    // number is quoted by its first 40 digits.
    {"HalfAMillionDigits",
     Edit("\"payment\": 13,", "\"payment\": " + std::string(500000, '7') + ","),
     "line 35, column 500021: number overflow parsing '" + std::string(40, '7') + "...'"},
    // The parser would take a NUL for the end of the text: it is refused where it is, after
    // the document (line 67 is the one after the example's last) or between two tokens.
    {"NulAfterTheDocument",
     [](const std::string& example) { return example + std::string(1, '\0') + " junk {\xff"; },
     "line 67, column 1: a NUL byte, which JSON text never holds"},
    {"NulBetweenTokens", Edit("\"version\": 1,", "\"version\":" + std::string(1, '\0') + " 1,"),
     "line 3, column 13: a NUL byte, which JSON text never holds"},

    // Nesting and names.
    {"NestedAsDeepAsAllowed",
     Edit("\"minorVersion\": 1,",
          "\"minorVersion\": 1, \"deep\": " + std::string(15, '[') + std::string(15, ']') + ","),
     "unknown field \"deep\""},
    {"NestedTooDeep",
     Edit("\"minorVersion\": 1,",
          "\"minorVersion\": 1, \"deep\": " + std::string(16, '[') + std::string(16, ']') + ","),
     "objects and arrays nest deeper than 16 levels"},
    {"AMillionBrackets", Whole(std::string(1000000, '[')),
     "objects and arrays nest deeper than 16 levels"},
    {"FieldTwice",
     Edit("\"payment\": \"2,000\",", "\"payment\": \"2,000\", \"payment\": \"3,000\","),
     "loan: the field \"payment\" appears twice"},
    {"FieldTwiceInTheFirstPrepayment",
     Edit("\"amount\": \"5,000\",", "\"amount\": \"5,000\", \"amount\": \"6,000\","),
     "plan.prepayments[0]: the field \"amount\" appears twice"},
    {"FormatTwice", Edit("\"version\": 1,", "\"version\": 1, \"format\": \"ostrel-loan\","),
     "the field \"format\" appears twice"},
    // Fifteen objects inside the top one, each named by 40 control characters (U+0011 to
    // U+001F, one a level), the innermost with a field of 40 DELs twice. Each name is shown
    // by what fits in 40 bytes, six escapes of 6 bytes; the path by its last parts that fit
    // in 160 bytes, three of 43 bytes (brackets, quotes, 36 bytes of escapes and "...").
    {"FieldTwiceDeepWithControlNames", Whole(DeepDuplicate()),
     "...[\"" + Repeated("\\u001d", 6) + "...\"][\"" + Repeated("\\u001e", 6) + "...\"][\"" +
         Repeated("\\u001f", 6) + "...\"]: the field \"" + Repeated("\\u007f", 6) +
         "...\" appears twice"},

    // Another kind of file, another version.
    {"TopLevelArray", Whole("[1, 2]"), "not a loan file: the text is an array, not a JSON object"},
    {"AnotherFormat", Edit("\"format\": \"ostrel-loan\"", "\"format\": \"spreadsheet\""),
     "not a loan file: its format is \"spreadsheet\", not \"ostrel-loan\""},
    {"NoFormat", Edit("\"format\":", "\"kind\":"), "not a loan file: it has no \"format\" field"},
    {"NewerVersion", Edit("\"version\": 1,", "\"version\": 2,"),
     "the file is of version 2, made by a newer program; this program reads version 1"},
    {"VersionZero", Edit("\"version\": 1,", "\"version\": 0,"),
     "version: 0 is not a version of the loan file"},
    {"VersionAsText", Edit("\"version\": 1,", "\"version\": \"1\","),
     "version: expected a whole number, found a string"},
    {"NoMinorVersion", Edit("  \"minorVersion\": 1,\n", ""),
     "the field \"minorVersion\" is missing"},
    {"MinorVersionNegative", Edit("\"minorVersion\": 1,", "\"minorVersion\": -1,"),
     "minorVersion: -1 is not a version of the loan file"},
    // A file of this program's own minor version (2) may hold no field it does not know,
    // in its plan either.
    {"UnknownFieldInThePlanOfMinorVersionTwo",
     [](const std::string& example) {
         return Edit("\"effect\": \"shorten-term\",",
                     "\"effect\": \"shorten-term\", \"frequency\": \"biweekly\", "
                     "\"compounding\": \"with-payments\", \"notes\": \"\",")(
             Edit("\"minorVersion\": 1,", "\"minorVersion\": 2,")(example));
     },
     "plan: unknown field \"notes\""},
    // A field that minor version 1 added is unknown in a file of minor version 0.
    {"OtherClosingCostsInMinorVersionZero", Edit("\"minorVersion\": 1,", "\"minorVersion\": 0,"),
     "costs: unknown field \"otherClosingCosts\""},

    // Fields: presence and types.
    {"WrongType", Edit("\"250,000\"", "250000"),
     "loan.loanAmount: expected a string, found a number"},
    {"MissingField", Edit(",\n    \"years\": \"30.00\"", ""),
     "loan: the field \"years\" is missing"},
    {"UnknownField",
     Edit("\"case\": \"payment\",", "\"case\": \"payment\", \"currency\": \"EUR\","),
     "loan: unknown field \"currency\""},
    {"PaymentNumberWithFraction", Edit("\"payment\": 13,", "\"payment\": 13.5,"),
     "plan.prepayments[1].start.payment: expected a whole number, found a number with a "
     "fraction or an exponent"},
    {"EndAsText", Edit("\"end\": null", "\"end\": \"never\""),
     "plan.prepayments[1].end: expected an object, found a string"},
    {"DateAsNumber", Edit("\"2027-03-01\"", "20270301"),
     "plan.firstPayment: expected a date string or null, found a number"},
    {"OtherClosingCostsAsNumber", Edit("\"2,400\"", "2400"),
     "costs.otherClosingCosts: expected a string, found a number"},
    {"CaseAsIndex", Edit("\"case\": \"payment\"", "\"case\": 0"),
     "loan.case: expected a string, found a number"},

    // Values.
    {"HugeLoan", Edit("\"250,000\"", "\"1e300\""),
     "loan.loanAmount: \"1e300\" is beyond the largest amount, 1000000000000"},
    {"LoanACentAboveTheLargest", Edit("\"250,000\"", "\"1,000,000,000,000.01\""),
     "loan.loanAmount: \"1,000,000,000,000.01\" is beyond the largest amount, 1000000000000"},
    {"NotANumber", Edit("\"250,000\"", "\"a lot\""),
     "loan.loanAmount: \"a lot\" does not start with a number"},
    {"Infinite", Edit("\"2,000\"", "\"inf\""), "loan.payment: \"inf\" is not a finite number"},
    {"RateTooHigh", Edit("\"6.5\"", "\"10001\""),
     "loan.ratePercent: \"10001\" is beyond the largest rate in percent, 10000"},
    {"TermTooLong", Edit("\"360\"", "\"12001\""),
     "loan.months: \"12001\" is beyond the largest number of months, 12000"},
    {"YearsTooLong", Edit("\"30.00\"", "\"1000.5\""),
     "loan.years: \"1000.5\" is beyond the largest number of years, 1000"},
    {"TextTooLong", Edit("\"250,000\"", "\"2" + std::string(64, '0') + "\""),
     "loan.loanAmount: the text is longer than 64 bytes"},
    {"ControlCharacter", Edit("\"2,000\"", "\"2,000\\u0007\""),
     "loan.payment: the text holds a control character"},
    // Controls that JSON lets a string hold raw are escaped in the message: DEL (7F), U+0085
    // (C2 85), U+2028 (E2 80 A8), U+2029 (E2 80 A9) and U+009F (C2 9F, the last C1 control);
    // U+00A0 (C2 A0, a no-break space) is no control and stays as it is.
    {"ControlCharactersInAName",
     Edit("\"case\": \"payment\",", "\"case\": \"payment\", \"a\x7f\xc2\x85\xe2\x80\xa8z\": 1,"),
     "loan: unknown field \"a\\u007f\\u0085\\u2028z\""},
    {"ControlCharactersInAWord",
     Edit("\"case\": \"payment\"", "\"case\": \"a\xe2\x80\xa9\xc2\x9f\xc2\xa0z\""),
     "loan.case: \"a\\u2029\\u009f\xc2\xa0z\" is not one of \"payment\", \"principal\", "
     "\"periods\", "
     "\"rate\""},
    {"OtherClosingCostsNotANumber", Edit("\"2,400\"", "\"title fees\""),
     "costs.otherClosingCosts: \"title fees\" does not start with a number"},
    {"Year99999", Edit("\"2027-03-01\"", "\"99999-03-01\""),
     "plan.firstPayment: \"99999-03-01\" is not a date written YYYY-MM-DD"},
    {"YearAfter2300", Edit("\"2027-03-01\"", "\"2301-01-01\""),
     "plan.firstPayment: the year 2301 is outside 1900 to 2300"},
    {"YearBefore1900", Edit("\"2027-03-01\"", "\"1899-12-31\""),
     "plan.firstPayment: the year 1899 is outside 1900 to 2300"},
    {"NoSuchDay", Edit("\"2027-03-01\"", "\"2027-02-29\""),
     "plan.firstPayment: not a date in the calendar"},
    {"DateWithTime", Edit("\"2032-12-31\"", "\"2032-12-31T00:00\""),
     "plan.prepayments[0].end.date: \"2032-12-31T00:00\" is not a date written YYYY-MM-DD"},
    {"DateWithALetter", Edit("\"2027-03-01\"", "\"2027-03-1x\""),
     "plan.firstPayment: \"2027-03-1x\" is not a date written YYYY-MM-DD"},
    {"UnknownCase", Edit("\"case\": \"payment\"", "\"case\": \"interest\""),
     "loan.case: \"interest\" is not one of \"payment\", \"principal\", \"periods\", \"rate\""},
    {"UnknownRepeat", Edit("\"every-year\"", "\"every-week\""),
     "plan.prepayments[0].repeat: \"every-week\" is not one of \"once\", \"every-month\", "
     "\"every-year\", \"every-n-months\""},
    {"UnknownEffect", Edit("\"shorten-term\"", "\"skip-payments\""),
     "plan.effect: \"skip-payments\" is not one of \"shorten-term\", \"lower-payment\""},
    {"PaymentZero", Edit("\"payment\": 13,", "\"payment\": 0,"),
     "plan.prepayments[1].start.payment: 0 is outside 1 to 1200"},
    {"PaymentNegative", Edit("\"payment\": 13,", "\"payment\": -1,"),
     "plan.prepayments[1].start.payment: -1 is outside 1 to 1200"},
    {"PaymentBeyondTheTerm", Edit("\"payment\": 61,", "\"payment\": 1201,"),
     "plan.rateChanges[0].from.payment: 1201 is outside 1 to 1200"},
    {"PaymentLargestUnsigned", Edit("\"payment\": 61,", "\"payment\": 18446744073709551615,"),
     "plan.rateChanges[0].from.payment: 18446744073709551615 is outside 1 to 1200"},
    {"EveryZeroMonths", Edit("\"everyMonths\": 3,", "\"everyMonths\": 0,"),
     "plan.prepayments[1].everyMonths: 0 is outside 1 to 1200"},
    {"TooManyPrepayments", Written(WithPrepayments(MaxPrepayments + 1)),
     "plan.prepayments: 1001 entries; at most 1000"},
    {"TooManyRateChanges", Written(WithRateChanges(MaxRateChanges + 1)),
     "plan.rateChanges: 1201 entries; at most 1200"},
    // A million empty entries: 4,000,000 bytes more than the example's 1323.
    {"AMillionPrepayments",
     Edit("\"prepayments\": [", "\"prepayments\": [" + Repeated("{}, ", 1000000)),
     "the file has 4001323 bytes; a loan file has at most 1048576"},
};

class LoanFileBadFile : public testing::TestWithParam<BadFile> {};

TEST_P(LoanFileBadFile, IsRefusedWithItsMessage) {
    const std::string text = GetParam().text(ExampleText());
    const LoanFileRead read = ReadLoanFileText(text);
    EXPECT_FALSE(read.document);
    EXPECT_EQ(GetParam().message, read.error);
}

INSTANTIATE_TEST_SUITE_P(OnePerFault, LoanFileBadFile, testing::ValuesIn(BadFiles),
                         [](const testing::TestParamInfo<BadFile>& info) {
                             return std::string(info.param.name);
                         });

// A file of a newer minor version may hold fields this program does not know: they are
// ignored, and the fields it knows are read as strictly as ever. The same fields in a file
// of this program's minor version are refused (the top level's first: "notes").
TEST(LoanFileVersions, ANewerMinorVersionMayAddFields) {
    const std::string newer =
        ReadFile(fs::path(OSTREL_LOAN_CORPUS) / "newer-minor-version.ostrel-loan");
    ASSERT_NE(std::string::npos, newer.find("\"minorVersion\": 3,"));

    const LoanFileRead read = ReadLoanFileText(newer);
    ASSERT_TRUE(read.document) << read.error;
    EXPECT_TRUE(*read.document == ExampleDocument());

    EXPECT_EQ("unknown field \"notes\"",
              ReadLoanFileText(Edit("\"minorVersion\": 3,", "\"minorVersion\": 2,")(newer)).error);
    EXPECT_EQ("loan.loanAmount: \"1e300\" is beyond the largest amount, 1000000000000",
              ReadLoanFileText(Edit("\"250,000\"", "\"1e300\"")(newer)).error);
}

// ---- Files ------------------------------------------------------------------------------

class LoanFileOnDisk : public testing::Test {
protected:
    std::string Open(const fs::path& path) { return ReadLoanFile(path.string()).error; }
    std::string CannotOpen(const fs::path& path, const std::string& problem) {
        return "Cannot open \"" + path.string() + "\": " + problem;
    }

    TemporaryFolder folder;
    const fs::path path = folder.Path() / "loan.ostrel-loan";
};

TEST_F(LoanFileOnDisk, NamesTheFileInEveryMessage) {
    WriteFile(path, Edit("\"250,000\"", "\"1e300\"")(ExampleText()));
    EXPECT_EQ(
        CannotOpen(path, "loan.loanAmount: \"1e300\" is beyond the largest amount, 1000000000000"),
        Open(path));
    EXPECT_EQ(CannotOpen(folder.Path() / "missing.ostrel-loan", "No such file or directory"),
              Open(folder.Path() / "missing.ostrel-loan"));
    EXPECT_EQ(CannotOpen(folder.Path(), "it is a folder, not a file"), Open(folder.Path()));
}

// The path is quoted as a text of the file is (a line break escaped), and a long one is cut
// to its last 160 bytes, which name the file.
TEST_F(LoanFileOnDisk, QuotesTheFilesPath) {
    const fs::path twoLines = folder.Path() / "two\nlines.ostrel-loan";
    EXPECT_EQ("Cannot open \"" + folder.Path().string() +
                  "/two\\nlines.ostrel-loan\": No such file or directory",
              Open(twoLines));
    const std::string longName = std::string(200, 'x') + ".ostrel-loan";
    EXPECT_EQ("Cannot open \"..." + longName.substr(longName.size() - 160) +
                  "\": No such file or directory",
              Open(folder.Path() / longName));
}

// A named pipe would keep a reader that opened it waiting for a writer; a device may never
// end. Both are refused.
TEST_F(LoanFileOnDisk, RefusesWhatIsNotARegularFile) {
    ASSERT_EQ(0, mkfifo(path.c_str(), 0600));
    EXPECT_EQ(CannotOpen(path, "it is not a regular file"), Open(path));
    EXPECT_EQ(CannotOpen("/dev/zero", "it is not a regular file"), Open("/dev/zero"));
}

// The name turns into a named pipe and back, again and again, while it is read: a reader
// that looked at the name and then opened it could find the pipe at the open and wait for
// a writer forever (it did, about once in a few thousand reads). Each of 20,000 reads gives
// the loan or refuses the pipe, and none waits: a read takes a fraction of a millisecond, so
// no read ending in 30 seconds is one waiting. (It is then freed by opening the pipe for
// writing, so that the test ends and fails.)
TEST_F(LoanFileOnDisk, ANameSwappedToAPipeNeverMakesTheReaderWait) {
    WriteFile(folder.Path() / "loan", ExampleText());
    const fs::path pipe = folder.Path() / "pipe";
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
    const fs::path next = folder.Path() / "next";
    fs::create_symlink("loan", path);

    std::atomic<bool> reading{true};
    std::thread swapper([&] {
        for (bool toPipe = true; reading; toPipe = !toPipe) {
            std::error_code ignored;
            fs::create_symlink(toPipe ? "pipe" : "loan", next, ignored);
            fs::rename(next, path, ignored);
        }
    });
    const std::string refused = CannotOpen(path, "it is not a regular file");
    std::atomic<int> done{0};
    auto reads = std::async(std::launch::async, [&] {
        std::vector<std::string> unexpected;
        for (; done < 20000; ++done) {
            const LoanFileRead read = ReadLoanFile(path.string());
            if (!(read.document ? *read.document == ExampleDocument() : read.error == refused)) {
                unexpected.push_back(read.error);
            }
        }
        return unexpected;
    });
    bool waited = false;
    for (int seen = 0;
         reads.wait_for(std::chrono::seconds(waited ? 0 : 30)) != std::future_status::ready;
         seen = done) {
        waited = waited || done == seen;
        if (waited) {
            const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                close(writer);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    reading = false;
    swapper.join();
    EXPECT_FALSE(waited) << "a read waited for the pipe's writer";
    EXPECT_EQ(std::vector<std::string>{}, reads.get());
}

// The size is checked before a byte is read: a file of 100 MB (sparse, so the test writes
// nothing) is refused by its size alone.
TEST_F(LoanFileOnDisk, RefusesA100MegabyteFileByItsSize) {
    WriteFile(path, ExampleText());
    fs::resize_file(path, 100'000'000);
    EXPECT_EQ(CannotOpen(path, "the file has 100000000 bytes; a loan file has at most 1048576"),
              Open(path));
}

// The example padded with spaces (white space JSON allows) to exactly the limit, and one
// byte more.
TEST_F(LoanFileOnDisk, TakesAFileOfExactlyTheLimit) {
    const std::string example = ExampleText();
    WriteFile(path, example + std::string(MaxLoanFileBytes - example.size(), ' '));
    const LoanFileRead read = ReadLoanFile(path.string());
    ASSERT_TRUE(read.document) << read.error;
    EXPECT_TRUE(*read.document == ExampleDocument());

    WriteFile(path, example + std::string(MaxLoanFileBytes - example.size() + 1, ' '));
    EXPECT_EQ(CannotOpen(path, "the file has 1048577 bytes; a loan file has at most 1048576"),
              Open(path));
}

// A file that grows after its size was taken is refused all the same, not read cut short.
// A process's environment under /proc is such a file: a regular file whose size is taken as
// 0 while reading it gives the whole environment. A child given nine variables of 120,000
// bytes (each within the 131,072 bytes one may hold) has more than the limit there.
TEST_F(LoanFileOnDisk, RefusesAFileThatGrewPastTheLimitAfterItsSizeWasTaken) {
#if !defined(__linux__)
    GTEST_SKIP() << "needs a file that grows as it is read: a process's environment under /proc";
#else
    std::vector<std::string> variables;
    for (char name = 'A'; name < 'A' + 9; ++name) {
        variables.push_back(std::string(1, name) + "=" + std::string(120000, 'x'));
    }
    std::vector<char*> environment;
    for (std::string& variable : variables) {
        environment.push_back(variable.data());
    }
    environment.push_back(nullptr);
    char sleep[] = "/bin/sleep";
    char seconds[] = "60";
    char* arguments[] = {sleep, seconds, nullptr};
    pid_t child = 0;
    ASSERT_EQ(0, posix_spawn(&child, sleep, nullptr, nullptr, arguments, environment.data()));
    struct Ended {
        pid_t pid;
        ~Ended() {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    } ended{child};
    const fs::path file = "/proc/" + std::to_string(child) + "/environ";
    // posix_spawn returns once the child runs the new program, whose environment shows a
    // moment later.
    const auto visible = [&file] {
        std::ifstream in(file, std::ios::binary);
        return in.get() != std::ifstream::traits_type::eof();
    };
    for (int tries = 0; tries < 1000 && !visible(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(visible());
    struct stat status {};
    ASSERT_EQ(0, stat(file.c_str(), &status));
    ASSERT_TRUE(S_ISREG(status.st_mode));
    ASSERT_EQ(0, status.st_size);
    EXPECT_EQ(CannotOpen(file, "the file has more than 1048576 bytes, the most a loan file has"),
              Open(file));
#endif
}

TEST_F(LoanFileOnDisk, SaysWhyAFileCannotBeRead) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads files without read permission";
    }
    WriteFile(path, ExampleText());
    fs::permissions(path, fs::perms::none);
    EXPECT_EQ(CannotOpen(path, "Permission denied"), Open(path));
}

// ---- Places in the text -----------------------------------------------------------------

struct Place {
    const char* text;
    std::size_t offset;
    std::size_t line;
    std::size_t column;
};

// Counted by hand: lines after each '\n', columns in characters ("€" is three bytes).
const Place Places[] = {
    {"", 0, 1, 1},       {"{}", 1, 1, 2},      {"{\n}", 2, 2, 1}, {"{\n\n  x", 5, 3, 3},
    {"\"€x\"", 4, 1, 3}, {"ab\ncd", 99, 2, 3}, {"ab\n", 2, 1, 3},
};

class TextPlaceTest : public testing::TestWithParam<Place> {};

TEST_P(TextPlaceTest, CountsLinesAndCharacters) {
    const TextPlace place = PlaceOfOffset(GetParam().text, GetParam().offset);
    EXPECT_EQ(GetParam().line, place.line);
    EXPECT_EQ(GetParam().column, place.column);
}

INSTANTIATE_TEST_SUITE_P(ByHand, TextPlaceTest, testing::ValuesIn(Places));

} // namespace
