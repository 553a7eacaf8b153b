// Saving through symbolic links: the file at the end of the links gets the contents, every
// link stays the link it was, and the file keeps its permissions. Saving to long names, the
// order in which the save reaches the disk, keeping the owner and the group, and the removal
// of temporary files that killed saves left. (The write's failures and plain files are
// tested with the CSV export, schedulecsv_test.cpp.)
#include "atomicwrite.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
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

// Every name under the folder with what it is: "name -> where" for a link, "name" for a
// file, "name/" for a folder; sorted. A write leaves no other name (no temporary file).
void AddTree(const fs::path& folder, const fs::path& under, std::vector<std::string>& names) {
    for (const auto& entry : fs::directory_iterator(folder / under)) {
        const fs::path name = under / entry.path().filename();
        const fs::file_status status = fs::symlink_status(entry.path());
        if (fs::is_symlink(status)) {
            names.push_back(name.string() + " -> " + fs::read_symlink(entry.path()).string());
        } else if (fs::is_directory(status)) {
            names.push_back(name.string() + "/");
            AddTree(folder, name, names);
        } else {
            names.push_back(name.string());
        }
    }
}

std::vector<std::string> Tree(const fs::path& folder) {
    std::vector<std::string> names;
    AddTree(folder, {}, names);
    std::sort(names.begin(), names.end());
    return names;
}

// A fresh folder for one test, removed with everything in it afterwards.
class ScratchFolder {
protected:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "ostrel-links-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder = pattern;
        }
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    fs::path folder;
};

class AtomicWriteThroughLinks : public testing::Test, protected ScratchFolder {};

// The CSV export's case: link.csv -> target.csv.
TEST_F(AtomicWriteThroughLinks, ReplacesTheFileALinkNames) {
    WriteFile(folder / "target.csv", "earlier");
    fs::create_symlink("target.csv", folder / "link.csv");

    const WriteResult written = WriteFileAtomically((folder / "link.csv").string(), "new");
    ASSERT_TRUE(written.ok) << written.reason;
    EXPECT_EQ("new", ReadFile(folder / "target.csv"));
    EXPECT_EQ((std::vector<std::string>{"link.csv -> target.csv", "target.csv"}), Tree(folder));
}

// A chain: a link to a link in another folder, which names its file relative to its own
// folder; the temporary file goes beside the file, so the rename stays in one folder.
TEST_F(AtomicWriteThroughLinks, FollowsAChainOfLinksAcrossFolders) {
    fs::create_directories(folder / "data" / "loans");
    WriteFile(folder / "data" / "loans" / "offer.csv", "earlier");
    fs::create_symlink("loans/offer.csv", folder / "data" / "current.csv");
    fs::create_symlink(folder / "data" / "current.csv", folder / "desk.csv");

    ASSERT_TRUE(WriteFileAtomically((folder / "desk.csv").string(), "new").ok);
    EXPECT_EQ("new", ReadFile(folder / "data" / "loans" / "offer.csv"));
    EXPECT_EQ(
        (std::vector<std::string>{"data/", "data/current.csv -> loans/offer.csv", "data/loans/",
                                  "data/loans/offer.csv",
                                  "desk.csv -> " + (folder / "data" / "current.csv").string()}),
        Tree(folder));
}

// A link whose file does not exist yet: the file is made where the link points.
TEST_F(AtomicWriteThroughLinks, ADanglingLinkGetsItsFile) {
    fs::create_symlink("later.csv", folder / "link.csv");

    ASSERT_TRUE(WriteFileAtomically((folder / "link.csv").string(), "new").ok);
    EXPECT_EQ("new", ReadFile(folder / "later.csv"));
    EXPECT_EQ((std::vector<std::string>{"later.csv", "link.csv -> later.csv"}), Tree(folder));
}

TEST_F(AtomicWriteThroughLinks, TheFileKeepsItsPermissions) {
    WriteFile(folder / "private.csv", "earlier");
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(folder / "private.csv", ownerOnly);
    fs::create_symlink("private.csv", folder / "link.csv");

    ASSERT_TRUE(WriteFileAtomically((folder / "link.csv").string(), "still private").ok);
    EXPECT_EQ(ownerOnly, fs::status(folder / "private.csv").permissions());
    EXPECT_EQ("still private", ReadFile(folder / "private.csv"));
}

// Links that lead in a circle end nowhere: the system's "too many levels of symbolic links",
// and nothing is written.
TEST_F(AtomicWriteThroughLinks, ACircleOfLinksFails) {
    fs::create_symlink("b.csv", folder / "a.csv");
    fs::create_symlink("a.csv", folder / "b.csv");

    const WriteResult written = WriteFileAtomically((folder / "a.csv").string(), "new");
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(std::strerror(ELOOP), written.reason);
    EXPECT_EQ((std::vector<std::string>{"a.csv -> b.csv", "b.csv -> a.csv"}), Tree(folder));
}

// A link to a folder is not a file to replace.
TEST_F(AtomicWriteThroughLinks, ALinkToAFolderFails) {
    fs::create_directory(folder / "exports");
    fs::create_symlink("exports", folder / "link.csv");

    const WriteResult written = WriteFileAtomically((folder / "link.csv").string(), "new");
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(std::strerror(EISDIR), written.reason);
    EXPECT_EQ((std::vector<std::string>{"exports/", "link.csv -> exports"}), Tree(folder));
}

// ---- Names, the disk, owners ----------------------------------------------------------

using AtomicWrite = AtomicWriteThroughLinks; // the same fresh folder

// Names up to the file system's 255 bytes save: the temporary file's name is short whatever
// the target's. 238 + 12 bytes; 75 Japanese characters of 3 bytes each + 12.
TEST_F(AtomicWrite, SavesLongNames) {
    std::string japanese;
    for (int i = 0; i < 15; ++i) {
        japanese += "住宅ローン"; // five characters, 15 bytes
    }
    const struct {
        const char* what;
        std::string name;
        std::size_t bytes;
    } cases[] = {
        {"250 bytes", std::string(238, 'n') + ".ostrel-loan", 250},
        {"75 Japanese characters", japanese + ".ostrel-loan", 237},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.bytes, c.name.size());
        const fs::path target = folder / c.name;
        for (const std::string contents : {"first", "second"}) {
            const WriteResult written = WriteFileAtomically(target.string(), contents);
            ASSERT_TRUE(written.ok) << written.reason;
            EXPECT_EQ(contents, ReadFile(target));
        }
        EXPECT_EQ(std::vector<std::string>{c.name}, Tree(folder));
        fs::remove(target);
    }
}

// The calls that reach the disk, each recorded, then made as the system makes them; one of
// them may be made to fail instead, with an error number.
class WatchedCalls : public SaveCalls {
public:
    std::vector<std::string> calls;
    std::string failing; // the call that fails, or ""
    int error = 0;       // its errno

    ssize_t Write(int file, const void* data, std::size_t bytes) override {
        return Record("write") ? SaveCalls::Write(file, data, bytes) : -1;
    }
    int SyncFile(int file) override {
        return Record("sync the file") ? SaveCalls::SyncFile(file) : -1;
    }
    int ChangeOwner(int file, uid_t owner, gid_t group) override {
        return Record("change the owner") ? SaveCalls::ChangeOwner(file, owner, group) : -1;
    }
    int Rename(int folder, const char* from, const char* to) override {
        return Record("rename") ? SaveCalls::Rename(folder, from, to) : -1;
    }
    int SyncFolder(int folder) override {
        return Record("sync the folder") ? SaveCalls::SyncFolder(folder) : -1;
    }

private:
    // Records the call; false (errno set) when it is to fail.
    bool Record(const std::string& call) {
        calls.push_back(call);
        if (call == failing) {
            errno = error;
            return false;
        }
        return true;
    }
};

// The data reaches the disk before the name is changed, and the folder's new entry after
// it, before the save says it is done: a power cut leaves the old file or the new one.
TEST_F(AtomicWrite, FlushesTheFileBeforeTheRenameAndTheFolderAfterIt) {
    const fs::path target = folder / "loan.ostrel-loan";
    WriteFile(target, "earlier");
    WatchedCalls watched;
    ASSERT_TRUE(WriteFileAtomically(target.string(), "new", watched).ok);
    EXPECT_EQ((std::vector<std::string>{"write", "sync the file", "rename", "sync the folder"}),
              watched.calls);
    EXPECT_EQ("new", ReadFile(target));
}

// A failure of any call before the rename leaves the earlier file and nothing else, and
// gives the system's words (strerror of the errno); a failed flush of the folder comes
// after the rename, so the file is new, and the save says that it may not be on the disk.
TEST_F(AtomicWrite, EachFailingCallLeavesTheEarlierFileOrSaysWhatHappened) {
    const fs::path target = folder / "loan.ostrel-loan";
    const struct {
        const char* call;
        int error;
        std::string reason;
        const char* contents;
    } cases[] = {
        {"write", ENOSPC, std::strerror(ENOSPC), "earlier"},
        {"sync the file", EIO, std::strerror(EIO), "earlier"},
        {"rename", EXDEV, std::strerror(EXDEV), "earlier"},
        {"sync the folder", EIO,
         std::string("the file was replaced, but the system could not confirm that it is on the "
                     "disk: ") +
             std::strerror(EIO),
         "new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        WriteFile(target, "earlier");
        WatchedCalls watched;
        watched.failing = c.call;
        watched.error = c.error;
        const WriteResult written = WriteFileAtomically(target.string(), "new", watched);
        EXPECT_FALSE(written.ok);
        EXPECT_EQ(c.reason, written.reason);
        EXPECT_EQ(c.contents, ReadFile(target));
        EXPECT_EQ(std::vector<std::string>{"loan.ostrel-loan"}, Tree(folder));
    }
}

// Users and groups that no account of the machine has: the messages name them by number.
constexpr uid_t Saver = 61001;
constexpr uid_t Other = 61002;
constexpr gid_t SaversGroup = 61003;  // the saver's own group
constexpr gid_t SharedGroup = 61004;  // a group the saver is a member of
constexpr gid_t ForeignGroup = 61005; // a group the saver is not in

// Owners and groups, set up by root: the saver is root itself, or a user of its own group
// and a member of SharedGroup (a child process takes that user's ids, saves and reports).
// The file's mode is kept in each case that saves.
struct OwnerCase {
    const char* name;
    bool saverIsRoot;
    uid_t owner;
    gid_t group;
    mode_t mode;
    std::string reason; // "" when the save keeps the owner and the group
};

void PrintTo(const OwnerCase& c, std::ostream* out) {
    *out << c.name;
}

const std::string LeftAsItWas =
    "; saving would change who may read it, so the file is left as it was";

const OwnerCase OwnerCases[] = {
    {"RootKeepsAnotherUsersFileTheirs", true, Other, ForeignGroup, 0640, ""},
    {"AMemberKeepsTheSharedGroup", false, Saver, SharedGroup, 0660, ""},
    {"AnotherUsersFileIsLeftAsItWas", false, Other, SharedGroup, 0666,
     "the file belongs to user 61002, and a file this user saves cannot keep that owner" +
         LeftAsItWas},
    {"AGroupTheSaverIsNotInIsLeftAsItWas", false, Saver, ForeignGroup, 0666,
     "the file's group is group 61005, which this user is not a member of" + LeftAsItWas},
};

class AtomicWriteOwners : public testing::TestWithParam<OwnerCase>, protected ScratchFolder {};

TEST_P(AtomicWriteOwners, KeepsTheOwnerAndTheGroupOrSaysWhyNot) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can give files to other users and take another user's ids";
    }
    for (const uid_t user : {Saver, Other}) {
        if (getpwuid(user) != nullptr) {
            GTEST_SKIP() << "user " << user << " exists on this machine";
        }
    }
    for (const gid_t group : {SaversGroup, SharedGroup, ForeignGroup}) {
        if (getgrgid(group) != nullptr) {
            GTEST_SKIP() << "group " << group << " exists on this machine";
        }
    }
    const OwnerCase& c = GetParam();
    const fs::path target = folder / "shared.ostrel-loan";
    WriteFile(target, "earlier");
    ASSERT_EQ(0, chown(target.c_str(), c.owner, c.group));
    ASSERT_EQ(0, chmod(target.c_str(), c.mode));
    ASSERT_EQ(0, chmod(folder.c_str(), 0777)); // a shared folder

    int report[2];
    ASSERT_EQ(0, pipe(report));
    const pid_t child = fork();
    ASSERT_NE(-1, child);
    if (child == 0) {
        close(report[0]);
        const gid_t groups[] = {SharedGroup};
        if (!c.saverIsRoot &&
            (setgroups(1, groups) != 0 || setgid(SaversGroup) != 0 || setuid(Saver) != 0)) {
            _exit(2);
        }
        const WriteResult written = WriteFileAtomically(target.string(), "new");
        const std::string said = written.ok ? "saved" : written.reason;
        _exit(write(report[1], said.data(), said.size()) == static_cast<ssize_t>(said.size()) ? 0
                                                                                              : 3);
    }
    close(report[1]);
    std::string said;
    char buffer[512];
    for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(got));
    }
    close(report[0]);
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the saving process failed";

    EXPECT_EQ(c.reason.empty() ? "saved" : c.reason, said);
    EXPECT_EQ(c.reason.empty() ? "new" : "earlier", ReadFile(target));
    struct stat after {};
    ASSERT_EQ(0, stat(target.c_str(), &after));
    EXPECT_EQ(c.owner, after.st_uid);
    EXPECT_EQ(c.group, after.st_gid);
    EXPECT_EQ(c.mode, after.st_mode & 07777);
    EXPECT_EQ(std::vector<std::string>{"shared.ostrel-loan"}, Tree(folder));
}

INSTANTIATE_TEST_SUITE_P(Cases, AtomicWriteOwners, testing::ValuesIn(OwnerCases),
                         [](const testing::TestParamInfo<OwnerCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Temporary files left behind --------------------------------------------------------

// Sets a file's (or a link's own) times to `secondsAgo` before now.
void Age(const fs::path& path, int secondsAgo) {
    const timespec then{std::time(nullptr) - secondsAgo, 0};
    const timespec times[] = {then, then};
    ASSERT_EQ(0, utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW));
}

// A save killed after it wrote its temporary file (here the process ends at the flush)
// leaves that file; the next save in the folder, an hour later, removes it.
TEST_F(AtomicWrite, ALaterSaveRemovesWhatAKilledSaveLeft) {
    const fs::path target = folder / "loan.ostrel-loan";
    WriteFile(target, "earlier");
    const pid_t child = fork();
    ASSERT_NE(-1, child);
    if (child == 0) {
        struct Killed : SaveCalls {
            int SyncFile(int) override { _exit(0); }
        } killed;
        WriteFileAtomically(target.string(), "new", killed);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<std::string> left = Tree(folder);
    std::erase(left, "loan.ostrel-loan");
    ASSERT_EQ(1u, left.size()) << "the killed save left no file";
    EXPECT_EQ("earlier", ReadFile(target));
    Age(folder / left[0], 3600);

    ASSERT_TRUE(WriteFileAtomically(target.string(), "later").ok);
    EXPECT_EQ(std::vector<std::string>{"loan.ostrel-loan"}, Tree(folder));
    EXPECT_EQ("later", ReadFile(target));
}

// Only this user's stale temporary files go: not one changed lately (a save may be writing
// it), not another user's, not a folder or a link of that name, not a name of another form.
TEST_F(AtomicWrite, RemovesOnlyThisUsersStaleTemporaryFiles) {
    const std::string stale = ".ostrel-tmp-0123456789az";
    const struct {
        std::string name;
        char kind; // 'f' a file, 'd' a folder, 'l' a link
        int secondsAgo;
        bool removed;
    } entries[] = {
        {stale, 'f', 3600, true},
        {".ostrel-tmp-recent000000", 'f', 0, false},
        {".ostrel-tmp-9minutes0000", 'f', 9 * 60, false},
        {".ostrel-tmp-folder000000", 'd', 3600, false},
        {".ostrel-tmp-link00000000", 'l', 3600, false},
        {".ostrel-tmp-UPPER0000000", 'f', 3600, false},
        {".ostrel-tmp-short", 'f', 3600, false},
        {".ostrel-tmp-0123456789az.csv", 'f', 3600, false},
        {"ostrel-tmp-0123456789az", 'f', 3600, false},
    };
    std::vector<std::string> kept = {"loan.ostrel-loan"};
    for (const auto& entry : entries) {
        const fs::path path = folder / entry.name;
        if (entry.kind == 'd') {
            fs::create_directory(path);
        } else if (entry.kind == 'l') {
            fs::create_symlink(stale, path);
        } else {
            WriteFile(path, "left");
        }
        Age(path, entry.secondsAgo);
        if (!entry.removed) {
            kept.push_back(entry.kind == 'd'   ? entry.name + "/"
                           : entry.kind == 'l' ? entry.name + " -> " + stale
                                               : entry.name);
        }
    }
    // Another user's, where the test may give it to one.
    if (geteuid() == 0) {
        const fs::path theirs = folder / ".ostrel-tmp-theirs000000";
        WriteFile(theirs, "theirs");
        ASSERT_EQ(0, chown(theirs.c_str(), Other, SharedGroup));
        Age(theirs, 3600);
        kept.push_back(theirs.filename().string());
    }
    std::sort(kept.begin(), kept.end());

    ASSERT_TRUE(WriteFileAtomically((folder / "loan.ostrel-loan").string(), "new").ok);
    EXPECT_EQ(kept, Tree(folder));
}

} // namespace
