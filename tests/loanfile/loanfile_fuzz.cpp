// A deterministic mutation fuzzer for the loan file reader, for compilers without libFuzzer:
// seeded with valid loan files, it mutates them (bit flips, bytes set, inserted and
// deleted, ranges copied and removed, runs of one byte and tokens of the format inserted,
// numbers swapped, two inputs spliced) and feeds each input to CheckLoanFileInput (fuzztarget.h).
// Inputs that the reader accepts, or refuses with a kind of message not seen before, join the pool
// that later inputs are made from, so the run reaches past the first checks.
//
//   loanfile_fuzz [--runs N] [--seconds S] [--seed X] SEED_FILE...
//
// Stops after N inputs or S seconds, whichever comes first; the same seed gives the same
// inputs in the same order. Prints its figures; exits with 1 when anything did not hold
// (each finding is printed with its input, escaped), 2 on a usage error.
#include "fuzztarget.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Inputs stay below this size (a few valid files spliced); the reader's size limit has its
// own tests.
constexpr std::size_t MaxInputBytes = 64 * 1024;
constexpr std::size_t MaxPool = 2048; // each of the two pools
constexpr int MaxFindingsShown = 10;

// Pieces of the format and of what breaks it, for insertions.
const std::vector<std::string> Tokens = {
    "{",
    "}",
    "[",
    "]",
    ",",
    ":",
    "\"",
    "\\",
    "null",
    "true",
    "false",
    "0",
    "-1",
    "1200",
    "1201",
    "18446744073709551616",
    "1e300",
    "1e400",
    "-0",
    "0.5",
    "NaN",
    "\"\"",
    "\"format\"",
    "\"ostrel-loan\"",
    "\"version\"",
    "\"minorVersion\"",
    "2",
    "\"loan\"",
    "\"plan\"",
    "\"costs\"",
    "\"otherClosingCosts\"",
    "\"case\"",
    "\"payment\"",
    "\"principal\"",
    "\"periods\"",
    "\"rate\"",
    "\"loanAmount\"",
    "\"ratePercent\"",
    "\"months\"",
    "\"years\"",
    "\"extraMonthly\"",
    "\"oneOff\"",
    "\"oneOffMonth\"",
    "\"firstPayment\"",
    "\"prepayments\"",
    "\"amount\"",
    "\"start\"",
    "\"repeat\"",
    "\"everyMonths\"",
    "\"end\"",
    "\"date\"",
    "\"once\"",
    "\"every-month\"",
    "\"every-year\"",
    "\"every-n-months\"",
    "\"effect\"",
    "\"shorten-term\"",
    "\"lower-payment\"",
    "\"rateChanges\"",
    "\"from\"",
    "\"2027-02-29\"",
    "\"2028-02-29\"",
    "\"99999-01-01\"",
    "\"1899-12-31\"",
    "\"2300-12-31\"",
    "\"1,000,000,000,000.01\"",
    "\"inf\"",
    "\"nan\"",
    "\"0x1p40\"",
    "\"\\u0000\"",
    "\"\\ud800\"",
    "\"\\u00e9\"",
    "\xc3\xa9",
    "\xe2\x82\xac",
    "\xff",
    "\xc3",
    "\xed\xa0\x80",
    "\"" + std::string(70, '9') + "\"",
    "[[[[[[[[[[[[[[[[[[",
    "{\"a\":{\"a\":{\"a\":{\"a\":",
};

struct Options {
    long long runs = 200000;
    double seconds = 60;
    std::uint64_t seed = 1;
    std::vector<std::string> seedFiles;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const bool hasValue = i + 1 < argc;
        if (word == "--runs" && hasValue) {
            options.runs = std::strtoll(argv[++i], nullptr, 10);
        } else if (word == "--seconds" && hasValue) {
            options.seconds = std::strtod(argv[++i], nullptr);
        } else if (word == "--seed" && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (!word.empty() && word[0] == '-') {
            return false;
        } else {
            options.seedFiles.push_back(word);
        }
    }
    return !options.seedFiles.empty() && options.runs > 0 && options.seconds > 0;
}

// Printable ASCII as it is, every other byte as \xHH: an input that can be pasted back.
std::string Escaped(std::string_view input) {
    std::string text;
    for (const char c : input) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            text += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            text += hex;
        }
    }
    return text;
}

// The kind of a message: its words without numbers, without the texts it quotes and
// without the parser's last token, so that "line 3, column 7: ..." and "line 9, column 2:
// ..." of the same fault are one kind.
std::string KindOfMessage(const std::string& message) {
    std::string kind;
    bool quoted = false;
    for (const char c : message.substr(0, message.find("; last read"))) {
        if (c == '"') {
            quoted = !quoted;
            kind += c;
        } else if (!quoted && (c < '0' || c > '9')) {
            kind += c;
        }
    }
    return kind;
}

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    std::size_t Below(std::size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
    }

    // One to four mutations of the input; splices take their second part from `other`.
    std::string Mutate(std::string input, const std::string& other) {
        const std::size_t count = 1 + Below(4);
        for (std::size_t i = 0; i < count; ++i) {
            MutateOnce(input, other);
        }
        if (input.size() > MaxInputBytes) {
            input.resize(MaxInputBytes);
        }
        return input;
    }

private:
    void MutateOnce(std::string& input, const std::string& other) {
        const std::size_t at = Below(input.size() + 1);
        switch (Below(10)) {
        case 0: // flip a bit
            if (!input.empty()) {
                input[at % input.size()] ^= static_cast<char>(1u << Below(8));
            }
            break;
        case 1: // set a byte
            if (!input.empty()) {
                input[at % input.size()] = static_cast<char>(Below(256));
            }
            break;
        case 2: // insert a byte
            input.insert(at, 1, static_cast<char>(Below(256)));
            break;
        case 3: // delete a range
            input.erase(at, 1 + Below(16));
            break;
        case 4: // copy a range elsewhere
            if (!input.empty()) {
                const std::size_t from = Below(input.size());
                const std::string part = input.substr(from, 1 + Below(64));
                input.insert(Below(input.size() + 1), part);
            }
            break;
        case 5:
        case 6: // insert a token of the format
            input.insert(at, Tokens[Below(Tokens.size())]);
            break;
        case 7: { // change a number
            const std::size_t digit = input.find_first_of("0123456789", at);
            if (digit != std::string::npos) {
                const std::size_t end = input.find_first_not_of("0123456789", digit);
                const std::size_t length =
                    end == std::string::npos ? std::string::npos : end - digit;
                const char* const numbers[] = {"0",     "1",          "13",
                                               "1200",  "1201",       "-1",
                                               "99999", "4294967296", "9223372036854775808",
                                               "1.5"};
                input.replace(digit, length, numbers[Below(std::size(numbers))]);
            }
            break;
        }
        case 8: { // a run of one byte: white space, brackets, quotes, a byte of the input
            const char bytes[] = {' ', '\t', '\n', '[', '{', '"', '\\', '0'};
            const char byte = Below(3) == 0 && !input.empty() ? input[Below(input.size())]
                                                              : bytes[Below(std::size(bytes))];
            input.insert(at, 1 + Below(512), byte);
            break;
        }
        default: // splice: the start of this input, the end of the other
            input = input.substr(0, at) + other.substr(Below(other.size() + 1));
            break;
        }
    }

    std::mt19937_64 random_;
};

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: loanfile_fuzz [--runs N] [--seconds S] [--seed X] "
                             "SEED_FILE...\n");
        return 2;
    }
    std::vector<std::string> files; // the seeds and the inputs accepted since
    for (const std::string& path : options.seedFiles) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "loanfile_fuzz: cannot read %s\n", path.c_str());
            return 2;
        }
        files.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    const std::size_t seeds = files.size();

    // Every seed must be a loan file: otherwise the run would only test the first checks.
    int findings = 0;
    for (std::size_t i = 0; i < seeds; ++i) {
        const FuzzOutcome outcome = CheckLoanFileInput(files[i]);
        if (!outcome.accepted || !outcome.finding.empty()) {
            std::printf("seed %s is not a loan file that opens: %s%s\n",
                        options.seedFiles[i].c_str(), outcome.message.c_str(),
                        outcome.finding.c_str());
            ++findings;
        }
    }

    std::vector<std::string> refusals; // one input of each kind of refusal seen, at first
    std::set<std::string> pooled(files.begin(), files.end());
    std::set<std::string> kinds;
    Mutator mutator(options.seed);
    const auto start = std::chrono::steady_clock::now();
    long long runs = 0, accepted = 0;
    double elapsed = 0;
    while (runs < options.runs && elapsed < options.seconds && findings < MaxFindingsShown) {
        const bool fromRefusal = !refusals.empty() && mutator.Below(4) == 0;
        const std::vector<std::string>& parents = fromRefusal ? refusals : files;
        const std::string input = mutator.Mutate(parents[mutator.Below(parents.size())],
                                                 files[mutator.Below(files.size())]);
        const FuzzOutcome outcome = CheckLoanFileInput(input);
        ++runs;
        if (!outcome.finding.empty()) {
            ++findings;
            std::printf("FINDING %d: %s\n  input: %s\n", findings, outcome.finding.c_str(),
                        Escaped(input).c_str());
        }
        if (outcome.accepted) {
            ++accepted;
            if (files.size() < MaxPool && pooled.insert(input).second) {
                files.push_back(input);
            }
        } else if (kinds.insert(KindOfMessage(outcome.message)).second &&
                   refusals.size() < MaxPool) {
            refusals.push_back(input);
        }
        if (runs % 256 == 0) {
            elapsed =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("loanfile_fuzz: seed %llu, %lld runs in %.1f s (bounds: %lld runs, %.0f s)\n",
                static_cast<unsigned long long>(options.seed), runs, elapsed, options.runs,
                options.seconds);
    std::printf("  seed corpus: %zu files; pool at the end: %zu loan files, %zu refusals\n", seeds,
                files.size(), refusals.size());
    std::printf("  accepted: %lld; kinds of refusal seen: %zu\n", accepted, kinds.size());
    std::printf("  findings: %d\n", findings);
    return findings == 0 ? 0 : 1;
}
