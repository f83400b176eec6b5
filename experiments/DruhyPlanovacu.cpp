/*
 * Keeps the fixed table of planners and answers lookups by name from it. The pointers and the span
 * it gives out refer to this constant table, so they stay valid for the whole run.
 */
#include "DruhyPlanovacu.h"

#include "Clock.h"
#include "uAstar.h"
#include "uRRT.h"

#include <array>

namespace {

constexpr std::array<TDruhPlanovace, 5> druhy{{
    {"gv", "Graf viditelnosti", "graf viditelnosti", true, "", ""},
    {"ga", "Genetický algoritmus", "GA", true, "00:00:15", ""},
    {"rrt", "RRT", "RRT", false, "00:00:30", variantyRRT},
    {"sampling", "Inkrementální vzorkování", "vzorkování", false, "00:00:20", razeniVzorkovani},
    {"trans", "Transformace", "transformace", false, "", ""},
}};

} // namespace

std::span<const TDruhPlanovace> DruhyPlanovacu() {
    return druhy;
}

const TDruhPlanovace* DruhPlanovace(std::string_view jmeno) {
    for (const TDruhPlanovace& d : druhy) {
        if (d.jmeno == jmeno) {
            return &d;
        }
    }
    return nullptr;
}

double CasovyLimit(const TDruhPlanovace& druh) {
    // A limit is a fraction of a day: "00:00:15" is 15 / 86400, about 0.00017.
    return druh.casovyLimit.empty() ? 0 : StrToTime(std::string(druh.casovyLimit));
}

std::string TextLimitu(std::string_view jmeno) {
    // Takes only names of the table, since the row is read without a test for null.
    return std::string(DruhPlanovace(jmeno)->casovyLimit);
}
