#pragma once
// The lists the location tests place beside the program and in the player's folder: Bob's
// 300, and that list after Ann's 250 (or an empty one's); Cid's 400, and after Ann's.
#include "support/TopTenFiles.h"
#include "topten/TopTool.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

inline TBytes Listed(std::initializer_list<std::pair<const char*, uint16_t>> games) {
    TTopTenList list;
    for (auto [name, score] : games) list.Add(name, "", score, 1);
    return TableBytes(list);
}
inline const TBytes Bob = Listed({{"Bob", 300}});
inline const TBytes BobAnn = Listed({{"Bob", 300}, {"Ann", 250}});
inline const TBytes Ann = Listed({{"Ann", 250}});
inline const TBytes Cid = Listed({{"Cid", 400}});
inline const TBytes CidAnn = Listed({{"Cid", 400}, {"Ann", 250}});
