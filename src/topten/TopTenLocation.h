#pragma once
// Where the top-ten list lives. The list beside the program comes first,
// whenever the player may write it there; otherwise (a program installed in
// a system folder) the list is the player's own, in their data folder, and
// starts from a list beside the program when the player has none yet.
#include <optional>
#include <string>

struct TTopTenPlace {
    // The list's file: what is loaded and saved.
    std::string File;
    // What the first load reads when it is not File: a list beside the
    // program that the player may read but not write. Empty otherwise.
    std::string StartFrom;
    // The folder the first save makes, with its parents, private to the
    // player, when it is missing. Empty for the list beside the program.
    std::string Folder;
};

// Decided once, at start. ExePath is the program's full path; DataHome the
// value of XDG_DATA_HOME, absent when unset; Home the player's home folder.
// A data home that is empty or relative counts as unset.
TTopTenPlace TopTenPlace(const std::string& ExePath, const std::optional<std::string>& DataHome,
                         const std::string& Home);
