/*
 * Keeps one constant table of the robot kinds and looks rows up in it by code or by name. Function
 * pointers in each row flatten a configuration to numbers and rebuild it, so a caller holding a
 * row need not know the concrete classes. The table has static storage, so the pointers and the
 * span handed out stay valid.
 */
#include "uDruhRobota.h"

#include <array>

namespace {

template <class M, auto clen> std::unique_ptr<TModel> Vytvor(const TRozmeryRobota& r) {
    return std::make_unique<M>(r.*clen);
}

std::vector<double> HodnotyBodu(const TKonfigurace& k) {
    return {k.x, k.y};
}

// The cast is unchecked: k must really be a K.
template <class K> std::vector<double> HodnotyJednohoTelesa(const TKonfigurace& k) {
    return {k.x, k.y, static_cast<const K&>(k).natoceni};
}

std::vector<double> HodnotyTahace(const TKonfigurace& k) {
    const auto& t = static_cast<const TKonfiguraceTahac&>(k);
    return {t.x, t.y, t.natoceni, t.natoceniPrivesu1, t.natoceniPrivesu2};
}

std::unique_ptr<TKonfigurace> Bod(std::span<const double> h) {
    return std::make_unique<TKonfigurace>(h[0], h[1]);
}

template <class K> std::unique_ptr<TKonfigurace> JednoTeleso(std::span<const double> h) {
    return std::make_unique<K>(h[0], h[1], h[2]);
}

// Reads five values without a bounds check, in the order HodnotyTahace writes them.
std::unique_ptr<TKonfigurace> Tahac(std::span<const double> h) {
    return std::make_unique<TKonfiguraceTahac>(h[0], h[1], h[2], h[3], h[4]);
}

constexpr std::array<TDruhRobota, 4> druhy{{
    {typHolonomni, "point", "Holonomní", "", 0, nullptr, HodnotyBodu, Bod},
    {typAuto, "car", "Automobil", "Auto", 1, Vytvor<TAuto, &TRozmeryRobota::auto_>,
     HodnotyJednohoTelesa<TKonfiguraceAuto>, JednoTeleso<TKonfiguraceAuto>},
    {typTahac, "tractor", "Tahač", "Tahac", 3, Vytvor<TTahac, &TRozmeryRobota::tahac>,
     HodnotyTahace, Tahac},
    {typDiff, "diff", "Difer. řízení", "Diferencialni rizeni", 1,
     Vytvor<TDiff, &TRozmeryRobota::diff>, HodnotyJednohoTelesa<TKonfiguraceDiff>,
     JednoTeleso<TKonfiguraceDiff>},
}};

} // namespace

std::span<const TDruhRobota> DruhyRobotu() {
    return druhy;
}

const TDruhRobota* DruhRobotaKodu(int kod) {
    for (const TDruhRobota& d : druhy) {
        if (d.kod == kod) {
            return &d;
        }
    }
    return nullptr;
}

const TDruhRobota* DruhRobotaJmena(std::string_view jmeno) {
    for (const TDruhRobota& d : druhy) {
        if (d.jmeno == jmeno) {
            return &d;
        }
    }
    return nullptr;
}

// Compares just the part that Vytvor passes to the kind's model: for a car, differing tahac or
// diff values still give true.
bool StejneRozmery(const TDruhRobota& druh, const TRozmeryRobota& a, const TRozmeryRobota& b) {
    switch (druh.kod) {
    case typAuto:
        return a.auto_ == b.auto_;
    case typTahac:
        return a.tahac == b.tahac;
    case typDiff:
        return a.diff == b.diff;
    // Without a model no dimension matters, so a and b count as equal.
    default:
        return true;
    }
}
