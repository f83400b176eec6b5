/*
 * Holds the planner table and the code that reads it, from parsing a planner's name to its run. A
 * query keeps the planner as text; PlanovacDotazu finds the row, and the work then goes through
 * the row's function pointers and parameter groups instead of branching on the planner. For a
 * robot's planner KonceDotazu must come before spust, because it makes the model that the run
 * works with. The rows live in Tabulka, where PridejPlanovac appends those of modules, and
 * pointers to rows stay good only while nothing more is added.
 */
#include "Planovace.h"

#include "Clock.h"
#include "Popis.h"
#include "uDruhRobota.h"
#include "uFce.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// The x, y and headings of a configuration of druh from the values, or of the scene's point with
// the headings 0.
std::vector<double> Hodnoty(int pocetUhlu, const std::vector<double>& v, TBod bod) {
    const TBod b = BodDotazu(v, bod);
    std::vector<double> hodnoty{b.x, b.y};
    // Headings start at index 2 and are filled in one by one: for two headings, {1, 2, 0.5} gives
    // {1, 2, 0.5, 0}. Surplus values are dropped.
    for (std::size_t i = 2; i < 2 + static_cast<std::size_t>(pocetUhlu); ++i) {
        hodnoty.push_back(v.size() > i ? NormalizujUhel(v[i]) : 0.0);
    }
    return hodnoty;
}

std::unique_ptr<TKonfigurace> Konfigurace(const TDruhRobota& druh, const std::vector<double>& v,
                                          TBod bod) {
    return druh.Konfigurace(Hodnoty(druh.pocetUhlu, v, bod));
}

// Draws nothing at random; the generator is there to fit the signature of the row's spust.
void SpustGV(const TDotaz& d, TScene& scena, const TKonfigurace& start, const TKonfigurace& cil,
             TVysledekDotazu& v, TGenerator&) {
    TGrafViditelnosti graf(scena);
    graf.VytvorGraf();
    // The search takes ownership of its ends, so it gets new configurations made of x and y alone.
    auto s = std::make_unique<TKonfigurace>(start.x, start.y);
    auto c = std::make_unique<TKonfigurace>(cil.x, cil.y);
    v.cesta = d.gv.dijkstra ? graf.HledejDijkstra(std::move(s), std::move(c))
                            : graf.HledejAStar(std::move(s), std::move(c));
    if (v.cesta && v.cesta->segmenty.empty()) {
        v.cesta.reset(); // Dijkstra's "no path"
    }
    v.uzlu = std::ssize(graf.uzly);
}

void SpustGA(const TDotaz& d, TScene& scena, const TKonfigurace& start, const TKonfigurace& cil,
             TVysledekDotazu& v, TGenerator& g) {
    TMetodaGA ga(scena, d.parametryGA, g);
    v.cesta = ga.HledejCestu({start.x, start.y}, {cil.x, cil.y}, LimitDotazu(d), false);
}

void SpustRRT(const TDotaz& d, TScene& scena, const TKonfigurace& start, const TKonfigurace& cil,
              TVysledekDotazu& v, TGenerator& g) {
    TMetodaRRT rrt(*v.model, scena, g);
    if (rrt.HledejCestu(start, cil, nullptr, d.rrt, LimitDotazu(d))) {
        v.cesta = rrt.VytvorCestu();
    }
    // Filled in after a failed search too, so the caller can see how large the tree grew and
    // whether it hit its bound.
    v.uzlu = std::ssize(rrt.uzly);
    v.mezUzlu = rrt.mezUzlu;
}

void SpustVzorkovani(const TDotaz& d, TScene& scena, const TKonfigurace& start,
                     const TKonfigurace& cil, TVysledekDotazu& v, TGenerator&) {
    TMetodaA hledani(*v.model, scena, nullptr);
    v.cesta = hledani.HledejCestu(start, cil, d.vzorkovani, true, LimitDotazu(d));
    // The search keeps a node set for each end, and a query reports their sum.
    v.uzlu = std::ssize(hledani.uzlyStart) + std::ssize(hledani.uzlyCil);
    v.mezUzlu = hledani.mezUzlu;
}

void SpustTransformaci(const TDotaz& d, TScene& scena, const TKonfigurace& start,
                       const TKonfigurace& cil, TVysledekDotazu& v, TGenerator& g) {
    Ttrans t(ParametryTransformace(d.trans, scena, v.model.get()), g);
    v.cesta = t.HledejCestu(start, cil);
    // A path that cannot be driven counts as none found, so it is dropped and cesta stays null.
    if (!JeProjizdna(v.cesta.get())) {
        v.cesta.reset();
    }
}

double OdstupGV(const TDotaz& d) {
    return d.gv.vzdalenostOdPrekazek;
}
double OdstupGA(const TDotaz& d) {
    return d.vzdalenostGA.vzdalenost;
}
double OdstupTransformace(const TDotaz& d) {
    return d.vzdalenostTrans.vzdalenost;
}

} // namespace

TCilCesty CilBodu(const TDotaz&, const TKonfigurace& cil) {
    return {&cil, 0, 0, false};
}

TCilCesty CilTransformace(const TKonfigurace& cil) {
    return {&cil, vzdalenostCileUseku, uhelCileUseku, true};
}

// The query's planner must be in the table, as the row is dereferenced directly; NastavPlanovac
// stores no other name.
TCilCesty CilDotazu(const TDotaz& d, const TKonfigurace& cil) {
    return PlanovacDotazu(d.planovac)->cilCesty(d, cil);
}

double SekundLimitu(const TDotaz& d) {
    return LimitDotazu(d).count();
}

std::vector<double> HodnotyDotazu(const TDotaz& d, const std::vector<double>& hodnoty, TBod bod) {
    const TDruhRobota* druh = DruhRobotaJmena(d.robot);
    // A point planner or an unknown robot name leaves just x and y: {1, 2, 0.5} becomes {1, 2}.
    const bool robot = !PlanovacDotazu(d.planovac)->holonomni && druh != nullptr;
    return Hodnoty(robot ? druh->pocetUhlu : 0, hodnoty, bod);
}

namespace {

// The tolerances are read from the same parameters the search was given, so the analysis measures
// the path by the planner's own goal test.
TCilCesty CilRRT(const TDotaz& d, const TKonfigurace& cil) {
    return {&cil, d.rrt.maxVzdalenostCile, d.rrt.maxUhelCile, true};
}

TCilCesty CilVzorkovani(const TDotaz& d, const TKonfigurace& cil) {
    return {&cil, d.vzorkovani.maxVzdalenostCile, d.vzorkovani.maxUhelCile, true};
}

// Fits CilTransformace, which needs no query, to the signature of the row's cilCesty.
TCilCesty CilRadkuTransformace(const TDotaz&, const TKonfigurace& cil) {
    return CilTransformace(cil);
}

constexpr TSkupinaPlanovace skupinyGV[] = {
    SkupinaDotazu<&TDotaz::gv>(PopisParametruGV, "", "", "gv: "),
};
// Both groups have the option prefix "ga-" and no key prefix, so their entries' names must differ;
// otherwise one value would overwrite the other in Parametry.
constexpr TSkupinaPlanovace skupinyGA[] = {
    SkupinaDotazu<&TDotaz::vzdalenostGA>(PopisVzdalenostiGA, "ga-", "", "ga: "),
    SkupinaDotazu<&TDotaz::parametryGA>(PopisParametruGA, "ga-", "", "GA záložky HolR.: "),
};
constexpr TSkupinaPlanovace skupinyRRT[] = {
    SkupinaDotazu<&TDotaz::rrt>(PopisParametruRRT, "rrt-", "", "rrt: "),
};
constexpr TSkupinaPlanovace skupinyVzorkovani[] = {
    SkupinaDotazu<&TDotaz::vzorkovani>(PopisParametruVzorkovani, "", "", "vzorkování: "),
};
// The third group lies inside trans and is reached through two member pointers. Its key prefix
// "ga_" keeps its entries apart from those of trans itself.
constexpr TSkupinaPlanovace skupinyTransformace[] = {
    SkupinaDotazu<&TDotaz::vzdalenostTrans>(PopisVzdalenostiTransformace, "trans-", "", "trans: "),
    SkupinaDotazu<&TDotaz::trans>(PopisParametruTransformace, "trans-", "", "trans: "),
    SkupinaDotazu<&TDotaz::trans, &TParametryTrans::parametryGA>(
        PopisParametruGATransformace, "trans-ga-", "ga_", "GA záložky Trans.: "),
};

// The inner braces fill the TDruhPlanovace part; python, the groups, odstup, spust and cilCesty
// follow in the order of the struct. A null odstup means that the planner does not enlarge the
// obstacles, so test it before calling. With roboti left out, the row is open to each robot.
constexpr TPlanovacDotazu planovace[] = {
    {{"gv", "Graf viditelnosti", "graf viditelnosti", true, "", "", TZapisVariant::jmeny, "GV"},
     "visibility_graph",
     skupinyGV,
     OdstupGV,
     SpustGV,
     CilBodu},
    {{"ga", "Genetický algoritmus", "GA", true, "00:00:15", "", TZapisVariant::jmeny, "GA"},
     "genetic",
     skupinyGA,
     OdstupGA,
     SpustGA,
     CilBodu},
    {{"rrt", "RRT", "RRT", false, "00:00:30", variantyRRT, TZapisVariant::jmeny, "RRT"},
     "rrt",
     skupinyRRT,
     nullptr,
     SpustRRT,
     CilRRT},
    {{"sampling", "Inkrementální vzorkování", "vzorkování", false, "00:00:20", razeniVzorkovani,
      TZapisVariant::lomitky},
     "sampling",
     skupinyVzorkovani,
     nullptr,
     SpustVzorkovani,
     CilVzorkovani},
    {{"trans", "Transformace", "transformace", false, "", "", TZapisVariant::jmeny, "GA-TRpar"},
     "transformation",
     skupinyTransformace,
     OdstupTransformace,
     SpustTransformaci,
     CilRadkuTransformace},
};

// The core's planners and those that modules added.
std::vector<TPlanovacDotazu>& Tabulka() {
    // Built on the first call, so a module's static object can add its row before main whatever
    // the order in which the sources are initialised.
    static std::vector<TPlanovacDotazu> tabulka(std::begin(planovace), std::end(planovace));
    return tabulka;
}

} // namespace

TDotaz::TDotaz() {
    for (const TPlanovacDotazu& p : PlanovaceDotazu()) {
        for (const TSkupinaPlanovace& skupina : p.skupiny) {
            // The core's groups have their defaults from the member initialisers; a module's are
            // known only from its description at run time. A query made before the module
            // registered would keep zeros in its slot.
            if (const auto* g = std::get_if<TSkupinaDotazu<TParametryModulu>>(&skupina)) {
                g->Hodnoty(*this) = g->popis().Vychozi();
            }
        }
    }
}

TSekundy LimitDotazu(const TDotaz& d) {
    // A limit of 0 or less falls back to the row's text: 15 seconds for ga ("00:00:15"), 0 for gv,
    // whose text is empty.
    return d.casovyLimit > 0 ? TSekundy(d.casovyLimit) : CasovyLimit(*PlanovacDotazu(d.planovac));
}

bool PlanujePro(const TPlanovacDotazu& planovac, std::string_view robot) {
    if (planovac.roboti.empty()) {
        return true;
    }
    // Whole names between commas are compared: in "car,diff" the second pass finds "diff", while
    // "di" matches nothing. Blanks are not trimmed, so the list must be written without them.
    std::string_view zbytek = planovac.roboti;
    while (!zbytek.empty()) {
        const std::size_t carka = zbytek.find(',');
        if (zbytek.substr(0, carka) == robot) {
            return true;
        }
        zbytek = carka == std::string_view::npos ? std::string_view() : zbytek.substr(carka + 1);
    }
    return false;
}

TBod BodDotazu(const std::vector<double>& hodnoty, TBod bod) {
    // Values that are given must be at least two, since both coordinates are read without a check.
    return hodnoty.empty() ? bod : TBod{hodnoty[0], hodnoty[1]};
}

TKonceBehu KonceDotazu(const TDotaz& d, const TScene& scena, TVysledekDotazu& v) {
    const TPlanovacDotazu& planovac = *PlanovacDotazu(d.planovac);
    // A point planner leaves v.model null, which marks its path as a polyline.
    if (planovac.holonomni) {
        const TBod s = BodDotazu(d.start, scena.start);
        const TBod c = BodDotazu(d.cil, scena.cil);
        return {std::make_unique<TKonfigurace>(s.x, s.y), std::make_unique<TKonfigurace>(c.x, c.y)};
    }
    const TDruhRobota& druh = *DruhRobotaJmena(d.robot);
    // The model goes into v, not into a local, because the run drives it and the found path's
    // actions refer to it afterwards.
    v.model = druh.Model(d.rozmery);
    return {Konfigurace(druh, d.start, scena.start), Konfigurace(druh, d.cil, scena.cil)};
}

TJson TPlanovacDotazu::Parametry(const TDotaz& d) const {
    TJson p = TJson::object();
    for (const TSkupinaPlanovace& skupina : skupiny) {
        // The groups hold different parameter types, so the generic lambda is instantiated for
        // each alternative of the variant.
        std::visit(
            [&](const auto& g) {
                const TJson hodnoty = HodnotyParametru(g.popis(), g.Hodnoty(d));
                for (const auto& [nazev, hodnota] : hodnoty.items()) {
                    p[std::string(g.klic) + nazev] = hodnota;
                }
            },
            skupina);
    }
    // Written as the query has it: 0 stands for the planner's default limit and is not resolved as
    // in LimitDotazu.
    if (!casovyLimit.empty()) {
        p["time_limit"] = d.casovyLimit;
    }
    return p;
}

std::span<const TPlanovacDotazu> PlanovaceDotazu() {
    return Tabulka();
}

std::span<const TPlanovacDotazu> PlanovaceJadra() {
    // Added rows go behind the copied core rows, so the size of the constant array is the border
    // between the two.
    return PlanovaceDotazu().first(std::size(planovace));
}

std::span<const TPlanovacDotazu> PlanovaceModulu() {
    return PlanovaceDotazu().subspan(std::size(planovace));
}

bool PridejPlanovac(const TPlanovacDotazu& planovac) {
    // Both names must be free, because the look-ups return the first match and a later row of the
    // same name could not be reached.
    if (PlanovacDotazu(planovac.jmeno) != nullptr || PlanovacPythonu(planovac.python) != nullptr) {
        return false;
    }
    // Growing the vector can move its rows, which would invalidate the pointers and spans handed
    // out so far.
    Tabulka().push_back(planovac);
    return true;
}

const TPlanovacDotazu* PlanovacDotazu(std::string_view jmeno) {
    const auto& t = Tabulka();
    const auto p = std::find_if(t.begin(), t.end(),
                                [&](const TPlanovacDotazu& p) { return p.jmeno == jmeno; });
    return p == t.end() ? nullptr : &*p;
}

const TPlanovacDotazu* PlanovacPythonu(std::string_view jmeno) {
    const auto& t = Tabulka();
    const auto p = std::find_if(t.begin(), t.end(),
                                [&](const TPlanovacDotazu& p) { return p.python == jmeno; });
    return p == t.end() ? nullptr : &*p;
}

bool NastavPlanovac(TDotaz& d, std::string_view jmeno) {
    // The whole name is tried first, so a planner whose own name has a dash is not cut into a name
    // and a letter.
    if (const TPlanovacDotazu* cely = PlanovacDotazu(jmeno)) {
        d.planovac = std::string(cely->jmeno);
        return true;
    }
    // A module's names have dashes of their own: the variant's letter follows the last.
    const std::size_t pomlcka = jmeno.rfind('-');
    if (pomlcka == std::string_view::npos) {
        return false;
    }
    const TPlanovacDotazu* planovac = PlanovacDotazu(jmeno.substr(0, pomlcka));
    if (planovac == nullptr) {
        return false;
    }
    // From here on d names the planner, even if the letter turns out to be unknown and the result
    // is false.
    d.planovac = std::string(planovac->jmeno);
    const std::string_view zbytek = jmeno.substr(pomlcka + 1);
    if (zbytek.size() != 1) {
        return false;
    }
    // toupper is undefined for negative values, hence the unsigned char. "rrt-z" and "rrt-Z" both
    // look for 'Z'.
    const char pismeno = static_cast<char>(std::toupper(static_cast<unsigned char>(zbytek[0])));
    bool nastaveno = false;
    for (const TSkupinaPlanovace& skupina : planovac->skupiny) {
        std::visit(
            [&](const auto& g) {
                auto& s = g.Hodnoty(d);
                for (const auto& p : g.popis().pole) {
                    // A variant is chosen by an entry bound to a char member whose hodnoty
                    // contains the letter; entries of other types give null here. The search does
                    // not stop at the first match, so each entry that has the letter is set.
                    if (const auto* m =
                            std::get_if<char std::remove_cvref_t<decltype(s)>::*>(&p.clen);
                        m != nullptr && p.hodnoty.find(pismeno) != std::string_view::npos) {
                        // m points to a pointer to member: the inner star reads it and .* applies
                        // it to the group's values.
                        s.** m = pismeno;
                        nastaveno = true;
                    }
                }
            },
            skupina);
    }
    return nastaveno;
}

// A row derives from TDruhPlanovace, so its address converts to the description, and null for an
// unknown name passes through.
const TDruhPlanovace* DruhPlanovace(std::string_view jmeno) {
    return PlanovacDotazu(jmeno);
}

TSekundy CasovyLimit(const TDruhPlanovace& druh) {
    return druh.casovyLimit.empty() ? TSekundy(0) : StrToTime(std::string(druh.casovyLimit));
}

std::string TextLimitu(std::string_view jmeno) {
    return std::string(DruhPlanovace(jmeno)->casovyLimit);
}

// Expects a known planner and, with a letter, one that has an experiment name; an empty name would
// leave the dash in front.
std::string JmenoVExperimentu(std::string_view jmeno, char varianta) {
    const std::string nazev(DruhPlanovace(jmeno)->experiment);
    return varianta == '\0' ? nazev : nazev + "-" + varianta;
}
