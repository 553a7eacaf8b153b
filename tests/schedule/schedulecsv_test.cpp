// The schedule's CSV text, read back by Python's csv module, and the file write that
// leaves an earlier file untouched on failure.
#include "schedulecsv.h"

#include "loanplan.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

// The standard output of a command, and whether it exited with 0.
struct CommandResult {
    bool ok = false;
    std::string output;
};

CommandResult Run(const std::string& command) {
    CommandResult result;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer;
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.output.append(buffer.data(), read);
    }
    result.ok = pclose(pipe) == 0;
    return result;
}

// A fresh folder for one test, removed with everything in it afterwards.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "ostrel-schedule-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const fs::path& Path() const { return path_; }

    // The names in the folder, sorted: what a failed write must leave as it found.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path path_;
};

std::string ErrorText(int error) {
    return std::strerror(error);
}

// ---- CSV text ---------------------------------------------------------------------------

// Writes the CSV of the rows to a file and reads it back with Python's csv module
// (tests/schedule/read_csv.py), which also checks UTF-8, CRLF line ends, seven fields per
// record and two decimals per amount, and prints every amount as whole cents.
testing::AssertionResult ReadBackWithPython(const std::string& csv, std::string& reading) {
    TemporaryFolder folder;
    const fs::path path = folder.Path() / "schedule.csv";
    const WriteResult written = WriteFileAtomically(path.string(), csv);
    if (!written.ok) {
        return testing::AssertionFailure() << "cannot write " << path << ": " << written.reason;
    }
    const CommandResult read =
        Run(std::string(OSTREL_PYTHON) + " " + OSTREL_READ_CSV + " '" + path.string() + "'");
    if (!read.ok) {
        return testing::AssertionFailure() << "the csv module refused the file (see above)";
    }
    reading = read.output;
    return testing::AssertionSuccess();
}

// A date as read_csv.py prints it: YYYY-MM-DD, or "-" for none.
std::string DateReading(std::chrono::year_month_day date) {
    if (!date.ok()) {
        return "-";
    }
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// The rows as read_csv.py prints them: the header, then the period, the date and whole
// cents.
std::string ExpectedReading(const char* header, const std::vector<ScheduleRow>& rows) {
    std::ostringstream text;
    text << header << '\n';
    for (const ScheduleRow& row : rows) {
        text << row.period << ' ' << DateReading(row.date) << ' ' << row.payment << ' '
             << row.principal << ' ' << row.interest << ' ' << row.extra << ' ' << row.totalInterest
             << ' ' << row.balance << '\n';
    }
    return text.str();
}

const char* const MonthHeader =
    "Month|Date|Payment|Principal|Interest|Extra|Total Interest|Balance";
const char* const YearHeader = "Year|Date|Payment|Principal|Interest|Extra|Total Interest|Balance";

TEST(ScheduleCsv, ReadsBackAsTheRowsWithTheCsvModule) {
    struct Case {
        const char* name;
        LoanTerms terms;
        Extras extras;
    };
    const Case cases[] = {
        {"30 years with extras", {10000000, 0.06, 59955, 360}, {20000, 500000, 12}},
        // Negative interest: amounts with a minus sign, down to "-0.xx".
        {"negative rate", {1000000, -0.012, 41148, 24}, {}},
        {"the longest term", {25000000, 0.065, 135624, MaxListedMonths}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Schedule schedule = BuildSchedule(c.terms, c.extras);
        ASSERT_EQ(ScheduleStatus::Ok, schedule.status);
        std::string months, years;
        ASSERT_TRUE(ReadBackWithPython(ScheduleCsv(schedule.rows, false), months));
        EXPECT_EQ(ExpectedReading(MonthHeader, schedule.rows), months);
        const std::vector<ScheduleRow> yearRows = YearlyRows(schedule.rows);
        ASSERT_TRUE(ReadBackWithPython(ScheduleCsv(yearRows, true), years));
        EXPECT_EQ(ExpectedReading(YearHeader, yearRows), years);
    }
}

// Dated rows: from January 31st every month's last day where the 31st does not exist,
// February 29 in leap years; Python's date.fromisoformat reads every one as a calendar date.
TEST(ScheduleCsv, DatesReadBackAsCalendarDates) {
    using namespace std::chrono;
    LoanPlan plan;
    plan.terms = {25000000, 0.065, 186393, 240};
    plan.firstPayment = 2027y / January / 31;
    const PlanSchedule dated = BuildPlanSchedule(plan);
    ASSERT_EQ(ScheduleStatus::Ok, dated.schedule.status);
    const std::vector<ScheduleRow>& rows = dated.schedule.rows;
    ASSERT_EQ(rows.size(), 240u);
    std::string months, years;
    ASSERT_TRUE(ReadBackWithPython(ScheduleCsv(rows, false), months));
    EXPECT_EQ(ExpectedReading(MonthHeader, rows), months);
    // By hand: payment 2 in February 2027, payment 14 in February 2028 (a leap year), the
    // last one, 240, in December 2046.
    EXPECT_NE(months.find("\n2 2027-02-28 "), std::string::npos);
    EXPECT_NE(months.find("\n14 2028-02-29 "), std::string::npos);
    EXPECT_NE(months.find("\n240 2046-12-31 "), std::string::npos);
    const std::vector<ScheduleRow> calendarYears = CalendarYearRows(rows);
    ASSERT_TRUE(ReadBackWithPython(ScheduleCsv(calendarYears, true), years));
    EXPECT_EQ(ExpectedReading(YearHeader, calendarYears), years);
    EXPECT_NE(years.find("\n2027 2027-12-31 "), std::string::npos);
}

TEST(ScheduleCsv, WritesTheExactBytesOfTheHeaderAndRows) {
    // By hand, from the rows given here.
    using namespace std::chrono;
    std::vector<ScheduleRow> rows = {
        {1, 193328, 143328, 50000, 2500, 50000, 9854172},
        {2, 5, 12, -7, 0, -7, 0},
        {3, 1, 1, 0, 0, -7, 0},
        {4, 1, 1, 0, 0, -7, 0},
    };
    rows[0].date = 2027y / March / 1;
    // An undated row has an empty date; a year below 1000 keeps four digits.
    rows[3].date = year(999) / December / 31;
    EXPECT_EQ("Month,Date,Payment,Principal,Interest,Extra,Total Interest,Balance\r\n"
              "1,2027-03-01,1933.28,1433.28,500.00,25.00,500.00,98541.72\r\n"
              "2,,0.05,0.12,-0.07,0.00,-0.07,0.00\r\n"
              "3,,0.01,0.01,0.00,0.00,-0.07,0.00\r\n"
              "4,0999-12-31,0.01,0.01,0.00,0.00,-0.07,0.00\r\n",
              ScheduleCsv(rows, false));
    EXPECT_EQ("Year,Date,Payment,Principal,Interest,Extra,Total Interest,Balance\r\n",
              ScheduleCsv({}, true));
}

// The first column names the rows: months of a monthly loan, payments of any other, years
// over yearly rows whatever the frequency.
TEST(ScheduleCsv, TheFirstColumnNamesTheLoansPayments) {
    const struct {
        PaymentFrequency frequency;
        bool yearly;
        const char* first;
    } cases[] = {
        {PaymentFrequency::Monthly, false, "Month"},
        {PaymentFrequency::SemiMonthly, false, "Payment"},
        {PaymentFrequency::Biweekly, false, "Payment"},
        {PaymentFrequency::Weekly, false, "Payment"},
        {PaymentFrequency::AcceleratedBiweekly, false, "Payment"},
        {PaymentFrequency::AcceleratedWeekly, false, "Payment"},
        {PaymentFrequency::Monthly, true, "Year"},
        {PaymentFrequency::Weekly, true, "Year"},
    };
    const std::vector<ScheduleRow> rows = {{1, 96664, 96164, 500, 0, 500, 99903836}};
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(c.first) +
                      ",Date,Payment,Principal,Interest,Extra,Total Interest,Balance\r\n"
                      "1,,966.64,961.64,5.00,0.00,5.00,999038.36\r\n",
                  ScheduleCsv(rows, c.yearly, c.frequency))
            << FrequencyText(c.frequency);
    }
}

// ---- The file write ---------------------------------------------------------------------

class WriteFileAtomicallyTest : public testing::Test {
protected:
    TemporaryFolder folder;
    const fs::path target = folder.Path() / "schedule.csv";
};

TEST_F(WriteFileAtomicallyTest, WritesANewFileAndReplacesAnEarlierOne) {
    const WriteResult first = WriteFileAtomically(target.string(), "first\r\n");
    EXPECT_TRUE(first.ok) << first.reason;
    EXPECT_EQ("", first.reason);
    EXPECT_EQ("first\r\n", ReadFile(target));

    const std::string longer(100000, 'x');
    EXPECT_TRUE(WriteFileAtomically(target.string(), longer).ok);
    EXPECT_EQ(longer, ReadFile(target));
    EXPECT_TRUE(WriteFileAtomically(target.string(), "").ok);
    EXPECT_EQ("", ReadFile(target));
    // Only the file: no temporary one left beside it.
    EXPECT_EQ(std::vector<std::string>{"schedule.csv"}, folder.Names());
}

TEST_F(WriteFileAtomicallyTest, KeepsThePermissionsOfAnEarlierFile) {
    WriteFile(target, "private");
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(target, ownerOnly);
    ASSERT_TRUE(WriteFileAtomically(target.string(), "still private").ok);
    EXPECT_EQ(ownerOnly, fs::status(target).permissions());
    EXPECT_EQ("still private", ReadFile(target));
}

// Each failure gives the system's reason and leaves the folder as it was: the earlier
// file with its contents, and no temporary file.
TEST_F(WriteFileAtomicallyTest, FailuresLeaveTheEarlierFileAndNothingElse) {
    WriteFile(target, "earlier");
    const fs::path directory = folder.Path() / "folder.csv";
    fs::create_directory(directory);
    WriteFile(directory / "inside", "kept");
    const std::vector<std::string> before = folder.Names();

    const struct {
        const char* name;
        fs::path path;
        int error;
    } cases[] = {
        {"a folder that does not exist", folder.Path() / "missing" / "schedule.csv", ENOENT},
        {"a path that is a folder", directory, EISDIR},
        {"a path that names no file", directory.string() + "/", EISDIR},
        {"an empty path", "", ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WriteResult result = WriteFileAtomically(c.path.string(), "new contents");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(ErrorText(c.error), result.reason);
        EXPECT_EQ(before, folder.Names());
        EXPECT_EQ("earlier", ReadFile(target));
        EXPECT_EQ("kept", ReadFile(directory / "inside"));
        EXPECT_FALSE(fs::exists(folder.Path() / "missing"));
    }
}

TEST_F(WriteFileAtomicallyTest, FailsInAFolderWithoutWritePermission) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into folders without write permission";
    }
    WriteFile(target, "earlier");
    fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
    const WriteResult result = WriteFileAtomically(target.string(), "new contents");
    fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(ErrorText(EACCES), result.reason);
    EXPECT_EQ(std::vector<std::string>{"schedule.csv"}, folder.Names());
    EXPECT_EQ("earlier", ReadFile(target));
}

// Even root cannot create files among the kernel's process entries: a folder that refuses
// new files for every user. The error differs between systems, so only its presence is
// checked.
TEST(WriteFileAtomically, FailsInAFolderThatRefusesNewFiles) {
    const fs::path target = "/proc/ostrel-schedule.csv";
    if (!fs::is_directory("/proc/self")) {
        GTEST_SKIP() << "no /proc";
    }
    const WriteResult result = WriteFileAtomically(target.string(), "new contents");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_FALSE(fs::exists(target));
}

// A data write that fails half way, as on a full disk. /dev/full cannot stand in here: the
// function writes a temporary file beside the target and renames it (as root, over the
// device itself), so the write never reaches /dev/full. A file size limit makes the write
// of the real temporary file fail instead (EFBIG), after its first bytes are on disk.
TEST_F(WriteFileAtomicallyTest, AFailedDataWriteLeavesTheEarlierFile) {
    WriteFile(target, "earlier");
    rlimit saved{};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
    // Beyond the limit the kernel sends SIGXFSZ, which would end the process; ignored, the
    // write reports EFBIG instead.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = 4096;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &limit));
    const WriteResult result = WriteFileAtomically(target.string(), std::string(100000, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(ErrorText(EFBIG), result.reason);
    EXPECT_EQ(std::vector<std::string>{"schedule.csv"}, folder.Names());
    EXPECT_EQ("earlier", ReadFile(target));
}

} // namespace
