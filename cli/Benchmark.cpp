/*
 * Runs the chosen planners over the pairs of a test set and writes the outcome as one text log.
 * SpustBenchmark checks the options, the planners' fit to the set and the robot's dimensions, then
 * solves the pairs planner by planner through SpustDotaz, collecting them in a TLogBenchmarku.
 * TextLoguBenchmarku turns the finished structure into text, written once at the end. Names and
 * values of the columns are linked by position alone, so both must be built in the same order. The
 * other public functions list the planner names offered to the user.
 */
#include "Benchmark.h"

#include "Clock.h"
#include "Convert.h"
#include "DruhyPlanovacu.h"
#include "Errors.h"
#include "Planovace.h"
#include "Popis.h"
#include "Rozsah.h"
#include "RunControl.h"
#include "Sha256.h"
#include "Vystup.h"
#include "uDruhRobota.h"
#include "uModel.h"
#include "uPopisMetrik.h"
#include "uTests.h"

#include <unistd.h>

#include <array>
#include <cctype>
#include <cmath>
#include <ctime>
#include <sstream>
#include <thread>

namespace {

constexpr double dnuDoUnixu = 25569; // 1970-01-01 as a date-time value
// These four numbers are positions in stavyBehu counted from 0, because the log writes a status as
// its index. Reordering that list or inserting into it means changing them too.
constexpr std::size_t stavCesta = 6; // "Exact solution"
constexpr std::size_t stavPribl = 5; // "Approximate solution": a path that is not valid
constexpr std::size_t stavNic = 4;   // "Timeout"
constexpr std::size_t stavMez = 8;   // "Abort": the trees reached their node bound

// "2026-Dec-15 14:20:46": the log's form of a time.
std::string TextCasu(double datum) {
    static constexpr std::array<const char*, 12> mesice{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Rounding keeps a day fraction that is inexact in binary from losing a second. For example,
    // 25569.5 leaves half a day, so 43200 seconds and "1970-Jan-01 12:00:00".
    const auto sekundy = static_cast<std::time_t>(std::llround((datum - dnuDoUnixu) * sekundZaDen));
    std::tm t{};
    // No time zone is applied here, so the text shows the same clock time as datum holds.
    gmtime_r(&sekundy, &t);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%s-%02d %02d:%02d:%02d", t.tm_year + 1900,
                  mesice[static_cast<std::size_t>(t.tm_mon)], t.tm_mday, t.tm_hour, t.tm_min,
                  t.tm_sec);
    return text;
}

// A planner's name in the log: letters, digits and underscores only.
std::string NazevPlanovace(const std::string& planovac) {
    // The dash before a variant is the one sign replaced: "rrt-b" becomes "travik_rrt_b".
    std::string nazev = "travik_";
    for (const char c : planovac) {
        nazev += c == '-' ? '_' : c;
    }
    return nazev;
}

// The row of a name the command line checked.
const TPlanovacDotazu& Planovac(const std::string& planovac) {
    // The lookup goes through a scratch query, because NastavPlanovac is what resolves a written
    // name to the planner kept in d.planovac. The result is dereferenced without a test, so the
    // name must be a known one.
    TDotaz d;
    NastavPlanovac(d, planovac);
    return *PlanovacDotazu(d.planovac);
}

// The query of planner planovac: its planner, the variant or ordering after the dash.
TDotaz DotazPlanovace(const TVolbyBenchmarku& v, const std::string& planovac,
                      const TDruhRobota& druh, const TRozmeryRobota& rozmery) {
    // Start, goal and seed stay unset here. The loop in SpustBenchmark fills them in pair by pair,
    // so one query serves a planner's whole series.
    TDotaz d;
    d.scena = v.scena;
    d.casovyLimit = v.casovyLimit;
    d.robot = std::string(druh.jmeno);
    d.rozmery = rozmery;
    NastavPlanovac(d, planovac); // the command line checked the name
    return d;
}

// A real property's value: empty (no value) where not finite, as the log has no infinity.
std::string Realne(double v) {
    return std::isfinite(v) ? FloatToStrPresne(v) : "";
}

// The path's figures in the log, in the order of the logs written so far.
constexpr std::array metrikyLogu{"length", "clearance_min", "smoothness",
                                 "valid",  "cusps",         "max_curvature"};

// A figure's property: its name in the log and its type.
std::string VlastnostMetriky(const TPopisMetriky& p) {
    // The type has to agree with HodnotaMetriky, which writes a real number for realne and a whole
    // one otherwise.
    const char* typ = p.druh == TDruhMetriky::anoNe   ? " BOOLEAN"
                      : p.druh == TDruhMetriky::pocet ? " INTEGER"
                                                      : " REAL";
    return p.vLoguBenchmarku + std::string(typ);
}

// A figure's value in the log.
std::string HodnotaMetriky(const TPopisMetriky& p, const TMetrikyCesty& m) {
    // The figure arrives as a double whatever its kind, so a flag or a count is cast first: 1.0 is
    // logged as "1".
    const double v = p.hodnota(m);
    return p.druh == TDruhMetriky::realne ? Realne(v) : IntToStr(static_cast<long long>(v));
}

std::string Pocitac() {
    std::array<char, 256> jmeno{};
    // The array is zeroed and its last byte is held back, so the name stays terminated even if it
    // was cut to fit.
    if (gethostname(jmeno.data(), jmeno.size() - 1) != 0) {
        return "UNKNOWN";
    }
    return jmeno.data();
}

} // namespace

// The layout is read by counts and order: a list is preceded by its number of items, so a line
// added without raising its count shifts what follows. The texts nastaveni and procesor must end
// with a newline, or the closing "|>>>" lands on their last line.
std::string TextLoguBenchmarku(const TLogBenchmarku& log) {
    std::ostringstream s;
    s << "Travik version " << log.verze << "\n"
      << "Experiment " << log.nazev << "\n"
      << "0 experiment properties\n"
      << "Running on " << log.pocitac << "\n"
      << "Starting at " << TextCasu(log.zacatek) << "\n"
      << "<<<|\n"
      << log.nastaveni << "|>>>\n"
      << "<<<|\n"
      << log.procesor << "|>>>\n"
      << log.seed << " is the random seed\n"
      << FloatToStrPresne(log.sekundNaBeh) << " seconds per run\n"
      << "0 MB per run\n"
      << log.behuNaPlanovac << " runs per planner\n"
      << FloatToStrPresne(log.celkemSekund) << " seconds spent to collect the data\n"
      << "1 enum type\n"
      << "status";
    for (const std::string& stav : stavyBehu) {
        s << "|" << stav;
    }
    s << "\n" << log.planovace.size() << " planners\n";
    for (const TLogBenchmarku::TPlanovac& p : log.planovace) {
        s << p.nazev << "\n" << p.spolecne.size() << " common properties\n";
        for (const auto& [nazev, hodnota] : p.spolecne) {
            s << nazev << " = " << hodnota << "\n";
        }
        // The property list is the same for the whole log but is repeated in each planner's
        // section, where the layout has it.
        s << log.vlastnosti.size() << " properties for each run\n";
        for (const std::string& vlastnost : log.vlastnosti) {
            s << vlastnost << "\n";
        }
        s << p.behy.size() << " runs\n";
        for (const std::vector<std::string>& beh : p.behy) {
            for (const std::string& hodnota : beh) {
                // The separator follows the last value too, and a missing value leaves just its
                // separator, so later columns keep their places.
                s << hodnota << "; ";
            }
            s << "\n";
        }
        s << ".\n";
    }
    return s.str();
}

namespace {

char PismenoVarianty(char varianta) {
    // The cast to unsigned char matters because tolower is undefined for a negative char other
    // than EOF.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(varianta)));
}

// A variant's name: the planner's, a dash and the variant's letter in lower case.
std::string JmenoVarianty(const TDruhPlanovace& p, char varianta) {
    return std::string(p.jmeno) + "-" + PismenoVarianty(varianta);
}

// A planner as the help lists it: its name, or its variants as its row says to write them.
std::string ZapisPlanovace(const TDruhPlanovace& p) {
    // For a row with variants the text starts empty, which makes the first variant be written in
    // full. A planner "rrt" with variants B and Z gives "rrt-b, rrt-z" under TZapisVariant::jmeny
    // and "rrt-b/z" otherwise.
    std::string text(p.varianty.empty() ? p.jmeno : std::string_view());
    for (const char v : p.varianty) {
        if (text.empty()) {
            text = JmenoVarianty(p, v);
        } else if (p.zapisVariant == TZapisVariant::jmeny) {
            text += ", " + JmenoVarianty(p, v);
        } else {
            text += std::string("/") + PismenoVarianty(v);
        }
    }
    return text;
}

} // namespace

std::vector<std::string> PlanovaceBenchmarku(bool holonomni) {
    std::vector<std::string> jmena;
    for (const TDruhPlanovace& p : PlanovaceDotazu()) {
        if (p.holonomni != holonomni) {
            continue;
        }
        // A planner with variants is listed through them alone; its bare name appears just when it
        // has none.
        if (p.varianty.empty()) {
            jmena.emplace_back(p.jmeno);
        }
        for (const char v : p.varianty) {
            jmena.push_back(JmenoVarianty(p, v));
        }
    }
    return jmena;
}

std::vector<std::string> PlanovaceBenchmarku() {
    std::vector<std::string> jmena = PlanovaceBenchmarku(false);
    const std::vector<std::string> body = PlanovaceBenchmarku(true);
    jmena.insert(jmena.end(), body.begin(), body.end());
    return jmena;
}

std::string NapovedaPlanovacuBenchmarku() {
    std::string text;
    for (const bool holonomni : {false, true}) {
        std::string skupina;
        for (const TDruhPlanovace& p : PlanovaceDotazu()) {
            if (p.holonomni == holonomni) {
                skupina += (skupina.empty() ? "" : ", ") + ZapisPlanovace(p);
            }
        }
        // A group without planners adds neither its label nor a separator.
        if (!skupina.empty()) {
            text += (text.empty() ? "" : "; ") + skupina + (holonomni ? " (body)" : " (roboti)");
        }
    }
    return text;
}

int SpustBenchmark(const TVolbyBenchmarku& v, std::ostream& chyby) {
    if (const std::string chyba = ChybaRozsahu({{"--time-limit", v.casovyLimit, {0, 1e6, false}}});
        !chyba.empty()) {
        chyby << chyba << "\n";
        return 2;
    }
    try {
        TestMnozina mnozina;
        mnozina.Nacti(v.mnozina);
        const TDruhRobota& druh = *DruhRobotaKodu(mnozina.typ); // Nacti refuses unknown kinds
        // The whole list is checked before the first run, so a misfit in the last planner does not
        // cost the time of the earlier ones. A planner must match both the split between points
        // and robots and the particular robot.
        for (const std::string& planovac : v.planovace) {
            const TPlanovacDotazu& p = Planovac(planovac);
            if (p.Druh().holonomni != druh.Holonomni() || !PlanujePro(p, druh.jmeno)) {
                chyby << "Plánovač " << planovac << " neplánuje pro roboty množiny " << v.mnozina
                      << "\n";
                return 2;
            }
        }
        TRozmeryRobota rozmery;
        if (const std::string chyba = RozmeryDruhu(druh, v.rozmery, rozmery, v.jmenaPoli);
            !chyba.empty()) {
            chyby << chyba << "\n";
            return 2;
        }
        // Built once and copied into each planner's section: the time limit first, then the
        // robot's dimensions by name.
        std::vector<std::pair<std::string, std::string>> spolecne{
            {"time_limit", FloatToStrPresne(v.casovyLimit)}};
        const TPopis rozmeryRobota = PojmenovaneRozmery(druh, rozmery);
        spolecne.insert(spolecne.end(), rozmeryRobota.begin(), rozmeryRobota.end());
        TLogBenchmarku log;
        log.verze = verzeProgramu;
        log.nazev = "travik " + v.scena;
        log.pocitac = Pocitac();
        log.zacatek = Now();
        // The hashes tie the log to the contents of both files, so a later edit under the same
        // path can be noticed.
        log.nastaveni = "scene " + v.scena + " sha256 " + Sha256Souboru(v.scena) + "\ntest set " +
                        v.mnozina + " sha256 " + Sha256Souboru(v.mnozina) + "\nrobot type " +
                        IntToStr(mnozina.typ) + "\npairs: consecutive configurations\n";
        log.procesor = IntToStr(std::thread::hardware_concurrency()) + " hardware threads\n";
        log.seed = v.seed;
        log.sekundNaBeh = v.casovyLimit;
        // This order is repeated by the values gathered for a run below: states, pair, path
        // figures, solved, status, time. A property added here needs its value at the same
        // position there.
        log.vlastnosti = {"graph states INTEGER", "pair INTEGER"};
        for (const char* nazev : metrikyLogu) {
            log.vlastnosti.push_back(VlastnostMetriky(PopisMetriky(nazev)));
        }
        log.vlastnosti.insert(log.vlastnosti.end(), {"solved BOOLEAN", "status ENUM", "time REAL"});
        const auto dvojice = Dvojice(mnozina.Pocet(), TDvojice::PoSobe);
        // This is the planned number. After a stop, a planner's own "runs" line gives the smaller
        // number that finished.
        log.behuNaPlanovac = std::ssize(dvojice);
        const TSekundy t0 = MonotonicNow();
        // The total covers all planners: 20 pairs and 3 planners make 60 steps. It is declared
        // before beh, whose callback refers to it, so it is destroyed later.
        TPrubehTestu prubeh(std::ssize(dvojice) * std::ssize(v.planovace));
        // One run around the planners' own: a stop request is not cleared between two of them.
        TBeh beh("Benchmark", bezLimitu, [&] { return prubeh.Zbyva(); });
        // After a stop this loop still visits the remaining planners, which enter the log with 0
        // runs.
        for (const std::string& planovac : v.planovace) {
            TLogBenchmarku::TPlanovac p;
            p.nazev = NazevPlanovace(planovac);
            TDotaz dotaz = DotazPlanovace(v, planovac, druh, rozmery);
            p.spolecne = spolecne;
            for (std::size_t k = 0; k < dvojice.size() && !beh.Zastaveno(); ++k) {
                dotaz.start = druh.Hodnoty(mnozina.Konfigurace(dvojice[k].first));
                dotaz.cil = druh.Hodnoty(mnozina.Konfigurace(dvojice[k].second));
                // The seed depends on the base seed and the pair, not on the planner. Planners
                // therefore meet pair k with the same seed, and adding one to the list does not
                // change the seeds of the others.
                dotaz.seed = SeminkoDvojice(v.seed, k);
                const TVysledekDotazu r = SpustDotaz(dotaz);
                // Checked again because the request may come during SpustDotaz, which then returns
                // as it would at its time limit.
                if (beh.Zastaveno()) {
                    break; // the run was cut short: it is not one of the log's
                }
                // Solved only by a path the analysis finds valid; another path's figures are
                // still the log's, with "valid" 0.
                const bool vyreseno = r.Nalezena();
                // Without an analysis the figures are logged as empty values, not as the zeros or
                // defaults of an unused m.
                const bool cesta = r.analyza.has_value();
                const TMetrikyCesty m = cesta ? r.analyza->metriky : TMetrikyCesty{};
                // This vector hides the run control of the same name until the end of the loop
                // body, so a stop check has to stand above it.
                std::vector<std::string> beh{IntToStr(r.uzlu), IntToStr(static_cast<long long>(k))};
                for (const char* nazev : metrikyLogu) {
                    beh.push_back(cesta ? HodnotaMetriky(PopisMetriky(nazev), m) : "");
                }
                // The first condition that holds decides the status: a valid path gives 6, then a
                // reached node bound gives 8 even if an invalid path exists, then an invalid path
                // gives 5, and nothing at all gives 4.
                beh.insert(beh.end(), {vyreseno ? "1" : "0",
                                       IntToStr(vyreseno    ? stavCesta
                                                : r.mezUzlu ? stavMez
                                                : cesta     ? stavPribl
                                                            : stavNic),
                                       FloatToStrPresne(r.sekund)});
                p.behy.push_back(std::move(beh));
                prubeh.Hotovo();
            }
            log.planovace.push_back(std::move(p));
        }
        // Loading the set and hashing the files came before t0, so they are not counted.
        log.celkemSekund = UplynuleSekundy(t0, MonotonicNow());
        // The log is written after a stop as well; exit code 3 then tells that it is shorter than
        // planned.
        ZapisCele(v.vystup, TextLoguBenchmarku(log));
        if (beh.Zastaveno()) {
            chyby << "Benchmark zastaven: v logu jsou dokončené běhy\n";
            return 3;
        }
    } catch (const EPlatformError& e) {
        chyby << e.what() << "\n";
        return 1;
    }
    return 0;
}
