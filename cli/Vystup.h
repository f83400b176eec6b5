#pragma once

#include "Dotaz.h"
#include "Popis.h"
#include "RecordFile.h"
#include "uVystupCesty.h"

#include <string>

// The result of a query with what made it (program version, seed, parameters, the scene file's
// SHA-256), as JSON (with the chosen poses and the figures) or as CSV (a row per action, the
// provenance and the figures in leading "#" lines; the poses go to a file of their own). The
// JSON names the program that made it: travik-batch, or the Python module.
std::string VystupJson(const TDotaz& dotaz, const TVysledekDotazu& vysledek,
                       const std::string& hashSceny, TVyberPoloh vyber = {},
                       const std::string& program = "travik-batch");
std::string VystupCsv(const TDotaz& dotaz, const TVysledekDotazu& vysledek,
                      const std::string& hashSceny);
