#include "schedulecsv.h"
#include "centsformat.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace {

constexpr std::string_view MonthHeader =
    "Month,Date,Payment,Principal,Interest,Extra,Total Interest,Balance\r\n";
constexpr std::string_view YearHeader =
    "Year,Date,Payment,Principal,Interest,Extra,Total Interest,Balance\r\n";

// Longest date: a year of a year_month_day (-32767 .. 32767), two dashes, month and day.
constexpr std::size_t MaxDateLength = 6 + 1 + 2 + 1 + 2;

// Longest row: an int period, a date, six amounts, seven commas and CRLF.
constexpr std::size_t MaxRowLength = 11 + (MaxDateLength + 1) + 6 * (MaxCentsTextLength + 1) + 2;

char* WriteTwoDigits(char* out, unsigned value) {
    *out++ = static_cast<char>('0' + value / 10 % 10);
    *out++ = static_cast<char>('0' + value % 10);
    return out;
}

// ISO 8601: 2027-03-01, the year with at least four digits (a sign before a year below 0);
// nothing for a date that is not ok().
char* WriteDate(char* out, std::chrono::year_month_day date) {
    if (!date.ok()) {
        return out;
    }
    int year = static_cast<int>(date.year());
    if (year < 0) {
        *out++ = '-';
        year = -year; // year_month_day years are above -32768: no overflow
    }
    out = std::fill_n(out, year < 10 ? 3 : year < 100 ? 2 : year < 1000 ? 1 : 0, '0');
    out = std::to_chars(out, out + 5, year).ptr;
    *out++ = '-';
    out = WriteTwoDigits(out, static_cast<unsigned>(date.month()));
    *out++ = '-';
    return WriteTwoDigits(out, static_cast<unsigned>(date.day()));
}

} // namespace

std::string ScheduleCsv(const std::vector<ScheduleRow>& rows, bool yearly) {
    const std::string_view header = yearly ? YearHeader : MonthHeader;
    // One allocation for the longest possible text, written in place, then cut to length.
    // None of the fields holds a comma, quote or line break, so none needs quotes.
    std::string csv(header.size() + rows.size() * MaxRowLength, '\0');
    char* out = csv.data();
    out += header.copy(out, header.size());
    for (const ScheduleRow& row : rows) {
        out = std::to_chars(out, out + 11, row.period).ptr;
        *out++ = ',';
        out = WriteDate(out, row.date);
        for (const Cents amount : {row.payment, row.principal, row.interest, row.extra,
                                   row.totalInterest, row.balance}) {
            *out++ = ',';
            out = WriteCents(out, amount);
        }
        *out++ = '\r';
        *out++ = '\n';
    }
    csv.resize(static_cast<std::size_t>(out - csv.data()));
    return csv;
}

namespace {

WriteResult Failure(std::error_code error) {
    return {false, error.message()};
}

WriteResult Failure(int error) {
    return Failure(std::error_code(error, std::generic_category()));
}

// The error number of the last failed C library call, or EIO when it set none.
int LastError() {
    return errno != 0 ? errno : EIO;
}

// A name for the temporary file beside the target: hidden, with a random part so that two
// writers of the same file do not meet ("wx" below refuses an existing file anyway).
std::filesystem::path TemporaryName(const std::filesystem::path& target, std::uint64_t random) {
    char suffix[24];
    char* end = std::to_chars(suffix, suffix + sizeof suffix, random, 36).ptr;
    std::filesystem::path name = target.parent_path();
    name /= "." + target.filename().string() + "." + std::string(suffix, end) + ".tmp";
    return name;
}

std::uint64_t RandomNumber() {
    static std::mt19937_64 generator = [] {
        try {
            std::random_device device;
            return std::mt19937_64((static_cast<std::uint64_t>(device()) << 32) ^ device());
        } catch (const std::exception&) {
            return std::mt19937_64(std::random_device::result_type(0x5eed));
        }
    }();
    return generator();
}

} // namespace

WriteResult WriteFileAtomically(const std::string& path, std::string_view contents) {
    namespace fs = std::filesystem;
    const fs::path target = fs::u8path(path);
    if (path.empty()) {
        return Failure(ENOENT);
    }
    if (!target.has_filename()) {
        return Failure(EISDIR);
    }

    // Create the temporary file exclusively ("x": fails when the name exists).
    fs::path temporary;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 16 && file == nullptr; ++attempt) {
        temporary = TemporaryName(target, RandomNumber());
        errno = 0;
#if defined(_WIN32)
        file = _wfopen(temporary.c_str(), L"wbx"); // the path's own (wide) characters
#else
        file = std::fopen(temporary.c_str(), "wbx");
#endif
        if (file == nullptr && errno != EEXIST) {
            return Failure(LastError());
        }
    }
    if (file == nullptr) {
        return Failure(EEXIST);
    }

    // An earlier file keeps its permissions: a file only its owner may read stays so. Set
    // before the first byte is written; where that fails the file has the default ones.
    std::error_code noPermissions;
    const fs::file_status earlier = fs::status(target, noPermissions);
    if (fs::is_regular_file(earlier)) {
        fs::permissions(temporary, earlier.permissions(), noPermissions);
    }

    auto discard = [&temporary](auto error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return Failure(error);
    };
    // Every step can report a full disk or a failing device: the write (a buffer full),
    // the flush (the rest) and the close.
    errno = 0;
    if (std::fwrite(contents.data(), 1, contents.size(), file) != contents.size()) {
        const int error = LastError();
        std::fclose(file);
        return discard(error);
    }
    errno = 0;
    if (std::fflush(file) != 0) {
        const int error = LastError();
        std::fclose(file);
        return discard(error);
    }
    errno = 0;
    if (std::fclose(file) != 0) {
        return discard(LastError());
    }

    // The rename replaces an earlier file in one step: readers see the old or the new one.
    std::error_code renamed;
    fs::rename(temporary, target, renamed);
    if (renamed) {
        return discard(renamed);
    }
    return {true, {}};
}
