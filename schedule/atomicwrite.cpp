#include "atomicwrite.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The most links followed from the path to the file (Linux's own limit for one lookup).
constexpr int MaxLinks = 40;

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
fs::path TemporaryName(const fs::path& target, std::uint64_t random) {
    char suffix[24];
    char* end = std::to_chars(suffix, suffix + sizeof suffix, random, 36).ptr;
    fs::path name = target.parent_path();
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

// The file that a write to `path` replaces: `path` itself, or the end of its chain of
// symbolic links, so that the rename below replaces that file and leaves the links as they
// are. A name that does not exist (a new file, or where a dangling link points) ends the
// chain. Links in the folders of the path need no care: the rename goes through them.
fs::path LinkTarget(const fs::path& path, std::error_code& error) {
    fs::path current = path;
    for (int links = 0; links <= MaxLinks; ++links) {
        const fs::file_status status = fs::symlink_status(current, error);
        if (status.type() == fs::file_type::not_found) {
            error.clear();
            return current;
        }
        if (error || !fs::is_symlink(status)) {
            return current;
        }
        const fs::path next = fs::read_symlink(current, error);
        if (error) {
            return current;
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return current;
}

} // namespace

WriteResult WriteFileAtomically(const std::string& path, std::string_view contents) {
    if (path.empty()) {
        return Failure(ENOENT);
    }
    if (!fs::u8path(path).has_filename()) {
        return Failure(EISDIR);
    }
    std::error_code linkError;
    const fs::path target = LinkTarget(fs::u8path(path), linkError);
    if (linkError) {
        return Failure(linkError);
    }
    if (!target.has_filename()) { // a link to "folder/"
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
