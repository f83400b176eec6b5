#pragma once

#include "Rozsah.h"

// Every tree of the non-holonomic planners grows to a bound of its nodes at most, and a search
// that reaches it ends with an outcome of its own. Measured on the maze, a node costs about 160
// bytes for the car and 175 for the tractor (configuration, node, list, index and grid): ten
// million keep a run under about 2 GB.
inline constexpr int vychoziMaxUzlu = 10'000'000;
inline constexpr TRozsah rozsahMaxUzlu{1, 1e9};
