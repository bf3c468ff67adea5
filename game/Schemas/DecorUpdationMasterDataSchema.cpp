/*
 * Defines the table that lets code walk a decor level's template names by category, reading each
 * as row.*column.Member instead of naming every field.
 */
#include "game/Schemas/DecorUpdationMasterDataSchema.h"

namespace Brindle::Schemas {

using Decor = DecorUpdationMasterDataSchema;

// A new category needs a field, an entry here and a higher count in both files. With too few
// entries, the rest would have empty names and null members.
const std::array<Decor::Column, 19> Decor::Columns = {{
    {"DustBox", &Decor::DustBox},
    {"Boards", &Decor::Boards},
    {"PennantsAndPictures", &Decor::PennantsAndPictures},
    {"Clock", &Decor::Clock},
    {"Lights", &Decor::Lights},
    {"FlagsAndFans", &Decor::FlagsAndFans},
    {"Plants", &Decor::Plants},
    {"ArcadeGames1", &Decor::ArcadeGames1},
    {"ArcadeGames2", &Decor::ArcadeGames2},
    {"ArcadeGames3", &Decor::ArcadeGames3},
    {"ArcadeGames4", &Decor::ArcadeGames4},
    {"ArcadeGames5", &Decor::ArcadeGames5},
    {"Billiards", &Decor::Billiards},
    {"Animals", &Decor::Animals},
    {"Stands", &Decor::Stands},
    {"Benches", &Decor::Benches},
    {"TablesAndChairs1", &Decor::TablesAndChairs1},
    {"TablesAndChairs2", &Decor::TablesAndChairs2},
    {"TablesAndChairs3", &Decor::TablesAndChairs3},
}};

}  // namespace Brindle::Schemas
