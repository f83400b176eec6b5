#include "uTests.h"

#include "Clock.h"
#include "Convert.h"
#include "RunControl.h"
#include "TextLog.h"
#include "UserInterface.h"
#include "uRRT.h"
#include "uTestsBeh.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

using namespace testy_pomoc;

// --- Test 4 ------------------------------------------------------------------------------

void SouctyAkci(const TCesta& cesta, const TModel& model, double& delka, double& zmeny) {
    delka = 0;
    zmeny = 0;
    // Kept outside both loops, so the change is also counted across a segment boundary: actions a
    // and b in one segment and c in the next add (a, b) and (b, c). The first action adds its
    // length only, and a path without actions leaves both sums at 0.
    const TAkce* predchozi = nullptr;
    for (const auto& s : cesta.segmenty) {
        for (const TAkce* a : s->akce) {
            delka += model.DelkaAkce(*a);
            if (predchozi != nullptr) {
                zmeny += model.VzdalenostAkci(predchozi, a);
            }
            predchozi = a;
        }
    }
}

TNastaveniRRT NastaveniTestuRRT(int typ, char varianta) {
    constexpr TSekundy dveMinuty{120};
    switch (typ) {
    case typTahac:
        return {15, 0.9, dveMinuty, 1};
    case typDiff:
        // The region variant repeats as often as the zoom variant may: a pair without any
        // solution must not keep the test running for ever.
        return varianta == 'Z' ? TNastaveniRRT{5, 0.3, TSekundy(10), 21}
                               : TNastaveniRRT{5, 0.3, TSekundy(20), 21};
    default:
        return {5, 0.3, dveMinuty, 1};
    }
}

std::string RadekRRT(double vzdalenost, double zmeny, double delka, double sekundy,
                     int desetinnych) {
    return Radek({FloatToStrF(vzdalenost, 2, 9), FloatToStrF(zmeny, 2, desetinnych),
                  FloatToStrF(delka, 2, desetinnych), FloatToStrF(sekundy, 2, 9)},
                 "\t");
}

std::string RadekRRTNenalezeno(double vzdalenost) {
    return Radek({FloatToStrF(vzdalenost, 2, 9), "Cesta nenalezena"}, "\t");
}

const TVariantaTestu4& testy_pomoc::VariantaTestu4(std::string_view planovac) {
    const auto v = std::ranges::find_if(
        variantyTestu4, [&](const TVariantaTestu4& v) { return v.Planovac() == planovac; });
    // A row of neither is checked away when the results are read; it keeps the zoom variant's
    // digits, as every name but the region variant's always did.
    return v == std::end(variantyTestu4) ? variantyTestu4[0] : *v;
}

namespace {

// The RRT runs of one pair, repeated with a new planner up to the variant's limit: the planner
// that found the path, or null. Also null when the user stops the run.
std::unique_ptr<TMetodaRRT> BehyRRT(const TestMnozina& mnozina, const TScene& scena,
                                    const TKonfigurace& s, const TKonfigurace& c, char varianta,
                                    const TNastaveniRRT& n, TSekundy nejdelsiBeh, TBeh& beh) {
    for (int i = 0; i < n.nejvicBehu && !beh.Zastaveno(); ++i) {
        auto rrt = std::make_unique<TMetodaRRT>(*mnozina.model, scena, GeneratorVlakna());
        if (rrt->HledejCestu(s, c, nullptr, dobaAkceTestuRRT, n.maxVzdalenostCile, n.maxUhelCile,
                             varianta, std::min(n.limit, nejdelsiBeh))) {
            return rrt;
        }
    }
    return nullptr;
}

} // namespace

std::string RadekRRT(const TVysledekDvojice& v) {
    const double d = v.vzdalenost.value_or(nedefinovano);
    if (!v.vyreseno) {
        return RadekRRTNenalezeno(d);
    }
    return RadekRRT(d, v.zmeny.value_or(0), v.delka.value_or(0), v.sekund,
                    VariantaTestu4(v.planovac).desetinnych);
}

void TestRRT(const TestMnozina& mnozina, const TScene& scena, const TKresleniTestu& kresleni,
             TSekundy nejdelsiBeh, const TBehExperimentu& nastaveni) {
    if (!mnozina.model) {
        return;
    }
    const TModel& model = *mnozina.model;
    const double zacatek = ZacatekExperimentu(nastaveni);
    TSouborVysledku vysledky(4, nastaveni, mnozina);
    const auto pary = Dvojice(mnozina.Pocet(), TDvojice::Usporadane);
    TPrubehTestu prubeh(2 * DvojicShardu(std::ssize(pary), nastaveni));
    // Only a run over every pair writes the logs; a merge of the shards' results does so
    // otherwise. Each result's line is written as it is given on, in pair order; continuing, the
    // stored results give their lines again.
    std::optional<TTextovyLog> log;
    char varianta = 'Z';
    int bezCestyRegion = 0;
    const bool regionOpakuje = NastaveniTestuRRT(mnozina.typ, 'R').nejvicBehu > 1;
    const TKontextTestu kontext{mnozina,
                                kresleni,
                                nastaveni,
                                [&](const TVysledekDvojice& v) {
                                    vysledky.Zapis(v);
                                    if (log) {
                                        log->ZapisRadek(RadekRRT(v));
                                    }
                                    if (!v.vyreseno && varianta == 'R' && regionOpakuje) {
                                        ++bezCestyRegion;
                                    }
                                },
                                &prubeh,
                                zacatek,
                                vysledky.Ulozene()};
    TDvojiceExperimentu dvojice(kontext, pary);
    TBeh beh("Test 4", bezLimitu, [&] {
        const std::string zbyva = prubeh.Zbyva();
        return JmenoVExperimentu("rrt", varianta) + ", dvojice " +
               Z(dvojice.Aktualni() + 1, dvojice.Pocet()) + (zbyva.empty() ? "" : ", " + zbyva);
    });
    // One set of steps for each variant; the pool goes on to the region variant's pairs while
    // the zoom variant's last ones still run.
    std::vector<TTvorbaKroku> sady;
    for (std::size_t cast = 0; cast < std::size(variantyTestu4); ++cast) {
        const char druh = variantyTestu4[cast].varianta;
        sady.emplace_back([&, cast, varianta = druh,
                           nastaveniRRT =
                               NastaveniTestuRRT(mnozina.typ, druh)](const TMistoKroku& misto) {
            const auto rrt = std::make_shared<std::unique_ptr<TMetodaRRT>>();
            const TKresleniTestu& obraz = misto.kresleni;
            TKrokyDvojice kroky;
            kroky.planovac = JmenoVExperimentu("rrt", varianta);
            kroky.prvniIndex = cast * dvojice.Pocet();
            kroky.pred = [&, rrt](const TDvojiceTestu& d) {
                rrt->reset();
                KresliDvojici(mnozina, d.s, d.c, clGreen, clRed, obraz);
                TBeh::UdalostiTed();
            };
            kroky.spust = [&, rrt](const TDvojiceTestu& d) {
                *rrt = BehyRRT(mnozina, scena, d.s, d.c, varianta, nastaveniRRT, nejdelsiBeh, beh);
            };
            kroky.vysledek = [&, rrt](const TDvojiceTestu& d, TVysledekDvojice& vysledek) {
                vysledek.vzdalenost = model.Vzdalenost(d.s, d.c);
                if (*rrt) {
                    const std::unique_ptr<TCesta> cesta = (*rrt)->VytvorCestu();
                    double delka = 0;
                    double zmeny = 0;
                    SouctyAkci(*cesta, model, delka, zmeny);
                    vysledek.vyreseno = true;
                    vysledek.delka = delka;
                    vysledek.zmeny = zmeny;
                    vysledek.uzlu = std::ssize((*rrt)->uzly);
                    Zmer(vysledek, *cesta, &model, scena,
                         {&d.c, nastaveniRRT.maxVzdalenostCile, nastaveniRRT.maxUhelCile, true});
                    Obnov(obraz);
                    if (obraz.obraz != nullptr) {
                        VykresliKonfigurace(*cesta, *obraz.obraz, model, meritko);
                    }
                    TBeh::UdalostiTed();
                }
            };
            // A worker keeps the steps of both variants: the tree goes once its figures are
            // taken, not with the worker.
            kroky.po = [rrt](const TDvojiceTestu&) { rrt->reset(); };
            return kroky;
        });
    }
    const bool hotovo = dvojice.Projdi(beh, sady, [&](std::size_t cast) {
        const TVariantaTestu4& v = variantyTestu4[cast];
        varianta = v.varianta;
        log.reset();
        if (nastaveni.VsechnyDvojice()) {
            log.emplace(nastaveni.Soubor(v.soubor), TOtevreniLogu::Novy);
            log->ZapisRadek(HlavickaLogu(v.Hlavicka(), mnozina.typ, zacatek));
        }
    });
    if (!hotovo) {
        return; // a stopped run keeps the lines written so far
    }
    if (bezCestyRegion > 0) {
        ShowMessage(JmenoVExperimentu("rrt", 'R') + " nenašel cestu ani po " +
                    IntToStr(NastaveniTestuRRT(mnozina.typ, 'R').nejvicBehu) + " bězích u " +
                    IntToStr(bezCestyRegion) +
                    " dvojic; v logu jsou zapsány jako \"Cesta nenalezena\".");
    }
}
