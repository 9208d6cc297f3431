/*
 * Settles which file the list is loaded from and saved to, trying the program's folder before the
 * player's own.
 */
#include "topten/TopTenLocation.h"

#include "topten/ListFiles.h"
#include "topten/TopTool.h"

TTopTenPlace TopTenPlace(const std::string& ExePath, const std::optional<std::string>& DataHome,
                         const std::string& Home) {
    const std::string beside = TopTenPath(ExePath);
    if (MayWriteList(beside)) return {beside, {}, {}};
    const auto own = PlayersOwnList(DataHome, Home);
    // Nowhere of the player's own: the save fails silently.
    if (!own) return {beside, {}, {}};
    // Load reads a start file instead of File, so setting one while File exists would pass over
    // the player's saved scores.
    const bool startBeside = !PathExists(own->File) && ReadablePlainFile(beside);
    return {own->File, startBeside ? beside : std::string(), own->Folder};
}
