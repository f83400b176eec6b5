#pragma once

#include <string>

// The manual pages of the package in the man(7) macros, in Czech as the programs speak.

// travik-batch(1): its commands and every option with its help and default, as the command line
// describes them.
std::string ManualBatch();

// travik(1): the window, its two forms of call and the files it uses.
std::string ManualOkna();

// A text as roff prints it literally: backslashes and hyphens escaped, a line never beginning
// with a control character.
std::string RoffText(const std::string& text);
