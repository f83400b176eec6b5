// The charts of the experiments' results, in a window of their own.
#include "main.h"

#include "GrafyVysledku.h"

void TForm1::ButtonGrafyClick() {
    if (Odmitnout()) {
        return;
    }
    if (OknoGrafu == nullptr) {
        OknoGrafu = new TGrafyVysledku(this);
        OknoGrafu->SpustBeh = [this](const std::function<void()>& cteni) {
            if (Odmitnout()) {
                return;
            }
            const TBehVypoctu beh(*this);
            cteni();
        };
        OknoGrafu->show();
        UmistiVedle(*OknoGrafu); // once shown: its frame is known then
    }
    OknoGrafu->show();
    OknoGrafu->ButtonNacistClick();
    // In front again once the file dialog has gone.
    OknoGrafu->raise();
    OknoGrafu->activateWindow();
}
