#pragma once

#include "UserInterface.h"

// The live chart of the tree searches: the nodes of the tree (both trees of the sampling search)
// over the seconds of the run.
inline constexpr TGrafBehu grafVelikostiStromu{"Velikost stromu", "čas [s]", "uzly"};
