#pragma once

#include "Rozsah.h"

#include <string>

class QLineEdit;

// Reading the parameter fields of the window when a command runs. A text that is not a number,
// or a number outside the field's range, ends the command with the platform's conversion error,
// whose Czech text names the field and its range; the command has changed nothing by then.

// An integer in od … do_.
int CtiCelePole(const QLineEdit* pole, const std::string& nazev, int od, int do_);

using TRozsahPole = TRozsah;

// A real written with a decimal comma, in the range.
double CtiRealnePole(const QLineEdit* pole, const std::string& nazev, TRozsahPole rozsah);

// The same checks for a text typed into an input box.
double CtiRealnyText(const std::string& text, const std::string& nazev, TRozsahPole rozsah);
