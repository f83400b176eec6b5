#pragma once

// The file questions every save command of the window asks, apart from the window itself so that
// the charts can ask them too.

#include <string>

// Appends pripona unless the name already ends with exactly it (case-sensitive).
std::string PridejPriponu(const std::string& jmeno, const std::string& pripona);

// Asks where to write a file: the extension added unless it is there, an existing file only after
// the user confirms; false when the user cancels either question.
bool ZeptejSeNaSouborKZapisu(const std::string& filtr, const std::string& pripona,
                             std::string& soubor);
// True when soubor does not exist or the user confirms overwriting it.
bool MuzePrepsat(const std::string& soubor);

// Where a save dialog starts when the user has saved nothing of its kind yet: the user's
// documents, else the home folder.
std::string VychoziSlozkaUkladani();
