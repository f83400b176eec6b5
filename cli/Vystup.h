#pragma once

#include "Dotaz.h"
#include "uVystupCesty.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The result of a query with what made it (program version, seed, parameters, the scene file's
// SHA-256), as JSON (with the chosen poses and the figures) or as CSV (a row per action, the
// provenance and the figures in leading "#" lines; the poses go to a file of their own).
std::string VystupJson(const TDotaz& dotaz, const TVysledekDotazu& vysledek,
                       const std::string& hashSceny, TVyberPoloh vyber = {});
std::string VystupCsv(const TDotaz& dotaz, const TVysledekDotazu& vysledek,
                      const std::string& hashSceny);

// The GA's fields as (name, exact value) pairs, for outputs and side files.
std::vector<std::pair<std::string, std::string>> ParametryGA(const TParametryGA& g);
// The fields of the tab "Trans." in the same way, its GA's with "ga_" before their names.
std::vector<std::pair<std::string, std::string>> ParametryTransformace(const TParametryTrans& t);

// Has zapis write a temporary file beside soubor and puts it in soubor's place only when the
// writing succeeded, so that a failed write leaves no half-written file; raises EInOutError (or
// what zapis raises).
void ZapisPresDocasny(const std::string& soubor,
                      const std::function<void(const std::string&)>& zapis);
// Writes text to soubor in that way.
void ZapisCele(const std::string& soubor, const std::string& text);

inline constexpr const char* verzeProgramu = TRAVIK_VERSION;
