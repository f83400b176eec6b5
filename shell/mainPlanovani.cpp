// What every planner command of the panels starts and ends with: the refusals, the slots, the
// start and goal.
#include "main.h"

#include "UserInterface.h"
#include "uStav.h"

// Holds the steps shared by the planning commands: the check that one may start, then the making
// of the start and goal configurations. ZadaniKonfiguraci and ZadaniBodu return callbacks that
// fill a TKonceBehu, and PripravKonceOkna passes such a callback on to PripravKonce.
// ZacniPlanovani has to succeed first, because the rest uses ws.scena unchecked.
bool TForm1::ZacniPlanovani(const TSlotPlanovace& slot) {
    return !Odmitnout() && slot.drzeno == 0 && ws.scena;
}

bool TForm1::ZadejStartACil(std::unique_ptr<TKonfigurace>& s, std::unique_ptr<TKonfigurace>& c,
                            TColor barvaStartu, TColor barvaCile) {
    s = ws.model->ZadejKonfiguraci("Konfigurace robotu při startu", ws.scena->start.x,
                                   ws.scena->start.y);
    // Without a start the goal is not asked for, and nothing is drawn until both exist.
    if (!s) {
        return false;
    }
    c = ws.model->ZadejKonfiguraci("Konfigurace robotu v cíli", ws.scena->cil.x, ws.scena->cil.y);
    if (!c) {
        return false;
    }
    ws.model->Vykresli(Canvas(), *s, barvaStartu, meritko);
    ws.model->Vykresli(Canvas(), *c, barvaCile, meritko);
    return true;
}

bool TForm1::PripravKonceOkna(const TModel* model, TKonceBehu& konce, const TZadaniKoncu& zadej) {
    if (const std::optional<TStavVysledku> odmitnuti =
            PripravKonce(*ws.scena, model, ws.scena->start, ws.scena->cil, zadej, konce)) {
        ShowMessage(TextStavu(*odmitnuti));
    }
    // The start decides, not the refusal: a missing start gives false even when no message was
    // shown.
    return konce.start != nullptr;
}

TZadaniKoncu TForm1::ZadaniKonfiguraci(TColor barvaStartu, TColor barvaCile) {
    return [this, barvaStartu, barvaCile](TKonceBehu& k) {
        return ZadejStartACil(k.start, k.cil, barvaStartu, barvaCile);
    };
}

TZadaniKoncu TForm1::ZadaniBodu(double vzdalenost) {
    return [this, vzdalenost](TKonceBehu& k) {
        // The obstacles grow in the scene itself, and only when the callback runs.
        ws.scena->ZvetsiPrekazky(vzdalenost);
        k.start = std::make_unique<TKonfigurace>(ws.scena->start.x, ws.scena->start.y);
        k.cil = std::make_unique<TKonfigurace>(ws.scena->cil.x, ws.scena->cil.y);
        return true;
    };
}
