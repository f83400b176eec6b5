/*
 * Implements the parts of a robot model that do not depend on its class. The constructor puts
 * forward and reversed actions into one block and fills both lists with addresses into it; Sparuj
 * can then regroup the forward ones. The other methods leave motion and neighbour rules to the
 * derived class's virtual methods.
 */
#include "uModel.h"

#include <bit>
#include <cstdint>

namespace {

std::vector<TAkce> Spoj(const std::vector<TAkce>& a, const std::vector<TAkce>& b) {
    std::vector<TAkce> v(a);
    v.insert(v.end(), b.begin(), b.end());
    return v;
}

TSeznamAkci Adresy(const std::vector<TAkce>& zasoba, std::size_t od, std::size_t pocet) {
    TSeznamAkci seznam;
    for (std::size_t i = od; i < od + pocet; ++i) {
        seznam.push_back(&zasoba[i]);
    }
    return seznam;
}

} // namespace

// Members are initialised in declaration order, so zasoba_ must stay declared before the lists
// that point into it. With 3 actions each way, akceZpet covers entries 3 to 5.
TModel::TModel(const std::vector<TAkce>& hodnotyAkci, const std::vector<TAkce>& hodnotyZpet)
    : zasoba_(Spoj(hodnotyAkci, hodnotyZpet)), akce(Adresy(zasoba_, 0, hodnotyAkci.size())),
      akceZpet(Adresy(zasoba_, hodnotyAkci.size(), hodnotyZpet.size())) {
    for (std::size_t i = 0; i < akce.size(); ++i) {
        dvojice_.push_back({static_cast<int>(i), -1});
    }
}

// Keys a, b, a, a give {0, 2}, {1, -1}, {3, -1}.
void TModel::Sparuj(const std::vector<double>& klice) {
    dvojice_.clear();
    std::vector<bool> sparovana(klice.size(), false);
    for (std::size_t i = 0; i < klice.size(); ++i) {
        if (sparovana[i]) {
            continue;
        }
        std::array<int, 2> d{static_cast<int>(i), -1};
        for (std::size_t j = i + 1; j < klice.size(); ++j) {
            // Comparing bits keeps 0.0 and -0.0 apart, which == would pair.
            if (!sparovana[j] &&
                std::bit_cast<std::uint64_t>(klice[j]) == std::bit_cast<std::uint64_t>(klice[i])) {
                sparovana[j] = true;
                d[1] = static_cast<int>(j);
                break;
            }
        }
        dvojice_.push_back(d);
    }
}

// Here va must not be k itself: the second action still starts from k after va is written.
void TModel::ProvedDvojiciDo(std::array<int, 2> d, const TKonfigurace& k, const TScene& scena,
                             int doba, TKonfigurace& va, bool& ka, TKonfigurace& vb,
                             bool& kb) const {
    ka = true;
    ProvedAkciDo(*akce[static_cast<std::size_t>(d[0])], k, &scena, ka, doba, va);
    if (d[1] >= 0) {
        kb = true;
        ProvedAkciDo(*akce[static_cast<std::size_t>(d[1])], k, &scena, kb, doba, vb);
    }
}

std::unique_ptr<TKonfigurace> TModel::ProvedAkci(const TAkce& a, const TKonfigurace& k,
                                                 const TScene* scena, bool& kolize,
                                                 int doba) const {
    auto vysledek = KopieKonfigurace(k);
    ProvedAkciDo(a, k, scena, kolize, doba, *vysledek);
    return vysledek;
}

TSeznamAkci TModel::SousedniAkce(const TSeznamAkci& seznam, const TAkce* a) const {
    // Held in a variable because begin and end must point into the same array.
    const TSousedniAkce sousede = SousedniAkceDo(seznam, a);
    return {sousede.begin(), sousede.end()};
}

void VykresliKonfigurace(const TCesta& cesta, TCanvas& obraz, const TModel& model, double meritko) {
    if (!cesta.start) {
        return;
    }
    model.Vykresli(obraz, *cesta.start, clBlue, meritko);
    const TKonfigurace* c = cesta.start.get();
    std::unique_ptr<TKonfigurace> posledni;
    TColor barva = clBlue;
    for (const auto& segment : cesta.segmenty) {
        for (const TAkce* a : segment->akce) {
            bool kolize = false;
            // The result is complete before the assignment frees the configuration c points at, so
            // *c stays valid during the call.
            posledni = model.ProvedAkci(*a, *c, nullptr, kolize, 1);
            c = posledni.get();
            model.Vykresli(obraz, *c, barva, meritko);
        }
        barva = barva == clBlue ? clSilver : clBlue;
    }
}
