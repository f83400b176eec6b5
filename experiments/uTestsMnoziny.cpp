/*
 * Creates, loads, saves and draws sets of robot configurations, and puts random obstacles into a
 * scene. Generating works by rejection: positions or robots are drawn until one is free, within a
 * budget of attempts. A set ties together a kind code, dimensions, the model made from them and
 * the configurations; the model is null for kinds without one, and drawing and saving branch on
 * that, so a change of kind or dimensions has to renew it. Nacti and Nastav apply the same checks
 * to values and assemble a separate set, which replaces the current one only after everything has
 * passed.
 */
#include "uTests.h"

#include "Convert.h"
#include "Errors.h"
#include "Random.h"
#include "RecordFile.h"
#include "RunControl.h"
#include "UserInterface.h"
#include "uTestsBeh.h"

#include <algorithm>
#include <cmath>

using testy_pomoc::Z;

namespace {

// --- The ".mn" file ----------------------------------------------------------------------

constexpr std::size_t velikostZaznamu = 40;
// Free room a non-holonomic test configuration needs straight ahead and straight behind.
constexpr double volnoVpredVzad = 60;
// Draws handed to NahodnaKonfiguraceTest at a time, so that a stop is seen between them.
constexpr int davkaPokusu = 100;

// Always throws, and Nacti relies on that: it dereferences druh right after the null check that
// calls this.
[[noreturn]] void NeniMnozina(const std::string& proc, const std::string& soubor) {
    throw EInOutError("Soubor není testovací množina (" + proc + "): " + soubor);
}

// x, y and then the kind's headings, eight bytes each from the record's start.
std::vector<double> HodnotyZaznamu(const TRecord& r, const TDruhRobota& druh) {
    // Reads 2 + pocetUhlu numbers. Three headings use offsets 0, 8, 16, 24 and 32 and fill the
    // 40-byte record, so a kind with more headings would need a larger record.
    std::vector<double> hodnoty;
    for (int i = 0; i < 2 + druh.pocetUhlu; ++i) {
        hodnoty.push_back(r.GetDouble(8 * static_cast<std::size_t>(i)));
    }
    return hodnoty;
}

// Coordinates within the bounds of a scene, headings finite: anything else is not ours.
bool PlatneHodnoty(const std::vector<double>& hodnoty) {
    // Needs at least two values, so a caller with lists of unknown length must check the size
    // first, as Nastav does.
    bool platne = PlatnaSouradnice(hodnoty[0]) && PlatnaSouradnice(hodnoty[1]);
    for (std::size_t k = 2; platne && k < hodnoty.size(); ++k) {
        platne = std::isfinite(hodnoty[k]);
    }
    return platne;
}

// --- Generating --------------------------------------------------------------------------

std::unique_ptr<TKonfigurace> VolnaPoloha(const TScene& scena, int& zbyvaPokusu, TBeh& beh) {
    // The budget is counted down in the caller's variable. Null means either that it ran out or
    // that the run was stopped; Generuj asks beh which it was.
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

std::unique_ptr<TKonfigurace> VolnyRobot(const TScene& scena, const TModel& model,
                                         const TDruhRobota& druh, int& zbyvaPokusu, TBeh& beh) {
    while (zbyvaPokusu > 0 && !beh.Skoncit()) {
        // A batch is taken from the budget and its unused part returned. With 250 left, 150 remain
        // after taking 100; a hit on the 30th draw leaves 70 in the batch, so 220 are left.
        int davka = std::min(zbyvaPokusu, davkaPokusu);
        zbyvaPokusu -= davka;
        std::unique_ptr<TKonfigurace> p = TestMnozina::NahodnaKonfiguraceTest(scena, model, davka);
        zbyvaPokusu += davka;
        if (!p) {
            continue;
        }
        if (druh.pocetUhlu > 1) {
            // A drawn robot stands straight: its trailers take the body's heading.
            std::vector<double> hodnoty = druh.Hodnoty(*p);
            // Index 2 is the body's heading, after x and y, and the trailers follow from index 3:
            // headings 0.5, 0.1, 0.9 become 0.5, 0.5, 0.5.
            std::fill(hodnoty.begin() + 3, hodnoty.end(), hodnoty[2]);
            p = druh.Konfigurace(hodnoty);
        }
        // Straightening moves the trailers, so the collision test made during the draw no longer
        // holds and the robot is tested again in its final shape.
        if (!scena.KolizeBodu({p->x, p->y}) && !model.Kolize(scena, *p)) {
            return p;
        }
    }
    return nullptr;
}

// Separate statements fix the order of the six draws, and with it the rectangle that a given
// generator state produces.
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
    // The side is 1 + 50 * r4 * s1, so it lies between -49 and 51 and may run either way from a0.
    // With r4 = 0.2 it is 11 to one side or -9 to the other.
    const double x1 = a0.x + 1 + 50 * r4 * s1;
    const double y1 = a0.y + 1 + 50 * r6 * s2;
    return {a0, TBod{x1, a0.y}, TBod{x1, y1}, TBod{a0.x, y1}};
}

bool VolnyObdelnik(const TScene& scena, const std::array<TBod, 4>& o) {
    for (std::size_t k = 0; k < o.size(); ++k) {
        // The remainder joins the last corner back to the first, so all four sides are tested.
        if (scena.PocetKolizi(o[k], o[(k + 1) % o.size()]) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

// --- Test sets ---------------------------------------------------------------------------

std::unique_ptr<TModel> ModelTypu(int typ, const TRozmeryRobota& rozmery) {
    // Null stands both for an unknown code and for a holonomic kind.
    const TDruhRobota* druh = DruhRobotaKodu(typ);
    return druh != nullptr && !druh->Holonomni() ? druh->Model(rozmery) : nullptr;
}

// Configurations already in the set are kept and count towards pocet. When false is returned,
// those found so far stay in the set.
bool TestMnozina::Generuj(int pocet, int typ0, const TScene& scena, TCanvas* obraz,
                          const TRozmeryRobota& rozmery0) {
    typ = typ0;
    rozmery = rozmery0;
    model = ModelTypu(typ, rozmery);
    TBeh beh("Generování množiny", bezLimitu, [&] {
        return "konfigurace " + Z(konfigurace.size() + 1, static_cast<std::size_t>(pocet));
    });
    while (Pocet() < pocet) {
        // Each configuration gets a full budget of its own; attempts saved on one do not pass to
        // the next.
        int zbyvaPokusu = nejvicPokusu;
        std::unique_ptr<TKonfigurace> k =
            model ? VolnyRobot(scena, *model, *DruhRobotaKodu(typ), zbyvaPokusu, beh)
                  : VolnaPoloha(scena, zbyvaPokusu, beh);
        if (!k) {
            // A stop by the user ends quietly; the message is only for a budget that ran out.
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
            TBeh::UdalostiTed();
            model->Vykresli(*obraz, *k, clBlue, meritko);
        }
        konfigurace.push_back(std::move(k));
    }
    return true;
}

void TestMnozina::ZmenRozmery(const TRozmeryRobota& noveRozmery) {
    const TDruhRobota* druh = DruhRobotaKodu(typ);
    if (druh == nullptr || druh->Holonomni()) {
        return;
    }
    // Dimensions that are equal for this kind leave the model object in place. Otherwise it is
    // replaced, while the configurations stay as they are.
    if (!StejneRozmery(*druh, rozmery, noveRozmery)) {
        rozmery = noveRozmery;
        model = ModelTypu(typ, rozmery);
    }
}

std::unique_ptr<TKonfigurace>
TestMnozina::NahodnaKonfiguraceTest(const TScene& scena, const TModel& model, int& zbyvaPokusu) {
    while (zbyvaPokusu > 0) {
        // Counted for every draw, successful or not, because VolnyRobot returns the unused rest to
        // its own budget.
        --zbyvaPokusu;
        std::unique_ptr<TKonfigurace> p = model.NahodnaKonfigurace(scena, GeneratorVlakna());
        const double h = model.NatoceniKonfigurace(*p);
        const TBod P{p->x, p->y};
        // The end points lie 60 units from the position along the heading: at (100, 100) with
        // heading 0 they are (160, 100) and (40, 100). Both lines, both end points and the robot
        // itself must be clear for the draw to be accepted.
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

// The first record holds the kind code, the others one configuration each: x, y, heading and two
// trailer headings at offsets 0 to 32. HodnotyZaznamu reads the same offsets, so the two must
// change together. The writer is returned uncommitted: Uloz commits it, Obsah takes its bytes.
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
        // The cast gives null for other configuration types, whose records get no trailer
        // headings.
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
    // Far beyond any kind's code: not a number to round to one.
    if (!(std::abs(kod) < 1e9)) {
        NeniMnozina("neznámý typ robota", soubor);
    }
    nova.typ = static_cast<int>(std::nearbyint(kod));
    const TDruhRobota* druh = DruhRobotaKodu(nova.typ);
    if (druh == nullptr) {
        NeniMnozina("neznámý typ robota", soubor);
    }
    while (!cteni.Eof()) {
        const std::vector<double> hodnoty = HodnotyZaznamu(cteni.Read(), *druh);
        if (!PlatneHodnoty(hodnoty)) {
            NeniMnozina("neplatná konfigurace č. " + IntToStr(nova.Pocet() + 1) +
                            ": x a y musí být od -1e9 do 1e9, natočení konečná čísla",
                        soubor);
        }
        nova.konfigurace.push_back(druh->Konfigurace(hodnoty));
    }
    // The records hold no dimensions, so the model is made with the default ones; ZmenRozmery can
    // change them afterwards.
    nova.model = ModelTypu(nova.typ);
    *this = std::move(nova);
    return typ;
}

// Returns -1 on success, otherwise the zero-based position of the first bad entry, with the
// current set unchanged: a fault in the third entry gives 2. The code typ0 must be a known one, as
// its kind is dereferenced at once.
int TestMnozina::Nastav(int typ0, std::span<const std::vector<double>> hodnoty) {
    const TDruhRobota& druh = *DruhRobotaKodu(typ0);
    TestMnozina nova;
    nova.typ = typ0;
    for (const std::vector<double>& h : hodnoty) {
        // The length is tested first because PlatneHodnoty reads the first two values without
        // looking at the size.
        if (std::ssize(h) != 2 + druh.pocetUhlu || !PlatneHodnoty(h)) {
            return nova.Pocet();
        }
        nova.konfigurace.push_back(druh.Konfigurace(h));
    }
    nova.model = ModelTypu(typ0);
    *this = std::move(nova);
    return -1;
}

// --- Random obstacles --------------------------------------------------------------------

int GenerujPrekazky(TScene& scena, int pocet) {
    // Returns how many obstacles were added. Each is put into the scene before the next is drawn,
    // so later rectangles are tested against earlier ones too.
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
