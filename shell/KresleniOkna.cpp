#include "KresleniOkna.h"

#include "Ramec.h"

TKresleniBehu TKresleniOkna::Kresleni() const {
    return {okno_.Canvas(), meritko};
}

void TKresleniOkna::Uzel(const TKonfigurace& k) {
    Kresleni().Uzel(k);
}

void TKresleniOkna::Poloha(const TModel& model, const TKonfigurace& k, TColor barva) {
    Kresleni().Poloha(model, k, barva);
}

void TKresleniOkna::Cesta(const TCesta& cesta) {
    Kresleni().Cesta(cesta);
}

void TKresleniOkna::Jizda(const TModel& model, const TCesta& cesta) {
    Kresleni().Jizda(model, cesta);
}
