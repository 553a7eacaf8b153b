#include "atomicwrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <exception>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The most links followed from the path to the file (Linux's own limit for one lookup).
constexpr int MaxLinks = 40;

// The random part of a temporary file's name.
constexpr std::size_t RandomLetters = 12;
constexpr std::string_view Letters = "0123456789abcdefghijklmnopqrstuvwxyz";

WriteResult Failure(std::error_code error) {
    return {false, error.message()};
}

WriteResult Failure(int error) {
    return Failure(std::error_code(error != 0 ? error : EIO, std::generic_category()));
}

int CloseOnExec() {
#if defined(O_CLOEXEC)
    return O_CLOEXEC;
#else
    return 0;
#endif
}

// An open file or folder, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }
    void Reset(int descriptor) {
        Close();
        descriptor_ = descriptor;
    }
    // Closes it now; gives what close gives (0, or -1 with errno).
    int Close() {
        const int closed = descriptor_ >= 0 ? close(descriptor_) : 0;
        descriptor_ = -1;
        return closed;
    }

private:
    int descriptor_;
};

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

// A name for the temporary file: hidden, short whatever the target's name, with a random
// part so that two writers in one folder do not meet (O_EXCL refuses an existing name anyway).
std::string TemporaryName() {
    std::string name(TemporaryFilePrefix);
    for (std::size_t i = 0; i < RandomLetters; ++i) {
        name += Letters[RandomNumber() % Letters.size()];
    }
    return name;
}

bool IsTemporaryName(std::string_view name) {
    return name.size() == TemporaryFilePrefix.size() + RandomLetters &&
           name.substr(0, TemporaryFilePrefix.size()) == TemporaryFilePrefix &&
           name.substr(TemporaryFilePrefix.size()).find_first_not_of(Letters) ==
               std::string_view::npos;
}

// Removes the temporary files that earlier saves of this user left in the folder: regular
// files named as TemporaryName names them, owned by this user and unchanged since well before
// this save began (a save still running elsewhere keeps its file). Failures are ignored: the
// files are only clutter.
void RemoveStaleTemporaryFiles(int folder, std::time_t saveBegan) {
    const int listed = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (listed < 0) {
        return;
    }
    DIR* entries = fdopendir(listed);
    if (entries == nullptr) {
        close(listed);
        return;
    }
    std::vector<std::string> stale;
    while (const dirent* entry = readdir(entries)) {
        struct stat status {};
        if (IsTemporaryName(entry->d_name) &&
            fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
            status.st_mtime < saveBegan - TemporaryFileStaleMinutes * 60) {
            stale.emplace_back(entry->d_name);
        }
    }
    closedir(entries);
    for (const std::string& name : stale) {
        unlinkat(folder, name.c_str(), 0);
    }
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

// A user's or a group's name for a message: the name the system gives when it is a plain
// word, with the number; else the number alone.
std::string Named(const char* kind, unsigned id, const char* name) {
    std::string text = std::string(kind) + " " + std::to_string(id);
    const std::string_view word = name != nullptr ? name : "";
    const bool plain =
        !word.empty() && word.size() <= 32 && std::all_of(word.begin(), word.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_' || c == '-' || c == '.';
        });
    return plain ? std::string(word) + " (" + text + ")" : text;
}

std::string UserName(uid_t user) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found);
    return Named("user", static_cast<unsigned>(user), found != nullptr ? found->pw_name : nullptr);
}

std::string GroupName(gid_t group) {
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* found = nullptr;
    getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found);
    return Named("group", static_cast<unsigned>(group),
                 found != nullptr ? found->gr_name : nullptr);
}

// Why the new file cannot have the earlier one's owner and group (fchown refused them).
std::string OwnerNotKept(const struct stat& earlier, const struct stat& made) {
    const std::string keep = "; saving would change who may read it, so the file is left as it was";
    if (earlier.st_uid != made.st_uid) {
        return "the file belongs to " + UserName(earlier.st_uid) +
               ", and a file this user saves cannot keep that owner" + keep;
    }
    return "the file's group is " + GroupName(earlier.st_gid) +
           ", which this user is not a member of" + keep;
}

// Writes all of the contents, going on after a write that took only part of them.
int WriteAll(SaveCalls& calls, int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = calls.Write(file, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written == 0 ? EIO : errno;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace

ssize_t SaveCalls::Write(int file, const void* data, std::size_t bytes) {
    return write(file, data, bytes);
}

int SaveCalls::SyncFile(int file) {
    return fsync(file);
}

int SaveCalls::ChangeOwner(int file, uid_t owner, gid_t group) {
    return fchown(file, owner, group);
}

int SaveCalls::Rename(int folder, const char* from, const char* to) {
    return renameat(folder, from, folder, to);
}

int SaveCalls::SyncFolder(int folder) {
    return fsync(folder);
}

WriteResult WriteFileAtomically(const std::string& path, std::string_view contents) {
    SaveCalls calls;
    return WriteFileAtomically(path, contents, calls);
}

WriteResult WriteFileAtomically(const std::string& path, std::string_view contents,
                                SaveCalls& calls) {
    const std::time_t began = std::time(nullptr);
    if (path.empty()) {
        return Failure(ENOENT);
    }
    if (!fs::path(path).has_filename()) {
        return Failure(EISDIR);
    }
    std::error_code linkError;
    const fs::path target = LinkTarget(fs::path(path), linkError);
    if (linkError) {
        return Failure(linkError);
    }
    if (!target.has_filename()) { // a link to "folder/"
        return Failure(EISDIR);
    }
    const std::string name = target.filename().string();
    const fs::path folderPath = target.has_parent_path() ? target.parent_path() : fs::path(".");

    // Everything below is done in the folder the file is in, opened once: the temporary
    // file, the rename and the flush of the folder's entries all meet the same folder.
    const Descriptor folder(open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | CloseOnExec()));
    if (folder.get() < 0) {
        return Failure(errno);
    }
    struct stat earlier {};
    const bool replacing = fstatat(folder.get(), name.c_str(), &earlier, AT_SYMLINK_NOFOLLOW) == 0;
    if (!replacing && errno != ENOENT) {
        return Failure(errno);
    }
    if (replacing && S_ISDIR(earlier.st_mode)) {
        return Failure(EISDIR);
    }
    if (replacing && !S_ISREG(earlier.st_mode)) {
        return {false, "it is not a regular file"};
    }

    RemoveStaleTemporaryFiles(folder.get(), began);

    // Created exclusively (O_EXCL: fails when the name exists). Until it is given the
    // earlier file's owner and permissions, only its maker may read it.
    std::string temporary;
    Descriptor file;
    for (int attempt = 0; attempt < 16 && file.get() < 0; ++attempt) {
        temporary = TemporaryName();
        const int made = openat(folder.get(), temporary.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | CloseOnExec(),
                                replacing ? 0600 : 0666);
        if (made < 0 && errno != EEXIST) {
            return Failure(errno);
        }
        file.Reset(made);
    }
    if (file.get() < 0) {
        return Failure(EEXIST);
    }
    auto discard = [&](WriteResult result) {
        file.Close();
        unlinkat(folder.get(), temporary.c_str(), 0);
        return result;
    };

    if (replacing) {
        // The owner first: changing it clears the set-user-ID and set-group-ID bits.
        struct stat made {};
        if (fstat(file.get(), &made) != 0) {
            return discard(Failure(errno));
        }
        if (made.st_uid != earlier.st_uid || made.st_gid != earlier.st_gid) {
            const uid_t owner =
                made.st_uid != earlier.st_uid ? earlier.st_uid : static_cast<uid_t>(-1);
            const gid_t group =
                made.st_gid != earlier.st_gid ? earlier.st_gid : static_cast<gid_t>(-1);
            if (calls.ChangeOwner(file.get(), owner, group) != 0) {
                const int error = errno;
                return discard(error == EPERM || error == EINVAL
                                   ? WriteResult{false, OwnerNotKept(earlier, made)}
                                   : Failure(error));
            }
        }
        if (fchmod(file.get(), earlier.st_mode & 07777) != 0) {
            return discard(Failure(errno));
        }
    }

    // Every step can report a full disk or a failing device: the writes, the flush to the
    // disk and the close.
    if (const int error = WriteAll(calls, file.get(), contents); error != 0) {
        return discard(Failure(error));
    }
    if (calls.SyncFile(file.get()) != 0) {
        return discard(Failure(errno));
    }
    if (file.Close() != 0) {
        return discard(Failure(errno));
    }

    // The rename replaces an earlier file in one step: readers see the old or the new one.
    if (calls.Rename(folder.get(), temporary.c_str(), name.c_str()) != 0) {
        return discard(Failure(errno));
    }
    // The folder's new entry reaches the disk too; a file system that cannot flush a folder
    // (EINVAL, ENOTSUP) keeps its entries by its own means.
    if (calls.SyncFolder(folder.get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        const int error = errno;
        return {false, "the file was replaced, but the system could not confirm that it is on "
                       "the disk: " +
                           Failure(error).reason};
    }
    return {true, {}};
}
