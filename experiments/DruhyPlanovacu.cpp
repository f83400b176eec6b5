#include "DruhyPlanovacu.h"

#include "Clock.h"
#include "uAstar.h"
#include "uRRT.h"

#include <array>
#include <vector>

namespace {

constexpr std::array<TDruhPlanovace, 5> druhy{{
    {"gv", "Graf viditelnosti", "graf viditelnosti", true, "", ""},
    {"ga", "Genetický algoritmus", "GA", true, "00:00:15", ""},
    {"rrt", "RRT", "RRT", false, "00:00:30", variantyRRT},
    {"sampling", "Inkrementální vzorkování", "vzorkování", false, "00:00:20", razeniVzorkovani},
    {"trans", "Transformace", "transformace", false, "", ""},
}};

// The core's kinds and those that modules added.
std::vector<TDruhPlanovace>& Tabulka() {
    static std::vector<TDruhPlanovace> tabulka(druhy.begin(), druhy.end());
    return tabulka;
}

} // namespace

std::span<const TDruhPlanovace> DruhyPlanovacu() {
    return Tabulka();
}

bool PridejDruhPlanovace(const TDruhPlanovace& druh) {
    if (DruhPlanovace(druh.jmeno) != nullptr) {
        return false;
    }
    Tabulka().push_back(druh);
    return true;
}

const TDruhPlanovace* DruhPlanovace(std::string_view jmeno) {
    for (const TDruhPlanovace& d : Tabulka()) {
        if (d.jmeno == jmeno) {
            return &d;
        }
    }
    return nullptr;
}

TSekundy CasovyLimit(const TDruhPlanovace& druh) {
    return druh.casovyLimit.empty() ? TSekundy(0) : StrToTime(std::string(druh.casovyLimit));
}

std::string TextLimitu(std::string_view jmeno) {
    return std::string(DruhPlanovace(jmeno)->casovyLimit);
}
