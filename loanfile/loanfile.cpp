#include "loanfile.h"

#include "loancheck.h"
#include "loanwords.h"
#include "strictjson.h"
#include "words.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <system_error>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;
using namespace loanwords;

// A problem of the file: thrown where it is found, caught by ReadLoanFileText.
struct Fault {
    std::string message;
};

[[noreturn]] void Fail(const std::string& path, const std::string& problem) {
    throw Fault{path.empty() ? problem : path + ": " + problem};
}

std::string Member(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

std::string Quoted(std::string_view text) {
    return QuotedForMessage(text);
}

// What a JSON value is, in words for a message.
const char* KindOf(const json& value) {
    switch (value.type()) {
    case json::value_t::null:
        return "null";
    case json::value_t::object:
        return "an object";
    case json::value_t::array:
        return "an array";
    case json::value_t::string:
        return "a string";
    case json::value_t::boolean:
        return "true or false";
    case json::value_t::number_float:
        return "a number with a fraction or an exponent";
    default:
        return "a number";
    }
}

[[noreturn]] void WrongType(const std::string& path, const char* expected, const json& value) {
    Fail(path, std::string("expected ") + expected + ", found " + KindOf(value));
}

// One object of the file: every field it must have, and no other unless the file's minor
// version is newer than this program's.
class ObjectReader {
public:
    ObjectReader(const json& value, std::string path, const std::vector<std::string_view>& names,
                 bool ignoreUnknown)
        : object_(value), path_(std::move(path)) {
        if (!value.is_object()) {
            WrongType(path_, "an object", value);
        }
        if (ignoreUnknown) {
            return;
        }
        for (const auto& [name, member] : value.items()) {
            bool known = false;
            for (const std::string_view knownName : names) {
                known = known || name == knownName;
            }
            if (!known) {
                Fail(path_, "unknown field " + Quoted(name));
            }
        }
    }

    const json& operator[](std::string_view name) const {
        const auto found = object_.find(std::string(name));
        if (found == object_.end()) {
            Fail(path_, "the field " + Quoted(name) + " is missing");
        }
        return *found;
    }

    std::string PathOf(std::string_view name) const { return Member(path_, name); }

private:
    const json& object_;
    std::string path_;
};

std::string ReadText(const json& value, const std::string& path) {
    if (!value.is_string()) {
        WrongType(path, "a string", value);
    }
    return value.get<std::string>();
}

// A JSON integer within low .. high (the library keeps non-negative ones unsigned).
long long ReadInteger(const json& value, const std::string& path, long long low, long long high) {
    if (!value.is_number_integer()) {
        WrongType(path, "a whole number", value);
    }
    const bool inRange = value.is_number_unsigned()
                             ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                             : value.get<std::int64_t>() <= high;
    if (!inRange || value.get<long long>() < low) {
        Fail(path,
             value.dump() + " is outside " + std::to_string(low) + " to " + std::to_string(high));
    }
    return value.get<long long>();
}

// A version number: a JSON integer of at least `least`.
std::uint64_t ReadVersion(const json& value, const std::string& path, std::uint64_t least) {
    if (!value.is_number_integer()) {
        WrongType(path, "a whole number", value);
    }
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() < least) {
        Fail(path, value.dump() + " is not a version of the loan file");
    }
    return value.get<std::uint64_t>();
}

// A payment number or a repetition: 1 .. the most payments of the plan's frequency.
int ReadPaymentNumber(const json& value, const std::string& path, int most) {
    return static_cast<int>(ReadInteger(value, path, 1, most));
}

// "YYYY-MM-DD", exactly; whether it is a date in the calendar and in the years the program
// takes is LoanDocumentProblem's to say.
std::optional<std::chrono::year_month_day> ReadDate(const json& value, const std::string& path) {
    if (value.is_null()) {
        return std::nullopt;
    }
    if (!value.is_string()) {
        WrongType(path, "a date string or null", value);
    }
    const std::string& text = value.get_ref<const std::string&>();
    const std::optional<std::chrono::year_month_day> date = words::ReadIsoDate(text);
    if (!date) {
        Fail(path, Quoted(text) + " is not a date written YYYY-MM-DD");
    }
    return *date;
}

template <typename Enum, std::size_t N>
Enum ReadWord(const json& value, const std::string& path,
              const std::pair<Enum, std::string_view> (&words)[N]) {
    const std::string text = ReadText(value, path);
    std::string known;
    for (const auto& [meaning, word] : words) {
        if (text == word) {
            return meaning;
        }
        known += (known.empty() ? "" : ", ") + Quoted(word);
    }
    Fail(path, Quoted(text) + " is not one of " + known);
}

int ReadCase(const json& value, const std::string& path) {
    const std::string text = ReadText(value, path);
    std::string known;
    for (std::size_t i = 0; i < CaseWords.size(); ++i) {
        if (text == CaseWords[i]) {
            return static_cast<int>(i);
        }
        known += (known.empty() ? "" : ", ") + Quoted(CaseWords[i]);
    }
    Fail(path, Quoted(text) + " is not one of " + known);
}

const json& ReadArray(const json& value, const std::string& path, std::size_t most) {
    if (!value.is_array()) {
        WrongType(path, "an array", value);
    }
    const std::string problem = CountProblem(value.size(), most);
    if (!problem.empty()) {
        Fail(path, problem);
    }
    return value;
}

// The names of an object's fields: some named here, then those of a list of typed fields.
template <typename Field, std::size_t N>
std::vector<std::string_view> Names(std::vector<std::string_view> names, const Field (&fields)[N]) {
    for (const Field& field : fields) {
        names.push_back(field.name);
    }
    return names;
}

class DocumentReader {
public:
    explicit DocumentReader(std::uint64_t minorVersion)
        : minorVersion_(minorVersion),
          ignoreUnknown_(minorVersion > static_cast<std::uint64_t>(LoanFileMinorVersion)) {}

    WhenEntry When(const json& value, const std::string& path, int most) const {
        const ObjectReader when(value, path, {"payment", "date"}, ignoreUnknown_);
        WhenEntry entry;
        entry.payment = ReadPaymentNumber(when["payment"], when.PathOf("payment"), most);
        entry.date = ReadDate(when["date"], when.PathOf("date"));
        return entry;
    }

    PrepaymentEntry Prepayment(const json& value, const std::string& path, int most) const {
        const ObjectReader object(value, path, {"amount", "start", "repeat", "everyMonths", "end"},
                                  ignoreUnknown_);
        PrepaymentEntry entry;
        entry.amount = ReadText(object["amount"], object.PathOf("amount"));
        entry.start = When(object["start"], object.PathOf("start"), most);
        entry.repeat = ReadWord(object["repeat"], object.PathOf("repeat"), RepeatWords);
        entry.everyMonths =
            ReadPaymentNumber(object["everyMonths"], object.PathOf("everyMonths"), most);
        if (!object["end"].is_null()) {
            entry.end = When(object["end"], object.PathOf("end"), most);
        }
        return entry;
    }

    RateChangeEntry RateChange(const json& value, const std::string& path, int most) const {
        const ObjectReader object(value, path, {"from", "ratePercent"}, ignoreUnknown_);
        RateChangeEntry entry;
        entry.from = When(object["from"], object.PathOf("from"), most);
        entry.ratePercent = ReadText(object["ratePercent"], object.PathOf("ratePercent"));
        return entry;
    }

    void Loan(const json& value, LoanDocument& document) const {
        const ObjectReader loan(value, "loan", Names({"case"}, LoanTextFields), ignoreUnknown_);
        document.loanCase = ReadCase(loan["case"], loan.PathOf("case"));
        for (const TypedField& field : LoanTextFields) {
            document.*field.text = ReadText(loan[field.name], loan.PathOf(field.name));
        }
    }

    // The frequency first: it bounds the payment numbers of the entries.
    void Plan(const json& value, LoanDocument& document) const {
        const bool paidHow = minorVersion_ >= static_cast<std::uint64_t>(FrequencyMinorVersion);
        std::vector<std::string_view> names = {"firstPayment", "prepayments", "effect",
                                               "rateChanges"};
        if (paidHow) {
            names.insert(names.end(), {"frequency", "compounding"});
        }
        const ObjectReader plan(value, "plan", Names(names, ExtraTextFields), ignoreUnknown_);
        if (paidHow) {
            document.frequency =
                ReadWord(plan["frequency"], plan.PathOf("frequency"), FrequencyWords);
            document.compounding =
                ReadWord(plan["compounding"], plan.PathOf("compounding"), CompoundingWords);
        }
        const int most = MaxListedPayments(document.frequency);
        for (const TypedField& field : ExtraTextFields) {
            document.*field.text = ReadText(plan[field.name], plan.PathOf(field.name));
        }
        document.firstPayment = ReadDate(plan["firstPayment"], plan.PathOf("firstPayment"));
        const std::string prepaymentsPath = plan.PathOf("prepayments");
        const json& prepayments = ReadArray(plan["prepayments"], prepaymentsPath, MaxPrepayments);
        for (std::size_t i = 0; i < prepayments.size(); ++i) {
            document.prepayments.push_back(
                Prepayment(prepayments[i], prepaymentsPath + "[" + std::to_string(i) + "]", most));
        }
        document.effect = ReadWord(plan["effect"], plan.PathOf("effect"), EffectWords);
        const std::string rateChangesPath = plan.PathOf("rateChanges");
        const json& rateChanges = ReadArray(plan["rateChanges"], rateChangesPath, MaxRateChanges);
        for (std::size_t i = 0; i < rateChanges.size(); ++i) {
            document.rateChanges.push_back(
                RateChange(rateChanges[i], rateChangesPath + "[" + std::to_string(i) + "]", most));
        }
    }

    // A field newer than the file's minor version is not in it (an unknown field there) and
    // stays empty.
    void Costs(const json& value, LoanDocument& document) const {
        std::vector<std::string_view> names;
        for (const CostTextField& field : CostTextFields) {
            if (InThisFile(field)) {
                names.push_back(field.name);
            }
        }
        const ObjectReader costs(value, "costs", names, ignoreUnknown_);
        for (const CostTextField& field : CostTextFields) {
            if (InThisFile(field)) {
                document.costs.*field.text = ReadText(costs[field.name], costs.PathOf(field.name));
            }
        }
    }

private:
    bool InThisFile(const CostTextField& field) const {
        return static_cast<std::uint64_t>(field.sinceMinorVersion) <= minorVersion_;
    }

    std::uint64_t minorVersion_;
    bool ignoreUnknown_;
};

// The format and the version come first: a file of another program or of a newer version
// is named as such, whatever else it holds.
LoanDocument ReadDocument(const json& root) {
    if (!root.is_object()) {
        Fail("",
             std::string("not a loan file: the text is ") + KindOf(root) + ", not a JSON object");
    }
    const auto format = root.find("format");
    if (format == root.end()) {
        Fail("", "not a loan file: it has no \"format\" field");
    }
    if (!format->is_string() || format->get_ref<const std::string&>() != LoanFileFormatName) {
        Fail("", std::string("not a loan file: its format is ") +
                     (format->is_string() ? Quoted(format->get_ref<const std::string&>())
                                          : KindOf(*format)) +
                     ", not " + Quoted(LoanFileFormatName));
    }
    const auto version = root.find("version");
    if (version == root.end()) {
        Fail("", "the field \"version\" is missing");
    }
    const std::uint64_t major = ReadVersion(*version, "version", 1);
    if (major > static_cast<std::uint64_t>(LoanFileVersion)) {
        Fail("", "the file is of version " + std::to_string(major) +
                     ", made by a newer program; this program reads version " +
                     std::to_string(LoanFileVersion));
    }
    const auto minor = root.find("minorVersion");
    if (minor == root.end()) {
        Fail("", "the field \"minorVersion\" is missing");
    }
    const std::uint64_t minorVersion = ReadVersion(*minor, "minorVersion", 0);

    const DocumentReader reader(minorVersion);
    const ObjectReader top(root, "", {"format", "version", "minorVersion", "loan", "plan", "costs"},
                           minorVersion > static_cast<std::uint64_t>(LoanFileMinorVersion));
    LoanDocument document;
    reader.Loan(top["loan"], document);
    reader.Plan(top["plan"], document);
    reader.Costs(top["costs"], document);
    const std::string problem = LoanDocumentProblem(document);
    if (!problem.empty()) {
        throw Fault{problem};
    }
    return document;
}

// A file's path in a message is cut to this many bytes (its end kept).
constexpr std::size_t MaxPathInMessageBytes = 160;

std::string ErrorText(int error) {
    return std::error_code(error != 0 ? error : EIO, std::generic_category()).message();
}

// An open file, closed when it goes.
class UniqueDescriptor {
public:
    explicit UniqueDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~UniqueDescriptor() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    UniqueDescriptor(const UniqueDescriptor&) = delete;
    UniqueDescriptor& operator=(const UniqueDescriptor&) = delete;

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// Opens a file to read without waiting for anything: not for a named pipe's writer, nor to
// become a terminal's controlling process. Gives -1 with errno set when it cannot.
int OpenForReading(const std::string& path) {
    int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY;
#if defined(O_CLOEXEC)
    flags |= O_CLOEXEC;
#endif
    int descriptor = -1;
    do {
        descriptor = open(path.c_str(), flags);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

std::string TooLarge(std::uintmax_t bytes) {
    return "the file has " + std::to_string(bytes) + " bytes; a loan file has at most " +
           std::to_string(MaxLoanFileBytes);
}

LoanFileRead Failed(std::string error) {
    return {std::nullopt, std::move(error)};
}

} // namespace

LoanFileRead ReadLoanFileText(std::string_view text) {
    if (text.size() > MaxLoanFileBytes) {
        return Failed(TooLarge(text.size()));
    }
    try {
        StrictJson parsed = ParseStrictJson(text, MaxLoanFileDepth);
        if (!parsed.error.empty()) {
            return Failed(std::move(parsed.error));
        }
        return {ReadDocument(parsed.value), {}};
    } catch (const Fault& fault) {
        return Failed(BoundedMessage(fault.message));
    } catch (const std::exception& problem) {
        return Failed(BoundedMessage(std::string("the file could not be read: ") + problem.what()));
    }
}

LoanFileRead ReadLoanFile(const std::string& path) {
    // The path as the user chose it, quoted; a long one keeps its end, the file's name.
    const std::string prefix =
        "Cannot open " + QuotedForMessage(path, MaxPathInMessageBytes, true) + ": ";
    try {
        // Opened first, then what was opened is looked at: a name that changes to a named
        // pipe or a device in between cannot make the reader wait (O_NONBLOCK: opening a
        // pipe does not wait for a writer) or read it.
        const UniqueDescriptor file(OpenForReading(path));
        if (file.get() < 0) {
            return Failed(prefix + ErrorText(errno));
        }
        struct stat status {};
        if (fstat(file.get(), &status) != 0) {
            return Failed(prefix + ErrorText(errno));
        }
        if (S_ISDIR(status.st_mode)) {
            return Failed(prefix + "it is a folder, not a file");
        }
        if (!S_ISREG(status.st_mode)) {
            return Failed(prefix + "it is not a regular file");
        }
        if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > MaxLoanFileBytes) {
            return Failed(prefix + TooLarge(static_cast<std::uintmax_t>(status.st_size)));
        }
        // One byte more than a loan file may have: a file that grew since its size was
        // taken is refused all the same, and never read further.
        std::string text(MaxLoanFileBytes + 1, '\0');
        std::size_t read = 0;
        while (read < text.size()) {
            const ssize_t bytes = ::read(file.get(), text.data() + read, text.size() - read);
            if (bytes < 0 && errno == EINTR) {
                continue;
            }
            if (bytes < 0) {
                return Failed(prefix + ErrorText(errno));
            }
            if (bytes == 0) {
                break;
            }
            read += static_cast<std::size_t>(bytes);
        }
        if (read > MaxLoanFileBytes) {
            return Failed(prefix + "the file has more than " + std::to_string(MaxLoanFileBytes) +
                          " bytes, the most a loan file has");
        }
        text.resize(read);
        LoanFileRead result = ReadLoanFileText(text);
        if (!result.document) {
            result.error = prefix + result.error;
        }
        return result;
    } catch (const std::exception& problem) {
        return Failed(prefix + BoundedMessage(problem.what()));
    }
}
