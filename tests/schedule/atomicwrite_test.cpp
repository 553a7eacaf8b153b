// Saving through symbolic links: the file at the end of the links gets the contents, every
// link stays the link it was, and the file keeps its permissions. (The write's failures and
// plain files are tested with the CSV export, schedulecsv_test.cpp.)
#include "atomicwrite.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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

class AtomicWriteThroughLinks : public testing::Test {
protected:
    AtomicWriteThroughLinks() {
        std::string pattern = (fs::temp_directory_path() / "ostrel-links-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder = pattern;
        }
    }
    ~AtomicWriteThroughLinks() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
};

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

} // namespace
