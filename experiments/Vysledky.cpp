/*
 * Turns runs into comma-separated rows and reads them back. Writing and reading share one column
 * order: the fixed columns, then the figures listed in popisyMetrik except the length, which has a
 * fixed column. ZapisMetriky puts a path's figures into a row, RadekVysledku makes its text, and
 * NactiVysledky chooses the layout by the header and passes the cells to CtiRadek. A cell that
 * cannot be read raises EConvertError, which NactiVysledky turns into an EInOutError with the line
 * and the file.
 */
#include "Vysledky.h"

#include "Convert.h"
#include "Errors.h"
#include "RecordFile.h"
#include "uPopisMetrik.h"

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <variant>

namespace {

// The columns of files written before the path's figures were kept.
constexpr std::array sloupceDrive{"experiment", "planner",    "pair",    "start",   "goal",
                                  "generation", "individual", "solved",  "seconds", "setup_seconds",
                                  "distance",   "length",     "changes", "fitness", "nodes",
                                  "waiting",    "source"};
// This is both the cell count of a row without figures and the index of the first figure cell in a
// longer row.
constexpr std::size_t sloupcuDrive = sloupceDrive.size();

// The rows' members of the figures in the order of their descriptions; the length is the column
// of its own above, which every planner fills.
using TClenMetriky =
    std::variant<std::optional<bool> TVysledekDvojice::*, std::optional<double> TVysledekDvojice::*,
                 std::optional<long long> TVysledekDvojice::*>;
// Shares its index with popisyMetrik: entry i here receives the figure described by entry i there.
// The variant lets one loop handle bool, real and integer members through std::visit. Several
// members have the same type, so a swapped pair would still compile and put values under the wrong
// column.
const std::array<TClenMetriky, popisyMetrik.size()> clenyMetrik{
    &TVysledekDvojice::platna,        &TVysledekDvojice::delka,
    &TVysledekDvojice::vzdalenostMin, &TVysledekDvojice::vzdalenostPrumer,
    &TVysledekDvojice::hladkost,      &TVysledekDvojice::couvani,
    &TVysledekDvojice::maxKrivost,    &TVysledekDvojice::kroku};
// The loops over popisyMetrik skip the figure of this name. The skip must be the same in the
// header, the reader and the writer; left out in one of them, the cells after it would shift by
// one.
const std::string_view delka = "length";

// Every column: the earlier ones, then the figures.
const std::vector<std::string>& Sloupce() {
    // Built on the first call and then shared by reference, so the header and the error text of
    // NactiVysledky come from one list.
    static const std::vector<std::string> sloupce = [] {
        std::vector<std::string> s(sloupceDrive.begin(), sloupceDrive.end());
        for (const TPopisMetriky& p : popisyMetrik) {
            if (p.nazev != delka) {
                s.emplace_back(p.nazev);
            }
        }
        return s;
    }();
    return sloupce;
}

// Joins the first pocet column names. The value must not exceed the size of Sloupce();
// sloupcuDrive gives the header that ends with "source".
std::string Hlavicka(std::size_t pocet) {
    std::string h;
    for (std::size_t i = 0; i < pocet; ++i) {
        h += (i > 0 ? "," : "") + Sloupce()[i];
    }
    return h;
}

// A missing value becomes an empty cell, which CtiVolitelne reads back as missing. Reals go
// through FloatToStrPresne, since the rows must give back the same doubles.
template <typename T> std::string Volitelne(const std::optional<T>& v) {
    if (!v) {
        return {};
    }
    if constexpr (std::is_floating_point_v<T>) {
        return FloatToStrPresne(*v);
    } else {
        return IntToStr(*v);
    }
}

// Splits at each comma and knows no quoting, so a text cell cannot contain a comma. An empty line
// gives no cells.
std::vector<std::string> Bunky(const std::string& radek) {
    std::vector<std::string> bunky;
    std::string bunka;
    std::istringstream s(radek);
    while (std::getline(s, bunka, ',')) {
        bunky.push_back(bunka);
    }
    // getline reports no cell after a final comma: "1,," gives "1" and an empty cell, and this
    // adds the third. Without it a row whose last figure is missing would be one cell short and be
    // refused.
    if (!radek.empty() && radek.back() == ',') {
        bunky.emplace_back();
    }
    return bunky;
}

// Accepts a whole cell or throws. stoll alone would read "12x" as 12; here konec is 2, the size is
// 3, and the cell is refused. It would also accept a leading space or plus, so these are tested
// separately.
long long CeleCislo(const std::string& text) {
    std::size_t konec = 0;
    long long v = 0;
    try {
        v = std::stoll(text, &konec);
    } catch (const std::exception&) {
        // Covers text without a number and a number out of range. For empty text konec equals the
        // size, 0, which is why the check below asks for empty text first.
        konec = 0;
    }
    if (text.empty() || konec != text.size() || text.front() == ' ' || text.front() == '+') {
        throw EConvertError("'" + text + "' není platné celé číslo");
    }
    return v;
}

// An empty cell means the run has no such value, which differs from a zero. Cells that must be
// present are read without this function.
template <typename T> std::optional<T> CtiVolitelne(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<T>) {
        return StrToFloatPresne(text);
    } else {
        return static_cast<T>(CeleCislo(text));
    }
}

// Reads cells by position, so b must have either the fixed columns or the full set; NactiVysledky
// checks the count first. The indices follow sloupceDrive, and a column moved there must move here
// and in RadekVysledku too.
TVysledekDvojice CtiRadek(const std::vector<std::string>& b) {
    TVysledekDvojice v;
    v.experiment = static_cast<int>(CeleCislo(b[0]));
    v.planovac = b[1];
    v.dvojice = CeleCislo(b[2]);
    v.start = static_cast<int>(CeleCislo(b[3]));
    v.cil = static_cast<int>(CeleCislo(b[4]));
    v.generace = CtiVolitelne<int>(b[5]);
    v.jedinec = CtiVolitelne<int>(b[6]);
    // Compared as text, so an empty cell or "2" is an error and does not pass for an unsolved run.
    if (b[7] != "0" && b[7] != "1") {
        throw EConvertError("solved je 0 nebo 1, ne '" + b[7] + "'");
    }
    v.vyreseno = b[7] == "1";
    v.sekund = StrToFloatPresne(b[8]);
    v.pripravaSekund = CtiVolitelne<double>(b[9]);
    v.vzdalenost = CtiVolitelne<double>(b[10]);
    v.delka = CtiVolitelne<double>(b[11]);
    v.zmeny = CtiVolitelne<double>(b[12]);
    v.fitness = CtiVolitelne<double>(b[13]);
    v.uzlu = CtiVolitelne<long long>(b[14]);
    v.cekani = CtiVolitelne<long long>(b[15]);
    v.zdroj = b[16];
    // A row of the shorter layout leaves the figures empty. In the longer one sloupec advances for
    // kept figures, while i also counts the skipped length: cell 17 goes to platna (i = 0), cell
    // 18 to vzdalenostMin (i = 2).
    if (b.size() > sloupcuDrive) {
        std::size_t sloupec = sloupcuDrive;
        for (std::size_t i = 0; i < popisyMetrik.size(); ++i) {
            if (popisyMetrik[i].nazev == delka) {
                continue;
            }
            const std::string& text = b[sloupec++];
            std::visit(
                [&]<typename T>(std::optional<T> TVysledekDvojice::*clen) {
                    // A bool has three states here: empty for missing, "0" and "1".
                    if constexpr (std::is_same_v<T, bool>) {
                        if (!text.empty() && text != "0" && text != "1") {
                            throw EConvertError(std::string(popisyMetrik[i].nazev) +
                                                " je 0 nebo 1, ne '" + text + "'");
                        }
                        v.*clen = text.empty() ? std::nullopt : std::optional<bool>(text == "1");
                    } else {
                        v.*clen = CtiVolitelne<T>(text);
                    }
                },
                clenyMetrik[i]);
        }
        // Checked apart from the other reals because infinity is allowed, for a turn on the spot.
        // NaN needs its own test, since NaN < 0 is false.
        if (v.maxKrivost && (std::isnan(*v.maxKrivost) || *v.maxKrivost < 0)) {
            throw EConvertError("max_curvature musí být číslo nejméně 0, ne '" +
                                FloatToStrPresne(*v.maxKrivost) + "'");
        }
    }
    // Times and lengths are finite and not negative, the other reals finite.
    const struct {
        const char* nazev;
        std::optional<double> hodnota;
        bool nezaporne;
    } realne[] = {{"seconds", v.sekund, true},
                  {"setup_seconds", v.pripravaSekund, true},
                  {"distance", v.vzdalenost, true},
                  {"length", v.delka, true},
                  {"changes", v.zmeny, false},
                  {"fitness", v.fitness, false},
                  {"clearance_min", v.vzdalenostMin, true},
                  {"clearance_mean", v.vzdalenostPrumer, true},
                  {"smoothness", v.hladkost, true}};
    for (const auto& r : realne) {
        // A missing value passes. isfinite refuses NaN as well as both infinities, so the
        // comparison with 0 sees ordinary numbers.
        if (r.hodnota && (!std::isfinite(*r.hodnota) || (r.nezaporne && *r.hodnota < 0))) {
            throw EConvertError(std::string(r.nazev) + " musí být konečné číslo" +
                                (r.nezaporne ? " nejméně 0" : "") + ", ne '" +
                                FloatToStrPresne(*r.hodnota) + "'");
        }
    }
    // Whether the planner and the pair belong to the experiment is decided later by ChybaRadku.
    // That function tests the upper bound of the pair number and relies on negative ones being
    // refused here.
    if (v.experiment < 1 || v.experiment > 4 || v.planovac.empty() || v.dvojice < 0) {
        throw EConvertError("neznámý experiment, plánovač nebo dvojice");
    }
    return v;
}

} // namespace

// Copies the figures of m into v, converting each double to the type of its member: a bool is true
// for a nonzero value, a count is cast to an integer. The length is skipped, so v.delka stays as
// the caller set it.
void ZapisMetriky(TVysledekDvojice& v, const TMetrikyCesty& m) {
    for (std::size_t i = 0; i < popisyMetrik.size(); ++i) {
        if (popisyMetrik[i].nazev == delka) {
            continue;
        }
        const double hodnota = popisyMetrik[i].hodnota(m);
        std::visit(
            [&]<typename T>(std::optional<T> TVysledekDvojice::*clen) {
                if constexpr (std::is_same_v<T, bool>) {
                    v.*clen = hodnota != 0;
                } else {
                    v.*clen = static_cast<T>(hodnota);
                }
            },
            clenyMetrik[i]);
    }
}

std::string HlavickaVysledku() {
    return Hlavicka(Sloupce().size());
}

// The cells must stand in the order of sloupceDrive, because CtiRadek takes them by index.
// planovac and zdroj are written as they are and must contain no comma or line break. The line end
// is left to the caller.
std::string RadekVysledku(const TVysledekDvojice& v) {
    std::vector<std::string> bunky{IntToStr(v.experiment),
                                   v.planovac,
                                   IntToStr(v.dvojice),
                                   IntToStr(v.start),
                                   IntToStr(v.cil),
                                   Volitelne(v.generace),
                                   Volitelne(v.jedinec),
                                   v.vyreseno ? "1" : "0",
                                   FloatToStrPresne(v.sekund),
                                   Volitelne(v.pripravaSekund),
                                   Volitelne(v.vzdalenost),
                                   Volitelne(v.delka),
                                   Volitelne(v.zmeny),
                                   Volitelne(v.fitness),
                                   Volitelne(v.uzlu),
                                   Volitelne(v.cekani),
                                   v.zdroj};
    // Adds the figures in popisyMetrik order, as Sloupce names them. A run without a path gets
    // empty cells here, so the cell count does not depend on the result.
    for (std::size_t i = 0; i < popisyMetrik.size(); ++i) {
        if (popisyMetrik[i].nazev == delka) {
            continue;
        }
        bunky.push_back(std::visit(
            [&]<typename T>(std::optional<T> TVysledekDvojice::*clen) -> std::string {
                if constexpr (std::is_same_v<T, bool>) {
                    return (v.*clen) ? (*(v.*clen) ? "1" : "0") : "";
                } else {
                    return Volitelne(v.*clen);
                }
            },
            clenyMetrik[i]));
    }
    std::string radek;
    for (std::size_t i = 0; i < bunky.size(); ++i) {
        radek += (i > 0 ? "," : "") + bunky[i];
    }
    return radek;
}

std::string SouborVysledku(int cislo) {
    return "Testlog_" + IntToStr(cislo) + "_vysledky.csv";
}

// Checks the header, then reads row by row. One wrong row rejects the whole file, so a caller gets
// either the complete list or an exception.
std::vector<TVysledekDvojice> NactiVysledky(const std::string& soubor,
                                            const std::function<bool(long long)>& pokracovat) {
    OverBeznySoubor(soubor);
    std::ifstream vstup(soubor, std::ios::binary);
    if (!vstup) {
        throw EInOutError("Soubor nelze otevřít: " + soubor);
    }
    std::string radek;
    CtiRadek(vstup, radek, soubor);
    // The whole header line must match, names and order included. The match fixes the cell count
    // for the rest of the file: 24 with the figures, 17 without; 0 means neither layout.
    const std::size_t pocetSloupcu = radek == HlavickaVysledku()       ? Sloupce().size()
                                     : radek == Hlavicka(sloupcuDrive) ? sloupcuDrive
                                                                       : 0;
    if (pocetSloupcu == 0) {
        // The columns with spaces between them, so that a message box can break the line.
        std::string ocekavane;
        for (const std::string& s : Sloupce()) {
            ocekavane += (ocekavane.empty() ? "" : ", ") + s;
        }
        throw EInOutError("Soubor není soubor výsledků (chybí hlavička): " + soubor +
                          "\nOčekávané sloupce: " + ocekavane);
    }
    std::vector<TVysledekDvojice> vysledky;
    // A last line without its "\n" was being written when the process ended: it is no data.
    for (long long cislo = 2; CtiRadek(vstup, radek, soubor); ++cislo) {
        if (pokracovat && cislo % 1000 == 0 && !pokracovat(cislo - 1)) {
            throw EInOutError("Načítání souboru výsledků bylo zastaveno: " + soubor);
        }
        const std::vector<std::string> bunky = Bunky(radek);
        try {
            // Must precede CtiRadek, which indexes the cells without asking for their number.
            if (bunky.size() != pocetSloupcu) {
                throw EConvertError(PocetSlovy(std::ssize(bunky), "sloupec", "sloupce", "sloupců") +
                                    " místo " + IntToStr(static_cast<long long>(pocetSloupcu)));
            }
            vysledky.push_back(CtiRadek(bunky));
        } catch (const EConvertError& e) {
            // The converters know the text of a cell but not its place, so the line and the file
            // are added here.
            throw EInOutError("Chybný řádek " + IntToStr(cislo) + " souboru výsledků " + soubor +
                              ": " + e.what());
        }
    }
    // The loop ends when no further line is given; bad() tells a failed read from the end of the
    // data, so a partly read file is not returned as complete.
    if (vstup.bad()) {
        throw EInOutError("Soubor nelze přečíst: " + soubor);
    }
    return vysledky;
}
