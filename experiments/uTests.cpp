#include "uTests.h"

#include "Clock.h"
#include "Convert.h"
#include "Errors.h"
#include "Random.h"
#include "RecordFile.h"
#include "RunControl.h"
#include "TextLog.h"
#include "UserInterface.h"
#include "Vysledky.h"
#include "uAnalyza.h"
#include "uGvisib.h"
#include "uRRT.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double bezLimitu = std::numeric_limits<double>::infinity();
constexpr double nedefinovano = std::numeric_limits<double>::quiet_NaN();

// --- The ".mn" file ----------------------------------------------------------------------

constexpr std::size_t velikostZaznamu = 40;
// Free room a non-holonomic test configuration needs straight ahead and straight behind.
constexpr double volnoVpredVzad = 60;
// Draws handed to NahodnaKonfiguraceTest at a time, so that a stop is seen between them.
constexpr int davkaPokusu = 100;

bool PlatnaSouradnice(double v) {
    return std::isfinite(v) && std::abs(v) <= nejvetsiSouradnice;
}

[[noreturn]] void NeniMnozina(const std::string& proc, const std::string& soubor) {
    throw EInOutError("Soubor není testovací množina (" + proc + "): " + soubor);
}

std::unique_ptr<TKonfigurace> KonfiguraceZeZaznamu(const TRecord& r, int typ) {
    const double x = r.GetDouble(0);
    const double y = r.GetDouble(8);
    const double natoceni = r.GetDouble(16);
    switch (typ) {
    case typAuto:
        return std::make_unique<TKonfiguraceAuto>(x, y, natoceni);
    case typTahac:
        return std::make_unique<TKonfiguraceTahac>(x, y, natoceni, r.GetDouble(24),
                                                   r.GetDouble(32));
    case typDiff:
        return std::make_unique<TKonfiguraceDiff>(x, y, natoceni);
    default:
        return std::make_unique<TKonfigurace>(x, y);
    }
}

// Coordinates within the bounds of a scene, headings finite: anything else is not ours.
bool PlatnyZaznam(const TRecord& r, int typ) {
    const int uhlu = typ == typTahac ? 3 : (typ == typHolonomni ? 0 : 1);
    bool platny = PlatnaSouradnice(r.GetDouble(0)) && PlatnaSouradnice(r.GetDouble(8));
    for (int k = 0; platny && k < uhlu; ++k) {
        platny = std::isfinite(r.GetDouble(16 + 8 * static_cast<std::size_t>(k)));
    }
    return platny;
}

// --- Generating --------------------------------------------------------------------------

std::unique_ptr<TKonfigurace> VolnaPoloha(const TScene& scena, int& zbyvaPokusu, TBeh& beh) {
    while (zbyvaPokusu > 0 && !beh.Skoncit()) {
        --zbyvaPokusu;
        const double x = Random() * scena.sirka;
        const double y = Random() * scena.vyska;
        if (!scena.KolizeBodu({x, y})) {
            // A generated position carries a random heading; it is drawn, never kept or used.
            Random();
            Random();
            return std::make_unique<TKonfigurace>(x, y);
        }
    }
    return nullptr;
}

std::unique_ptr<TKonfigurace> VolnyRobot(const TScene& scena, const TModel& model, int typ,
                                         int& zbyvaPokusu, TBeh& beh) {
    while (zbyvaPokusu > 0 && !beh.Skoncit()) {
        int davka = std::min(zbyvaPokusu, davkaPokusu);
        zbyvaPokusu -= davka;
        std::unique_ptr<TKonfigurace> p = TestMnozina::NahodnaKonfiguraceTest(scena, model, davka);
        zbyvaPokusu += davka;
        if (!p) {
            continue;
        }
        if (typ == typTahac) {
            auto& t = static_cast<TKonfiguraceTahac&>(*p);
            t.natoceniPrivesu1 = t.natoceni;
            t.natoceniPrivesu2 = t.natoceni;
        }
        if (!scena.KolizeBodu({p->x, p->y}) && !model.Kolize(scena, *p)) {
            return p;
        }
    }
    return nullptr;
}

// --- Experiments -------------------------------------------------------------------------

std::string Z(std::size_t i, std::size_t n) {
    return IntToStr(static_cast<long long>(i)) + " z " + IntToStr(static_cast<long long>(n));
}

// Start and goal drawn with the set's model, when there is a picture.
void KresliDvojici(const TestMnozina& mnozina, const TKonfigurace& s, const TKonfigurace& c,
                   TColor barvaStartu, TColor barvaCile, const TKresleniTestu& kresleni) {
    if (kresleni.obraz != nullptr && mnozina.model) {
        mnozina.model->Vykresli(*kresleni.obraz, s, barvaStartu, meritko);
        mnozina.model->Vykresli(*kresleni.obraz, c, barvaCile, meritko);
    }
}

void Obnov(const TKresleniTestu& kresleni) {
    if (kresleni.obnov) {
        kresleni.obnov();
    }
}

// The GA's transformation mode and its limits for a non-holonomic set, cleared however the run
// ends.
class TRezimTestuGA {
public:
    explicit TRezimTestuGA(bool transformace) {
        rezimTransformace = transformace;
        if (transformace) {
            minUhelStartu = 2.7;
            minUhelCile = 2.7;
            minUhelHran = 1.6;
            minDelkaHrany = 60;
        }
    }
    ~TRezimTestuGA() { rezimTransformace = false; }
    TRezimTestuGA(const TRezimTestuGA&) = delete;
    TRezimTestuGA& operator=(const TRezimTestuGA&) = delete;
};

// The pairs of the list that the shard runs.
long long DvojicShardu(long long dvojic, const TBehExperimentu& nastaveni) {
    return dvojic / nastaveni.shardu + (dvojic % nastaveni.shardu >= nastaveni.shard ? 1 : 0);
}

// The results file of an experiment, written as the runs end.
class TSouborVysledku {
public:
    TSouborVysledku(int cislo, const TBehExperimentu& nastaveni)
        : cislo_(cislo), soubor_(nastaveni.Soubor(SouborVysledku(cislo)), HlavickaVysledku()) {}
    void Zapis(TVysledekDvojice v) {
        v.experiment = cislo_;
        soubor_.ZapisRadek(RadekVysledku(v));
    }

private:
    int cislo_;
    TTextovyLog soubor_;
};

double ZacatekExperimentu(const TBehExperimentu& nastaveni) {
    return nastaveni.zacatek > 0 ? nastaveni.zacatek : Now();
}

// The polyline's vertices, from the start to the goal.
std::vector<TBod> BodyCesty(const TCesta& cesta) {
    std::vector<TBod> body;
    for (const auto& s : cesta.segmenty) {
        body.push_back({s->x1, s->y1});
    }
    if (!cesta.segmenty.empty()) {
        body.push_back({cesta.segmenty.back()->x2, cesta.segmenty.back()->y2});
    }
    return body;
}

TDvojice DvojiceGA(int typ) {
    return typ == typHolonomni ? TDvojice::Neusporadane : TDvojice::Usporadane;
}

std::string Radek(const std::vector<std::string>& sloupce, const char* oddelovac) {
    std::string radek;
    for (std::size_t i = 0; i < sloupce.size(); ++i) {
        radek += (i > 0 ? oddelovac : "") + sloupce[i];
    }
    return radek;
}

std::array<TBod, 4> NahodnyObdelnik(const TScene& scena) {
    const double r1 = Random();
    const double r2 = Random();
    const double r3 = Random();
    const double r4 = Random();
    const double r5 = Random();
    const double r6 = Random();
    const TBod a0{r1 * scena.sirka, r2 * scena.vyska};
    const double s1 = r3 >= 0.5 ? 1 : -1;
    const double s2 = r5 >= 0.5 ? 1 : -1;
    const double x1 = a0.x + 1 + 50 * r4 * s1;
    const double y1 = a0.y + 1 + 50 * r6 * s2;
    return {a0, TBod{x1, a0.y}, TBod{x1, y1}, TBod{a0.x, y1}};
}

bool VolnyObdelnik(const TScene& scena, const std::array<TBod, 4>& o) {
    for (std::size_t k = 0; k < o.size(); ++k) {
        if (scena.PocetKolizi(o[k], o[(k + 1) % o.size()]) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

// --- Test sets ---------------------------------------------------------------------------

std::unique_ptr<TModel> ModelTypu(int typ) {
    switch (typ) {
    case typAuto:
        return std::make_unique<TAuto>();
    case typTahac:
        return std::make_unique<TTahac>();
    case typDiff:
        return std::make_unique<TDiff>();
    default:
        return nullptr;
    }
}

bool TestMnozina::Generuj(int pocet, int typ0, const TScene& scena, TCanvas* obraz) {
    typ = typ0;
    model = ModelTypu(typ);
    TBeh beh("Generování množiny", bezLimitu, [&] {
        return "konfigurace " + Z(konfigurace.size() + 1, static_cast<std::size_t>(pocet));
    });
    while (Pocet() < pocet) {
        int zbyvaPokusu = nejvicPokusu;
        std::unique_ptr<TKonfigurace> k = model ? VolnyRobot(scena, *model, typ, zbyvaPokusu, beh)
                                                : VolnaPoloha(scena, zbyvaPokusu, beh);
        if (!k) {
            if (!beh.Zastaveno()) {
                ShowMessage("Volnou konfiguraci se nepodařilo najít ani po " +
                            IntToStr(nejvicPokusu) + " pokusech; vytvořeno " +
                            Z(konfigurace.size(), static_cast<std::size_t>(pocet)) +
                            " konfigurací.");
            }
            return false;
        }
        if (model && obraz != nullptr) {
            model->Vykresli(*obraz, *k, clRed, meritko);
            UserInterface().ProcessMessages();
            model->Vykresli(*obraz, *k, clBlue, meritko);
        }
        konfigurace.push_back(std::move(k));
    }
    return true;
}

std::unique_ptr<TKonfigurace>
TestMnozina::NahodnaKonfiguraceTest(const TScene& scena, const TModel& model, int& zbyvaPokusu) {
    while (zbyvaPokusu > 0) {
        --zbyvaPokusu;
        std::unique_ptr<TKonfigurace> p = model.NahodnaKonfigurace(scena);
        const double h = model.NatoceniKonfigurace(*p);
        const TBod P{p->x, p->y};
        const TBod vpred{P.x + volnoVpredVzad * std::cos(h), P.y + volnoVpredVzad * std::sin(h)};
        const TBod vzad{P.x - volnoVpredVzad * std::cos(h), P.y - volnoVpredVzad * std::sin(h)};
        if (scena.PocetKoliziZvetsene(P, vpred) == 0 && scena.PocetKolizi(P, vpred) == 0 &&
            !model.Kolize(scena, *p) && !scena.KolizeBodu(vpred) &&
            scena.PocetKoliziZvetsene(P, vzad) == 0 && scena.PocetKolizi(P, vzad) == 0 &&
            !scena.KolizeBodu(vzad)) {
            return p;
        }
    }
    return nullptr;
}

void TestMnozina::Vykresli(TCanvas& obraz) const {
    const TZachovejBarvy barvy(obraz);
    obraz.SetPenColor(clBlack);
    for (const auto& k : konfigurace) {
        if (model) {
            model->Vykresli(obraz, *k, clBlue, meritko);
        } else {
            obraz.Ellipse(NaPixel(k->x - 5, meritko), NaPixel(k->y - 5, meritko),
                          NaPixel(k->x + 5, meritko), NaPixel(k->y + 5, meritko));
        }
    }
}

TRecordWriter TestMnozina::Zaznamy(const std::string& soubor) const {
    TRecordWriter zapis(soubor, velikostZaznamu);
    TRecord hlavicka(velikostZaznamu);
    hlavicka.PutDouble(0, typ);
    zapis.Write(hlavicka);
    for (const auto& k : konfigurace) {
        TRecord r(velikostZaznamu);
        r.PutDouble(0, k->x);
        r.PutDouble(8, k->y);
        if (model) {
            r.PutDouble(16, model->NatoceniKonfigurace(*k));
        }
        if (const auto* t = dynamic_cast<const TKonfiguraceTahac*>(k.get())) {
            r.PutDouble(24, t->natoceniPrivesu1);
            r.PutDouble(32, t->natoceniPrivesu2);
        }
        zapis.Write(r);
    }
    return zapis;
}

void TestMnozina::Uloz(const std::string& soubor) const {
    Zaznamy(soubor).Commit();
}

std::vector<std::uint8_t> TestMnozina::Obsah() const {
    return Zaznamy("").Bytes();
}

int TestMnozina::Nacti(const std::string& soubor) {
    // Read whole into a new set first: a damaged file leaves this one as it was.
    TRecordReader cteni(soubor, velikostZaznamu, TRezimCteni::Prisny);
    if (cteni.Eof()) {
        NeniMnozina("je prázdný", soubor);
    }
    TestMnozina nova;
    const double kod = cteni.Read().GetDouble(0);
    if (!std::isfinite(kod) || std::abs(kod) > typDiff + 1) {
        NeniMnozina("neznámý typ robota", soubor);
    }
    nova.typ = static_cast<int>(std::nearbyint(kod));
    if (nova.typ < typHolonomni || nova.typ > typDiff) {
        NeniMnozina("neznámý typ robota", soubor);
    }
    while (!cteni.Eof()) {
        const TRecord r = cteni.Read();
        if (!PlatnyZaznam(r, nova.typ)) {
            NeniMnozina("neplatná konfigurace č. " + IntToStr(nova.Pocet() + 1), soubor);
        }
        nova.konfigurace.push_back(KonfiguraceZeZaznamu(r, nova.typ));
    }
    nova.model = ModelTypu(nova.typ);
    *this = std::move(nova);
    return typ;
}

// --- Shared by the experiments -----------------------------------------------------------

std::vector<std::pair<int, int>> Dvojice(int pocet, TDvojice druh) {
    std::vector<std::pair<int, int>> dvojice;
    if (druh == TDvojice::PoSobe) {
        for (int k = 0; 2 * k + 1 < pocet; ++k) {
            dvojice.emplace_back(2 * k, 2 * k + 1);
        }
        return dvojice;
    }
    for (int i = 0; i < pocet; ++i) {
        for (int j = druh == TDvojice::Neusporadane ? i + 1 : 0; j < pocet; ++j) {
            if (j != i) {
                dvojice.emplace_back(i, j);
            }
        }
    }
    return dvojice;
}

std::string TBehExperimentu::Soubor(std::string_view jmeno) const {
    return (slozka / jmeno).string();
}

std::uint64_t SeminkoDvojice(std::uint64_t seed, std::uint64_t index) {
    // Two rounds of a 64-bit finaliser: nearby seeds and indices give unrelated generators.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * (index + 1);
    for (int kolo = 0; kolo < 2; ++kolo) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
    }
    return z;
}

std::vector<std::pair<std::string, long long>> PlanovaceExperimentu(int cislo, int pocet, int typ) {
    const auto dvojic = [pocet](TDvojice druh) {
        return static_cast<long long>(Dvojice(pocet, druh).size());
    };
    const TDvojice dvojiceGA = DvojiceGA(typ);
    switch (cislo) {
    case 2:
        return {{"GA", dvojic(dvojiceGA)}, {"GV", dvojic(TDvojice::Neusporadane)}};
    case 4:
        return {{"RRT-Z", dvojic(TDvojice::Usporadane)}, {"RRT-R", dvojic(TDvojice::Usporadane)}};
    default:
        return {};
    }
}

std::vector<std::string_view> LogyExperimentu(int cislo) {
    switch (cislo) {
    case 1:
        return {logTestu1};
    case 2:
        return {logTestu2};
    case 3:
        return {logTestu3CG, logTestu3GATRpar};
    case 4:
        return {logTestu4Z, logTestu4R};
    default:
        return {};
    }
}

double VychoziZvetseniTestu(int cislo) {
    return cislo == 2 ? 10 : 20;
}

bool LzeRozdelit(int cislo) {
    return cislo == 2 || cislo == 4;
}

TPrubehTestu::TPrubehTestu(long long celkem) : celkem_(celkem), zacatek_(MonotonicNow()) {}

void TPrubehTestu::Hotovo() {
    ++hotovo_;
    UserInterface().ReportPairs(hotovo_, celkem_);
}

std::string TPrubehTestu::Zbyva() const {
    if (hotovo_ == 0) {
        return {};
    }
    const double uplynulo = DnyNaSekundy(MonotonicNow() - zacatek_);
    const long long zbyvaBehu = std::max(0LL, celkem_ - hotovo_);
    return "zbývá asi " +
           TextDoby(uplynulo / static_cast<double>(hotovo_) * static_cast<double>(zbyvaBehu));
}

std::string TextDoby(double sekundy) {
    if (sekundy < 120) {
        return IntToStr(std::llround(sekundy)) + " s";
    }
    if (sekundy < 7200) {
        return IntToStr(std::llround(sekundy / 60)) + " min";
    }
    return FloatToStrDesetinne(sekundy / 3600, 1) + " h";
}

std::string HlavickaLogu(const std::string& text, int typ, double cas) {
    return text + IntToStr(typ) + " ze dne " + DateToStr(cas) + " " + TimeToStr(cas);
}

// Keeps in v the figures of a found path, checked against the goal the planner aimed for.
void Zmer(TVysledekDvojice& v, const TCesta& cesta, const TModel* model, const TScene& scena,
          const TCilCesty& cil) {
    ZapisMetriky(v, AnalyzujCestu(cesta, model, scena, cil).metriky);
}

// --- Tests 1 and 2 -----------------------------------------------------------------------

bool TestujGA(const TestMnozina& mnozina, TScene& scena, const TParametryGA& parametry,
              const TBehExperimentu& nastaveni, std::uint64_t prvniIndex,
              const TZapisVysledku& zapis, const TKresleniTestu& kresleni, double limit,
              TPrubehTestu* prubeh) {
    const bool holonomni = !mnozina.model;
    const TRezimTestuGA rezim(!holonomni);
    const auto dvojice = Dvojice(mnozina.Pocet(), DvojiceGA(mnozina.typ));
    std::size_t k = 0;
    TBeh beh("Dvojice GA", bezLimitu, [&] { return Z(k + 1, dvojice.size()); });
    for (k = 0; k < dvojice.size(); ++k) {
        const auto [i, j] = dvojice[k];
        if (!nastaveni.Bezi(static_cast<long long>(k))) {
            continue;
        }
        if (beh.Skoncit()) {
            return false;
        }
        const TKonfigurace& s = mnozina.Konfigurace(i);
        const TKonfigurace& c = mnozina.Konfigurace(j);
        if (!holonomni) {
            KresliDvojici(mnozina, s, c, clGreen, clRed, kresleni);
            UserInterface().ProcessMessages();
            // Every robot's headings, so that no run takes those of the run before it.
            uhelStartu = mnozina.model->NatoceniKonfigurace(s);
            uhelCile = mnozina.model->NatoceniKonfigurace(c);
        }
        RandSeed(SeminkoDvojice(nastaveni.seed, prvniIndex + k));
        TMetodaGA ga(scena, parametry);
        const double t0 = MonotonicNow();
        std::unique_ptr<TCesta> cesta = ga.HledejCestu({s.x, s.y}, {c.x, c.y}, limit, false);
        const double t1 = MonotonicNow();
        if (beh.Zastaveno()) {
            return false; // the pair was cut short: its values would mislead
        }
        TVysledekDvojice v;
        v.planovac = "GA";
        v.dvojice = static_cast<long long>(k);
        v.start = i;
        v.cil = j;
        v.sekund = DnyNaSekundy(t1 - t0);
        v.fitness = 1.0;
        if (cesta) {
            v.vyreseno = true;
            v.fitness = ga.nejlepsi->Fitness(scena);
            v.delka = DelkaCesty(*cesta);
            const TKonfigurace cil(c.x, c.y);
            Zmer(v, *cesta, nullptr, scena, {&cil, 0, 0, false});
            if (kresleni.obraz != nullptr) {
                cesta->Vykresli(*kresleni.obraz, meritko);
            }
        }
        zapis(v);
        UserInterface().ProcessMessages();
        if (!holonomni) {
            KresliDvojici(mnozina, s, c, clBlue, clBlue, kresleni);
        }
        if (prubeh != nullptr) {
            prubeh->Hotovo();
        }
    }
    return true;
}

void PrumeryGA(const std::vector<TVysledekDvojice>& vysledky, double& sekund, double& fitness) {
    double soucetSekund = 0;
    double soucetFitness = 0;
    for (const TVysledekDvojice& v : vysledky) {
        soucetSekund += v.sekund;
        soucetFitness += v.fitness.value_or(1.0);
    }
    const double pocet = static_cast<double>(vysledky.size());
    sekund = vysledky.empty() ? nedefinovano : soucetSekund / pocet;
    fitness = vysledky.empty() ? nedefinovano : soucetFitness / pocet;
}

double SkoreJedince(double dobaSekund, double fitness) {
    return dobaSekund * 0.5 / DnyNaSekundy(limitGATestu) + fitness * 0.5;
}

bool OhodnotJedince(TJedinec& jedinec, const TestMnozina& mnozina, TScene& scena,
                    const TBehExperimentu& nastaveni, std::uint64_t prvniIndex,
                    const TZapisVysledku& zapis, const TKresleniTestu& kresleni,
                    TPrubehTestu* prubeh) {
    const auto& g = jedinec.geny;
    TParametryGA p;
    p.pstKrizeni = g[0];
    p.pstVelkeMutace = g[1];
    p.pstMaleMutace = g[2];
    p.pstOpravy = g[3];
    p.pstVymeny = g[4];
    p.pstVyhlazeni = g[5];
    p.pstZkraceni = g[6];
    p.pstOdstraneni = g[7];
    p.pstVylepseni = g[8];
    p.pocetChromozomu = 50;
    p.pocetParu = static_cast<int>(std::trunc(g[9]));
    p.minGenu = 1;
    p.maxGenu = 5;
    const bool holonomni = !mnozina.model;
    p.vahaDelky = holonomni ? 1.0 / 3 : 0.2;
    p.vahaPoctuGenu = holonomni ? 1.0 / 3 : 0.2;
    p.vahaUhlu = holonomni ? 1.0 / 3 : 0.6;
    // Every pair of the set: the next generation depends on all of them.
    TBehExperimentu vsechny = nastaveni;
    vsechny.shard = 1;
    vsechny.shardu = 1;
    std::vector<TVysledekDvojice> vysledky;
    const auto zapisJedince = [&](const TVysledekDvojice& v) {
        vysledky.push_back(v);
        zapis(v);
    };
    if (!TestujGA(mnozina, scena, p, vsechny, prvniIndex, zapisJedince, kresleni, limitGATestu,
                  prubeh)) {
        return false;
    }
    PrumeryGA(vysledky, jedinec.doba, jedinec.fitness);
    jedinec.skore = SkoreJedince(jedinec.doba, jedinec.fitness);
    return true;
}

TJedinec NahodnyJedinec() {
    TJedinec j;
    for (std::size_t k = 0; k < 9; ++k) {
        j.geny[k] = Random();
    }
    j.geny[9] = 1 + Random(25);
    return j;
}

std::vector<TJedinec> VyberRodice(std::vector<TJedinec>& populace) {
    std::vector<TJedinec> rodice;
    for (int kolo = 0; kolo < 2; ++kolo) {
        for (TJedinec& j : populace) {
            j.klic = Random();
        }
        std::stable_sort(populace.begin(), populace.end(),
                         [](const TJedinec& a, const TJedinec& b) { return a.klic > b.klic; });
        for (std::size_t k = 0; 2 * k + 1 < populace.size(); ++k) {
            const TJedinec& a = populace[2 * k];
            const TJedinec& b = populace[2 * k + 1];
            rodice.push_back(a.skore < b.skore ? a : b);
        }
    }
    return rodice;
}

void KrizeniJedincu(const TJedinec& rodic1, const TJedinec& rodic2, TJedinec& potomek1,
                    TJedinec& potomek2) {
    potomek1 = TJedinec{};
    potomek2 = TJedinec{};
    potomek1.geny = rodic1.geny;
    potomek2.geny = rodic2.geny;
    if (Random() >= 0.75) {
        return;
    }
    const int rez = 1 + Random(10);
    // Gene i (1 … 10) is geny[i − 1]; those before the cut change sides.
    for (int i = 1; i < rez; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        potomek1.geny[k] = rodic2.geny[k];
        potomek2.geny[k] = rodic1.geny[k];
    }
}

void MutaceJedince(TJedinec& jedinec) {
    if (Random() >= 0.05) {
        return;
    }
    const int i = 1 + Random(10);
    if (i == 10) {
        jedinec.geny[9] = 1 + Random(25);
    } else {
        jedinec.geny[static_cast<std::size_t>(i - 1)] = Random();
    }
}

std::size_t NejlepsiJedinec(const std::vector<TJedinec>& populace) {
    std::size_t nejlepsi = 0;
    for (std::size_t i = 1; i < populace.size(); ++i) {
        if (populace[i].skore < populace[nejlepsi].skore) {
            nejlepsi = i;
        }
    }
    return nejlepsi;
}

std::string RadekJedince(const TJedinec& j) {
    std::vector<std::string> hodnoty{FloatToStrF(j.doba, 2, 9), FloatToStrF(j.fitness, 2, 9),
                                     FloatToStrF(j.skore, 2, 9)};
    for (std::size_t k = 0; k < 9; ++k) {
        hodnoty.push_back(FloatToStrF(j.geny[k], 2, 2));
    }
    hodnoty.push_back(FloatToStrF(j.geny[9], 2, 0));
    return Radek(hodnoty, "  ");
}

namespace {

TJedinec Prumer(const std::vector<TJedinec>& populace) {
    TJedinec prumer;
    for (const TJedinec& j : populace) {
        for (std::size_t k = 0; k < j.geny.size(); ++k) {
            prumer.geny[k] += j.geny[k];
        }
        prumer.doba += j.doba;
        prumer.fitness += j.fitness;
        prumer.skore += j.skore;
    }
    const double n = static_cast<double>(populace.size());
    for (double& g : prumer.geny) {
        g /= n;
    }
    prumer.doba /= n;
    prumer.fitness /= n;
    prumer.skore /= n;
    return prumer;
}

std::vector<TJedinec> DalsiGeneraceJedincu(std::vector<TJedinec>& populace) {
    const std::vector<TJedinec> rodice = VyberRodice(populace);
    std::vector<TJedinec> potomci(rodice.size());
    for (std::size_t k = 0; 2 * k + 1 < rodice.size(); ++k) {
        KrizeniJedincu(rodice[2 * k], rodice[2 * k + 1], potomci[2 * k], potomci[2 * k + 1]);
    }
    for (TJedinec& p : potomci) {
        MutaceJedince(p);
    }
    return potomci;
}

} // namespace

// Test 1's draws of the population and its evolution come from generators of indices apart from
// those of the pairs' runs.
constexpr std::uint64_t indexEvoluce = std::uint64_t{1} << 63;

void OptimalizaceGA(const TestMnozina& mnozina, TScene& scena, const TKresleniTestu& kresleni,
                    const TBehExperimentu& nastaveni) {
    TTextovyLog log(nastaveni.Soubor(logTestu1), TOtevreniLogu::Novy);
    TSouborVysledku vysledky(1, nastaveni);
    RandSeed(SeminkoDvojice(nastaveni.seed, indexEvoluce));
    std::vector<TJedinec> populace;
    for (int i = 0; i < jedincuTestu1; ++i) {
        populace.push_back(NahodnyJedinec());
    }
    const auto dvojic =
        static_cast<long long>(Dvojice(mnozina.Pocet(), DvojiceGA(mnozina.typ)).size());
    TPrubehTestu prubeh(static_cast<long long>(generaciTestu1) * jedincuTestu1 * dvojic);
    int g = 0;
    std::size_t i = 0;
    TBeh beh("Test 1", bezLimitu, [&] {
        const std::string zbyva = prubeh.Zbyva();
        return "generace " + Z(static_cast<std::size_t>(g) + 1, generaciTestu1) + ", jedinec " +
               Z(i + 1, populace.size()) + (zbyva.empty() ? "" : ", " + zbyva);
    });
    for (g = 0; g < generaciTestu1; ++g) {
        log.ZapisRadek("Populace č." + IntToStr(g));
        for (i = 0; i < populace.size(); ++i) {
            const auto jedinec =
                static_cast<long long>(g) * jedincuTestu1 + static_cast<long long>(i);
            const auto zapis = [&](TVysledekDvojice v) {
                v.generace = g;
                v.jedinec = static_cast<int>(i);
                vysledky.Zapis(v);
            };
            if (!OhodnotJedince(populace[i], mnozina, scena, nastaveni,
                                static_cast<std::uint64_t>(jedinec * dvojic), zapis, kresleni,
                                &prubeh)) {
                log.Zavri(); // a stopped run keeps the lines written so far
                return;
            }
            log.ZapisRadek(RadekJedince(populace[i]));
        }
        log.ZapisRadek(RadekJedince(Prumer(populace)) + "  // Prumerne hodnoty");
        log.ZapisRadek(RadekJedince(populace[NejlepsiJedinec(populace)]) +
                       "  // Nejlepsi chromozom");
        if (g + 1 < generaciTestu1) {
            RandSeed(SeminkoDvojice(nastaveni.seed, indexEvoluce + 1 + static_cast<unsigned>(g)));
            populace = DalsiGeneraceJedincu(populace);
        }
    }
    log.Zavri();
}

double DelkaCesty(const TCesta& cesta) {
    return DelkaLomene(BodyCesty(cesta));
}

double OhodnotCestu(const TCesta& cesta, const TScene& scena) {
    return FitnessLomene(BodyCesty(cesta), scena, false);
}

bool TestujGV(const TestMnozina& mnozina, const TScene& scena, const TBehExperimentu& nastaveni,
              const TZapisVysledku& zapis, const TKresleniTestu& kresleni, TPrubehTestu* prubeh) {
    const auto dvojice = Dvojice(mnozina.Pocet(), TDvojice::Neusporadane);
    std::size_t k = 0;
    TBeh beh("Dvojice GV", bezLimitu, [&] { return Z(k + 1, dvojice.size()); });
    for (k = 0; k < dvojice.size(); ++k) {
        if (!nastaveni.Bezi(static_cast<long long>(k))) {
            continue;
        }
        if (beh.Skoncit()) {
            return false;
        }
        const TKonfigurace& s = mnozina.Konfigurace(dvojice[k].first);
        const TKonfigurace& c = mnozina.Konfigurace(dvojice[k].second);
        TGrafViditelnosti graf(scena);
        const double t0 = MonotonicNow();
        graf.VytvorGraf();
        const double t1 = MonotonicNow();
        const double t2 = MonotonicNow();
        const std::unique_ptr<TCesta> cesta = graf.HledejAStar(
            std::make_unique<TKonfigurace>(s.x, s.y), std::make_unique<TKonfigurace>(c.x, c.y));
        const double t3 = MonotonicNow();
        TVysledekDvojice v;
        v.planovac = "GV";
        v.dvojice = static_cast<long long>(k);
        v.start = dvojice[k].first;
        v.cil = dvojice[k].second;
        v.sekund = DnyNaSekundy(t3 - t2);
        v.pripravaSekund = DnyNaSekundy(t1 - t0);
        v.uzlu = scena.PocetVrcholu();
        if (cesta && !cesta->segmenty.empty()) {
            v.vyreseno = true;
            v.fitness = OhodnotCestu(*cesta, scena);
            v.delka = DelkaCesty(*cesta);
            const TKonfigurace cil(c.x, c.y);
            Zmer(v, *cesta, nullptr, scena, {&cil, 0, 0, false});
            if (kresleni.obraz != nullptr) {
                cesta->Vykresli(*kresleni.obraz, meritko);
            }
            UserInterface().ProcessMessages();
        }
        zapis(v);
        if (prubeh != nullptr) {
            prubeh->Hotovo();
        }
    }
    return true;
}

std::string CastLoguGA(const std::vector<TVysledekDvojice>& vysledky) {
    double sekund = 0;
    double fitness = 0;
    PrumeryGA(vysledky, sekund, fitness);
    return "  tGA= " + FloatToStrF(sekund, 2, 9) + "  fGA= " + FloatToStrF(fitness, 2, 9);
}

std::string CastLoguGV(const std::vector<TVysledekDvojice>& vysledky) {
    double graf = 0;
    double hledani = 0;
    double fitness = 0;
    int pocet = 0;
    for (const TVysledekDvojice& v : vysledky) {
        if (v.vyreseno) {
            graf += v.pripravaSekund.value_or(0);
            hledani += v.sekund;
            fitness += v.fitness.value_or(0);
            ++pocet;
        }
    }
    const auto prumer = [pocet](double soucet) {
        return FloatToStrF(pocet > 0 ? soucet / pocet : nedefinovano, 2, 9);
    };
    const long long vrcholu = vysledky.empty() ? 0 : vysledky.front().uzlu.value_or(0);
    return "  tinicGV= " + prumer(graf) + "  tGV= " + prumer(hledani) +
           "  fGV= " + prumer(fitness) + "  v= " + IntToStr(vrcholu);
}

void PorovnaniGAGV(const TestMnozina& mnozina, TScene& scena, const TParametryGA& parametry,
                   const TKresleniTestu& kresleni, const TBehExperimentu& nastaveni) {
    // Only a run over every pair has the means of the log's line.
    std::optional<TTextovyLog> log;
    if (nastaveni.VsechnyDvojice()) {
        log.emplace(nastaveni.Soubor(logTestu2), TOtevreniLogu::Pripojit);
    }
    TSouborVysledku soubor(2, nastaveni);
    const auto planovace = PlanovaceExperimentu(2, mnozina.Pocet(), mnozina.typ);
    TPrubehTestu prubeh(DvojicShardu(planovace[0].second, nastaveni) +
                        DvojicShardu(planovace[1].second, nastaveni));
    TBeh beh("Test 2", bezLimitu, [&] { return prubeh.Zbyva(); });
    std::vector<TVysledekDvojice> vysledky;
    const auto zapis = [&](const TVysledekDvojice& v) {
        vysledky.push_back(v);
        soubor.Zapis(v);
    };
    if (!TestujGA(mnozina, scena, parametry, nastaveni, 0, zapis, kresleni, limitGATestu,
                  &prubeh)) {
        return;
    }
    // On disk at once: the GA's half of the line outlives a failure of the graph's half.
    if (log) {
        log->Zapis(CastLoguGA(vysledky));
    }
    // The visibility graph's paths are judged with the same weights as the GA's.
    vahaDelky = parametry.vahaDelky;
    vahaPoctuGenu = parametry.vahaPoctuGenu;
    vahaUhlu = parametry.vahaUhlu;
    vysledky.clear();
    const bool hotovo = TestujGV(mnozina, scena, nastaveni, zapis, kresleni, &prubeh);
    if (log) {
        // A stopped run ends the line, so that the next run starts on a line of its own.
        log->ZapisRadek(hotovo ? CastLoguGV(vysledky) : "");
        log->Zavri();
    }
}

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

TVysledekDvojice VysledekTestu3(const char* planovac, std::size_t k, const TRadekTestu3& radek) {
    TVysledekDvojice v;
    v.planovac = planovac;
    v.dvojice = static_cast<long long>(k);
    v.start = radek.dvojice.first;
    v.cil = radek.dvojice.second;
    v.vyreseno = radek.zdroj != "-";
    v.sekund = radek.sekundy;
    v.delka = radek.delka;
    v.zmeny = radek.zmeny;
    v.cekani = radek.cekani;
    v.zdroj = radek.zdroj;
    return v;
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

// Part 1: the case graph over the pairs; false when the user stopped the run.
bool TestCG(TCaseGraph& graf, const TestMnozina& mnozina, const TKresleniTestu& kresleni,
            const TPripadyTestu& pripady, const std::vector<std::pair<int, int>>& dvojice,
            const TBehExperimentu& nastaveni, double zacatek, TSouborVysledku& vysledky, TBeh& beh,
            std::size_t& k, TPrubehTestu& prubeh) {
    const TModel& model = *mnozina.model;
    TTextovyLog log(nastaveni.Soubor(logTestu3CG), TOtevreniLogu::Novy);
    log.ZapisRadek(HlavickaLogu("test 3 - CG (okoli " +
                                    IntToStr(static_cast<long long>(std::round(graf.okoli))) +
                                    ") pro robot ",
                                mnozina.typ, zacatek));
    std::array<int, 3> cest{}; // drivable paths from 'C', 'U', 'G'
    for (k = 0; k < dvojice.size(); ++k) {
        if (beh.Skoncit()) {
            log.Zavri();
            return false;
        }
        const TKonfigurace& s = mnozina.Konfigurace(dvojice[k].first);
        const TKonfigurace& c = mnozina.Konfigurace(dvojice[k].second);
        Obnov(kresleni);
        KresliNeznamou(pripady, kresleni);
        if (kresleni.obraz != nullptr) {
            graf.Vykresli(*kresleni.obraz, meritko);
        }
        KresliDvojici(mnozina, s, c, clGreen, clRed, kresleni);
        UserInterface().ProcessMessages();
        RandSeed(SeminkoDvojice(nastaveni.seed, k));
        const double t0 = MonotonicNow();
        const std::unique_ptr<TCesta> cesta = graf.NajdiCestu(s, c);
        const double t1 = MonotonicNow();
        if (beh.Zastaveno()) {
            log.Zavri(); // the pair was cut short: it writes nothing
            return false;
        }
        TRadekTestu3 radek;
        radek.dvojice = dvojice[k];
        radek.sekundy = DnyNaSekundy(t1 - t0);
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
        TVysledekDvojice v = VysledekTestu3("CG", k, radek);
        if (JeProjizdna(cesta.get())) {
            Zmer(v, *cesta, &model, *graf.parametry.scena, cilTransformace(c));
        }
        vysledky.Zapis(v);
        prubeh.Hotovo();
    }
    log.Zavri();
    return true;
}

// Part 2: the plain transformation over the same pairs.
void TestGATRpar(const TestMnozina& mnozina, TScene& scena, const TKresleniTestu& kresleni,
                 const std::vector<std::pair<int, int>>& dvojice, const TBehExperimentu& nastaveni,
                 double zacatek, TSouborVysledku& vysledky, TBeh& beh, std::size_t& k,
                 TPrubehTestu& prubeh) {
    const TModel& model = *mnozina.model;
    TTextovyLog log(nastaveni.Soubor(logTestu3GATRpar), TOtevreniLogu::Novy);
    log.ZapisRadek(HlavickaLogu("test 3 - GA-TRpar pro robot typu ", mnozina.typ, zacatek));
    TParametryTrans parametry = ParametryTransTestu3(mnozina.typ);
    parametry.scena = &scena;
    parametry.model = &model;
    for (k = 0; k < dvojice.size(); ++k) {
        if (beh.Skoncit()) {
            log.Zavri();
            return;
        }
        const TKonfigurace& s = mnozina.Konfigurace(dvojice[k].first);
        const TKonfigurace& c = mnozina.Konfigurace(dvojice[k].second);
        KresliDvojici(mnozina, s, c, clGreen, clRed, kresleni);
        UserInterface().ProcessMessages();
        scena.ZvetsiPrekazky(zvetseniGATRpar);
        RandSeed(SeminkoDvojice(nastaveni.seed, dvojice.size() + k));
        const double t0 = MonotonicNow();
        std::unique_ptr<TCesta> cesta;
        for (int pokus = 0; pokus < pokusuGATRpar && !cesta && !beh.Zastaveno(); ++pokus) {
            Ttrans transformace(parametry);
            cesta = transformace.HledejCestu(s, c);
        }
        const double t1 = MonotonicNow();
        if (beh.Zastaveno()) {
            log.Zavri();
            return;
        }
        TRadekTestu3 radek;
        radek.dvojice = dvojice[k];
        radek.sekundy = DnyNaSekundy(t1 - t0);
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
        TVysledekDvojice v = VysledekTestu3("GA-TRpar", k, radek);
        if (JeProjizdna(cesta.get())) {
            Zmer(v, *cesta, &model, scena, cilTransformace(c));
        }
        vysledky.Zapis(v);
        if (JeProjizdna(cesta.get())) {
            Obnov(kresleni);
            KresliCestu(*cesta, model, kresleni);
            UserInterface().ProcessMessages();
        }
        prubeh.Hotovo();
    }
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
    const auto dvojice = Dvojice(mnozina.Pocet(), TDvojice::PoSobe);
    TPrubehTestu prubeh(2 * static_cast<long long>(dvojice.size()));
    const char* cast = "CG";
    std::size_t k = 0;
    TBeh beh("Test 3", bezLimitu, [&] {
        const std::string zbyva = prubeh.Zbyva();
        return std::string(cast) + ", dvojice " + Z(k + 1, dvojice.size()) +
               (zbyva.empty() ? "" : ", " + zbyva);
    });
    if (!TestCG(graf, mnozina, kresleni, pripady, dvojice, nastaveni, zacatek, vysledky, beh, k,
                prubeh)) {
        return;
    }
    cast = "GA-TRpar";
    TestGATRpar(mnozina, scena, kresleni, dvojice, nastaveni, zacatek, vysledky, beh, k, prubeh);
}

// --- Test 4 and the random obstacles -----------------------------------------------------

void SouctyAkci(const TCesta& cesta, const TModel& model, double& delka, double& zmeny) {
    delka = 0;
    zmeny = 0;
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
    constexpr double dveMinuty = 120 * sekundaDni;
    switch (typ) {
    case typTahac:
        return {15, 0.9, dveMinuty, 1};
    case typDiff:
        // The region variant repeats as often as the zoom variant may: a pair without any
        // solution must not keep the test running for ever.
        return varianta == 'Z' ? TNastaveniRRT{5, 0.3, 10 * sekundaDni, 21}
                               : TNastaveniRRT{5, 0.3, 20 * sekundaDni, 21};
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

namespace {

struct TVariantaTestu4 {
    char varianta;
    std::string_view soubor;
    const char* hlavicka;
    int desetinnych;
};

constexpr TVariantaTestu4 variantyTestu4[] = {
    {'Z', logTestu4Z, "test RRT-Z pro robot typu ", 2},
    {'R', logTestu4R, "test RRT-R pro robot typu ", 5},
};

// The RRT runs of one pair, repeated with a new planner up to the variant's limit: the planner
// that found the path, or null. Also null when the user stops the run.
std::unique_ptr<TMetodaRRT> BehyRRT(const TestMnozina& mnozina, const TScene& scena,
                                    const TKonfigurace& s, const TKonfigurace& c, char varianta,
                                    const TNastaveniRRT& n, double nejdelsiBeh, TBeh& beh) {
    for (int i = 0; i < n.nejvicBehu && !beh.Zastaveno(); ++i) {
        auto rrt = std::make_unique<TMetodaRRT>(*mnozina.model, scena);
        if (rrt->HledejCestu(s, c, nullptr, meritko, dobaAkceTestuRRT, n.maxVzdalenostCile,
                             n.maxUhelCile, varianta, std::min(n.limit, nejdelsiBeh))) {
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
    const int desetinnych = v.planovac == "RRT-R" ? 5 : 2;
    return RadekRRT(d, v.zmeny.value_or(0), v.delka.value_or(0), v.sekund, desetinnych);
}

void TestRRT(const TestMnozina& mnozina, const TScene& scena, const TKresleniTestu& kresleni,
             double nejdelsiBeh, const TBehExperimentu& nastaveni) {
    if (!mnozina.model) {
        return;
    }
    const TModel& model = *mnozina.model;
    const double zacatek = ZacatekExperimentu(nastaveni);
    TSouborVysledku vysledky(4, nastaveni);
    const auto dvojice = Dvojice(mnozina.Pocet(), TDvojice::Usporadane);
    TPrubehTestu prubeh(2 * DvojicShardu(std::ssize(dvojice), nastaveni));
    char varianta = 'Z';
    std::size_t k = 0;
    TBeh beh("Test 4", bezLimitu, [&] {
        const std::string zbyva = prubeh.Zbyva();
        return std::string("RRT-") + varianta + ", dvojice " + Z(k + 1, dvojice.size()) +
               (zbyva.empty() ? "" : ", " + zbyva);
    });
    int bezCestyRegion = 0;
    for (std::size_t cast = 0; cast < std::size(variantyTestu4); ++cast) {
        const TVariantaTestu4& v = variantyTestu4[cast];
        varianta = v.varianta;
        const TNastaveniRRT nastaveniRRT = NastaveniTestuRRT(mnozina.typ, varianta);
        // Only a run over every pair writes the logs; a merge of the shards' results does so
        // otherwise.
        std::optional<TTextovyLog> log;
        if (nastaveni.VsechnyDvojice()) {
            log.emplace(nastaveni.Soubor(v.soubor), TOtevreniLogu::Novy);
            log->ZapisRadek(HlavickaLogu(v.hlavicka, mnozina.typ, zacatek));
        }
        for (k = 0; k < dvojice.size(); ++k) {
            if (!nastaveni.Bezi(static_cast<long long>(k))) {
                continue;
            }
            if (beh.Skoncit()) {
                return; // a stopped run keeps the lines written so far
            }
            const TKonfigurace& s = mnozina.Konfigurace(dvojice[k].first);
            const TKonfigurace& c = mnozina.Konfigurace(dvojice[k].second);
            KresliDvojici(mnozina, s, c, clGreen, clRed, kresleni);
            UserInterface().ProcessMessages();
            RandSeed(SeminkoDvojice(nastaveni.seed, cast * dvojice.size() + k));
            TVysledekDvojice vysledek;
            vysledek.planovac = std::string("RRT-") + varianta;
            vysledek.dvojice = static_cast<long long>(k);
            vysledek.start = dvojice[k].first;
            vysledek.cil = dvojice[k].second;
            vysledek.vzdalenost = model.Vzdalenost(s, c);
            const double t0 = MonotonicNow();
            const std::unique_ptr<TMetodaRRT> rrt =
                BehyRRT(mnozina, scena, s, c, varianta, nastaveniRRT, nejdelsiBeh, beh);
            const double t1 = MonotonicNow();
            if (beh.Zastaveno()) {
                return; // the pair was cut short: it writes nothing
            }
            vysledek.sekund = DnyNaSekundy(t1 - t0);
            if (rrt) {
                const std::unique_ptr<TCesta> cesta = rrt->VytvorCestu();
                double delka = 0;
                double zmeny = 0;
                SouctyAkci(*cesta, model, delka, zmeny);
                vysledek.vyreseno = true;
                vysledek.delka = delka;
                vysledek.zmeny = zmeny;
                vysledek.uzlu = std::ssize(rrt->uzly);
                Zmer(vysledek, *cesta, &model, scena,
                     {&c, nastaveniRRT.maxVzdalenostCile, nastaveniRRT.maxUhelCile, true});
                Obnov(kresleni);
                if (kresleni.obraz != nullptr) {
                    VykresliKonfigurace(*cesta, *kresleni.obraz, model, meritko);
                }
                UserInterface().ProcessMessages();
            } else if (varianta == 'R' && nastaveniRRT.nejvicBehu > 1) {
                ++bezCestyRegion;
            }
            if (log) {
                log->ZapisRadek(RadekRRT(vysledek));
            }
            vysledky.Zapis(vysledek);
            prubeh.Hotovo();
        }
    }
    if (bezCestyRegion > 0) {
        ShowMessage("RRT-R nenašel cestu ani po " +
                    IntToStr(NastaveniTestuRRT(mnozina.typ, 'R').nejvicBehu) + " bězích u " +
                    IntToStr(bezCestyRegion) +
                    " dvojic; v logu jsou zapsány jako \"Cesta nenalezena\".");
    }
}

// --- Merging the shards ------------------------------------------------------------------

namespace {

// Where a result goes among all of an experiment's: its planner's place, then its pair.
std::pair<std::size_t, long long>
PoradiVysledku(const std::vector<std::pair<std::string, long long>>& planovace,
               const TVysledekDvojice& v) {
    std::size_t i = 0;
    while (i < planovace.size() && planovace[i].first != v.planovac) {
        ++i;
    }
    return {i, v.dvojice};
}

} // namespace

std::string ChybaVysledku(int cislo, int pocet, int typ,
                          const std::vector<TVysledekDvojice>& vysledky) {
    const auto planovace = PlanovaceExperimentu(cislo, pocet, typ);
    std::vector<std::vector<int>> videno(planovace.size());
    for (std::size_t i = 0; i < planovace.size(); ++i) {
        videno[i].assign(static_cast<std::size_t>(planovace[i].second), 0);
    }
    for (const TVysledekDvojice& v : vysledky) {
        const auto [i, k] = PoradiVysledku(planovace, v);
        if (v.experiment != cislo || i == planovace.size() || k >= planovace[i].second) {
            return "Výsledek nepatří k testu " + IntToStr(cislo) + ": " + v.planovac +
                   ", dvojice " + IntToStr(v.dvojice);
        }
        if (++videno[i][static_cast<std::size_t>(k)] > 1) {
            return "Výsledek je dvakrát: " + v.planovac + ", dvojice " + IntToStr(k);
        }
    }
    for (std::size_t i = 0; i < planovace.size(); ++i) {
        const auto chybi = std::find(videno[i].begin(), videno[i].end(), 0);
        if (chybi != videno[i].end()) {
            return "Chybí výsledek: " + planovace[i].first + ", dvojice " +
                   IntToStr(chybi - videno[i].begin());
        }
    }
    return {};
}

void SpojVysledky(int cislo, int typ, double zacatek, std::vector<TVysledekDvojice> vysledky,
                  const std::filesystem::path& slozka) {
    TBehExperimentu nastaveni;
    nastaveni.slozka = slozka;
    const auto planovace = PlanovaceExperimentu(cislo, 0, typ);
    std::stable_sort(vysledky.begin(), vysledky.end(),
                     [&](const TVysledekDvojice& a, const TVysledekDvojice& b) {
                         return PoradiVysledku(planovace, a) < PoradiVysledku(planovace, b);
                     });
    const auto vysledkyPlanovace = [&](const std::string& planovac) {
        std::vector<TVysledekDvojice> jeho;
        std::copy_if(vysledky.begin(), vysledky.end(), std::back_inserter(jeho),
                     [&](const TVysledekDvojice& v) { return v.planovac == planovac; });
        return jeho;
    };
    if (cislo == 2) {
        TTextovyLog log(nastaveni.Soubor(logTestu2), TOtevreniLogu::Pripojit);
        log.ZapisRadek(CastLoguGA(vysledkyPlanovace("GA")) + CastLoguGV(vysledkyPlanovace("GV")));
        log.Zavri();
    } else {
        for (const TVariantaTestu4& v : variantyTestu4) {
            TTextovyLog log(nastaveni.Soubor(v.soubor), TOtevreniLogu::Novy);
            log.ZapisRadek(HlavickaLogu(v.hlavicka, typ, zacatek));
            for (const TVysledekDvojice& r : vysledkyPlanovace(std::string("RRT-") + v.varianta)) {
                log.ZapisRadek(RadekRRT(r));
            }
            log.Zavri();
        }
    }
    TSouborVysledku soubor(cislo, nastaveni);
    for (const TVysledekDvojice& v : vysledky) {
        soubor.Zapis(v);
    }
}

int GenerujPrekazky(TScene& scena, int pocet) {
    for (int n = 0; n < pocet; ++n) {
        std::array<TBod, 4> obdelnik{};
        bool volny = false;
        for (int pokus = 0; pokus < nejvicPokusu && !volny; ++pokus) {
            obdelnik = NahodnyObdelnik(scena);
            volny = VolnyObdelnik(scena, obdelnik);
        }
        if (!volny) {
            ShowMessage("Volné místo pro překážku se nepodařilo najít ani po " +
                        IntToStr(nejvicPokusu) + " pokusech; přidáno " +
                        Z(static_cast<std::size_t>(n), static_cast<std::size_t>(pocet)) +
                        " překážek.");
            return n;
        }
        // The scene takes the corners in pixels of the picture.
        for (TBod& b : obdelnik) {
            b.x *= meritko;
            b.y *= meritko;
        }
        scena.PridejPrekazku(obdelnik);
    }
    return pocet;
}
