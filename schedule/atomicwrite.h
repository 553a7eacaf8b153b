// A file write that never leaves a half-written file, shared by every file the program
// saves (the schedule's CSV, the loan file).
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

struct WriteResult {
    bool ok = false;
    std::string reason; // the system's words (strerror), or what stood in the way, when !ok
};

// The calls to the system by which a save reaches the disk, overridable so that a test can
// see their order or make one fail. Each is the POSIX call of its name and answers as it
// does (-1 and errno on failure).
class SaveCalls {
public:
    virtual ~SaveCalls() = default;
    virtual ssize_t Write(int file, const void* data, std::size_t bytes);
    virtual int SyncFile(int file);                                   // fsync
    virtual int ChangeOwner(int file, uid_t owner, gid_t group);      // fchown
    virtual int Rename(int folder, const char* from, const char* to); // renameat in one folder
    virtual int SyncFolder(int folder);                               // fsync of the folder
};

// Writes a temporary file in the target's folder, with a short name of its own (so that any
// name the file system takes can be saved), flushes it to the disk checking every error (disk
// full shows at the write or the flush), then renames it over the target and flushes the
// folder, so that the new file is on the disk when the write returns. On any failure before
// the rename: removes the temporary file, leaves an earlier file untouched, returns the
// reason. The path is UTF-8.
//
// The target is `path`, or, when `path` is a symbolic link, the file at the end of its chain
// of links (at most 40; a relative link is read from the folder of the link): the links stay
// links, and a dangling link gets the file it names. Only a regular file is replaced.
//
// An earlier target keeps its permissions (a file of mode 600 stays 600), its owner and its
// group: the new file is given them before it replaces the earlier one. Where the saver may
// not give them (another user's file, or a group the saver is not in, without the
// administrator's rights) nothing is replaced and the reason says so.
//
// Temporary files that a save of this program left behind (killed before it renamed its
// file) are removed from the folder when a later save writes there: only regular files of
// the saving user, named as this program names them, unchanged for TemporaryFileStaleMinutes.
WriteResult WriteFileAtomically(const std::string& path, std::string_view contents);
WriteResult WriteFileAtomically(const std::string& path, std::string_view contents,
                                SaveCalls& calls);

// A temporary file's name: this prefix, then 12 letters and digits (a-z, 0-9).
inline constexpr std::string_view TemporaryFilePrefix = ".ostrel-tmp-";
inline constexpr int TemporaryFileStaleMinutes = 10;
