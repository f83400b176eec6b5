// Writes the parameters that OMPL's planners declare (their ParamSet) as a C++ table, at build
// time: reading them at run time would make planners, and with them OMPL's random generators,
// before a run could seed them.

#include "uOmplSeznam.h"

#include <ompl/base/spaces/RealVectorStateSpace.h>
#include <ompl/util/Console.h>

#include <fstream>
#include <iostream>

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
    std::ofstream vystup(argv[1]);
    vystup << "// Written by popis_ompl from the parameters OMPL's planners declare.\n";
    for (std::size_t i = 0; i < planovaceOMPL.size(); ++i) {
        const ompl::base::PlannerPtr planovac = planovaceOMPL[i].vytvor(si);
        const auto& parametry = planovac->params().getParams();
        vystup << "inline constexpr std::array<TDeklaraceOMPL, " << parametry.size()
               << "> deklaraceOMPL" << i << "{{\n";
        for (const auto& [nazev, p] : parametry) {
            vystup << "    {\"" << nazev << "\", \"" << p->getValue() << "\", \""
                   << p->getRangeSuggestion() << "\"},\n";
        }
        vystup << "}};\n";
    }
    vystup << "inline constexpr std::array<std::span<const TDeklaraceOMPL>, "
           << planovaceOMPL.size() << "> deklaraceOMPL{";
    for (std::size_t i = 0; i < planovaceOMPL.size(); ++i) {
        vystup << (i == 0 ? "" : ", ") << "deklaraceOMPL" << i;
    }
    vystup << "};\n";
    return vystup ? 0 : 1;
}
