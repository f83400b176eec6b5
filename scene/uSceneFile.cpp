/*
 * Writes a scene as fixed-size records and reads it back: a header, then one record per obstacle
 * up to the end of the file. Uloz and Obsah both build their records through Zaznamy, so a saved
 * file and the bytes in memory hold the same data. NactiScenu checks the header before it creates
 * the scene. It assigns the shared meritko only after the last record, so a load that throws
 * leaves the old scale in force.
 */
#include "uScene.h"

#include "Errors.h"
#include "RecordFile.h"
#include "UserInterface.h"

namespace {

// One record of 1608 bytes: the header, or one obstacle (100 vertex slots, then pocet).
constexpr std::size_t velikostZaznamu = 1608;
// 100 slots of two doubles take 100 · 16 = 1600 bytes, so the count follows right behind them.
constexpr std::size_t offsetPoctu = 1600;
// The six doubles of the header end at byte 48; the scale and its two marks come after them.
constexpr std::size_t offsetMeritka = 48;
constexpr std::size_t offsetZnacky1 = 56;
constexpr std::size_t offsetZnacky2 = 60;
constexpr std::uint32_t znacka1 = 0x89ABCDEF;
constexpr std::uint32_t znacka2 = 0x01234567;

TRecord ZaznamHlavicky(const TScene& scena) {
    TRecord r(velikostZaznamu);
    r.PutDouble(0, scena.start.x);
    r.PutDouble(8, scena.start.y);
    r.PutDouble(16, scena.cil.x);
    r.PutDouble(24, scena.cil.y);
    r.PutDouble(32, scena.sirka);
    r.PutDouble(40, scena.vyska);
    r.PutDouble(offsetMeritka, meritko);
    r.PutUInt32(offsetZnacky1, znacka1);
    r.PutUInt32(offsetZnacky2, znacka2);
    return r;
}

TRecord ZaznamPrekazky(const TObs& o) {
    TRecord r(velikostZaznamu);
    // The slot after the last counted vertex is written too: a triangle fills slots 0 to 3. The
    // loader reads only the first pocet of them.
    for (int k = 0; k <= o.pocet; ++k) {
        r.PutDouble(16 * static_cast<std::size_t>(k), o.body[k].x);
        r.PutDouble(16 * static_cast<std::size_t>(k) + 8, o.body[k].y);
    }
    r.PutInt32(offsetPoctu, o.pocet);
    return r;
}

bool VRozsahu(double v, double od, double do_) {
    return v >= od && v <= do_; // false for NaN
}

[[noreturn]] void NeniScena(const std::string& soubor) {
    throw EInOutError("Soubor není soubor scény: " + soubor);
}

// The scale of a header with both marks; a file without them loads at 1.0.
double MeritkoHlavicky(const TRecord& r, const std::string& soubor) {
    // One wrong mark is enough to leave the bytes at offsetMeritka unread.
    if (r.GetUInt32(offsetZnacky1) != znacka1 || r.GetUInt32(offsetZnacky2) != znacka2) {
        return 1.0;
    }
    const double m = r.GetDouble(offsetMeritka);
    // A marked header with a scale out of range or NaN is refused, not replaced by 1.0.
    if (!VRozsahu(m, nejmensiMeritko, nejvetsiMeritko)) {
        NeniScena(soubor);
    }
    return m;
}

// The writer is returned uncommitted; the caller either commits it or takes its bytes.
TRecordWriter Zaznamy(const TScene& scena, const std::string& soubor) {
    TRecordWriter zapis(soubor, velikostZaznamu);
    zapis.Write(ZaznamHlavicky(scena));
    for (const auto& o : scena.prekazky) {
        zapis.Write(ZaznamPrekazky(*o));
    }
    return zapis;
}

} // namespace

void TScene::Uloz(const std::string& soubor) const {
    Zaznamy(*this, soubor).Commit();
}

std::vector<std::uint8_t> TScene::Obsah() const {
    return Zaznamy(*this, "").Bytes();
}

std::unique_ptr<TScene> NactiScenu(const std::string& soubor) {
    TRecordReader cteni(soubor, velikostZaznamu);
    const TRecord hlavicka = cteni.Read();
    const double sirka = hlavicka.GetDouble(32);
    const double vyska = hlavicka.GetDouble(40);
    const TBod start{hlavicka.GetDouble(0), hlavicka.GetDouble(8)};
    const TBod cil{hlavicka.GetDouble(16), hlavicka.GetDouble(24)};
    if (!PlatnyRozmerSceny(sirka) || !PlatnyRozmerSceny(vyska) || !PlatnyBod(start) ||
        !PlatnyBod(cil)) {
        NeniScena(soubor);
    }
    const double meritkoSouboru = MeritkoHlavicky(hlavicka, soubor);
    auto scena = std::make_unique<TScene>(sirka, vyska);
    scena->start = start;
    scena->cil = cil;
    while (!cteni.Eof()) {
        const TRecord r = cteni.Read();
        const std::int32_t pocet = r.GetInt32(offsetPoctu);
        // A bad count stops the reading with a message, but the obstacles before it are kept and
        // the scene is still returned. An invalid vertex below throws instead, and no scene comes
        // back.
        if (pocet < 3 || pocet > maxVrcholu) {
            ShowMessage(pocet < 3 ? zpravaMaloBodu : zpravaMnohoBodu);
            break;
        }
        TPoleBodu vrcholy{};
        for (int k = 0; k < pocet; ++k) {
            vrcholy[k] = {r.GetDouble(16 * static_cast<std::size_t>(k)),
                          r.GetDouble(16 * static_cast<std::size_t>(k) + 8)};
            if (!PlatnyBod(vrcholy[k])) {
                NeniScena(soubor);
            }
        }
        scena->prekazky.push_back(
            std::make_unique<TObs>(std::span<const TBod>(vrcholy.data(), pocet)));
    }
    // The obstacles were put straight into the list, so this runs once, after the last of them.
    scena->ObnovMrizku();
    meritko = meritkoSouboru;
    return scena;
}
