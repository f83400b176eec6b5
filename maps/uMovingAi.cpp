/*
 * Turns the text of Moving AI maps and scenarios into a grid and into queries in scene units. A
 * map goes from ImportujMovingAi through CtiMovingAi to ImportujMrizku, which makes the scene.
 * Scenario queries are parsed by CtiScen, compared with their grid by OverScen and scaled by
 * DotazyScen, whose bunka has to be the cell size the scene was built with. OverScen indexes the
 * grid directly and relies on the coordinate ranges CtiScen enforces.
 */
#include "uMovingAi.h"

#include "Convert.h"
#include "uCteni.h"

#include <cmath>

namespace {

// The value of a header line "klic N".
int HodnotaHlavicky(TRadky& radky, std::string_view klic, const std::filesystem::path& soubor) {
    std::string_view radek;
    if (!radky.Dalsi(radek)) {
        // The reader counts only lines it has delivered, so the missing one is the next number.
        throw EChybaMapy(soubor, radky.Cislo() + 1, "chybí řádek „" + std::string(klic) + " N“");
    }
    radek = BezMezer(radek);
    long long v = 0;
    // The key is tested first because substr throws when the line is shorter than the key. "height
    // 512" leaves " 512", trimmed to "512".
    if (!radek.starts_with(klic) || !CeleCislo(BezMezer(radek.substr(klic.size())), v)) {
        throw EChybaMapy(soubor, radky.Cislo(), "očekává se „" + std::string(klic) + " N“");
    }
    if (v < 1 || v > nejvicBunekStrany) {
        throw EChybaMapy(soubor, radky.Cislo(),
                         std::string(klic) + " musí být od 1 do " + IntToStr(nejvicBunekStrany));
    }
    return static_cast<int>(v);
}

// Leaves b untouched for an unknown character. A swamp keeps a kind of its own so that it can be
// counted, while BlokovanaBunka still takes it as passable.
bool CtiBunku(char c, TBunka& b) {
    switch (c) {
    case '.':
    case 'G':
        b = TBunka::Volna;
        return true;
    case '@':
    case 'O':
    case 'T':
    case 'W':
        b = TBunka::Blokovana;
        return true;
    case 'S':
        b = TBunka::Bazina;
        return true;
    default:
        return false;
    }
}

} // namespace

TMrizka CtiMovingAi(std::string_view text, const std::filesystem::path& soubor) {
    TRadky radky(text);
    std::string_view radek;
    if (!radky.Dalsi(radek) || BezMezer(radek) != "type octile") {
        throw EChybaMapy(soubor, 1, "očekává se „type octile“");
    }
    const int vyska = HodnotaHlavicky(radky, "height", soubor);
    const int sirka = HodnotaHlavicky(radky, "width", soubor);
    // Each side may pass on its own and the product still be too large: 20000 × 20000 is 400
    // million cells against a limit of 50 million.
    if (static_cast<long long>(sirka) * vyska > nejvicBunek) {
        throw EChybaMapy(soubor, radky.Cislo(),
                         "mapa má víc než " + IntToStr(nejvicBunek) + " buněk");
    }
    if (!radky.Dalsi(radek) || BezMezer(radek) != "map") {
        throw EChybaMapy(soubor, radky.Cislo(), "očekává se „map“");
    }
    // Every row is there before the grid is allocated, so a short file costs no memory.
    if (text.size() < static_cast<std::size_t>(sirka) * static_cast<std::size_t>(vyska)) {
        throw EChybaMapy(soubor, 0,
                         "soubor je na mapu " + IntToStr(sirka) + " × " + IntToStr(vyska) +
                             " příliš krátký");
    }
    TMrizka mrizka(sirka, vyska);
    for (int y = 0; y < vyska; ++y) {
        if (!radky.Dalsi(radek)) {
            throw EChybaMapy(soubor, radky.Cislo() + 1,
                             "chybí řádek mapy " + IntToStr(y + 1) + " z " + IntToStr(vyska));
        }
        // The row is compared untrimmed, with only its line end removed, so a trailing blank makes
        // it too long.
        if (std::ssize(radek) != sirka) {
            throw EChybaMapy(soubor, radky.Cislo(),
                             "řádek má délku " + IntToStr(std::ssize(radek)) + " místo " +
                                 IntToStr(sirka));
        }
        for (int x = 0; x < sirka; ++x) {
            // CtiBunku writes straight into the grid's cell.
            if (!CtiBunku(radek[static_cast<std::size_t>(x)], mrizka.Bunka(x, y))) {
                throw EChybaMapy(soubor, radky.Cislo(),
                                 "neznámá buňka „" +
                                     std::string(1, radek[static_cast<std::size_t>(x)]) +
                                     "“ ve sloupci " + IntToStr(x + 1));
            }
        }
    }
    // Blank lines may follow the last row; other text means that the header's height does not
    // match the rows.
    while (radky.Dalsi(radek)) {
        if (!BezMezer(radek).empty()) {
            throw EChybaMapy(soubor, radky.Cislo(), "za posledním řádkem mapy je další text");
        }
    }
    return mrizka;
}

TVysledekImportu ImportujMovingAi(const std::filesystem::path& soubor, const TVolbyImportu& volby) {
    // A row of a map ends with a line end, CR LF at most.
    constexpr auto nejvic =
        static_cast<std::uintmax_t>(nejvicBunek + 3LL * nejvicBunekStrany + 1000);
    // With at most 20000 rows, line ends take up to 40000 bytes, which leaves 21000 of the bound
    // for the header and trailing blank lines.
    const TMrizka mrizka = CtiMovingAi(CtiSouborMapy(soubor, nejvic), soubor);
    return ImportujMrizku(mrizka, volby, vychoziBunkaMovingAi, soubor);
}

std::vector<TDotazScen> CtiScen(std::string_view text, const std::filesystem::path& soubor) {
    TRadky radky(text);
    std::string_view radek;
    // The 7 is the length of "version"; the prefix test before it keeps substr within the line.
    if (!radky.Dalsi(radek) || !BezMezer(radek).starts_with("version") ||
        (BezMezer(BezMezer(radek).substr(7)) != "1" &&
         BezMezer(BezMezer(radek).substr(7)) != "1.0")) {
        throw EChybaMapy(soubor, 1, "očekává se „version 1“");
    }
    std::vector<TDotazScen> dotazy;
    while (radky.Dalsi(radek)) {
        if (BezMezer(radek).empty()) {
            continue;
        }
        std::vector<std::string_view> pole;
        std::size_t od = 0;
        // Only tabs separate fields, so a map name may contain spaces. Two tabs in a row give an
        // empty field, which keeps the later fields in their places.
        for (std::size_t tab = radek.find('\t'); tab != std::string_view::npos;
             od = tab + 1, tab = radek.find('\t', od)) {
            pole.push_back(radek.substr(od, tab - od));
        }
        pole.push_back(radek.substr(od));
        if (pole.size() != 9) {
            throw EChybaMapy(soubor, radky.Cislo(),
                             "dotaz nemá 9 polí oddělených tabulátorem (má " +
                                 IntToStr(std::ssize(pole)) + ")");
        }
        long long cisla[7] = {};
        // Positions of the integer fields; 1 is the map's name and 8 the real-valued length. The
        // results are packed, so cisla[1] comes from pole[2], the width.
        const int indexy[7] = {0, 2, 3, 4, 5, 6, 7};
        for (int i = 0; i < 7; ++i) {
            if (!CeleCislo(BezMezer(pole[static_cast<std::size_t>(indexy[i])]), cisla[i]) ||
                cisla[i] < 0 || cisla[i] > nejvicBunekStrany) {
                throw EChybaMapy(soubor, radky.Cislo(),
                                 "pole " + IntToStr(indexy[i] + 1) + " není celé číslo od 0 do " +
                                     IntToStr(nejvicBunekStrany));
            }
        }
        TDotazScen d;
        // Kept so that OverScen can still name the line after the text is gone.
        d.radek = radky.Cislo();
        d.bucket = static_cast<int>(cisla[0]);
        d.mapa = std::string(BezMezer(pole[1]));
        d.sirka = static_cast<int>(cisla[1]);
        d.vyska = static_cast<int>(cisla[2]);
        d.sx = static_cast<int>(cisla[3]);
        d.sy = static_cast<int>(cisla[4]);
        d.gx = static_cast<int>(cisla[5]);
        d.gy = static_cast<int>(cisla[6]);
        double v = 0;
        if (!KonecneCislo(BezMezer(pole[8]), v) || v < 0) {
            throw EChybaMapy(soubor, radky.Cislo(), "optimální délka není nezáporné číslo");
        }
        d.optimum = v;
        // Negative values were refused above, so the upper bounds suffice. A width or height of 0
        // fails here too, since no coordinate is below it.
        if (d.sx >= d.sirka || d.gx >= d.sirka || d.sy >= d.vyska || d.gy >= d.vyska) {
            throw EChybaMapy(soubor, radky.Cislo(), "start nebo cíl leží mimo mapu");
        }
        dotazy.push_back(std::move(d));
    }
    return dotazy;
}

std::vector<TDotazScen> NactiScen(const std::filesystem::path& soubor) {
    // A line of a query holds at least 18 characters; a million queries is beyond any benchmark.
    return CtiScen(CtiSouborMapy(soubor, 100'000'000), soubor);
}

void OverScen(const std::vector<TDotazScen>& dotazy, const TMrizka& mrizka, bool neznameBlokovane,
              const std::filesystem::path& soubor) {
    for (const TDotazScen& d : dotazy) {
        // Must come before the cells are looked up: CtiScen held them within the query's own size,
        // and only equal sizes put them within this grid, whose Bunka checks no bounds.
        if (d.sirka != mrizka.sirka || d.vyska != mrizka.vyska) {
            throw EChybaMapy(soubor, d.radek,
                             "dotaz je pro mapu " + IntToStr(d.sirka) + " × " + IntToStr(d.vyska) +
                                 ", mapa má " + IntToStr(mrizka.sirka) + " × " +
                                 IntToStr(mrizka.vyska));
        }
        // A swamp passes as start or goal. CtiMovingAi never produces Neznama, so for its grids
        // neznameBlokovane changes nothing.
        if (BlokovanaBunka(mrizka.Bunka(d.sx, d.sy), neznameBlokovane) ||
            BlokovanaBunka(mrizka.Bunka(d.gx, d.gy), neznameBlokovane)) {
            throw EChybaMapy(soubor, d.radek, "start nebo cíl leží v blokované buňce");
        }
    }
}

std::vector<TDotazMapy> DotazyScen(const std::vector<TDotazScen>& dotazy, double bunka) {
    std::vector<TDotazMapy> vysledek;
    vysledek.reserve(dotazy.size());
    // The centre of a cell: with bunka 16, cell (2, 3) becomes the point (40, 56).
    const auto stred = [bunka](int x, int y) { return TBod{(x + 0.5) * bunka, (y + 0.5) * bunka}; };
    for (const TDotazScen& d : dotazy) {
        // The headings stay unset, as a scenario gives none.
        TDotazMapy q;
        q.start = stred(d.sx, d.sy);
        q.cil = stred(d.gx, d.gy);
        // The file's length is in cells, so it scales like the coordinates: 10 cells at bunka 16
        // are 160 units.
        q.optimum = d.optimum * bunka;
        q.skupina = d.bucket;
        vysledek.push_back(q);
    }
    return vysledek;
}
