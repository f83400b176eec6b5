#pragma once

// OMPL's planners that the baselines run, in their order: the planner table's rows and the
// build's reader of their declared parameters both take them from here.

#include <ompl/base/Planner.h>
#include <ompl/geometric/planners/informedtrees/BITstar.h>
#include <ompl/geometric/planners/kpiece/KPIECE1.h>
#include <ompl/geometric/planners/prm/PRMstar.h>
#include <ompl/geometric/planners/rrt/RRTConnect.h>
#include <ompl/geometric/planners/rrt/RRTstar.h>

#include <array>
#include <memory>
#include <string_view>

// One of OMPL's planners: the name its planners take in Travik, its caption, and how it is made.
struct TPlanovacOMPL {
    std::string_view jmeno; // "rrtconnect": ompl-rrtconnect, ompl-rrtconnect-rs, …
    std::string_view popisek;
    ompl::base::PlannerPtr (*vytvor)(const ompl::base::SpaceInformationPtr& si);
    // Joins states both ways along one curve (an undirected roadmap): not over Dubins curves,
    // which a car cannot drive backwards.
    bool obousmerny = false;
};

template <class P> ompl::base::PlannerPtr VytvorOMPL(const ompl::base::SpaceInformationPtr& si) {
    return std::make_shared<P>(si);
}

inline constexpr std::array<TPlanovacOMPL, 5> planovaceOMPL{{
    {"rrtconnect", "RRT-Connect", VytvorOMPL<ompl::geometric::RRTConnect>},
    {"rrtstar", "RRT*", VytvorOMPL<ompl::geometric::RRTstar>},
    {"bitstar", "BIT*", VytvorOMPL<ompl::geometric::BITstar>},
    {"prmstar", "PRM*", VytvorOMPL<ompl::geometric::PRMstar>, true},
    {"kpiece", "KPIECE1", VytvorOMPL<ompl::geometric::KPIECE1>},
}};

// A parameter as OMPL declares it: its name, its default value and its range suggestion, as text.
struct TDeklaraceOMPL {
    std::string_view nazev;
    std::string_view hodnota;
    std::string_view rozsah;
};
