#pragma once

class QCoreApplication;

// Loads Qt's own Czech texts (file dialogs, standard buttons) for a window that speaks Czech.
// False when they are not installed: the dialogs then stay in English.
bool NainstalujCeskePreklady(QCoreApplication& aplikace);
