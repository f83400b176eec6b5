#pragma once

// travik-batch's import and export of maps from outside (Moving AI, ROS map server, SVG).

#include <ostream>
#include <string>

namespace CLI {
class App;
}

struct TVolbyImportuMapy {
    std::string mapa;
    double bunka = 0;                // scene units per cell; 0: the format's default
    std::string nezname = "blocked"; // free or blocked
    std::string vystup;              // the scene (.sce)
    std::string scen;                // a Moving AI scenario, or
    std::string polohy;              // a CSV of start and goal poses
    std::string mnozina;             // the test set they become (.mn), with its optima beside it
    std::string robot = "point";
};
void PridejVolbyImportu(CLI::App& prikaz, TVolbyImportuMapy& v);
// Exit code: 0 done (the counts on vystup, warnings on chyby), 1 a map, scenario or pose file that
// cannot be read or an output that cannot be written, 2 options that do not fit together.
int ImportujMapuPrikazem(const TVolbyImportuMapy& v, std::ostream& vystup, std::ostream& chyby);

struct TVolbyExportuMapy {
    std::string scena;
    std::string vystup; // .yaml (with .pgm beside it) or .svg
    double bunka = 1;
    double rozliseni = 0;
    std::string pocatek = "0,0,0"; // x,y,yaw of a ROS map, metres and radians
};
void PridejVolbyExportu(CLI::App& prikaz, TVolbyExportuMapy& v);
int ExportujMapuPrikazem(const TVolbyExportuMapy& v, std::ostream& chyby);
