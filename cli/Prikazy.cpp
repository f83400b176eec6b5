#include "Prikazy.h"

#include "Clock.h"

#include "Benchmark.h"
#include "Convert.h"
#include "Dotaz.h"
#include "DruhyPlanovacu.h"
#include "Errors.h"
#include "Experiment.h"
#include "Import.h"
#include "Konzole.h"
#include "ParametryTestu.h"
#include "Planovace.h"
#include "Random.h"
#include "Rozsah.h"
#include "Sha256.h"
#include "Vystup.h"
#include "uDruhRobota.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iterator>
#include <new>
#include <set>
#include <span>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <variant>

namespace {

// The heading of every option in the help, the help flag's too.
constexpr const char* skupinaVoleb = "Volby";

// One of the listed values, or the Czech message naming the option.
CLI::Validator JednaZ(const std::string& nazev, const std::vector<std::string>& hodnoty) {
    std::string seznam;
    for (const std::string& h : hodnoty) {
        seznam += (seznam.empty() ? "" : ", ") + h;
    }
    // CLI11 takes an empty string as "valid" and other text as the error. The lambda captures
    // copies because the validator is kept by the option and runs long after this function has
    // returned.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            return std::find(hodnoty.begin(), hodnoty.end(), text) != hodnoty.end()
                       ? std::string()
                       : ZpravaORozsahu(nazev, "jedna z hodnot " + seznam);
        },
        "", "");
}

// "a, b nebo c": the values as a help text lists them.
std::string Vycet(const std::vector<std::string>& hodnoty) {
    std::string text;
    for (std::size_t i = 0; i < hodnoty.size(); ++i) {
        // For three values the separators are none, ", " and " nebo ". The test for i == 0 comes
        // first, so a single value gets no " nebo " although it is also the last.
        text += (i == 0 ? "" : i + 1 == hodnoty.size() ? " nebo " : ", ") + hodnoty[i];
    }
    return text;
}

std::vector<std::string> JmenaPlanovacu() {
    std::vector<std::string> jmena;
    for (const TDruhPlanovace& p : PlanovaceDotazu()) {
        jmena.emplace_back(p.jmeno);
    }
    return jmena;
}

// The robots' names; the point's too when sBodem.
std::vector<std::string> JmenaRobotu(bool sBodem) {
    std::vector<std::string> jmena;
    for (const TDruhRobota& r : DruhyRobotu()) {
        if (sBodem || !r.Holonomni()) {
            jmena.emplace_back(r.jmeno);
        }
    }
    return jmena;
}

// "sekund; 0: limit okna (GA 15 s, …)": the window's limits as the help tells them.
std::string NapovedaLimitu() {
    std::string limity;
    for (const TDruhPlanovace& p : PlanovaceDotazu()) {
        const std::string limit =
            std::string(p.kratce) + " " + FloatToStr(std::round(CasovyLimit(p).count())) + " s";
        // A module's kinds that share a short name and a limit are told once.
        if (!p.casovyLimit.empty() && limity.find(limit) == std::string::npos) {
            limity += (limity.empty() ? "" : ", ") + limit;
        }
    }
    return "sekund; 0: limit okna (" + limity + ")";
}

// A whole number as the window's fields take it: decimal digits within the range, or the range's
// message naming the option. CLI11 would read "-1" as the largest unsigned number and "010" as
// octal.
CLI::Validator CeleCislo(const std::string& nazev, TCelyRozsah rozsah) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            // from_chars takes no leading space or plus sign and reports overflow as an error.
            // Comparing kde with konec refuses trailing text such as "12abc", and a negative
            // number is left to the range to refuse.
            long long v = -1;
            const char* konec = text.data() + text.size();
            const auto [kde, chyba] = std::from_chars(text.data(), konec, v);
            if (text.empty() || chyba != std::errc() || kde != konec || !rozsah.Obsahuje(v)) {
                return ZpravaORozsahu(nazev, rozsah.Popis());
            }
            // The text is replaced by its plain decimal form, so "010" reaches CLI11's own
            // conversion as "10". This works only when the validator is added with transform,
            // because check would discard the rewritten text.
            text = std::to_string(v);
            return {};
        },
        "", "");
}

// The option of a field of the test bench, as its description names it.
template <class T> std::string VolbaTestu(T TParametryTestu::*clen) {
    // The lookup's result is dereferenced at once, so clen must be a field that
    // PopisParametruTestu() describes.
    return "--" + std::string(PopisParametruTestu().Parametr(clen)->volba);
}

// The seed of a query or a benchmark, as the window's "Semínko:" takes it.
CLI::Option* PridejSeminko(CLI::App& prikaz, std::uint64_t& seed, const std::string& popis) {
    // The default shown in the help is the value seed holds now, so the caller must have set it
    // before this call. CLI11 keeps a reference to seed and writes to it during parsing.
    return prikaz.add_option("--seed", seed, popis)
        ->transform(CeleCislo("--seed", rozsahSeminka))
        ->capture_default_str();
}

struct TVolbyDotazu {
    TDotaz dotaz;
    TZadaneRozmery rozmery; // "--robot-…"
    std::string format = "json";
    std::string vystup; // empty: standard output
    std::string polohy = "all";
    std::string vystupPoloh; // empty: no poses file
};

// The options of a description's fields (of those of jen, when given): "--" + predpona + its
// name, its help after napoveda, the default shown. A switch is a flag; a choice takes one of its
// letters, a whole number one of its range. The other ranges are checked once the command line is
// read, as the window checks its fields.
template <class S>
void PridejVolby(CLI::App& prikaz, const TPopisParametru<S>& popis, S& s,
                 const std::string& predpona, const std::string& napoveda,
                 std::type_identity_t<std::span<const TClenParametru<S>>> jen = {}) {
    // Each option is bound to a field of s by reference, so s must stay at its address until
    // parsing is over. The alternatives of p.clen tell the field's type and with it the kind of
    // option.
    for (const TParametr<S>& p : popis.pole) {
        if (!JedenZ(p, jen)) {
            continue;
        }
        const std::string nazev = "--" + predpona + std::string(p.volba);
        const std::string text = napoveda + std::string(p.napoveda);
        if (const auto* m = std::get_if<double S::*>(&p.clen)) {
            prikaz.add_option(nazev, s.**m, text)->capture_default_str();
        } else if (const auto* c = std::get_if<int S::*>(&p.clen)) {
            prikaz.add_option(nazev, s.**c, text)
                ->transform(CeleCislo(nazev, p.CelyRozsah()))
                ->capture_default_str();
        } else if (const auto* b = std::get_if<bool S::*>(&p.clen)) {
            // Such a switch stands for turning something off: its field is set to false when the
            // flag is given and is otherwise left alone. A plain flag bound to the field would
            // store true instead.
            if (p.vypina) {
                prikaz.add_flag_callback(
                    nazev, [&s, b = *b] { s.*b = false; }, text);
            } else {
                prikaz.add_flag(nazev, s.**b, text);
            }
        } else {
            // What remains must be a letter choice; for another type of field added to the
            // variant, std::get would throw here.
            const auto z = std::get<char S::*>(p.clen);
            std::vector<std::string> pismena;
            for (const char h : p.hodnoty) {
                pismena.emplace_back(1, h);
            }
            // A char field is filled through a function, since the option's value is text. The
            // check runs first and admits only one-letter strings, so t[0] exists. CLI11 has no
            // variable to read a default from in this form, so the current letter is set by hand.
            prikaz
                .add_option_function<std::string>(
                    nazev, [&s, z](const std::string& t) { s.*z = t[0]; }, text)
                ->check(JednaZ(nazev, pismena))
                ->default_str(std::string(1, s.*z));
        }
    }
}

// The fields of a group "Genetický algoritmus" (of the tab "HolR.": options "--ga-…"; of the tab
// "Trans.": "--trans-ga-…").
void PridejVolbyGA(CLI::App& prikaz, TParametryGA& g, const std::string& predpona,
                   const std::string& zalozka) {
    PridejVolby(prikaz, PopisParametruGA(), g, predpona, "GA " + zalozka + ": ");
}

// The group "Transformace" and the GA of the tab "Trans.".
void PridejVolbyTransformace(CLI::App& prikaz, TParametryTrans& t) {
    // The prefixes here are the ones that the query's table of groups uses, which gives the same
    // option names in both commands.
    PridejVolby(prikaz, PopisParametruTransformace(), t, "trans-", "trans: ");
    PridejVolbyGA(prikaz, t.parametryGA, "trans-ga-", "záložky Trans.");
}

// One option "--robot-…" per name in any robot kind's dimensions, its help with each kind's
// default; the values wait by their keys for the robot's kind (RozmeryDruhu), which a command
// that reads a test set learns only from the set.
void PridejVolbyRozmeru(CLI::App& prikaz, TZadaneRozmery& rozmery) {
    struct TVolba {
        std::string volba;
        std::string klic;
        std::string napoveda;
    };
    std::vector<TVolba> volby;
    for (const TDruhRobota& druh : DruhyRobotu()) {
        static const TRozmeryRobota vychozi;
        SRozmery(druh, vychozi, [&](const auto& popis, const auto& cast) {
            using S = std::remove_cvref_t<decltype(cast)>;
            for (const auto& p : popis.pole) {
                auto kde = std::find_if(volby.begin(), volby.end(),
                                        [&](const TVolba& v) { return v.volba == p.volba; });
                if (kde == volby.end()) {
                    const std::string jednotka =
                        p.jednotka.empty() ? "" : ", " + std::string(p.jednotka);
                    volby.push_back({std::string(p.volba), std::string(p.klic),
                                     "robot: " + std::string(p.napoveda) + jednotka + " ("});
                    kde = std::prev(volby.end());
                } else {
                    kde->napoveda += ", ";
                }
                kde->napoveda += std::string(druh.jmeno) + " " +
                                 FloatToStrPresne(cast.*std::get<double S::*>(p.clen));
            }
        });
    }
    for (const TVolba& v : volby) {
        prikaz.add_option_function<double>(
            "--robot-" + v.volba, [&rozmery, klic = v.klic](double x) { rozmery[klic] = x; },
            v.napoveda + ")");
    }
}

// The "--robot-…" values given into the query's robot kind; a message for one its kind does not
// have. The planners of a point take none.
std::string UzijRozmery(TVolbyDotazu& v) {
    const TDruhRobota* druh = DruhRobotaJmena(v.dotaz.robot);
    const TPlanovacDotazu* planovac = PlanovacDotazu(v.dotaz.planovac);
    if (druh == nullptr || planovac == nullptr || planovac->Druh().holonomni) {
        return {};
    }
    return NastavRozmery(*druh, v.rozmery, v.dotaz.rozmery);
}

void PridejVolbyDotazu(CLI::App& dotaz, TVolbyDotazu& v) {
    TDotaz& d = v.dotaz;
    dotaz.add_option("--scene", d.scena, "soubor scény (.sce)")->required();
    dotaz.add_option("--planner", d.planovac, "plánovač: " + Vycet(JmenaPlanovacu()))
        ->check(JednaZ("--planner", JmenaPlanovacu()))
        ->capture_default_str();
    dotaz.add_option("--robot", d.robot, "robot: " + Vycet(JmenaRobotu(false)))
        ->check(JednaZ("--robot", JmenaRobotu(false)))
        ->capture_default_str();
    dotaz
        .add_option("--start", d.start,
                    "x,y a natočení (tahač tři); bez ní start scény s natočením 0")
        ->delimiter(',');
    dotaz.add_option("--goal", d.cil, "totéž pro cíl")->delimiter(',');
    PridejSeminko(dotaz, d.seed, "semínko generátoru náhodných čísel");
    dotaz.add_option("--time-limit", d.casovyLimit, NapovedaLimitu())->capture_default_str();
    dotaz.add_option("--format", v.format, "json nebo csv")
        ->check(JednaZ("--format", {"json", "csv"}))
        ->capture_default_str();
    dotaz.add_option("--output", v.vystup, "soubor k zápisu; bez ní standardní výstup");
    dotaz
        .add_option("--poses", v.polohy,
                    "polohy cesty ve výstupu: all, none nebo \"every K\" (každá K-tá a poslední)")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                return CtiVyberPoloh(text) ? std::string()
                                           : ZpravaORozsahu("--poses", "all, none nebo every K");
            },
            "", ""))
        ->capture_default_str();
    dotaz.add_option("--poses-output", v.vystupPoloh, "soubor CSV s polohami cesty");
    PridejVolbyRozmeru(dotaz, v.rozmery);

    // A group that several planners share (a module's planner over several spaces) gives its
    // options once.
    std::set<std::pair<const void*, std::string_view>> pridane;
    for (const TPlanovacDotazu& p : PlanovaceDotazu()) {
        for (const TSkupinaPlanovace& skupina : p.skupiny) {
            std::visit(
                [&](const auto& g) {
                    if (pridane.emplace(&g.popis(), g.volba).second) {
                        PridejVolby(dotaz, g.popis(), g.Hodnoty(d), std::string(g.volba),
                                    std::string(g.napoveda));
                    }
                },
                skupina);
        }
    }
}

int SpustDotaz(TVolbyDotazu& v, std::ostream& vystup, std::ostream& chyby) {
    if (const std::string chyba = UzijRozmery(v); !chyba.empty()) {
        chyby << chyba << "\n";
        return 2;
    }
    if (const std::string chyba = ChybaDotazu(v.dotaz); !chyba.empty()) {
        chyby << chyba << "\n";
        return 2;
    }
    try {
        const std::string hash = Sha256Souboru(v.dotaz.scena);
        const TVysledekDotazu vysledek = SpustDotaz(v.dotaz);
        if (Odmitnuto(vysledek.stav)) {
            chyby << TextStavu(vysledek.stav) << "\n";
            return 1;
        }
        const TVyberPoloh vyber = *CtiVyberPoloh(v.polohy);
        const std::string text = v.format == "csv" ? VystupCsv(v.dotaz, vysledek, hash)
                                                   : VystupJson(v.dotaz, vysledek, hash, vyber);
        if (!v.vystupPoloh.empty()) {
            ZapisCele(v.vystupPoloh, vysledek.analyza ? PolohyCsv(*vysledek.analyza, vyber)
                                                      : PolohyCsv(TAnalyzaCesty{}, vyber));
        }
        if (v.vystup.empty()) {
            vystup << text;
        } else {
            ZapisCele(v.vystup, text);
        }
        if (vysledek.zastaveno) {
            chyby << "Dotaz zastaven\n";
            return 3;
        }
    } catch (const EPlatformError& e) {
        chyby << e.what() << "\n";
        return 1;
    }
    return 0;
}

void PridejVolbyExperimentu(CLI::App& prikaz, TVolbyExperimentu& v) {
    prikaz
        .add_option("--test", v.test,
                    "1 optimalizace GA, 2 GA proti grafu viditelnosti, 3 případový graf, 4 RRT")
        ->required();
    prikaz.add_option("--scene", v.scena, "soubor scény (.sce)")->required();
    prikaz.add_option("--set", v.mnozina, "soubor testovací množiny (.mn)")->required();
    prikaz.add_option("--shard", v.shard, "K/N: každá N-tá dvojice od K-té (testy 2, 4)")
        ->capture_default_str();
    prikaz.add_option("--output-dir", v.slozka, "složka logů a výsledků")->capture_default_str();
    prikaz.add_flag("--resume", v.pokracovat,
                    "naváže na přerušený běh ve složce: hotové dvojice neběží znovu (ostatní "
                    "volby stejné jako v přerušeném běhu)");
    // No default shown: the help must read the same on every machine.
    prikaz
        .add_option(volbaVlaken, v.vlaken,
                    "vlákna dvojic jednoho plánovače (test 1: jedinců); bez ní počet jader")
        ->transform(CeleCislo(volbaVlaken, rozsahVlaken));
    PridejVolby(prikaz, PopisParametruTestu(), v.testy, "", "", poleExperimentu);
    CLI::Option* seminko = prikaz.get_option(VolbaTestu(&TParametryTestu::seminko));
    seminko->description(seminko->get_description() + "; dvojice k losuje z (semínko, k)");
    // Without it each test enlarges as the window does: no default to show.
    CLI::Option* zvetseni = prikaz.get_option(VolbaTestu(&TParametryTestu::zvetseni));
    zvetseni->default_str("")->description(
        zvetseni->get_description() + "; bez ní jako v okně (test 1: " +
        FloatToStr(VychoziZvetseniTestu(1)) + ", test 2: " + FloatToStr(VychoziZvetseniTestu(2)) +
        ", testy 3, 4: " + FloatToStr(VychoziZvetseniTestu(3)) + ")");
    PridejVolbyRozmeru(prikaz, v.rozmery);
    PridejVolbyGA(prikaz, v.parametryGA, "ga-", "záložky HolR. (test 2)");
    PridejVolbyTransformace(prikaz, v.graf.trans);
    PridejVolby(prikaz, PopisParametruGrafu(), v.graf, "", "test 3: ");
    PridejVolby(prikaz, PopisZapominani(), v.zapominani, "", "test 3: ");
}

// The test bench's fields jen and the files of a command that draws a test set or obstacles.
void PridejVolbyGenerovani(CLI::App& prikaz, TVolbyGenerovani& v, const char* vystup,
                           std::span<const TPoleTestu> jen) {
    prikaz.add_option("--scene", v.scena, "soubor scény (.sce)")->required();
    // jen decides which fields of the shared test bench a command offers, so testset and obstacles
    // can use one options struct and still accept different options.
    PridejVolby(prikaz, PopisParametruTestu(), v.testy, "", "", jen);
    prikaz.add_option("--output", v.vystup, vystup)->required();
}

// The first option name ("--…") in a text of CLI11, or empty.
std::string NazevVolby(const std::string& text) {
    // From "Could not convert: --seed = x" this takes "--seed", as the name ends at the first
    // space, comma, colon or equals sign. A text that ends with the name gives everything from
    // "--" on.
    const std::size_t od = text.find("--");
    if (od == std::string::npos) {
        return {};
    }
    const std::size_t po = text.find_first_of(" ,:=", od);
    return text.substr(od, po == std::string::npos ? std::string::npos : po - od);
}

// CLI11's own texts are English: the Czech message, with the option and values it names.
std::string ZpravaOArgumentech(const CLI::ParseError& e) {
    const std::string text = e.what();
    const std::size_t dvojtecka = text.find(": ");
    const std::string zaDvojteckou =
        dvojtecka == std::string::npos ? std::string() : text.substr(dvojtecka + 2);
    const std::string volba = NazevVolby(text);
    std::string co = "Chybné argumenty";
    if (dynamic_cast<const CLI::ValidationError*>(&e) != nullptr && !zaDvojteckou.empty()) {
        co = zaDvojteckou; // our validators' messages
    } else if (dynamic_cast<const CLI::RequiredError*>(&e) != nullptr) {
        // A positional argument is named without "--", the missing subcommand not at all.
        if (!volba.empty()) {
            co = "Chybí povinná volba " + volba;
        } else if (text.starts_with("A subcommand")) {
            co = "Chybí příkaz: query, experiment, merge, testset, obstacles, benchmark, import "
                 "nebo "
                 "export";
        } else {
            co = "Chybí povinný argument " + text.substr(0, text.find(' '));
        }
    } else if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) {
        co = "Neznámé argumenty: " + zaDvojteckou;
    } else if (dynamic_cast<const CLI::ConversionError*>(&e) != nullptr) {
        const std::size_t rovno = text.find(" = ");
        co = "Chybná hodnota volby " + volba +
             (rovno == std::string::npos ? "" : ": " + text.substr(rovno + 3));
    } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr) {
        co = "Chybný počet hodnot volby " + volba;
    }
    return co + (co.ends_with('.') ? "" : ".") + " Nápověda: travik-batch PŘÍKAZ --help";
}

// The console of the command in progress. A signal may arrive on any thread of the process, and
// the installed user interface is per thread, so the handler stops this one; it touches nothing
// but this atomic and the console's atomic stop flag.
std::atomic<TUserInterface*> konzoleSignalu{nullptr};
static_assert(std::atomic<TUserInterface*>::is_always_lock_free);

// A second Ctrl+C ends the process at once.
extern "C" void Zastav(int signal) {
    if (TUserInterface* ui = konzoleSignalu.load()) {
        ui->RequestStop();
    }
    std::signal(signal, SIG_DFL);
}

} // namespace

// SpustPrikazy does not call this, so a process that wants signals to stop a run in an orderly way
// has to call it itself.
void ZastavujSignaly() {
    std::signal(SIGINT, Zastav);
    std::signal(SIGTERM, Zastav);
}

namespace {

// The command line: its options, their values and the subcommands that own them.
struct TPrikazovaRadka {
    TPrikazovaRadka();
    TPrikazovaRadka(const TPrikazovaRadka&) = delete;
    TPrikazovaRadka& operator=(const TPrikazovaRadka&) = delete;

    CLI::App app{"Travik bez okna: dotazy plánovačů, experimenty a testovací množiny.",
                 "travik-batch"};
    TVolbyDotazu dotaz;
    TVolbyExperimentu experiment;
    std::string slozkaSpojeni = ".";
    std::vector<std::string> shardy;
    TVolbyGenerovani mnozina;
    TVolbyGenerovani prekazky;
    TVolbyBenchmarku benchmark;
    TVolbyImportuMapy importMapy;
    TVolbyExportuMapy exportMapy;
    CLI::App* prikazDotazu = nullptr;
    CLI::App* prikazExperimentu = nullptr;
    CLI::App* prikazSpojeni = nullptr;
    CLI::App* prikazMnoziny = nullptr;
    CLI::App* prikazPrekazek = nullptr;
    CLI::App* prikazBenchmarku = nullptr;
    CLI::App* prikazImportu = nullptr;
    CLI::App* prikazExportu = nullptr;
};

TPrikazovaRadka::TPrikazovaRadka() {
    // Before the help flag, so that it stands under the Czech heading with the other options.
    app.option_defaults()->group(skupinaVoleb);
    app.set_help_flag("-h,--help", "vypíše tuto nápovědu a skončí");
    app.set_version_flag("--version", verzeProgramu, "vypíše verzi programu a skončí");
    app.require_subcommand(1);
    const auto formatter = app.get_formatter();
    for (const auto& [anglicky, cesky] :
         {std::pair{"Usage", "Použití"}, std::pair{"OPTIONS", "VOLBY"},
          std::pair{"SUBCOMMAND", "PŘÍKAZ"}, std::pair{"SUBCOMMANDS", "PŘÍKAZY"},
          std::pair{"Positionals", "Poziční argumenty"}, std::pair{"REQUIRED", "(povinná)"},
          std::pair{"FLOAT", "ČÍSLO"}, std::pair{"INT", "CELÉ"}, std::pair{"UINT", "CELÉ"},
          std::pair{"TEXT", "TEXT"}}) {
        formatter->label(anglicky, cesky);
    }
    const auto prikaz = [this](const char* nazev, const char* popis) {
        CLI::App* p = app.add_subcommand(nazev, popis);
        p->group("Příkazy");
        // A subcommand makes its help flag before it takes the option defaults.
        p->get_help_ptr()->group(skupinaVoleb);
        return p;
    };
    prikazDotazu = prikaz("query", "Jeden dotaz plánovače nad souborem scény.");
    PridejVolbyDotazu(*prikazDotazu, dotaz);
    prikazExperimentu =
        prikaz("experiment", "Test 1–4 nad testovací množinou, jak je spouští okno.");
    PridejVolbyExperimentu(*prikazExperimentu, experiment);
    prikazSpojeni =
        prikaz("merge", "Spojí výstupní složky shardů experimentu v soubory jednoho běhu.");
    prikazSpojeni->add_option("--output-dir", slozkaSpojeni, "složka k zápisu")
        ->capture_default_str();
    prikazSpojeni->add_option("shards", shardy, "výstupní složky shardů")->required();
    prikazMnoziny = prikaz("testset", "Vylosuje testovací množinu náhodných konfigurací (.mn).");
    PridejVolbyGenerovani(*prikazMnoziny, mnozina, "soubor množiny k zápisu (.mn)",
                          poleMnozinyTestu);
    prikazMnoziny->add_option("--robot", mnozina.robot, "robot: " + Vycet(JmenaRobotu(true)))
        ->check(JednaZ("--robot", JmenaRobotu(true)))
        ->capture_default_str();
    PridejVolbyRozmeru(*prikazMnoziny, mnozina.rozmery);
    prikazPrekazek = prikaz("obstacles", "Přidá do scény náhodné obdélníkové překážky.");
    PridejVolbyGenerovani(*prikazPrekazek, prekazky, "soubor scény k zápisu (.sce)",
                          polePrekazekTestu);
    prikazBenchmarku = prikaz(
        "benchmark", "Plánovače na po sobě jdoucích dvojicích množiny, jako log benchmarku.");
    prikazBenchmarku->add_option("--scene", benchmark.scena, "soubor scény (.sce)")->required();
    prikazBenchmarku->add_option("--set", benchmark.mnozina, "soubor testovací množiny (.mn)")
        ->required();
    prikazBenchmarku->add_option("--planners", benchmark.planovace, NapovedaPlanovacuBenchmarku())
        ->check(JednaZ("--planners", PlanovaceBenchmarku()))
        ->delimiter(',')
        ->capture_default_str();
    PridejSeminko(*prikazBenchmarku, benchmark.seed, "semínko generátoru náhodných čísel");
    prikazBenchmarku->add_option("--time-limit", benchmark.casovyLimit, "sekund na běh")
        ->capture_default_str();
    prikazBenchmarku->add_option("--output", benchmark.vystup, "soubor logu k zápisu")->required();
    PridejVolbyRozmeru(*prikazBenchmarku, benchmark.rozmery);
    prikazImportu = prikaz("import", "Převede mapu (Moving AI, ROS, SVG) na scénu (.sce), "
                                     "scénář nebo polohy na testovací množinu.");
    PridejVolbyImportu(*prikazImportu, importMapy);
    prikazExportu = prikaz("export", "Zapíše scénu jako mapu ROS (.yaml a .pgm) nebo SVG.");
    PridejVolbyExportu(*prikazExportu, exportMapy);
}

int Proved(int argc, const char* const* argv, std::ostream& vystup, std::ostream& chyby,
           bool terminal) {
    TPrikazovaRadka radka;
    CLI::App& app = radka.app;
    TVolbyDotazu& dotaz = radka.dotaz;
    TVolbyExperimentu& experiment = radka.experiment;
    CLI::App* prikazExperimentu = radka.prikazExperimentu;
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) {
            app.exit(e, vystup, chyby); // --help, --version
            return 0;
        }
        chyby << ZpravaOArgumentech(e) << "\n";
        return 2;
    }
    TKonzole konzole(chyby, terminal);
    TUserInterface* predchozi = InstallUserInterface(&konzole);
    TUserInterface* predchoziSignalu = konzoleSignalu.exchange(&konzole);
    const struct TObnov {
        TUserInterface* ui;
        TUserInterface* signalu;
        ~TObnov() {
            konzoleSignalu.store(signalu);
            InstallUserInterface(ui);
        }
    } obnov{predchozi, predchoziSignalu};
    if (prikazExperimentu->parsed()) {
        experiment.vlastniZvetseni =
            prikazExperimentu->get_option(VolbaTestu(&TParametryTestu::zvetseni))->count() > 0;
        if (const std::string chyba = ChybaExperimentu(experiment); !chyba.empty()) {
            chyby << chyba << "\n";
            return 2;
        }
        return SpustExperiment(experiment, chyby);
    }
    if (radka.prikazSpojeni->parsed()) {
        return SpojShardy(radka.slozkaSpojeni, radka.shardy, chyby);
    }
    if (radka.prikazMnoziny->parsed()) {
        return GenerujMnozinu(radka.mnozina, chyby);
    }
    if (radka.prikazPrekazek->parsed()) {
        return GenerujPrekazkyScen(radka.prekazky, chyby);
    }
    if (radka.prikazBenchmarku->parsed()) {
        return SpustBenchmark(radka.benchmark, chyby);
    }
    if (radka.prikazImportu->parsed()) {
        return ImportujMapuPrikazem(radka.importMapy, vystup, chyby);
    }
    if (radka.prikazExportu->parsed()) {
        return ExportujMapuPrikazem(radka.exportMapy, chyby);
    }
    return SpustDotaz(dotaz, vystup, chyby);
}

// Whatever a command did not expect still ends it with a message, never with an abort. The text
// is empty for an exception that no command expects.
std::string TextVyjimky(const std::exception& e) {
    if (dynamic_cast<const EPlatformError*>(&e) != nullptr) {
        return e.what();
    }
    if (const auto* f = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) {
        return "Soubor nebo složku nelze použít: " + f->path1().string() + " (" +
               CeskyDuvod(f->code()) + ")";
    }
    if (const auto* s = dynamic_cast<const std::system_error*>(&e)) {
        return "Chyba systému: " + CeskyDuvod(s->code());
    }
    if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) {
        return "Nedostatek paměti";
    }
    return {};
}

constexpr const char* neocekavanaChyba = "Neočekávaná chyba programu";

} // namespace

TKonecPrikazu ProvedPrikazy(int argc, const char* const* argv, std::ostream& vystup,
                            std::ostream& chyby, bool terminal) {
    try {
        return {Proved(argc, argv, vystup, chyby, terminal), false};
    } catch (const std::exception& e) {
        const std::string text = TextVyjimky(e);
        chyby << (text.empty() ? neocekavanaChyba : text) << "\n";
        return {1, text.empty()};
    } catch (...) {
        chyby << neocekavanaChyba << "\n";
        return {1, true};
    }
}

void PopisPrikazoveRadky(const std::function<void(const CLI::App&)>& pouzij) {
    const TPrikazovaRadka radka;
    pouzij(radka.app);
}

int SpustPrikazy(int argc, const char* const* argv, std::ostream& vystup, std::ostream& chyby,
                 bool terminal) {
    return ProvedPrikazy(argc, argv, vystup, chyby, terminal).kod;
}
