/*
 * Converts maps of other formats to scenes and scenes back to maps, as two commands with their
 * option lists. An import checks the options, reads the map, then gathers the scene and, if asked
 * for, a test set with its optima in one TNahradaSouboru before the files are replaced together.
 * The summary is printed after that, so it describes files already written. An export checks its
 * ranges and the origin, loads the scene and passes the values on. Both return 2 for refused
 * options and 1 for a platform error.
 */
#include "Import.h"

#include "Convert.h"
#include "Errors.h"
#include "Mapy.h"
#include "RecordFile.h"
#include "Rozsah.h"
#include "uCteni.h"
#include "uDruhRobota.h"
#include "uMovingAi.h"

#include <CLI/CLI.hpp>

#include <array>
#include <filesystem>
#include <optional>

namespace {

// Zero is allowed for an imported cell and for the resolution, where it asks for the default. The
// export's cell has no such default, and its range is set apart by the third value.
constexpr TRozsah rozsahBunky{0, 1e6};
constexpr TRozsah rozsahBunkyExportu{0, 1e6, false};
constexpr TRozsah rozsahRozliseni{0, 1e6};

std::vector<std::string> JmenaRobotu() {
    std::vector<std::string> jmena;
    for (const TDruhRobota& r : DruhyRobotu()) {
        jmena.emplace_back(r.jmeno);
    }
    return jmena;
}

// Returns the message for the first rule broken, or an empty string. The later steps rely on it:
// UlozDotazy dereferences the robot it finds by name, and ImportujMapuPrikazem takes any word but
// "blocked" as free.
std::string ChybaImportu(const TVolbyImportuMapy& v) {
    if (!rozsahBunky.Obsahuje(v.bunka)) {
        return ZpravaORozsahu("--cell", rozsahBunky.Popis());
    }
    if (v.nezname != "free" && v.nezname != "blocked") {
        return ZpravaORozsahu("--unknown", "jedna z hodnot free, blocked");
    }
    if (DruhRobotaJmena(v.robot) == nullptr) {
        std::string jmena;
        for (const std::string& j : JmenaRobotu()) {
            jmena += (jmena.empty() ? "" : ", ") + j;
        }
        return ZpravaORozsahu("--robot", "jedna z hodnot " + jmena);
    }
    if (!v.scen.empty() && !v.polohy.empty()) {
        return "Volby --scen a --poses nelze použít zároveň";
    }
    // The test is an exclusive or: a source of queries and a set to write must be given together
    // or not at all. Either --scen without --set or --set alone is refused, while leaving out all
    // three is accepted.
    if ((!v.scen.empty() || !v.polohy.empty()) != !v.mnozina.empty()) {
        return "Volba --set patří k volbě --scen nebo --poses";
    }
    return {};
}

// The test set of the scenario or the poses, and its optima beside it.
std::size_t UlozDotazy(const TVolbyImportuMapy& v, const TVysledekImportu& import,
                       TNahradaSouboru& nahrada) {
    std::vector<TDotazMapy> dotazy;
    // A scenario is given in map cells, so it is checked against the scene rastered with the
    // import's cell and then scaled by that cell. Poses are instead converted with the frame of
    // the imported map.
    if (!v.scen.empty()) {
        const std::vector<TDotazScen> scen = NactiScen(v.scen);
        OverScen(scen, Rastruj(*import.scena, import.bunka), true, v.scen);
        dotazy = DotazyScen(scen, import.bunka);
    } else {
        dotazy = NactiPolohyCsv(v.polohy, *import.scena, import.ramec);
    }
    const TestMnozina mnozina = MnozinaDotazu(dotazy, DruhRobotaJmena(v.robot)->kod);
    const std::vector<std::uint8_t> obsah = mnozina.Obsah();
    // The set is binary and may contain zero bytes, so its length is passed explicitly instead of
    // being found from a terminator.
    nahrada.Pridej(v.mnozina,
                   std::string_view(reinterpret_cast<const char*>(obsah.data()), obsah.size()));
    nahrada.Pridej(SouborOptim(v.mnozina).string(), OptimaDotazu(dotazy));
    return dotazy.size();
}

// "x,y,yaw" as three finite numbers with "." as the separator, as the ROS map's YAML has them.
std::optional<std::array<double, 3>> Pocatek(const std::string& text) {
    std::array<double, 3> hodnoty{};
    std::size_t od = 0;
    for (std::size_t i = 0; i < hodnoty.size(); ++i) {
        // The first two numbers end at a comma and the last one takes the rest of the text. For
        // "1,2,0.5" the pieces are "1", "2" and "0.5". "1,2" fails because no second comma is
        // found, and in "1,2,3,4" the last piece is "3,4", which is not one number.
        const std::size_t konec = i + 1 < hodnoty.size() ? text.find(',', od) : text.size();
        if (konec == std::string::npos ||
            !KonecneCislo(std::string_view(text).substr(od, konec - od), hodnoty[i])) {
            return std::nullopt;
        }
        od = konec + 1;
    }
    return hodnoty;
}

} // namespace

// The options are bound to the fields of v by reference and filled when the command line is
// parsed, so v must outlive the parsing. The defaults shown in the help are the values v holds at
// the time of this call.
void PridejVolbyImportu(CLI::App& prikaz, TVolbyImportuMapy& v) {
    prikaz.add_option("--map", v.mapa, "mapa: .map (Moving AI), .yaml (ROS) nebo .svg")->required();
    prikaz
        .add_option("--cell", v.bunka,
                    "jednotek scény na buňku; 0: výchozí formátu (Moving AI " +
                        FloatToStr(vychoziBunkaMovingAi) + ", ROS " +
                        FloatToStr(jednotekNaMetrRos) + " na metr)")
        ->capture_default_str();
    prikaz.add_option("--unknown", v.nezname, "neznámé buňky mapy ROS: free nebo blocked")
        ->capture_default_str();
    prikaz.add_option("--output", v.vystup, "soubor scény k zápisu (.sce)")->required();
    prikaz.add_option("--scen", v.scen, "scénář Moving AI (.scen) pro testovací množinu");
    prikaz.add_option("--poses", v.polohy,
                      "CSV startů a cílů (v metrech mapy ROS, jinak v jednotkách scény)");
    prikaz.add_option("--set", v.mnozina,
                      "testovací množina k zápisu (.mn), optimální délky vedle (.optima.csv)");
    prikaz.add_option("--robot", v.robot, "robot množiny: point, car, tractor nebo diff")
        ->capture_default_str();
}

int ImportujMapuPrikazem(const TVolbyImportuMapy& v, std::ostream& vystup, std::ostream& chyby) {
    if (const std::string chyba = ChybaImportu(v); !chyba.empty()) {
        chyby << chyba << "\n";
        return 2;
    }
    try {
        TVolbyImportu volby;
        volby.bunka = v.bunka;
        volby.neznameBlokovane = v.nezname == "blocked";
        const TVysledekImportu import = ImportujMapu(v.mapa, volby);
        TNahradaSouboru nahrada;
        // The scene is turned into bytes now but not yet put in place. An error while the queries
        // are read leaves this block before Nahrad is reached.
        nahrada.Pridej(v.vystup, [&] {
            const std::vector<std::uint8_t> obsah = import.scena->Obsah();
            return std::string(obsah.begin(), obsah.end());
        }());
        // The count stays 0 without --set, and the line that would print it is then left out
        // below.
        const std::size_t dotazu = v.mnozina.empty() ? 0 : UlozDotazy(v, import, nahrada);
        // This must come after the last Pridej, so that the scene, the set and its optima are
        // replaced as one group.
        nahrada.Nahrad();
        // Warnings go to the error stream, keeping the summary clean, and do not change the exit
        // code.
        for (const std::string& varovani : import.varovani) {
            chyby << varovani << "\n";
        }
        // A drawing of polygons has no cells to count.
        const bool mrizka = import.bunek > 0;
        if (mrizka) {
            vystup << "buňka: " << FloatToStr(import.bunka) << "\n";
        }
        vystup << "scéna: " << FloatToStr(import.scena->sirka) << " × "
               << FloatToStr(import.scena->vyska) << "\n";
        if (mrizka) {
            vystup << "buněk: " << import.bunek << "\nblokovaných: " << import.blokovanych << "\n";
        }
        vystup << "překážek: " << import.prekazek << "\n";
        if (mrizka) {
            vystup << "bažin: " << import.bazin << "\nneznámých: " << import.neznamych << "\n";
        }
        if (!v.mnozina.empty()) {
            vystup << "dotazů: " << dotazu << "\n";
        }
    } catch (const EPlatformError& e) {
        chyby << e.what() << "\n";
        return 1;
    }
    return 0;
}

// As with the import, v is filled during parsing and has to live until then. Its initial values
// are the defaults shown for the cell, resolution and origin.
void PridejVolbyExportu(CLI::App& prikaz, TVolbyExportuMapy& v) {
    prikaz.add_option("--scene", v.scena, "soubor scény (.sce)")->required();
    prikaz.add_option("--output", v.vystup, "mapa k zápisu: .yaml (a .pgm vedle) nebo .svg")
        ->required();
    prikaz.add_option("--cell", v.bunka, "jednotek scény na buňku mapy ROS")->capture_default_str();
    prikaz
        .add_option("--resolution", v.rozliseni,
                    "metrů na buňku mapy ROS; 0: buňka / " + FloatToStr(jednotekNaMetrRos))
        ->capture_default_str();
    prikaz.add_option("--origin", v.pocatek, "počátek mapy ROS x,y,yaw (metry, radiány)")
        ->capture_default_str();
}

int ExportujMapuPrikazem(const TVolbyExportuMapy& v, std::ostream& chyby) {
    if (!rozsahBunkyExportu.Obsahuje(v.bunka)) {
        chyby << ZpravaORozsahu("--cell", rozsahBunkyExportu.Popis()) << "\n";
        return 2;
    }
    if (!rozsahRozliseni.Obsahuje(v.rozliseni)) {
        chyby << ZpravaORozsahu("--resolution", rozsahRozliseni.Popis()) << "\n";
        return 2;
    }
    // The origin is kept as text by the option and split here, so a malformed one is refused with
    // code 2 before the scene is read.
    const std::optional<std::array<double, 3>> pocatek = Pocatek(v.pocatek);
    if (!pocatek) {
        chyby << ZpravaORozsahu("--origin", "trojice konečných čísel x,y,yaw") << "\n";
        return 2;
    }
    try {
        const std::unique_ptr<TScene> scena = NactiScenu(v.scena);
        TVolbyExportu volby;
        volby.bunka = v.bunka;
        // A resolution of 0 is passed on unchanged; it stands for the cell divided by
        // jednotekNaMetrRos, as the option's help says.
        volby.rozliseni = v.rozliseni;
        // The array keeps the order of the text, x, y, yaw, with the first two in metres and the
        // last in radians.
        volby.x0 = (*pocatek)[0];
        volby.y0 = (*pocatek)[1];
        volby.yaw = (*pocatek)[2];
        ExportujMapu(*scena, v.vystup, volby);
    } catch (const EPlatformError& e) {
        chyby << e.what() << "\n";
        return 1;
    }
    return 0;
}
