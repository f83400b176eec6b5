#pragma once

#include "Vysledky.h"

#include <optional>
#include <string>
#include <vector>

// What the charts of an experiment show, computed from its per-pair results.

// The five numbers of a box plot: the extremes as whiskers, the quartiles as the box.
struct TKvartily {
    double minimum = 0;
    double dolni = 0; // the median of the lower half
    double median = 0;
    double horni = 0; // the median of the upper half
    double maximum = 0;

    bool operator==(const TKvartily&) const = default;
};

// The quartiles as medians of the halves (an odd count leaves the median out of both halves; one
// value is all five numbers); nothing for no values.
std::optional<TKvartily> Kvartily(std::vector<double> hodnoty);

struct TBodGrafu {
    double x = 0;
    double y = 0;

    bool operator==(const TBodGrafu&) const = default;
};

// One planner's runs of an experiment.
struct TSouhrnPlanovace {
    std::string planovac;
    long long behu = 0;
    long long vyreseno = 0;
    std::vector<TBodGrafu> sekundy; // x: the pair index, y: the computing time, in row order
    std::vector<double> delky;      // lengths of the paths found
    // The figures of the paths found, where the rows have them; curvatures finite only.
    std::vector<double> vzdalenostiMin;
    std::vector<double> vzdalenostiPrumer;
    std::vector<double> hladkosti;
    std::vector<double> couvani;
    std::vector<double> krivosti;

    // The share of the runs that found a path, 0 … 1.
    double Podil() const;
    std::vector<double> Sekundy() const;
};

// The planners in the order they first appear in the rows.
std::vector<TSouhrnPlanovace> SouhrnPlanovacu(const std::vector<TVysledekDvojice>& vysledky);

// Test 1: the mean fitness of the best individual of a generation (the lowest SkoreJedince of
// its mean time and mean fitness over its pairs; of equal scores the lower individual number)
// and the mean of the individuals' mean fitness.
struct TGeneraceTestu1 {
    int generace = 0;
    int nejlepsiJedinec = 0;
    double nejlepsiFitness = 0;
    double prumernaFitness = 0;

    bool operator==(const TGeneraceTestu1&) const = default;
};
// In generation order; rows of other experiments and rows without a generation, an individual
// or a fitness are left out.
std::vector<TGeneraceTestu1> FitnessPoGeneracich(const std::vector<TVysledekDvojice>& vysledky);

// Test 3: what the case graph's queries cost the robot, x the query number from 1 in the row
// order of the planner "CG".
struct TDotazyTestu3 {
    std::vector<TBodGrafu> jizda;  // the driven length of the path found
    std::vector<TBodGrafu> cekani; // the waiting the query added to the running total
    bool operator==(const TDotazyTestu3&) const = default;
};
TDotazyTestu3 JizdaACekani(const std::vector<TVysledekDvojice>& vysledky);

// One planner's computing time per query, x the query number from 1 in its row order.
std::vector<TBodGrafu> CasyDotazu(const std::vector<TVysledekDvojice>& vysledky,
                                  const std::string& planovac);

// At most about nejvic of the points, for a chart that must stay quick to draw: the x range is
// cut into nejvic / 2 equal bins and each bin keeps its lowest and its highest point, in their
// order, so the outline and every outlier stay in sight. Fewer points come back as they are.
std::vector<TBodGrafu> ProridBody(const std::vector<TBodGrafu>& body, std::size_t nejvic);

// The experiment the rows come from, or 0 when there are none or they mix experiments.
int ExperimentVysledku(const std::vector<TVysledekDvojice>& vysledky);
