#pragma once

// Makes syncs of folders fail with EIO while a FailingFolderSyncs lives, as on a failing disk. A program that
// uses it gets a stand-in for the system's fsync(), for the game's own calls and SQLite's alike: the stand-in
// is defined beside the flag, so that the linker takes both from the support library together.

namespace kestrow {

class FailingFolderSyncs {
public:
    FailingFolderSyncs() { on = true; }
    FailingFolderSyncs(const FailingFolderSyncs&) = delete;
    FailingFolderSyncs& operator=(const FailingFolderSyncs&) = delete;
    ~FailingFolderSyncs() { on = false; }

    static bool on;
};

} // namespace kestrow
