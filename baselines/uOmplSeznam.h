#pragma once

// OMPL's planners that the baselines run, in their order: the planner table's rows and the
// build's reader of their declared parameters both take them from here.

#include <ompl/base/Planner.h>
#include <ompl/control/SpaceInformation.h>
#include <ompl/control/planners/kpiece/KPIECE1.h>
#include <ompl/control/planners/rrt/RRT.h>
#include <ompl/control/planners/sst/SST.h>
#include <ompl/geometric/planners/informedtrees/BITstar.h>
#include <ompl/geometric/planners/kpiece/KPIECE1.h>
#include <ompl/geometric/planners/prm/PRMstar.h>
#include <ompl/geometric/planners/rrt/RRTConnect.h>
#include <ompl/geometric/planners/rrt/RRTstar.h>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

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

// One of OMPL's planners over a model's own actions: its row's name after "ompl-", its caption, and
// how it is made.
struct TPlanovacRizeniOMPL {
    std::string_view jmeno; // "sst": ompl-sst
    std::string_view popisek;
    ompl::base::PlannerPtr (*vytvor)(const ompl::control::SpaceInformationPtr& si);
};

template <class P>
ompl::base::PlannerPtr VytvorRizeniOMPL(const ompl::control::SpaceInformationPtr& si) {
    return std::make_shared<P>(si);
}

// OMPL 1.5.2's SST deletes its witnesses without freeing the state and the control each one
// allocated (a leak of every run); they are freed here first, and the planner is otherwise SST.
class TSstOMPL : public ompl::control::SST {
public:
    using SST::SST;
    TSstOMPL(const TSstOMPL&) = delete;
    TSstOMPL& operator=(const TSstOMPL&) = delete;
    ~TSstOMPL() override { UvolniSvedky(); }
    void clear() override {
        UvolniSvedky();
        SST::clear();
    }

private:
    void UvolniSvedky() {
        if (!witnesses_) {
            return;
        }
        std::vector<Motion*> svedci;
        witnesses_->list(svedci);
        for (Motion* w : svedci) {
            if (w->state_ != nullptr) {
                si_->freeState(w->state_);
                w->state_ = nullptr;
            }
            if (w->control_ != nullptr) {
                siC_->freeControl(w->control_);
                w->control_ = nullptr;
            }
        }
    }
};

inline constexpr std::array<TPlanovacRizeniOMPL, 3> planovaceRizeniOMPL{{
    {"rrt-control", "RRT", VytvorRizeniOMPL<ompl::control::RRT>},
    {"kpiece-control", "KPIECE1", VytvorRizeniOMPL<ompl::control::KPIECE1>},
    {"sst", "SST", VytvorRizeniOMPL<TSstOMPL>},
}};

// A parameter as OMPL declares it: its name, its default value and its range suggestion, as text.
struct TDeklaraceOMPL {
    std::string_view nazev;
    std::string_view hodnota;
    std::string_view rozsah;
};
