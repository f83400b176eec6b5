#include "uTests.h"

#include "Convert.h"
#include "Errors.h"
#include "Planovace.h"
#include "RecordFile.h"
#include "RunControl.h"
#include "TextLog.h"
#include "UserInterface.h"
#include "uTestsBeh.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <sstream>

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
    p.viceVlaken = true;
    p.minUhelStartu = meze.uhel;
    p.minUhelCile = meze.uhel;
    p.minUhelHran = meze.uhelHran;
    p.minDelkaHrany = meze.minDelka;
    p.maxDelkaHrany = meze.maxDelka;
    p.vzdalenostPodcile = meze.podcil;
    return p;
}

// A line has eleven tab-separated columns; the pair is one of them, "4 5" with a space inside.
// Values a run does not fill stay as empty columns, so both logs line up, and the optional waiting
// total comes last, where leaving it out shifts nothing.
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

// The log's columns of a pair in its result.
void DoplnVysledek(TVysledekDvojice& v, const TRadekTestu3& radek) {
    // The source "-" alone marks a pair as unsolved, so radek.zdroj has to be final before this
    // call.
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

// --- The saved graph --------------------------------------------------------------------

constexpr std::string_view verzeGrafuTestu3 = "travik-test3-graf 1";

// After the case graph's pair hotovo − 1: the pairs done, the waiting total and the cases.
void UlozGrafTestu3(const TBehExperimentu& nastaveni, const TCaseGraph& graf, long long hotovo,
                    double cekani) {
    // The header takes three lines and the graph's own text follows to the end of the file. After
    // the pair with index 2 the second line reads "pairs 3". NactiGrafTestu3 expects exactly this
    // order and these words.
    ZapisCele(nastaveni.Soubor(grafTestu3), std::string(verzeGrafuTestu3) + "\npairs " +
                                                IntToStr(hotovo) + "\nwaiting " +
                                                FloatToStrPresne(cekani) + "\n" + graf.Text());
}

// As pairs are counted from 0, hotovo is also the index of the first pair still to run.
struct TUlozenyGraf {
    long long hotovo = 0;
    double cekani = 0;
};

// The state UlozGrafTestu3 saved of a run over dvojic pairs, its cases put in graf.
TUlozenyGraf NactiGrafTestu3(const TBehExperimentu& nastaveni, TCaseGraph& graf, long long dvojic) {
    const std::string soubor = nastaveni.Soubor(grafTestu3);
    if (!std::filesystem::exists(soubor)) {
        throw EInOutError("Chybí uložený graf přerušeného testu 3: " + soubor);
    }
    const std::vector<std::uint8_t> bajty = NactiSoubor(soubor);
    // A graph copied through a system with CRLF line ends reads as ours.
    std::string obsah;
    obsah.reserve(bajty.size());
    for (std::size_t i = 0; i < bajty.size(); ++i) {
        if (bajty[i] != '\r' || i + 1 == bajty.size() || bajty[i + 1] != '\n') {
            obsah.push_back(static_cast<char>(bajty[i]));
        }
    }
    std::istringstream text(obsah);
    std::string verze;
    std::string pary;
    std::string cekani;
    TUlozenyGraf stav;
    try {
        std::getline(text, verze);
        if (verze != verzeGrafuTestu3 || !(text >> pary >> stav.hotovo >> cekani) ||
            pary != "pairs" || cekani != "waiting" || !(text >> cekani)) {
            throw EConvertError("chybí hlavička " + std::string(verzeGrafuTestu3));
        }
        stav.cekani = StrToFloatPresne(cekani);
        if (stav.hotovo < 0 || stav.hotovo > dvojic) {
            throw EConvertError("počet hotových dvojic mimo 0 až " + IntToStr(dvojic));
        }
        if (!(stav.cekani >= 0) || !std::isfinite(stav.cekani)) {
            throw EConvertError("záporná nebo nekonečná doba čekání");
        }
        text.ignore(1);
        graf.NactiText({std::istreambuf_iterator<char>(text), {}});
    } catch (const EConvertError& e) {
        throw EInOutError("Soubor není uložený graf testu 3: " + soubor + " (" + e.what() + ")");
    }
    return stav;
}

// Continuing, the graph of the last saved pair; a results row or log line of a later pair goes
// (the process ended before the graph was saved), and that pair runs again. A run that could not
// save even its first graph wrote no row: it starts from graf as a new run does, with cekani.
TUlozenyGraf NavazGraf(const TBehExperimentu& nastaveni, TCaseGraph& graf, long long dvojic,
                       double cekani) {
    const std::string vysledky = nastaveni.Soubor(SouborVysledku(3));
    if (!std::filesystem::exists(nastaveni.Soubor(grafTestu3)) &&
        OrizniNaCeleRadky(vysledky) <= 1) {
        return {0, cekani};
    }
    const TUlozenyGraf stav = NactiGrafTestu3(nastaveni, graf, dvojic);
    if (stav.hotovo < dvojic && OrizniNaCeleRadky(vysledky) > 1 + stav.hotovo) {
        PonechRadky(vysledky, 1 + stav.hotovo);
    }
    return stav;
}

// A log of one half: anew with its header, or, continuing, with the lines of the radku stored
// pairs.
TTextovyLog OtevriLog(const TKontextTestu& kontext, std::string_view jmeno,
                      const std::string& hlavicka, long long radku) {
    const std::string soubor = kontext.nastaveni.Soubor(jmeno);
    // A continued run whose log does not exist yet, such as one stopped before its second half,
    // starts that log with a header like a new run.
    if (kontext.nastaveni.pokracovat && std::filesystem::exists(soubor)) {
        // Keeps the header and one line per stored result. A log line is written before its result
        // can be stored, so an interrupted run may leave one line too many, and its pair would
        // otherwise appear twice.
        PonechRadky(soubor, 1 + radku);
        return {soubor, TOtevreniLogu::Pripojit};
    }
    return {soubor, hlavicka};
}

// The place of a path's source ("C", "U" or "G") among the counts of drivable paths.
std::size_t IndexZdroje(std::string_view zdroj) {
    return zdroj == "C" ? 0 : zdroj == "U" ? 1 : 2;
}

// The results file holds the rows of both halves, so each log has to count only those of its own
// planner.
long long PocetRadku(const std::vector<TVysledekDvojice>& radky, const std::string& planovac) {
    return std::count_if(radky.begin(), radky.end(),
                         [&](const TVysledekDvojice& v) { return v.planovac == planovac; });
}

// The first half: the case graph over the pairs; false when the user stopped the run.
bool TestCG(const TKontextTestu& kontext, TDvojiceExperimentu& dvojice, TBeh& beh, TCaseGraph& graf,
            const TPripadyTestu& pripady, const std::vector<TVysledekDvojice>& ulozene) {
    const TestMnozina& mnozina = kontext.mnozina;
    const TModel& model = *mnozina.model;
    const TKresleniTestu& kresleni = kontext.kresleni;
    TTextovyLog log = OtevriLog(
        kontext, logTestu3CG,
        HlavickaLogu("test 3 - CG (okoli " +
                         IntToStr(static_cast<long long>(std::round(graf.okoli))) + ") pro robot ",
                     mnozina.typ, kontext.zacatek),
        PocetRadku(ulozene, std::string(planovacCG)));
    std::array<int, 3> cest{}; // drivable paths from 'C', 'U', 'G'
    for (const TVysledekDvojice& v : ulozene) {
        if (v.planovac == planovacCG && v.vyreseno) {
            ++cest[IndexZdroje(v.zdroj)];
        }
    }
    // Each drivable path is learnt and the old cases forgotten, as every front end learns.
    const TUceniGrafu uceni{pripady.neznamaPrekazka, pripady.zapocitatTw, pripady.celkovaDobaCekani,
                            TZapominani{pripady.minStari, pripady.maxN, pripady.maxN2}};
    std::unique_ptr<TCesta> cesta;
    TKrokyDvojice kroky;
    kroky.planovac = planovacCG;
    kroky.prvniIndex = 0;
    kroky.pred = [&](const TDvojiceTestu& d) {
        cesta.reset();
        Obnov(kresleni);
        KresliNeznamou(pripady, kresleni);
        if (kresleni.obraz != nullptr) {
            graf.Vykresli(*kresleni.obraz, meritko);
        }
        KresliDvojici(mnozina, d.s, d.c, clGreen, clRed, kresleni);
        TBeh::UdalostiTed();
    };
    kroky.spust = [&](const TDvojiceTestu& d) { cesta = graf.NajdiCestu(d.s, d.c); };
    kroky.vysledek = [&](const TDvojiceTestu& d, TVysledekDvojice& v) {
        TRadekTestu3 radek;
        radek.dvojice = d.ij;
        radek.sekundy = v.sekund;
        radek.zdroj = "-";
        if (JeProjizdna(cesta.get())) {
            if (graf.Nauc(cesta.get(), uceni) > 0 && pripady.ukazCekani) {
                pripady.ukazCekani();
            }
            Obnov(kresleni);
            KresliNeznamou(pripady, kresleni);
            KresliCestu(*cesta, model, kresleni);
            TBeh::UdalostiTed();
            ++cest[IndexZdroje(std::string_view(&graf.zdroj, 1))];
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
            Zmer(v, *cesta, &model, *graf.parametry.scena, CilTransformace(d.c));
        }
    };
    // After the pair's row: a graph saved never holds a pair whose row is missing.
    kroky.po = [&](const TDvojiceTestu& d) {
        UlozGrafTestu3(kontext.nastaveni, graf, static_cast<long long>(d.k) + 1,
                       *pripady.celkovaDobaCekani);
    };
    const bool hotovo = dvojice.Projdi(beh, kroky);
    log.Zavri(); // a stopped run keeps the lines written so far
    return hotovo;
}

// The second half: the plain transformation over the same pairs, its local searches in as many
// threads as the graph's: a run asked for in one thread repeats whole for its seed.
void TestGATRpar(const TKontextTestu& kontext, TDvojiceExperimentu& dvojice, TBeh& beh,
                 TScene& scena, bool viceVlaken, const std::vector<TVysledekDvojice>& ulozene) {
    const TestMnozina& mnozina = kontext.mnozina;
    const TModel& model = *mnozina.model;
    const TKresleniTestu& kresleni = kontext.kresleni;
    TTextovyLog log =
        OtevriLog(kontext, logTestu3GATRpar,
                  HlavickaLogu("test 3 - " + JmenoVExperimentu("trans") + " pro robot typu ",
                               mnozina.typ, kontext.zacatek),
                  PocetRadku(ulozene, JmenoVExperimentu("trans")));
    TParametryTrans parametry = ParametryTransTestu3(mnozina.typ);
    parametry.viceVlaken = viceVlaken;
    parametry = ParametryTransformace(parametry, scena, &model);
    std::unique_ptr<TCesta> cesta;
    TKrokyDvojice kroky;
    kroky.planovac = JmenoVExperimentu("trans");
    kroky.prvniIndex = dvojice.Pocet();
    kroky.pred = [&](const TDvojiceTestu& d) {
        cesta.reset();
        KresliDvojici(mnozina, d.s, d.c, clGreen, clRed, kresleni);
        TBeh::UdalostiTed();
        scena.ZvetsiPrekazky(zvetseniGATRpar);
    };
    kroky.spust = [&](const TDvojiceTestu& d) {
        for (int pokus = 0; pokus < pokusuGATRpar && !cesta && !beh.Zastaveno(); ++pokus) {
            Ttrans transformace(parametry, GeneratorVlakna());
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
            Zmer(v, *cesta, &model, scena, CilTransformace(d.c));
        }
    };
    kroky.po = [&](const TDvojiceTestu&) {
        if (JeProjizdna(cesta.get())) {
            Obnov(kresleni);
            KresliCestu(*cesta, model, kresleni);
            TBeh::UdalostiTed();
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
    const auto pary = Dvojice(mnozina.Pocet(), TDvojice::PoSobe);
    // The waiting total is kept with the graph, so it has a place even when nobody shows it.
    double bezCekani = 0;
    TPripadyTestu sCekanim = pripady;
    if (sCekanim.celkovaDobaCekani == nullptr) {
        sCekanim.celkovaDobaCekani = &bezCekani;
    }
    if (nastaveni.pokracovat) {
        *sCekanim.celkovaDobaCekani =
            NavazGraf(nastaveni, graf, std::ssize(pary), *sCekanim.celkovaDobaCekani).cekani;
    } else {
        UlozGrafTestu3(nastaveni, graf, 0, *sCekanim.celkovaDobaCekani);
    }
    TSouborVysledku vysledky(3, nastaveni, mnozina);
    TPrubehTestu prubeh(2 * static_cast<long long>(pary.size()));
    // Every pair runs, whatever the shard: the graph learns from the pairs before.
    const TBehExperimentu vsechny = VsechnyDvojice(nastaveni);
    const TKontextTestu kontext{
        mnozina, kresleni, vsechny,           [&](const TVysledekDvojice& v) { vysledky.Zapis(v); },
        &prubeh, zacatek,  vysledky.Ulozene()};
    TDvojiceExperimentu dvojice(kontext, pary);
    std::string cast(planovacCG);
    TBeh beh("Test 3", bezLimitu, [&] {
        const std::string zbyva = prubeh.Zbyva();
        return cast + ", dvojice " + Z(dvojice.Aktualni() + 1, dvojice.Pocet()) +
               (zbyva.empty() ? "" : ", " + zbyva);
    });
    if (!TestCG(kontext, dvojice, beh, graf, sCekanim, vysledky.Radky())) {
        return;
    }
    cast = JmenoVExperimentu("trans");
    TestGATRpar(kontext, dvojice, beh, scena, graf.parametry.viceVlaken, vysledky.Radky());
}
