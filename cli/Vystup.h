#pragma once

#include "Dotaz.h"
#include "Popis.h"
#include "RecordFile.h"

#include <string>

// The result of a query with what made it (program version, seed, parameters, the scene file's
// SHA-256), as JSON or as CSV (a row per action, the provenance in leading "#" lines).
std::string VystupJson(const TDotaz& dotaz, const TVysledekDotazu& vysledek,
                       const std::string& hashSceny);
std::string VystupCsv(const TDotaz& dotaz, const TVysledekDotazu& vysledek,
                      const std::string& hashSceny);
