#pragma once
// The list's files on each system: may the player write here, reading the
// table, making the player's own folder, and where that folder is.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Whether the player may write the list at Path: the file is a plain one they may write, or
// there is none and they may make one in its folder.
bool MayWriteList(const std::string& Path);
// Whether anything (a file, a folder, a link) is at Path.
bool PathExists(const std::string& Path);
// Whether Path is a plain file the player may read.
bool ReadablePlainFile(const std::string& Path);
// Reads Bytes.size() bytes from the start of the plain file at Path into Bytes: true only
// when all were read. ForWriting: the file is opened for reading and writing, so that a file
// that could not be saved back (read-only, a folder) is not read either. Never waits on a
// pipe.
bool ReadListFile(const std::string& Path, bool ForWriting, std::span<uint8_t> Bytes);
// Makes a folder and its missing parents, private to the player.
void MakePrivateFolder(const std::string& Folder);

// The player's own list and its folder, by the system's rule for a program's data, from
// DataHome (the value of DataHomeVariable, absent when unset) and the home folder; none
// when neither gives a folder.
struct TOwnList {
    std::string File;
    std::string Folder;
};
std::optional<TOwnList> PlayersOwnList(const std::optional<std::string>& DataHome,
                                       const std::string& Home);
// The environment variable that names the player's data folder: XDG_DATA_HOME on Linux,
// APPDATA on Windows.
extern const char* const DataHomeVariable;
