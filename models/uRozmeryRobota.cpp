/*
 * Describes the dimensions of the car, the differential drive and the tractor as constant tables,
 * where a row ties the names and texts of one dimension to its struct member and its permitted
 * range. A Popis function joins its table with a maker of default values in a static object, built
 * at the first call and shared by later ones.
 */
#include "uRozmeryRobota.h"

namespace {

// Bodies and distances of more than nothing, steering short of a right angle (its tangent).
constexpr TRozsah rozsahDelky{0, 1000, false};
// An overhang may be zero, unlike a length: the rear edge then lies on the axle.
constexpr TRozsah rozsahPresahu{0, 1000};
// The limit of 1.5 lies just under pi/2, where the tangent is still about 14.1. With speed 1 and a
// wheelbase of 10, TTahac then turns by 14.1 * 0.5 / 10 = 0.705 rad in a half step.
constexpr TRozsah rozsahNatoceni{0, 1.5, false};

constexpr TParametr<TRozmeryAuta> rozmeryAuta[] = {
    {"length", "length", "Délka:", "délka karoserie", "", &TRozmeryAuta::delka, rozsahDelky},
    {"width", "width", "Šířka:", "šířka karoserie", "", &TRozmeryAuta::sirka, rozsahDelky},
    {"wheelbase", "wheelbase", "Rozvor:", "vzdálenost náprav", "", &TRozmeryAuta::rozvor,
     rozsahDelky},
    {"rear-overhang", "rear_overhang", "Zadní přesah:", "zadní okraj až zadní náprava", "",
     &TRozmeryAuta::zadniPresah, rozsahPresahu},
    {"max-steering", "max_steering", "Max. natočení kol:", "největší úhel natočení kol", "rad",
     &TRozmeryAuta::maxNatoceni, rozsahNatoceni},
};

// The option wheel-base, with a hyphen, is the distance between the two wheels here, while
// wheelbase in the other tables is the distance between axles.
constexpr TParametr<TRozmeryDiff> rozmeryDiff[] = {
    {"length", "length", "Délka:", "délka karoserie", "", &TRozmeryDiff::delka, rozsahDelky},
    {"width", "width", "Šířka:", "šířka karoserie", "", &TRozmeryDiff::sirka, rozsahDelky},
    {"wheel-base", "wheel_base", "Rozchod kol:", "vzdálenost kol", "", &TRozmeryDiff::rozchod,
     rozsahDelky},
};

// The wheelbase and both hitch lengths need a range without zero, because TTahac::ProvedAkciDo
// divides by them.
constexpr TParametr<TRozmeryTahace> rozmeryTahace[] = {
    {"length", "length", "Délka:", "délka tahače", "", &TRozmeryTahace::delka, rozsahDelky},
    {"width", "width", "Šířka:", "šířka tahače", "", &TRozmeryTahace::sirka, rozsahDelky},
    {"wheelbase", "wheelbase", "Rozvor:", "vzdálenost náprav tahače", "", &TRozmeryTahace::rozvor,
     rozsahDelky},
    {"rear-overhang", "rear_overhang", "Zadní přesah:", "zadní okraj tahače až jeho zadní náprava",
     "", &TRozmeryTahace::zadniPresah, rozsahPresahu},
    {"max-steering", "max_steering", "Max. natočení kol:", "největší úhel natočení kol", "rad",
     &TRozmeryTahace::maxNatoceni, rozsahNatoceni},
    {"trailer-length", "trailer_length", "Délka přívěsu:", "délka přívěsu", "",
     &TRozmeryTahace::delkaPrivesu, rozsahDelky},
    {"trailer-width", "trailer_width", "Šířka přívěsu:", "šířka přívěsu", "",
     &TRozmeryTahace::sirkaPrivesu, rozsahDelky},
    {"trailer-rear-overhang", "trailer_rear_overhang", "Zadní přesah přívěsu:",
     "zadní okraj přívěsu až jeho náprava", "", &TRozmeryTahace::zadniPresahPrivesu, rozsahPresahu},
    {"hitch1", "hitch1", "Oj 1. přívěsu:", "náprava tahače až náprava 1. přívěsu", "",
     &TRozmeryTahace::delkaOje1, rozsahDelky},
    {"hitch2", "hitch2", "Oj 2. přívěsu:", "náprava 1. přívěsu až náprava 2. přívěsu", "",
     &TRozmeryTahace::delkaOje2, rozsahDelky},
};

// The values come from the member initialisers of S, so a default is changed in the struct and not
// in the tables.
template <class S> S Vychozi() {
    return {};
}

} // namespace

const TPopisParametru<TRozmeryAuta>& PopisRozmeruAuta() {
    static const TPopisParametru<TRozmeryAuta> popis{rozmeryAuta, Vychozi<TRozmeryAuta>};
    return popis;
}

const TPopisParametru<TRozmeryDiff>& PopisRozmeruDiff() {
    static const TPopisParametru<TRozmeryDiff> popis{rozmeryDiff, Vychozi<TRozmeryDiff>};
    return popis;
}

const TPopisParametru<TRozmeryTahace>& PopisRozmeruTahace() {
    static const TPopisParametru<TRozmeryTahace> popis{rozmeryTahace, Vychozi<TRozmeryTahace>};
    return popis;
}
