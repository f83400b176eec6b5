/*
 * Runs an experiment pair by pair and keeps its results so that an interrupted run can go on.
 * TDvojiceExperimentu walks the pairs of its shard, on the calling thread or on workers, and hands
 * the results over in pair order. TSouborVysledku loads the rows of an earlier run, checks them
 * against the pairs listed by DvojicePlanovacu, and offers them so that these pairs are not
 * computed again. The pair number ties this together: it is the position in the pair list and also
 * decides the shard and the random seed.
 */
#include "uTests.h"

#include "Clock.h"
#include "Convert.h"
#include "Errors.h"
#include "Pracovnici.h"
#include "Random.h"
#include "RunControl.h"
#include "UserInterface.h"
#include "uAnalyza.h"
#include "uTestsBeh.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace testy_pomoc;

// --- The run context and the per-pair driver ----------------------------------------------

namespace testy_pomoc {

// Gives "3 z 10" for 3 and 10.
std::string Z(std::size_t i, std::size_t n) {
    return IntToStr(static_cast<long long>(i)) + " z " + IntToStr(static_cast<long long>(n));
}

// Starts a new file with a header, or continues an existing one. When continuing, the stored rows
// are loaded and checked before the file is opened for writing, so a file that is refused gets no
// new rows.
TSouborVysledku::TSouborVysledku(int cislo, const TBehExperimentu& nastaveni,
                                 const TestMnozina& mnozina)
    : cislo_(cislo) {
    const std::string soubor = nastaveni.Soubor(SouborVysledku(cislo));
    if (!nastaveni.pokracovat || !std::filesystem::exists(soubor)) {
        soubor_.emplace(soubor, HlavickaVysledku());
        return;
    }
    // Must come before appending: the next row would otherwise be joined to a line that was cut
    // while being written.
    OrizniNaCeleRadky(soubor);
    ulozene_ = NactiVysledky(soubor);
    const auto planovace = DvojicePlanovacu(cislo, mnozina.Pocet(), mnozina.typ);
    for (std::size_t i = 0; i < ulozene_.size(); ++i) {
        const TVysledekDvojice& v = ulozene_[i];
        if (v.experiment != cislo) {
            throw EInOutError("Soubor výsledků nepatří k přerušenému testu " + IntToStr(cislo) +
                              ": " + soubor);
        }
        // A row the run would not have written: taken, it would stand for a pair it is not.
        std::string chyba = ChybaRadku(cislo, planovace, v);
        // The tests go on while no error has been found, so the first one is reported and a faulty
        // row does not enter klice_.
        if (chyba.empty() && !nastaveni.Bezi(v.dvojice)) {
            chyba = v.planovac + ", dvojice " + IntToStr(v.dvojice) + ": jiný shard";
        }
        // emplace leaves an existing key alone and returns false, which reveals a second row for
        // the same run. The stored value is the index into ulozene_.
        if (chyba.empty() && !klice_.emplace(Klic(v), i).second) {
            chyba = v.planovac + ", dvojice " + IntToStr(v.dvojice) + ": výsledek je tu dvakrát";
        }
        if (!chyba.empty()) {
            throw EInOutError("Chybný řádek " + IntToStr(static_cast<long long>(i) + 2) +
                              " souboru výsledků " + soubor + ": " + chyba);
        }
    }
    soubor_.emplace(soubor, TOtevreniLogu::Pripojit);
}

// -1 stands for a missing generation or individual. It cannot meet a real one, since ChybaRadku
// accepts numbers from 0. Ulozeny must use the same substitute to find the rows.
TSouborVysledku::TKlic TSouborVysledku::Klic(const TVysledekDvojice& v) {
    return {v.planovac, v.dvojice, v.generace.value_or(-1), v.jedinec.value_or(-1)};
}

// Sets the experiment number itself, so callers need not. A result taken from the file also comes
// through here and is not written again. New keys are not added to klice_, which therefore keeps
// meaning "stored by an earlier run".
void TSouborVysledku::Zapis(TVysledekDvojice v) {
    v.experiment = cislo_;
    if (!klice_.contains(Klic(v))) {
        soubor_->ZapisRadek(RadekVysledku(v));
    }
}

// Returns null when the earlier run has no such row. The pointer leads into ulozene_ and is good
// as long as this object keeps its rows.
const TVysledekDvojice* TSouborVysledku::Ulozeny(const std::string& planovac, long long dvojice,
                                                 std::optional<int> generace,
                                                 std::optional<int> jedinec) const {
    const auto i = klice_.find({planovac, dvojice, generace.value_or(-1), jedinec.value_or(-1)});
    return i == klice_.end() ? nullptr : &ulozene_[i->second];
}

// The returned function holds this, so the object must outlive it. It asks without a generation
// and an individual and finds just the rows that have neither.
TUlozenyVysledek TSouborVysledku::Ulozene() const {
    return [this](const std::string& planovac, long long dvojice) {
        return Ulozeny(planovac, dvojice);
    };
}

// The order of dvojice gives the pairs their numbers, so it must be the same when a run is
// continued or split into shards.
TDvojiceExperimentu::TDvojiceExperimentu(const TKontextTestu& kontext,
                                         std::vector<std::pair<int, int>> dvojice)
    : kontext_(kontext), dvojice_(std::move(dvojice)) {}

// Returns false when the run was stopped before the last pair. k_ is a member so that the pair in
// progress is known outside the loop.
bool TDvojiceExperimentu::Projdi(TBeh& beh, const TKrokyDvojice& kroky) {
    for (k_ = 0; k_ < dvojice_.size(); ++k_) {
        if (!kontext_.nastaveni.Bezi(static_cast<long long>(k_))) {
            continue;
        }
        if (beh.Skoncit()) {
            return false;
        }
        // A stored result is handed over like a new one, but none of the steps run for it, not
        // even po.
        if (const TVysledekDvojice* ulozeny = Ulozeny(kroky.planovac, k_)) {
            Predej(*ulozeny);
            continue;
        }
        const std::optional<TVysledekDvojice> v = Spust(beh, kroky, k_);
        if (!v) {
            return false; // the pair was cut short: its values would mislead
        }
        Predej(*v);
        // Here po follows the handover; on worker threads it runs before it, so a step must not
        // depend on that order.
        if (kroky.po) {
            kroky.po(Dvojice(k_));
        }
    }
    return true;
}

// A single set needs no announcement, hence the null zacni.
bool TDvojiceExperimentu::Projdi(TBeh& beh, const TTvorbaKroku& tvorba) {
    return Projdi(beh, std::span(&tvorba, 1), nullptr);
}

// Walks several sets of steps over the same pairs, calling zacni as each set begins. With one
// thread the sets run one after another and may draw. With more, the pairs of all sets form one
// task list, so workers can start on the next set while the last pairs of the previous one are
// still running.
bool TDvojiceExperimentu::Projdi(TBeh& beh, std::span<const TTvorbaKroku> sady,
                                 const std::function<void(std::size_t)>& zacni) {
    if (kontext_.nastaveni.vlaken <= 1) {
        for (std::size_t s = 0; s < sady.size(); ++s) {
            if (zacni) {
                zacni(s);
            }
            if (!Projdi(beh, sady[s]({kontext_.kresleni, false}))) {
                return false;
            }
        }
        return true;
    }
    struct TUloha {
        std::size_t sada;
        std::size_t k;
    };
    std::vector<TUloha> ulohy; // the pairs the shard runs, set by set, in pair order
    for (std::size_t s = 0; s < sady.size(); ++s) {
        for (std::size_t k = 0; k < dvojice_.size(); ++k) {
            if (kontext_.nastaveni.Bezi(static_cast<long long>(k))) {
                ulohy.push_back({s, k});
            }
        }
    }
    // Before task i's result: every set up to its own begun (all of them after the last task),
    // and the pair in progress.
    std::size_t zacato = 0;
    // With two sets of three pairs and no shards, dalsi(0) begins set 0, dalsi(3) begins set 1,
    // and dalsi(6) finds both begun and sets k_ to 3. The loop also begins a set for which the
    // shard has no pair.
    const auto dalsi = [&](std::size_t i) {
        const std::size_t doSady = i < ulohy.size() ? ulohy[i].sada + 1 : sady.size();
        for (; zacato < doSady; ++zacato) {
            if (zacni) {
                zacni(zacato);
            }
        }
        k_ = i < ulohy.size() ? ulohy[i].k : dvojice_.size();
    };
    using TVysledek = std::optional<TVysledekDvojice>;
    // Given to the workers in place of kontext_.kresleni, so that they do not draw into the
    // picture of the calling thread.
    const TKresleniTestu bezObrazu;
    // Called before any result arrives, so that the first set is announced and k_ is set while its
    // first pair is computed.
    dalsi(0);
    return ProvedPoporadku<TVysledek>(
        ulohy.size(), kontext_.nastaveni.vlaken, TNovyPracovnik<TVysledek>([&] {
            // Each call makes its own steps for every set, because a worker may get a task from
            // any of them and the steps can hold state that must not be shared.
            std::vector<TKrokyDvojice> kroky;
            kroky.reserve(sady.size());
            for (const TTvorbaKroku& tvorba : sady) {
                kroky.push_back(tvorba({bezObrazu, true}));
            }
            return [&, kroky = std::move(kroky)](std::size_t i) -> TVysledek {
                const TKrokyDvojice& sada = kroky[ulohy[i].sada];
                const std::size_t k = ulohy[i].k;
                // The stored row is returned as a result and so keeps its place in the order;
                // Predej recognises it again when counting.
                if (const TVysledekDvojice* ulozeny = Ulozeny(sada.planovac, k)) {
                    return *ulozeny;
                }
                TVysledek v = Spust(beh, sada, k);
                if (v && sada.po) {
                    sada.po(Dvojice(k));
                }
                return v;
            };
        }),
        [&](std::size_t i, TVysledek& v) {
            if (!v) {
                return false; // the pair was cut short: its values would mislead
            }
            Predej(*v);
            // After the handover, so that zacni for the next set comes once the results of the
            // previous one have been delivered.
            dalsi(i + 1);
            return true;
        },
        [&] { return !beh.Skoncit(); });
}

// k must be below the number of pairs. The pair holds indices into the test set, and the
// configurations are looked up from them.
TDvojiceTestu TDvojiceExperimentu::Dvojice(std::size_t k) const {
    return {k, dvojice_[k], kontext_.mnozina.Konfigurace(dvojice_[k].first),
            kontext_.mnozina.Konfigurace(dvojice_[k].second)};
}

// Runs one pair: pred, the seed, the timed priprava, the timed spust, then the row. Steps that are
// not set are skipped. An empty return means the pair was interrupted and has no usable result.
std::optional<TVysledekDvojice> TDvojiceExperimentu::Spust(TBeh& beh, const TKrokyDvojice& kroky,
                                                           std::size_t k) const {
    const TDvojiceTestu d = Dvojice(k);
    if (kroky.pred) {
        kroky.pred(d);
    }
    // Seeding for each pair makes its random numbers independent of what ran before it, so shards,
    // threads and a continued run draw the same ones. prvniIndex separates sets: with 100, pair 3
    // uses index 103.
    if (kroky.prvniIndex) {
        RandSeed(SeminkoDvojice(kontext_.nastaveni.seed, *kroky.prvniIndex + k));
    }
    TVysledekDvojice v;
    // Timed apart from the run itself. Without this step pripravaSekund stays empty, which is not
    // the same as 0 s.
    if (kroky.priprava) {
        const TSekundy t0 = MonotonicNow();
        kroky.priprava(d);
        const TSekundy t1 = MonotonicNow();
        v.pripravaSekund = (t1 - t0).count();
    }
    const TSekundy t0 = MonotonicNow();
    if (kroky.spust) {
        kroky.spust(d);
    }
    const TSekundy t1 = MonotonicNow();
    // Steps that cannot be interrupted ran to their end despite the stop, so their result is kept.
    if (kroky.prerusitelny && beh.Zastaveno()) {
        return std::nullopt;
    }
    v.planovac = kroky.planovac;
    v.dvojice = static_cast<long long>(k);
    v.start = d.ij.first;
    v.cil = d.ij.second;
    v.sekund = (t1 - t0).count();
    // Runs last and may change any member set above. vyreseno stays false unless it is set here.
    if (kroky.vysledek) {
        kroky.vysledek(d, v);
    }
    return v;
}

// Null also when the context offers no stored results, so callers have one case to test.
const TVysledekDvojice* TDvojiceExperimentu::Ulozeny(const std::string& planovac,
                                                     std::size_t k) const {
    return kontext_.ulozeny ? kontext_.ulozeny(planovac, static_cast<long long>(k)) : nullptr;
}

// New and stored results both pass through here, on the thread that collects them.
void TDvojiceExperimentu::Predej(const TVysledekDvojice& v) const {
    if (kontext_.zapis) {
        kontext_.zapis(v);
    }
    if (kontext_.prubeh == nullptr) {
        return;
    }
    // Looks the row up again to tell a stored pair from a computed one, because the time estimate
    // must leave the stored ones out.
    kontext_.prubeh->Zapocti(Ulozeny(v.planovac, static_cast<std::size_t>(v.dvojice)) != nullptr);
}

// A copy set to shard 1 of 1; DvojicShardu then gives the full count.
TBehExperimentu VsechnyDvojice(const TBehExperimentu& nastaveni) {
    TBehExperimentu vsechny = nastaveni;
    vsechny.shard = 1;
    vsechny.shardu = 1;
    return vsechny;
}

// Does nothing without a picture or for a set of points, which has no model to draw.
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

// Fills the analysis figures but not v.delka, which ZapisMetriky skips. model is null for a point.
void Zmer(TVysledekDvojice& v, const TCesta& cesta, const TModel* model, const TScene& scena,
          const TCilCesty& cil) {
    ZapisMetriky(v, AnalyzujCestu(cesta, model, scena, cil).metriky);
}

// The remainder goes to the lowest shards, numbered from 1. For 10 pairs in 3 shards, 10 / 3 is 3
// and the remainder 1, so shard 1 has 4 pairs and shards 2 and 3 have 3. shardu must not be 0.
long long DvojicShardu(long long dvojic, const TBehExperimentu& nastaveni) {
    return dvojic / nastaveni.shardu + (dvojic % nastaveni.shardu >= nastaveni.shard ? 1 : 0);
}

// Without a given start this is the current time, so two calls can differ; keep the value if
// several places must agree.
double ZacatekExperimentu(const TBehExperimentu& nastaveni) {
    return nastaveni.zacatek > 0 ? nastaveni.zacatek : Now();
}

// For a holonomic set one direction of a pair is enough: 4 configurations give 6 pairs, against 12
// ordered ones.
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

} // namespace testy_pomoc

// --- Shared by the experiments -----------------------------------------------------------

std::vector<std::pair<int, int>> Dvojice(int pocet, TDvojice druh) {
    std::vector<std::pair<int, int>> dvojice;
    if (druh == TDvojice::PoSobe) {
        // Takes neighbours without overlap: 5 configurations give (0, 1) and (2, 3), and the last
        // one is left over.
        for (int k = 0; 2 * k + 1 < pocet; ++k) {
            dvojice.emplace_back(2 * k, 2 * k + 1);
        }
        return dvojice;
    }
    for (int i = 0; i < pocet; ++i) {
        // For 3 configurations, unordered pairs are (0, 1), (0, 2), (1, 2); ordered ones add (1,
        // 0), (2, 0) and (2, 1), sorted by the start. Changing this order would renumber the pairs
        // in stored results.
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
    // The index + 1 above keeps seed 0 with index 0 from giving 0, which these steps would leave
    // at 0. The arithmetic wraps around by the rules of unsigned integers.
    for (int kolo = 0; kolo < 2; ++kolo) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
    }
    return z;
}

// The planners of an experiment with their pairs. In test 2 the lists can differ in length: a
// robot set of 4 gives 12 pairs for the first planner and 6 for the second, so a pair number has
// meaning only together with its planner. An unknown experiment gives an empty list.
std::vector<TPlanovacExperimentu> DvojicePlanovacu(int cislo, int pocet, int typ) {
    const auto dvojice = [pocet](TDvojice druh) { return Dvojice(pocet, druh); };
    switch (cislo) {
    case 1:
        return {{JmenoVExperimentu("ga"), dvojice(DvojiceGA(typ))}};
    case 2:
        return {{JmenoVExperimentu("ga"), dvojice(DvojiceGA(typ))},
                {JmenoVExperimentu("gv"), dvojice(TDvojice::Neusporadane)}};
    case 3:
        return {{std::string(planovacCG), dvojice(TDvojice::PoSobe)},
                {JmenoVExperimentu("trans"), dvojice(TDvojice::PoSobe)}};
    case 4:
        return {{variantyTestu4[0].Planovac(), dvojice(TDvojice::Usporadane)},
                {variantyTestu4[1].Planovac(), dvojice(TDvojice::Usporadane)}};
    default:
        return {};
    }
}

std::vector<std::pair<std::string, long long>> PlanovaceExperimentu(int cislo, int pocet, int typ) {
    std::vector<std::pair<std::string, long long>> planovace;
    for (const TPlanovacExperimentu& p : DvojicePlanovacu(cislo, pocet, typ)) {
        planovace.emplace_back(p.jmeno, std::ssize(p.dvojice));
    }
    return planovace;
}

// Returns the first thing wrong with a row, or empty text when the run could have written it. The
// order matters: the planner must be found before its pairs are used, and the pair number checked
// before it indexes them.
std::string ChybaRadku(int cislo, const std::vector<TPlanovacExperimentu>& planovace,
                       const TVysledekDvojice& v) {
    if (v.experiment != cislo) {
        return "výsledek testu " + IntToStr(v.experiment) + ", ne testu " + IntToStr(cislo);
    }
    const auto p =
        std::find_if(planovace.begin(), planovace.end(),
                     [&](const TPlanovacExperimentu& q) { return q.jmeno == v.planovac; });
    if (p == planovace.end()) {
        return "plánovač " + v.planovac + " v testu " + IntToStr(cislo) + " není";
    }
    const std::string co = v.planovac + ", dvojice " + IntToStr(v.dvojice);
    if (v.dvojice >= std::ssize(p->dvojice)) {
        return co + ": dvojice jsou jen 0 až " + IntToStr(std::ssize(p->dvojice) - 1);
    }
    const auto [i, j] = p->dvojice[static_cast<std::size_t>(v.dvojice)];
    // Catches rows made with another test set. With 4 configurations and ordered pairs, pair 3
    // must go from 1 to 0.
    if (v.start != i || v.cil != j) {
        return co + ": start " + IntToStr(v.start) + " a cíl " + IntToStr(v.cil) + " místo " +
               IntToStr(i) + " a " + IntToStr(j);
    }
    const bool sGeneraci = cislo == 1;
    // Both numbers are required in test 1 and forbidden elsewhere. The first two comparisons
    // ensure that they are present before the range test dereferences them.
    if (v.generace.has_value() != sGeneraci || v.jedinec.has_value() != sGeneraci ||
        (sGeneraci && (*v.generace < 0 || *v.generace >= generaciTestu1 || *v.jedinec < 0 ||
                       *v.jedinec >= jedincuTestu1))) {
        return co + (sGeneraci ? ": generace má být 0 až " + IntToStr(generaciTestu1 - 1) +
                                     " a jedinec 0 až " + IntToStr(jedincuTestu1 - 1)
                               : ": generace a jedinec jsou jen v testu 1");
    }
    return {};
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

// Test 1 has a fixed value; the others take the default distance of the planner description they
// use.
double VychoziZvetseniTestu(int cislo) {
    if (cislo == 1) {
        return 20;
    }
    return (cislo == 2 ? PopisVzdalenostiGA() : PopisVzdalenostiTransformace())
        .Vychozi()
        .vzdalenost;
}

// Empty text means the set can be used. Tests 1 and 2 accept points as well as robots.
std::string ChybaMnozinyTestu(int cislo, const TestMnozina& mnozina) {
    if ((cislo == 3 || cislo == 4) && !mnozina.model) {
        return "Test " + IntToStr(cislo) + " potřebuje množinu konfigurací robota.";
    }
    return {};
}

// The model is null for a set of points, and KonecVKolizi then gets the configuration without a
// robot.
int KonfiguraciVKolizi(const TestMnozina& mnozina, const TScene& scena) {
    return static_cast<int>(
        std::count_if(mnozina.konfigurace.begin(), mnozina.konfigurace.end(),
                      [&](const auto& k) { return KonecVKolizi(scena, mnozina.model.get(), *k); }));
}

// A warning, not a refusal: the test can still run, but the affected pairs cost their full time
// limit.
void VarujPredKolizemi(const TestMnozina& mnozina, const TScene& scena) {
    const int n = KonfiguraciVKolizi(mnozina, scena);
    if (n == 0) {
        return;
    }
    const std::string kde = mnozina.model
                                ? "v překážce nebo mimo scénu"
                                : "v překážkách zvětšených o " + FloatToStr(scena.zvetseni);
    ShowMessage(
        "Varování: " + Z(static_cast<std::size_t>(n), static_cast<std::size_t>(mnozina.Pocet())) +
        " konfigurací testovací množiny leží " + kde +
        "; jejich dvojice cestu nenajdou a poběží až do časového limitu.");
}

bool LzeRozdelit(int cislo) {
    return cislo == 2 || cislo == 4;
}

// The clock starts here, so the object should be created just before the first pair runs; earlier
// work would lengthen the estimate.
TPrubehTestu::TPrubehTestu(long long celkem) : celkem_(celkem), zacatek_(MonotonicNow()) {}

void TPrubehTestu::Hotovo() {
    ++hotovo_;
    UserInterface().ReportPairs(hotovo_, celkem_);
}

void TPrubehTestu::Zapocti(bool ulozeny) {
    if (ulozeny) {
        ++prevzato_;
    }
    Hotovo();
}

// The mean uses just the pairs computed in this run. Of 100 pairs with 40 done, 30 of them stored,
// 10 took the time; after 50 s that is 5 s each, and the remaining 60 need 300 s, shown as 5 min.
// Before the first computed pair there is no mean, and the text is empty.
std::string TPrubehTestu::Zbyva() const {
    const long long probehlo = hotovo_ - prevzato_;
    if (probehlo == 0) {
        return {};
    }
    const double uplynulo = (MonotonicNow() - zacatek_).count();
    const long long zbyvaBehu = std::max(0LL, celkem_ - hotovo_);
    return "zbývá asi " +
           TextDoby(uplynulo / static_cast<double>(probehlo) * static_cast<double>(zbyvaBehu));
}

// The unit is chosen before rounding: 119.6 s is shown as 120 s, 120 s as 2 min, and 7200 s is the
// first value in hours.
std::string TextDoby(double sekundy) {
    if (sekundy < 120) {
        return IntToStr(std::llround(sekundy)) + " s";
    }
    if (sekundy < 7200) {
        return IntToStr(std::llround(sekundy / 60)) + " min";
    }
    return FloatToStrDesetinne(sekundy / 3600, 1) + " h";
}

// The date and the time come from the same cas, so they cannot fall on different sides of
// midnight.
std::string HlavickaLogu(const std::string& text, int typ, double cas) {
    return text + IntToStr(typ) + " ze dne " + DateToStr(cas) + " " + TimeToStr(cas);
}
