// A planner of the tests only: the straight segment from the start to the goal when it is free.
// It is the whole of what a new planner needs: this file, whose one row registers it.
#include "Cesty.h"
#include "Planovace.h"

namespace {

void SpustPrimku(const TDotaz&, TScene& scena, const TKonfigurace& start, const TKonfigurace& cil,
                 TVysledekDotazu& v, TGenerator&) {
    if (scena.KolizeUsecky({start.x, start.y}, {cil.x, cil.y})) {
        return;
    }
    v.cesta = std::make_unique<TCesta>();
    v.cesta->segmenty.push_back(Segment(start.x, start.y, cil.x, cil.y));
}

[[maybe_unused]] const bool registrovano =
    PridejPlanovac({{"straight", "Přímka", "přímka", true, "", ""},
                    "straight",
                    {},
                    nullptr,
                    SpustPrimku,
                    CilBodu});

} // namespace
