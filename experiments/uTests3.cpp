#include "uTests.h"

#include "Convert.h"
#include "RunControl.h"
#include "TextLog.h"
#include "UserInterface.h"
#include "uTestsBeh.h"

#include <cmath>

using namespace testy_pomoc;

// --- Test 3 ------------------------------------------------------------------------------

TParametryTrans ParametryTransTestu3(int typ) {
    struct TMeze {
        double uhel, uhelHran, minDelka, maxDelka, podcil;
    };
    const TMeze meze = typ == typTahac  ? TMeze{2.8, 1.6, 60, 300, 30}
                       : typ == typAuto ? TMeze{2.2, 1.4, 30, 300, 15}
                                        : TMeze{1.0, 1.0, 30, 150, 15};
    TParametryTrans p;
    p.parametryGA = VychoziParametryGATransformace();
    p.meritko = meritko;
    p.viceVlaken = true;
    p.minUhelStartu = meze.uhel;
    p.minUhelCile = meze.uhel;
    p.minUhelHran = meze.uhelHran;
    p.minDelkaHrany = meze.minDelka;
    p.maxDelkaHrany = meze.maxDelka;
    p.vzdalenostPodcile = meze.podcil;
    return p;
}

std::string RadekTestu3(const TRadekTestu3& r) {
    std::vector<std::string> sloupce{IntToStr(r.dvojice.first) + " " + IntToStr(r.dvojice.second),
                                     r.hodiny, r.zdroj};
    sloupce.insert(sloupce.end(), r.graf.begin(), r.graf.end());
    sloupce.push_back(r.zmeny ? FloatToStrF(*r.zmeny, 2, 2) : "");
    sloupce.push_back(r.delka ? FloatToStrF(*r.delka, 2, 2) : "");
    sloupce.push_back(FloatToStrF(r.sekundy, 2, 9));
    if (r.cekani) {
        sloupce.push_back(IntToStr(*r.cekani));
    }
    return Radek(sloupce, "\t");
}

namespace {

// Up to this many runs of the plain transformation per pair, until one gives a path.
constexpr int pokusuGATRpar = 11;
constexpr double zvetseniGATRpar = 20;

// The goal of a path the transformation drove: its last local search's tolerances.
TCilCesty cilTransformace(const TKonfigurace& c) {
    return {&c, vzdalenostCileUseku, uhelCileUseku, true};
}

// The log's columns of a pair in its result.
void DoplnVysledek(TVysledekDvojice& v, const TRadekTestu3& radek) {
    v.vyreseno = radek.zdroj != "-";
    v.delka = radek.delka;
    v.zmeny = radek.zmeny;
    v.cekani = radek.cekani;
    v.zdroj = radek.zdroj;
}

void KresliCestu(const TCesta& cesta, const TModel& model, const TKresleniTestu& kresleni) {
    if (kresleni.obraz != nullptr) {
        cesta.Vykresli(*kresleni.obraz, meritko);
        VykresliKonfigurace(cesta, *kresleni.obraz, model, meritko);
    }
}

void KresliNeznamou(const TPripadyTestu& pripady, const TKresleniTestu& kresleni) {
    if (kresleni.obraz != nullptr && pripady.neznamaPrekazka != nullptr) {
        VykresliNeznamouPrekazku(*kresleni.obraz, *pripady.neznamaPrekazka, meritko);
    }
}

// The first half: the case graph over the pairs; false when the user stopped the run.
bool TestCG(const TKontextTestu& kontext, TDvojiceExperimentu& dvojice, TBeh& beh, TCaseGraph& graf,
            const TPripadyTestu& pripady) {
    const TestMnozina& mnozina = kontext.mnozina;
    const TModel& model = *mnozina.model;
    const TKresleniTestu& kresleni = kontext.kresleni;
    TTextovyLog log(kontext.nastaveni.Soubor(logTestu3CG), TOtevreniLogu::Novy);
    log.ZapisRadek(HlavickaLogu("test 3 - CG (okoli " +
                                    IntToStr(static_cast<long long>(std::round(graf.okoli))) +
                                    ") pro robot ",
                                mnozina.typ, kontext.zacatek));
    std::array<int, 3> cest{}; // drivable paths from 'C', 'U', 'G'
    std::unique_ptr<TCesta> cesta;
    TKrokyDvojice kroky;
    kroky.planovac = "CG";
    kroky.prvniIndex = 0;
    kroky.pred = [&](const TDvojiceTestu& d) {
        cesta.reset();
        Obnov(kresleni);
        KresliNeznamou(pripady, kresleni);
        if (kresleni.obraz != nullptr) {
            graf.Vykresli(*kresleni.obraz, meritko);
        }
        KresliDvojici(mnozina, d.s, d.c, clGreen, clRed, kresleni);
        UserInterface().ProcessMessages();
    };
    kroky.spust = [&](const TDvojiceTestu& d) { cesta = graf.NajdiCestu(d.s, d.c); };
    kroky.vysledek = [&](const TDvojiceTestu& d, TVysledekDvojice& v) {
        TRadekTestu3 radek;
        radek.dvojice = d.ij;
        radek.sekundy = v.sekund;
        radek.zdroj = "-";
        if (JeProjizdna(cesta.get())) {
            if (SimulujPruchod(*cesta, pripady.neznamaPrekazka, pripady.zapocitatTw,
                               *pripady.celkovaDobaCekani) > 0 &&
                pripady.ukazCekani) {
                pripady.ukazCekani();
            }
            Obnov(kresleni);
            KresliNeznamou(pripady, kresleni);
            KresliCestu(*cesta, model, kresleni);
            UserInterface().ProcessMessages();
            const std::size_t i = graf.zdroj == 'C' ? 0 : graf.zdroj == 'U' ? 1 : 2;
            ++cest[i];
            if (graf.zdroj != 'G') {
                graf.PridejCestu(*cesta);
                graf.OdstranStare(pripady.minStari, pripady.maxN, pripady.maxN2);
            }
            double delka = 0;
            double zmeny = 0;
            SouctyAkci(*cesta, model, delka, zmeny);
            radek.zdroj = std::string(1, graf.zdroj);
            radek.zmeny = zmeny;
            radek.delka = delka;
            if (pripady.neznamaPrekazka != nullptr) {
                radek.cekani = static_cast<long long>(std::round(*pripady.celkovaDobaCekani));
            }
        }
        radek.hodiny = IntToStr(graf.pocetHledani);
        radek.graf = {IntToStr(cest[0]), IntToStr(cest[1]), IntToStr(cest[2]),
                      IntToStr(std::ssize(graf.uzly)), IntToStr(std::ssize(graf.hrany))};
        log.ZapisRadek(RadekTestu3(radek));
        DoplnVysledek(v, radek);
        if (JeProjizdna(cesta.get())) {
            Zmer(v, *cesta, &model, *graf.parametry.scena, cilTransformace(d.c));
        }
    };
    const bool hotovo = dvojice.Projdi(beh, kroky);
    log.Zavri(); // a stopped run keeps the lines written so far
    return hotovo;
}

// The second half: the plain transformation over the same pairs.
void TestGATRpar(const TKontextTestu& kontext, TDvojiceExperimentu& dvojice, TBeh& beh,
                 TScene& scena) {
    const TestMnozina& mnozina = kontext.mnozina;
    const TModel& model = *mnozina.model;
    const TKresleniTestu& kresleni = kontext.kresleni;
    TTextovyLog log(kontext.nastaveni.Soubor(logTestu3GATRpar), TOtevreniLogu::Novy);
    log.ZapisRadek(HlavickaLogu("test 3 - GA-TRpar pro robot typu ", mnozina.typ, kontext.zacatek));
    TParametryTrans parametry = ParametryTransTestu3(mnozina.typ);
    parametry.scena = &scena;
    parametry.model = &model;
    std::unique_ptr<TCesta> cesta;
    TKrokyDvojice kroky;
    kroky.planovac = "GA-TRpar";
    kroky.prvniIndex = dvojice.Pocet();
    kroky.pred = [&](const TDvojiceTestu& d) {
        cesta.reset();
        KresliDvojici(mnozina, d.s, d.c, clGreen, clRed, kresleni);
        UserInterface().ProcessMessages();
        scena.ZvetsiPrekazky(zvetseniGATRpar);
    };
    kroky.spust = [&](const TDvojiceTestu& d) {
        for (int pokus = 0; pokus < pokusuGATRpar && !cesta && !beh.Zastaveno(); ++pokus) {
            Ttrans transformace(parametry);
            cesta = transformace.HledejCestu(d.s, d.c);
        }
    };
    kroky.vysledek = [&](const TDvojiceTestu& d, TVysledekDvojice& v) {
        TRadekTestu3 radek;
        radek.dvojice = d.ij;
        radek.sekundy = v.sekund;
        radek.zdroj = "-";
        if (JeProjizdna(cesta.get())) {
            double delka = 0;
            double zmeny = 0;
            SouctyAkci(*cesta, model, delka, zmeny);
            radek.zdroj = "A";
            radek.zmeny = zmeny;
            radek.delka = delka;
        }
        log.ZapisRadek(RadekTestu3(radek));
        DoplnVysledek(v, radek);
        if (JeProjizdna(cesta.get())) {
            Zmer(v, *cesta, &model, scena, cilTransformace(d.c));
        }
    };
    kroky.po = [&](const TDvojiceTestu&) {
        if (JeProjizdna(cesta.get())) {
            Obnov(kresleni);
            KresliCestu(*cesta, model, kresleni);
            UserInterface().ProcessMessages();
        }
    };
    dvojice.Projdi(beh, kroky);
    log.Zavri();
}

} // namespace

void TestPripadovehoGrafu(TCaseGraph& graf, const TestMnozina& mnozina, TScene& scena,
                          const TKresleniTestu& kresleni, const TPripadyTestu& pripady,
                          const TBehExperimentu& nastaveni) {
    if (!mnozina.model) {
        return;
    }
    const double zacatek = ZacatekExperimentu(nastaveni);
    TSouborVysledku vysledky(3, nastaveni);
    const auto pary = Dvojice(mnozina.Pocet(), TDvojice::PoSobe);
    TPrubehTestu prubeh(2 * static_cast<long long>(pary.size()));
    // Every pair runs, whatever the shard: the graph learns from the pairs before.
    const TBehExperimentu vsechny = VsechnyDvojice(nastaveni);
    const TKontextTestu kontext{mnozina, kresleni,
                                vsechny, [&](const TVysledekDvojice& v) { vysledky.Zapis(v); },
                                &prubeh, zacatek};
    TDvojiceExperimentu dvojice(kontext, pary);
    const char* cast = "CG";
    TBeh beh("Test 3", bezLimitu, [&] {
        const std::string zbyva = prubeh.Zbyva();
        return std::string(cast) + ", dvojice " + Z(dvojice.Aktualni() + 1, dvojice.Pocet()) +
               (zbyva.empty() ? "" : ", " + zbyva);
    });
    if (!TestCG(kontext, dvojice, beh, graf, pripady)) {
        return;
    }
    cast = "GA-TRpar";
    TestGATRpar(kontext, dvojice, beh, scena);
}
