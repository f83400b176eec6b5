// Writes the parameters that OMPL's planners declare (their ParamSet) as a C++ table, at build
// time: reading them at run time would make planners, and with them OMPL's random generators,
// before a run could seed them.

#include "uOmplSeznam.h"

#include <ompl/base/spaces/RealVectorStateSpace.h>
#include <ompl/control/spaces/DiscreteControlSpace.h>
#include <ompl/util/Console.h>

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The table jmeno of the planners' declarations, one array jmeno + i per planner.
void Zapis(std::ostream& vystup, const std::string& jmeno,
           const std::vector<ompl::base::PlannerPtr>& planovace) {
    for (std::size_t i = 0; i < planovace.size(); ++i) {
        const auto& parametry = planovace[i]->params().getParams();
        vystup << "inline constexpr std::array<TDeklaraceOMPL, " << parametry.size() << "> "
               << jmeno << i << "{{\n";
        for (const auto& [nazev, p] : parametry) {
            vystup << "    {\"" << nazev << "\", \"" << p->getValue() << "\", \""
                   << p->getRangeSuggestion() << "\"},\n";
        }
        vystup << "}};\n";
    }
    vystup << "inline constexpr std::array<std::span<const TDeklaraceOMPL>, " << planovace.size()
           << "> " << jmeno << "{";
    for (std::size_t i = 0; i < planovace.size(); ++i) {
        vystup << (i == 0 ? "" : ", ") << jmeno << i;
    }
    vystup << "};\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: popis_ompl OUTPUT\n";
        return 2;
    }
    // Reading an option OMPL no longer uses warns.
    ompl::msg::setLogLevel(ompl::msg::LOG_ERROR);
    auto prostor = std::make_shared<ompl::base::RealVectorStateSpace>(2);
    prostor->setBounds(0, 1);
    const auto si = std::make_shared<ompl::base::SpaceInformation>(prostor);
    std::vector<ompl::base::PlannerPtr> geometricke;
    for (const TPlanovacOMPL& p : planovaceOMPL) {
        geometricke.push_back(p.vytvor(si));
    }
    const auto siRizeni = std::make_shared<ompl::control::SpaceInformation>(
        prostor, std::make_shared<ompl::control::DiscreteControlSpace>(prostor, 0, 1));
    std::vector<ompl::base::PlannerPtr> rizeni;
    for (const TPlanovacRizeniOMPL& p : planovaceRizeniOMPL) {
        rizeni.push_back(p.vytvor(siRizeni));
    }
    std::ofstream vystup(argv[1]);
    vystup << "// Written by popis_ompl from the parameters OMPL's planners declare.\n";
    Zapis(vystup, "deklaraceOMPL", geometricke);
    Zapis(vystup, "deklaraceRizeniOMPL", rizeni);
    return vystup ? 0 : 1;
}
