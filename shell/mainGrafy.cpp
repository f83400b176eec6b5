// The charts of the experiments' results, in a window of their own.
#include "main.h"

#include "GrafyVysledku.h"

void TForm1::ButtonGrafyClick() {
    if (OknoGrafu == nullptr) {
        OknoGrafu = new TGrafyVysledku(this);
        UmistiVedle(*OknoGrafu);
    }
    OknoGrafu->show();
    OknoGrafu->ButtonNacistClick();
    // In front again once the file dialog has gone.
    OknoGrafu->raise();
    OknoGrafu->activateWindow();
}
