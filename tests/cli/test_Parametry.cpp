// The command line's options, their defaults and checks, and the names of its outputs, for every
// planner group, against the group's parameter description.
#include "Convert.h"
#include "Dotaz.h"
#include "Experiment.h"
#include "Json.h"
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
#include <cmath>
#include <functional>
#include <limits>
#include <map>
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
// command and the front end's check of a whole value of the group.
template <class S> struct TSkupina {
    const TPopisParametru<S>& popis;
    std::string predpona;
    std::string prikaz;
    S zaklad; // in range, and leaving every field its whole range
    std::function<std::string(const S&)> chyba;
    bool zpravaSVolbou; // the message names the option (the GA's checks say what is wrong)
};

template <class S> void OverVolby(const TSkupina<S>& g) {
    const std::string napoveda = Napoveda(g.prikaz);
    const S& vychozi = Vychozi(g.popis);
    for (const TParametr<S>& p : g.popis.pole) {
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
}

} // namespace
