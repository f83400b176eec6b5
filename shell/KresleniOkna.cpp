/*
 * Passes each drawing call of a run to a TKresleniBehu made for that call alone, so no canvas or
 * scale is kept between calls.
 */
#include "KresleniOkna.h"

#include "Ramec.h"

TKresleniBehu TKresleniOkna::NaObrazu() const {
    return {okno_.Canvas(), meritko};
}

void TKresleniOkna::Uzel(const TKonfigurace& k) {
    NaObrazu().Uzel(k);
}

void TKresleniOkna::Poloha(const TModel& model, const TKonfigurace& k, TColor barva) {
    NaObrazu().Poloha(model, k, barva);
}

void TKresleniOkna::Cesta(const TCesta& cesta) {
    NaObrazu().Cesta(cesta);
}

void TKresleniOkna::Jizda(const TModel& model, const TCesta& cesta) {
    NaObrazu().Jizda(model, cesta);
}
