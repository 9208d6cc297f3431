#pragma once
// Saving a small file whole: a crash mid-save leaves the old contents or the
// new ones, never an empty or partial file. The system's own calls (POSIX,
// Win32), no window library.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <sys/types.h>

// Makes Bytes the whole contents of the file at Path: written to a new file
// beside it, flushed, and renamed over it (on Windows moved over it, written
// through). A symbolic link is followed, so
// that the file goes where the link points. A file that a new one cannot
// stand in for (one with other names, another user's, one in a folder that
// takes no new file or lets only owners replace, a mount point of its own)
// is written in place instead. A file that is not a plain one, or that may
// not be written, is left as it is. Failures are silent.
//
// BeforeReplace, when given, is called once the new file is written and
// flushed, just before it replaces the old one (tests stop a save there).
// New files left by a killed save are removed by a later one.
void ReplaceFile(const std::string& Path, std::span<const uint8_t> Bytes,
                 const std::function<void()>& BeforeReplace = {});

// Whether a mode has no write permission bit: such a file counts as
// read-only even for root, since a player who made it read-only means it
// for every user. (Linux; on Windows the read-only attribute says it.)
bool MarkedReadOnly(mode_t Mode);
