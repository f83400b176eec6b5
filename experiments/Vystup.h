#pragma once

#include "Dotaz.h"
#include "Popis.h"
#include "RecordFile.h"
#include "uVystupCesty.h"

#include <string>

// The result of a query with what made it (program version, seed, parameters, the scene file's
// SHA-256), as JSON (with the chosen poses and the figures) or as CSV (a row per action, the
// provenance and the figures in leading "#" lines; the poses go to a file of their own). The
// JSON names the program that made it: travik-batch, or the Python module.
// A run of a planner as the outputs record it; the path and its analysis are not owned.
struct TBehDotazu {
    const TCesta* cesta = nullptr; // null when none was found
    const TAnalyzaCesty* analyza = nullptr;
    std::vector<double> start; // x, y and the robot's headings it ran between
    std::vector<double> cil;
    bool zastaveno = false;
    double sekund = 0;
    long long uzlu = 0;
    bool mezUzlu = false; // the trees reached their node bound
};

// Why a run that was not refused ended. A path that misses the goal is what a tree leaves at its
// end, not a fault of the path; one that collides or leaves the scene is.
TStavVysledku StavBehu(const TDotaz& dotaz, const TBehDotazu& beh);

// The JSON of a run of the query's planner: the program, its version, the planner, the robot, the
// seed, the start and goal, the scene's file (null when the scene has none) and SHA-256, the
// parameters, what the run gave (found: a path its analysis finds valid) and the path (see
// JsonCesty).
std::string JsonDotazu(const TDotaz& dotaz, const TBehDotazu& beh, const std::string& hashSceny,
                       TVyberPoloh vyber, const std::string& program);

std::string VystupJson(const TDotaz& dotaz, const TVysledekDotazu& vysledek,
                       const std::string& hashSceny, TVyberPoloh vyber = {},
                       const std::string& program = "travik-batch");
std::string VystupCsv(const TDotaz& dotaz, const TVysledekDotazu& vysledek,
                      const std::string& hashSceny);
