// The command line's options, their defaults and checks, and the names of its outputs, for every
// planner group and the test bench, against the group's parameter description.
#include "Convert.h"
#include "Dotaz.h"
#include "DruhyPlanovacu.h"
#include "Experiment.h"
#include "Json.h"
#include "ParametryTestu.h"
#include "Planovace.h"
#include "Popis.h"
#include "SpustPrikazy.h"
#include "Vystup.h"
#include "uAstar.h"
#include "uCaseGraph.h"
#include "uGA.h"
#include "uGvisib.h"
#include "uRRT.h"
#include "uTrans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr double nekonecno = std::numeric_limits<double>::infinity();

// The description's defaults, kept for the test's run.
template <class S> const S& Vychozi(const TPopisParametru<S>& popis) {
    static std::map<const TPopisParametru<S>*, S> vychozi;
    return vychozi.try_emplace(&popis, popis.Vychozi()).first->second;
}

// The help of a command ("query", "experiment").
std::string Napoveda(const std::string& prikaz) {
    std::ostringstream vystup;
    std::ostringstream chyby;
    EXPECT_EQ(SpustSArgumenty({prikaz, "--help"}, vystup, chyby), 0) << chyby.str();
    return vystup.str();
}

// The help's text of an option with its default: "--ga-crossover ČÍSLO=0.9".
template <class S>
std::string VolbaVNapovede(const TParametr<S>& p, const S& s, const std::string& predpona) {
    const std::string nazev = "  --" + predpona + std::string(p.volba);
    if (p.Realny()) {
        return nazev + " ČÍSLO=" + FloatToStrPresne(p.Hodnota(s));
    }
    if (p.Cely()) {
        return nazev + " CELÉ=" + IntToStr(static_cast<long long>(p.Hodnota(s)));
    }
    if (std::holds_alternative<char S::*>(p.clen)) {
        return nazev + " TEXT=" + p.Text(s);
    }
    return nazev; // a flag shows no default
}

// One planner group as the command line offers it: its description, the options' prefix, the
// command and the front end's check of a whole value of the group; the fields the command takes
// when it takes some of them.
template <class S> struct TSkupina {
    const TPopisParametru<S>& popis;
    std::string predpona;
    std::string prikaz;
    S zaklad; // in range, and leaving every field its whole range
    std::function<std::string(const S&)> chyba;
    bool zpravaSVolbou; // the message names the option (the GA's checks say what is wrong)
    std::vector<TClenParametru<S>> jen = {};
};

template <class S> void OverVolby(const TSkupina<S>& g) {
    const std::string napoveda = Napoveda(g.prikaz);
    const S& vychozi = Vychozi(g.popis);
    for (const TParametr<S>& p : g.popis.pole) {
        if (!JedenZ<S>(p, g.jen)) {
            continue;
        }
        SCOPED_TRACE(std::string(p.volba));
        EXPECT_NE(napoveda.find(VolbaVNapovede(p, vychozi, g.predpona)), std::string::npos);
        EXPECT_NE(napoveda.find(std::string(p.napoveda)), std::string::npos);
    }
    EXPECT_EQ(g.chyba(vychozi), "");
}

// Each number of the group at its bounds is taken, and just outside them refused with the
// option's name and its range.
template <class S> void OverRozsahy(const TSkupina<S>& g) {
    ASSERT_EQ(g.chyba(g.zaklad), "");
    for (const TParametr<S>& p : g.popis.pole) {
        if (!p.Cislo()) {
            continue;
        }
        SCOPED_TRACE(std::string(p.volba));
        const auto s = [&](double v) {
            S t = g.zaklad;
            std::visit([&](auto m) { t.*m = static_cast<std::remove_cvref_t<decltype(t.*m)>>(v); },
                       p.clen);
            return t;
        };
        const double od = p.rozsah.od;
        const double do_ = p.rozsah.do_;
        std::vector<double> prijate{do_};
        std::vector<double> odmitnute;
        if (p.Cely()) {
            prijate.push_back(od);
            odmitnute = {od - 1, do_ + 1};
        } else if (p.rozsah.vcetneOd) {
            prijate.push_back(od);
            odmitnute = {std::nextafter(od, -nekonecno), std::nextafter(do_, nekonecno)};
        } else {
            prijate.push_back(std::nextafter(od, nekonecno));
            odmitnute = {od, std::nextafter(do_, nekonecno)};
        }
        for (const double v : prijate) {
            EXPECT_EQ(g.chyba(s(v)), "") << v;
        }
        // A whole number's member cannot hold what lies beyond int.
        std::erase_if(odmitnute, [&](double v) {
            return p.Cely() &&
                   (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max());
        });
        for (const double v : odmitnute) {
            const std::string chyba = g.chyba(s(v));
            if (g.zpravaSVolbou) {
                EXPECT_EQ(chyba, ZpravaORozsahu("--" + g.predpona + std::string(p.volba),
                                                p.PopisRozsahu()))
                    << v;
            } else {
                EXPECT_NE(chyba, "") << v;
            }
        }
    }
}

// The query's parameters in its JSON: each field by its name, with its value.
template <class S>
void OverJson(const TPopisParametru<S>& popis, const TDotaz& d, const std::string& predpona) {
    const TJson json = TJson::parse(VystupJson(d, TVysledekDotazu{}, "0"));
    const TJson& parametry = json.at("parameters");
    const S& vychozi = Vychozi(popis);
    for (const TParametr<S>& p : popis.pole) {
        SCOPED_TRACE(std::string(p.klic));
        const std::string klic = predpona + std::string(p.klic);
        ASSERT_TRUE(parametry.contains(klic));
        if (p.Cislo()) {
            EXPECT_EQ(parametry.at(klic).get<double>(), p.Hodnota(vychozi));
        } else if (std::holds_alternative<bool S::*>(p.clen)) {
            EXPECT_EQ(parametry.at(klic).get<bool>(), p.Hodnota(vychozi) != 0);
        } else {
            EXPECT_EQ(parametry.at(klic).get<std::string>(), p.Text(vychozi));
        }
    }
}

TDotaz Dotaz(const std::string& planovac) {
    TDotaz d;
    d.planovac = planovac;
    return d;
}

TParametryGA SirokyGA() {
    TParametryGA g;
    g.pocetChromozomu = nejvicChromozomu; // room for the most pairs
    g.pocetParu = 1;                      // and for the fewest chromosomes
    g.minGenu = 0;
    g.maxGenu = kapacitaGenu - 2; // room for the most genes at the least
    return g;
}

std::string ChybaGA(const TParametryGA& g) {
    TDotaz d;
    d.parametryGA = g;
    return ChybaDotazu(d);
}

std::string ChybaGATransformace(const TParametryGA& g) {
    TDotaz d;
    d.trans.parametryGA = g;
    return ChybaDotazu(d);
}

TSkupina<TParametryGV> SkupinaGV() {
    return {PopisParametruGV(),
            "",
            "query",
            {},
            [](const TParametryGV& s) {
                TDotaz d;
                d.gv = s;
                return ChybaDotazu(d);
            },
            true};
}

TSkupina<TParametryRRT> SkupinaRRT() {
    return {PopisParametruRRT(),
            "rrt-",
            "query",
            {},
            [](const TParametryRRT& s) {
                TDotaz d;
                d.rrt = s;
                return ChybaDotazu(d);
            },
            true};
}

TSkupina<TParametryVzorkovani> SkupinaVzorkovani() {
    return {PopisParametruVzorkovani(),
            "",
            "query",
            {},
            [](const TParametryVzorkovani& s) {
                TDotaz d;
                d.vzorkovani = s;
                return ChybaDotazu(d);
            },
            true};
}

TSkupina<TParametryTrans> SkupinaTransformace() {
    return {PopisParametruTransformace(),
            "trans-",
            "query",
            PopisParametruTransformace().Vychozi(),
            [](const TParametryTrans& s) {
                TDotaz d;
                d.trans = s;
                return ChybaDotazu(d);
            },
            true};
}

TSkupina<TParametryGrafu> SkupinaGrafu() {
    return {PopisParametruGrafu(),
            "",
            "experiment",
            PopisParametruGrafu().Vychozi(),
            [](const TParametryGrafu& s) {
                TVolbyExperimentu v;
                v.test = 3;
                v.graf = s;
                return ChybaExperimentu(v);
            },
            true};
}

TSkupina<TZapominani> SkupinaZapominani() {
    return {PopisZapominani(),
            "",
            "experiment",
            {},
            [](const TZapominani& s) {
                TVolbyExperimentu v;
                v.test = 3;
                v.zapominani = s;
                return ChybaExperimentu(v);
            },
            true};
}

// A group of the query's planner table as the command line offers it, checked through the query.
template <class S> TSkupina<S> SkupinaTabulky(const TSkupinaDotazu<S>& g) {
    S zaklad = g.popis().Vychozi();
    bool zpravaSVolbou = true;
    if constexpr (std::is_same_v<S, TParametryGA>) {
        zaklad = SirokyGA();
        zpravaSVolbou = false;
    }
    return {g.popis(),
            std::string(g.volba),
            "query",
            zaklad,
            [g](const S& s) {
                TDotaz d;
                g.Hodnoty(d) = s;
                return ChybaDotazu(d);
            },
            zpravaSVolbou};
}

// The test bench as each command takes it; the experiment checks all of it.
TSkupina<TParametryTestu> SkupinaTestu(const std::string& prikaz, std::span<const TPoleTestu> jen) {
    return {PopisParametruTestu(),
            "",
            prikaz,
            PopisParametruTestu().Vychozi(),
            [](const TParametryTestu& s) {
                TVolbyExperimentu v;
                v.testy = s;
                v.vlastniZvetseni = true;
                return ChybaExperimentu(v);
            },
            true,
            {jen.begin(), jen.end()}};
}

// The same checks name the command line's options or the Python module's keywords.
TEST(ParametryVolebTest, KontrolyPojmenujiVolbyNeboKlice) {
    struct TPripad {
        std::function<std::string(TJmenaPoli)> chyba;
        std::string volba;
        std::string klic;
    };
    const auto dotaz = [](auto zmen) {
        return [zmen](TJmenaPoli jmena) {
            TDotaz d;
            zmen(d);
            return ChybaDotazu(d, jmena);
        };
    };
    const auto experiment = [](auto zmen) {
        return [zmen](TJmenaPoli jmena) {
            TVolbyExperimentu v;
            zmen(v);
            return ChybaExperimentu(v, jmena);
        };
    };
    const std::vector<TPripad> pripady{
        {dotaz([](TDotaz& d) { d.casovyLimit = -1; }), "--time-limit", "time_limit"},
        {dotaz([](TDotaz& d) {
             d.start = {1e10, 0, 0};
         }),
         "--start", "start"},
        {dotaz([](TDotaz& d) {
             d.cil = {1, 2, 3, 4};
         }),
         "--goal", "goal"},
        {dotaz([](TDotaz& d) { d.rrt.dobaAkce = 0; }), "--rrt-action-time", "action_time"},
        {experiment([](TVolbyExperimentu& v) { v.test = 5; }), "--test", "test"},
        {experiment([](TVolbyExperimentu& v) { v.shard = "0/1"; }), "--shard", "shard"},
        {experiment([](TVolbyExperimentu& v) { v.testy.nejdelsiBeh = -1; }), "--max-run",
         "max_run"},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.klic);
        EXPECT_EQ(p.chyba(TJmenaPoli::volby), p.chyba({}));
        EXPECT_NE(p.chyba(TJmenaPoli::volby).find("\"" + p.volba + "\""), std::string::npos)
            << p.chyba(TJmenaPoli::volby);
        EXPECT_NE(p.chyba(TJmenaPoli::klice).find("\"" + p.klic + "\""), std::string::npos)
            << p.chyba(TJmenaPoli::klice);
    }
    TVolbyExperimentu v;
    v.test = 3;
    v.shard = "1/2";
    EXPECT_NE(ChybaExperimentu(v, TJmenaPoli::klice).find("(shard jen pro testy 2 a 4)"),
              std::string::npos);
}

TEST(ParametryVolebTest, KazdaSkupinaMaVolbySVychozimiHodnotami) {
    OverVolby(SkupinaGV());
    OverVolby(SkupinaRRT());
    OverVolby(SkupinaVzorkovani());
    OverVolby(SkupinaTransformace());
    OverVolby(SkupinaGrafu());
    OverVolby(SkupinaZapominani());
    OverVolby(
        TSkupina<TParametryGA>{PopisParametruGA(), "ga-", "query", SirokyGA(), ChybaGA, false});
    OverVolby(TSkupina<TParametryGA>{PopisParametruGATransformace(), "trans-ga-", "query",
                                     SirokyGA(), ChybaGATransformace, false});
    OverVolby(SkupinaTestu("testset", poleMnozinyTestu));
    OverVolby(SkupinaTestu("obstacles", polePrekazekTestu));
    // The experiment's enlargement shows no default: without it each test enlarges as the
    // window's does.
    const std::array<TPoleTestu, 2> experimentu{&TParametryTestu::seminko,
                                                &TParametryTestu::nejdelsiBeh};
    OverVolby(SkupinaTestu("experiment", experimentu));
    const TParametr<TParametryTestu>& zvetseni =
        *PopisParametruTestu().Parametr(&TParametryTestu::zvetseni);
    EXPECT_NE(Napoveda("experiment").find("  --clearance ČÍSLO  "), std::string::npos);
    EXPECT_NE(Napoveda("experiment").find(std::string(zvetseni.napoveda) + "; bez ní jako v okně"),
              std::string::npos);
}

TEST(ParametryVolebTest, KazdeCisloMaRozsahSvehoPopisu) {
    OverRozsahy(SkupinaGV());
    OverRozsahy(SkupinaRRT());
    OverRozsahy(SkupinaVzorkovani());
    OverRozsahy(SkupinaTransformace());
    OverRozsahy(SkupinaGrafu());
    OverRozsahy(SkupinaZapominani());
    OverRozsahy(
        TSkupina<TParametryGA>{PopisParametruGA(), "ga-", "query", SirokyGA(), ChybaGA, false});
    OverRozsahy(TSkupina<TParametryGA>{PopisParametruGATransformace(), "trans-ga-", "query",
                                       SirokyGA(), ChybaGATransformace, false});
    OverRozsahy(SkupinaTestu("experiment", poleExperimentu));
}

TEST(ParametryVolebTest, VystupyNesouJmenaPopisu) {
    OverJson(PopisParametruGV(), Dotaz("gv"), "");
    OverJson(PopisParametruRRT(), Dotaz("rrt"), "");
    OverJson(PopisParametruVzorkovani(), Dotaz("sampling"), "");
    OverJson(PopisParametruGA(), Dotaz("ga"), "");
    OverJson(PopisParametruTransformace(), Dotaz("trans"), "");
    OverJson(PopisParametruGATransformace(), Dotaz("trans"), "ga_");
    // Test 3's side file: the graph's and the forgetting's fields by their names.
    TPopisExperimentu e;
    e.test = 3;
    e.graf = PopisParametruGrafu().Vychozi();
    const TPopis popis = PopisExperimentu(e);
    const auto ma = [&](std::string_view klic, const std::string& hodnota) {
        return std::find(popis.begin(), popis.end(), std::pair{std::string(klic), hodnota}) !=
               popis.end();
    };
    for (const auto& p : PopisParametruGrafu().pole) {
        EXPECT_TRUE(ma(p.klic, FloatToStrPresne(p.Hodnota(e.graf)))) << p.klic;
    }
    for (const auto& p : PopisZapominani().pole) {
        EXPECT_TRUE(ma(p.klic, p.Text(e.zapominani))) << p.klic;
    }
    // The seed and the enlargement of an experiment by the test bench's names.
    const TParametryTestu testy = PopisParametruTestu().Vychozi();
    TPopisExperimentu e4;
    e4.test = 4;
    e4.seed = static_cast<std::uint64_t>(testy.seminko);
    e4.zvetseni = testy.zvetseni;
    const TPopis popis4 = PopisExperimentu(e4);
    const auto klic = [](auto clen) {
        return std::string(PopisParametruTestu().Parametr(clen)->klic);
    };
    for (const auto& par :
         {std::pair{klic(&TParametryTestu::seminko), IntToStr(testy.seminko)},
          std::pair{klic(&TParametryTestu::zvetseni), FloatToStrPresne(testy.zvetseni)}}) {
        EXPECT_NE(std::find(popis4.begin(), popis4.end(), par), popis4.end()) << par.first;
    }
}

// Every group of every planner in the query's table: its options with their defaults and help,
// its ranges, and its names in the query's JSON when its planner runs.
TEST(PlanovaceDotazuTest, KazdaSkupinaTabulky) {
    for (const TPlanovacDotazu& p : PlanovaceDotazu()) {
        for (const TSkupinaPlanovace& skupina : p.skupiny) {
            std::visit(
                [&](const auto& g) {
                    SCOPED_TRACE(std::string(p.jmeno) + " " + std::string(g.volba));
                    OverVolby(SkupinaTabulky(g));
                    OverRozsahy(SkupinaTabulky(g));
                    OverJson(g.popis(), Dotaz(std::string(p.jmeno)), std::string(g.klic));
                },
                skupina);
        }
    }
}

// Every planner kind has its row in the query's table, in the same order, and its Python name; a
// variant's name sets its letter in its own planner's choice alone.
TEST(PlanovaceDotazuTest, TabulkaPlanovacuAVarianty) {
    const auto druhy = PlanovaceDotazu();
    ASSERT_EQ(PlanovaceDotazu().size(), druhy.size());
    for (std::size_t i = 0; i < druhy.size(); ++i) {
        EXPECT_EQ(PlanovaceDotazu()[i].jmeno, druhy[i].jmeno);
        EXPECT_EQ(PlanovacDotazu(druhy[i].jmeno), &PlanovaceDotazu()[i]);
        EXPECT_EQ(PlanovacPythonu(PlanovaceDotazu()[i].python), &PlanovaceDotazu()[i]);
    }
    const TDotaz vychozi;
    const struct {
        const char* jmeno;
        bool platne;
        const char* planovac;
        char varianta;
        char razeni;
    } pripady[] = {
        {"rrt", true, "rrt", vychozi.rrt.varianta, vychozi.vzorkovani.razeni},
        {"rrt-r", true, "rrt", 'R', vychozi.vzorkovani.razeni},
        {"sampling-d", true, "sampling", vychozi.rrt.varianta, 'D'},
        {"sampling-q", false, "", 0, 0},
        {"gv-a", false, "", 0, 0},
        {"boat", false, "", 0, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        TDotaz d;
        ASSERT_EQ(NastavPlanovac(d, p.jmeno), p.platne);
        if (p.platne) {
            EXPECT_EQ(d.planovac, p.planovac);
            EXPECT_EQ(d.rrt.varianta, p.varianta);
            EXPECT_EQ(d.vzorkovani.razeni, p.razeni);
        }
    }
}

} // namespace
