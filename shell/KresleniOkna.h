#pragma once

#include "uPozorovatel.h"

class TRamec;

// What the window's runs show, drawn on the window's picture at its scale.
class TKresleniOkna final : public TPozorovatelBehu {
public:
    explicit TKresleniOkna(TRamec& okno) : okno_(okno) {}
    void Uzel(const TKonfigurace& k) override;
    void Poloha(const TModel& model, const TKonfigurace& k, TColor barva) override;
    void Cesta(const TCesta& cesta) override;
    void Jizda(const TModel& model, const TCesta& cesta) override;

private:
    // The picture and the scale as they are at the call: a scene loaded later may change them.
    TKresleniBehu NaObrazu() const;

    TRamec& okno_;
};
