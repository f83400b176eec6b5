/*
 * Turns map files into scenes and back, and handles the start and goal queries that go with a map.
 * An import picks the reader by file extension; a cell grid is checked for size, its blocked cells
 * become obstacles, and the start and goal go to free cells. Rastruj goes the other way, from a
 * scene to a grid. Queries become a test set in which query k takes configurations 2k and 2k + 1,
 * and the same numbering links the side file of optimal lengths to planner results in
 * DelkyKOptimu. Malformed input ends in EChybaMapy, which names the file and, where known, the
 * line.
 */
#include "Mapy.h"

#include "Convert.h"
#include "Popis.h"
#include "uCteni.h"
#include "uDruhRobota.h"
#include "uMovingAi.h"
#include "uRos.h"
#include "uSvg.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

// Both sizes are widened before the multiplication, so a grid of 50000 × 50000 cells does not
// overflow int on the way to its cell count.
TMrizka::TMrizka(int sirka0, int vyska0, TBunka vypln)
    : sirka(sirka0), vyska(vyska0),
      bunky(static_cast<std::size_t>(sirka0) * static_cast<std::size_t>(vyska0), vypln) {}

long long TMrizka::Pocet(TBunka druh) const {
    return std::count(bunky.begin(), bunky.end(), druh);
}

namespace {

// Greedy cover: the first free-to-take blocked cell in reading order grows right as far as the
// row allows, then down while the rows below are blocked and untaken over the whole width. The
// rectangles are disjoint and cover every blocked cell, so their union is exact.
std::vector<TObdelnikBunek> Hladove(int sirka, int vyska, const std::vector<char>& blok) {
    // Marks the cells already covered by a rectangle. For the rows 110 and 111 the scan first
    // takes {0, 0, 2, 2}, then finds only the cell (2, 1) left and takes {2, 1, 3, 2}; the end
    // coordinates are exclusive.
    std::vector<char> vzata(blok.size(), 0);
    const auto i = [sirka](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(sirka) +
               static_cast<std::size_t>(x);
    };
    const auto volna = [&](int x, int y) { return blok[i(x, y)] != 0 && vzata[i(x, y)] == 0; };
    std::vector<TObdelnikBunek> obdelniky;
    for (int y = 0; y < vyska; ++y) {
        for (int x = 0; x < sirka; ++x) {
            if (!volna(x, y)) {
                continue;
            }
            int x1 = x + 1;
            while (x1 < sirka && volna(x1, y)) {
                ++x1;
            }
            int y1 = y + 1;
            // The end of each range is reached by pointer arithmetic from its first cell, because
            // in the last row the index of the end may equal the vector's size, which must not be
            // used as a subscript.
            while (y1 < vyska &&
                   std::all_of(&blok[i(x, y1)], &blok[i(x, y1)] + (x1 - x),
                               [](char b) { return b != 0; }) &&
                   std::none_of(&vzata[i(x, y1)], &vzata[i(x, y1)] + (x1 - x),
                                [](char v) { return v != 0; })) {
                ++y1;
            }
            for (int yy = y; yy < y1; ++yy) {
                std::fill(&vzata[i(x, yy)], &vzata[i(x, yy)] + (x1 - x), char{1});
            }
            obdelniky.push_back({x, y, x1, y1});
        }
    }
    return obdelniky;
}

} // namespace

// Covers the blocked cells twice, once on the grid and once on its transpose, and returns the
// smaller set of rectangles; on a tie the cover along the rows wins.
std::vector<TObdelnikBunek> ObdelnikyBunek(const TMrizka& mrizka, bool neznameBlokovane) {
    const int w = mrizka.sirka;
    const int h = mrizka.vyska;
    std::vector<char> radky(mrizka.bunky.size());
    std::vector<char> sloupce(mrizka.bunky.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const char b = BlokovanaBunka(mrizka.Bunka(x, y), neznameBlokovane) ? 1 : 0;
            radky[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                  static_cast<std::size_t>(x)] = b;
            // The transposed copy stores column x as a row of h cells, which is why the second
            // call of Hladove gets h as its width and w as its height.
            sloupce[static_cast<std::size_t>(x) * static_cast<std::size_t>(h) +
                    static_cast<std::size_t>(y)] = b;
        }
    }
    // Corridors run both ways; the cover along the columns (the grid transposed) is often smaller.
    std::vector<TObdelnikBunek> poRadcich = Hladove(w, h, radky);
    std::vector<TObdelnikBunek> poSloupcich = Hladove(h, w, sloupce);
    if (poSloupcich.size() < poRadcich.size()) {
        for (TObdelnikBunek& o : poSloupcich) {
            // Swaps the axes back to the grid's: {1, 0, 4, 2} in the transpose becomes {0, 1, 2,
            // 4}.
            o = {o.y0, o.x0, o.y1, o.x1};
        }
        return poSloupcich;
    }
    return poRadcich;
}

// Returns the reason why the grid can't become a scene, or an empty string when it can.
std::string ChybaVelikosti(int sirka, int vyska, double bunka) {
    // Written as a negated comparison so that NaN is refused too; infinity passes the comparison
    // and is caught by the second test.
    if (!(bunka > 0) || !std::isfinite(bunka)) {
        return "Velikost buňky musí být kladné číslo";
    }
    if (sirka < 1 || vyska < 1 || !PlatnyRozmerSceny(sirka * bunka) ||
        !PlatnyRozmerSceny(vyska * bunka)) {
        return "Mřížka " + IntToStr(sirka) + " × " + IntToStr(vyska) + " buněk s buňkou " +
               FloatToStr(bunka) + " nedává scénu o rozměrech od " +
               FloatToStr(nejmensiRozmerSceny) + " do " + FloatToStr(nejvetsiRozmerSceny);
    }
    return {};
}

// Expects sizes that ChybaVelikosti accepts, as ImportujMrizku checks beforehand. The outlines
// come in cell corners and are scaled by bunka to scene units.
std::unique_ptr<TScene> ScenaZMrizky(const TMrizka& mrizka, double bunka, bool neznameBlokovane) {
    auto scena = std::make_unique<TScene>(mrizka.sirka * bunka, mrizka.vyska * bunka);
    std::vector<TBod> vrcholy;
    for (const std::vector<TRohBunky>& obrys : ObrysyBunek(mrizka, neznameBlokovane)) {
        vrcholy.clear();
        for (const TRohBunky& r : obrys) {
            vrcholy.push_back({r.x * bunka, r.y * bunka});
        }
        scena->prekazky.push_back(std::make_unique<TObs>(vrcholy));
    }
    // Called after the last obstacle is in place, since the obstacles were put straight into the
    // scene's list.
    scena->ObnovMrizku();
    // The start and goal in the centres of the first and the last free cell, so that a planner
    // can run at once.
    const auto stred = [bunka](int x, int y) { return TBod{(x + 0.5) * bunka, (y + 0.5) * bunka}; };
    const std::size_t n = mrizka.bunky.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!BlokovanaBunka(mrizka.bunky[i], neznameBlokovane)) {
            const auto w = static_cast<std::size_t>(mrizka.sirka);
            // The index runs row by row, so the remainder is the column and the quotient the row.
            // With width 10 and cells of 0.5, index 23 is column 3, row 2, and its centre is
            // (1.75, 1.25).
            scena->start = stred(static_cast<int>(i % w), static_cast<int>(i / w));
            break;
        }
    }
    // The decrement sits in the condition because the unsigned index can't go below zero. With one
    // free cell the start and the goal coincide; with none, both loops leave them as the scene was
    // constructed.
    for (std::size_t i = n; i-- > 0;) {
        if (!BlokovanaBunka(mrizka.bunky[i], neznameBlokovane)) {
            const auto w = static_cast<std::size_t>(mrizka.sirka);
            scena->cil = stred(static_cast<int>(i % w), static_cast<int>(i / w));
            break;
        }
    }
    return scena;
}

TVysledekImportu ImportujMrizku(const TMrizka& mrizka, const TVolbyImportu& volby,
                                double vychoziBunka, const std::filesystem::path& soubor) {
    TVysledekImportu v;
    // A cell size that is not positive in the options means that the caller's default applies.
    v.bunka = volby.bunka > 0 ? volby.bunka : vychoziBunka;
    // Checked before the scene is built. The 0 passed as the line keeps a line number out of the
    // message, as the fault concerns the whole grid.
    if (const std::string chyba = ChybaVelikosti(mrizka.sirka, mrizka.vyska, v.bunka);
        !chyba.empty()) {
        throw EChybaMapy(soubor, 0, chyba);
    }
    v.scena = ScenaZMrizky(mrizka, v.bunka, volby.neznameBlokovane);
    v.bunek = static_cast<long long>(mrizka.bunky.size());
    v.bazin = mrizka.Pocet(TBunka::Bazina);
    v.neznamych = mrizka.Pocet(TBunka::Neznama);
    // Unknown cells count as blocked only when the options treat them so; this keeps the sum in
    // step with the cells the scene was built from, and the comparison with the total below
    // depends on it.
    v.blokovanych = mrizka.Pocet(TBunka::Blokovana) + (volby.neznameBlokovane ? v.neznamych : 0);
    v.prekazek = static_cast<int>(v.scena->prekazky.size());
    if (v.bazin > 0) {
        v.varovani.push_back("Bažiny jsou průjezdné (buněk: " + IntToStr(v.bazin) + ")");
    }
    // A map without a free cell is still imported, with a warning instead of an exception.
    if (v.blokovanych == v.bunek) {
        v.varovani.push_back("Mapa nemá volnou buňku");
    }
    return v;
}

// Marks a cell as blocked when its centre lies in an obstacle. Cells are never cleared here, so
// overlapping obstacles add up, and an obstacle that reaches no cell centre leaves no mark.
TMrizka Rastruj(const TScene& scena, double bunka) {
    // A cell per bunka units, the last one possibly cut by the border.
    const auto bunek = [bunka](double delka) {
        // The small slack absorbs rounding in the division: a quotient of 12.0000000000001 gives
        // 12 cells, while 12.3 gives 13. At least one cell remains however short the side is.
        return std::max(1, static_cast<int>(std::ceil(delka / bunka - 1e-9)));
    };
    TMrizka mrizka(bunek(scena.sirka), bunek(scena.vyska));
    std::vector<double> pruseciky;
    for (const auto& o : scena.prekazky) {
        const TObalka& box = o->Obalka();
        // The rows are taken a little generously around the bounding box and clamped to the grid;
        // a row that misses the outline finds no crossings and marks nothing.
        const int r0 = std::max(0, static_cast<int>(std::floor(box.minY / bunka - 0.5)));
        const int r1 = std::min(mrizka.vyska - 1, static_cast<int>(std::ceil(box.maxY / bunka)));
        for (int r = r0; r <= r1; ++r) {
            // The row's centre line against the outline: inside between pairs of crossings, each
            // edge taken half-open in y so that a vertex on the line counts once.
            const double y = (r + 0.5) * bunka;
            pruseciky.clear();
            for (int k = 0; k < o->pocet; ++k) {
                const TBod a = o->body[k];
                const TBod b = o->body[(k + 1) % o->pocet];
                // An edge parallel to the row has both ends on the same side and fails this test,
                // so the division below never has a zero divisor.
                if ((a.y <= y) != (b.y <= y)) {
                    pruseciky.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
                }
            }
            // The crossings come in the order of the edges; sorted, they pair up into the
            // stretches inside the outline.
            std::sort(pruseciky.begin(), pruseciky.end());
            for (std::size_t k = 0; k + 1 < pruseciky.size(); k += 2) {
                // Picks the columns whose centres lie between the two crossings. With cells of 1
                // and crossings at 1.2 and 3.5, c0 is ceil(0.7) = 1 and c1 is floor(3.0) = 3, with
                // centres at 1.5, 2.5 and 3.5.
                const int c0 = std::max(0, static_cast<int>(std::ceil(pruseciky[k] / bunka - 0.5)));
                const int c1 = std::min(
                    mrizka.sirka - 1, static_cast<int>(std::floor(pruseciky[k + 1] / bunka - 0.5)));
                for (int c = c0; c <= c1; ++c) {
                    mrizka.Bunka(c, r) = TBunka::Blokovana;
                }
            }
        }
    }
    return mrizka;
}

// Puts each query's start and then its goal into the set, which gives query k the indices 2k and
// 2k + 1 that DelkyKOptimu relies on. The code typ must belong to a known robot kind, as its
// description is dereferenced at once.
TestMnozina MnozinaDotazu(const std::vector<TDotazMapy>& dotazy, int typ) {
    const TDruhRobota& druh = *DruhRobotaKodu(typ);
    std::vector<std::vector<double>> hodnoty;
    hodnoty.reserve(2 * dotazy.size());
    for (const TDotazMapy& d : dotazy) {
        // The direction from start to goal stands in for a missing heading: from (0, 0) to (0, 2)
        // it is π/2. Coinciding points have no direction and get 0.
        const double k =
            d.cil == d.start ? 0 : std::atan2(d.cil.y - d.start.y, d.cil.x - d.start.x);
        for (const auto& [bod, uhel] :
             {std::pair{d.start, d.uhelStartu}, std::pair{d.cil, d.uhelCile}}) {
            std::vector<double> h{bod.x, bod.y};
            // The resize appends the heading once for each angle of the robot kind; a kind without
            // angles keeps just x and y.
            h.resize(static_cast<std::size_t>(2 + druh.pocetUhlu), uhel.value_or(k));
            hodnoty.push_back(std::move(h));
        }
    }
    TestMnozina mnozina;
    // The call stands outside the assert so that it still runs when asserts are compiled out.
    [[maybe_unused]] const int spatna = mnozina.Nastav(typ, hodnoty);
    assert(spatna == -1); // every point lies in a scene, every heading is finite
    return mnozina;
}

namespace {

// std::to_chars gives the shortest text that reads back as the same double and ignores the locale,
// so a decimal comma can't break the comma-separated lines. The longest such text fits into the 32
// characters.
std::string TextCisla(double v) {
    std::array<char, 32> text{};
    const auto vysledek = std::to_chars(text.data(), text.data() + text.size(), v);
    return std::string(text.data(), vysledek.ptr);
}

} // namespace

std::string OptimaDotazu(const std::vector<TDotazMapy>& dotazy) {
    std::string text = "pair,bucket,distance,optimum\n";
    for (std::size_t k = 0; k < dotazy.size(); ++k) {
        const TDotazMapy& d = dotazy[k];
        // Query 3 of group 1 from (0, 0) to (3, 4) without a known optimum is written as "3,1,5,";
        // the empty last field is what CtiOptima reads back as no optimum.
        text += std::to_string(k) + "," + std::to_string(d.skupina) + "," +
                TextCisla(DelkaUsecky(d.start, d.cil)) + "," +
                (d.optimum ? TextCisla(*d.optimum) : std::string()) + "\n";
    }
    return text;
}

std::filesystem::path SouborOptim(const std::filesystem::path& mnozina) {
    std::filesystem::path p = mnozina;
    // Replaces the last extension only: maze.v2.txt gives maze.v2.optima.csv.
    p.replace_extension(".optima.csv");
    return p;
}

namespace {

// Has to match the first line written by OptimaDotazu, because CtiOptima compares the whole
// header.
const std::string_view hlavickaOptim = "pair,bucket,distance,optimum";

// The side file's fields of a line, at most one more than it has.
std::vector<std::string_view> PoleRadku(std::string_view radek, std::size_t nejvic) {
    std::vector<std::string_view> pole;
    for (std::size_t od = 0;;) {
        const std::size_t carka = radek.find(',', od);
        // Without a further comma the count is huge and substr cuts it to the rest of the line. A
        // trailing comma thus yields one more, empty field, as an unknown optimum needs.
        pole.push_back(BezMezer(radek.substr(od, carka - od)));
        // Stopping one field past the limit lets the caller see that the line is too long without
        // splitting all of it.
        if (carka == std::string_view::npos || pole.size() > nejvic) {
            return pole;
        }
        od = carka + 1;
    }
}

bool NezaporneCislo(std::string_view s, double& v) {
    return KonecneCislo(s, v) && v >= 0;
}

} // namespace

std::vector<TOptimumDotazu> CtiOptima(std::string_view text, const std::filesystem::path& soubor) {
    TRadky radky(text);
    std::string_view radek;
    if (!radky.Dalsi(radek) || BezMezer(radek) != hlavickaOptim) {
        throw EChybaMapy(soubor, 1, "záhlaví není " + std::string(hlavickaOptim));
    }
    // Query k's configurations 2k and 2k + 1 are set indices.
    constexpr long long nejvetsiDvojice = (std::numeric_limits<int>::max() - 1) / 2;
    std::vector<TOptimumDotazu> optima;
    std::unordered_set<int> dvojice;
    while (radky.Dalsi(radek)) {
        if (BezMezer(radek).empty()) {
            continue;
        }
        const std::vector<std::string_view> pole = PoleRadku(radek, 4);
        // Reads the line number when it is called, so the message names the line being processed.
        const auto chyba = [&](const std::string& duvod) {
            return EChybaMapy(soubor, radky.Cislo(), duvod);
        };
        if (pole.size() != 4) {
            throw chyba("očekávají se 4 pole (dvojice, skupina, vzdálenost, optimum)");
        }
        long long k = 0;
        long long skupina = 0;
        TOptimumDotazu o;
        // The largest accepted pair with a 32-bit int is 1073741823, whose goal index 2k + 1 is
        // 2147483647, the last one that fits. The range is tested on the wide integer, before the
        // cast below.
        if (!CeleCislo(pole[0], k) || k < 0 || k > nejvetsiDvojice) {
            throw chyba("dvojice není celé číslo od 0 do " + IntToStr(nejvetsiDvojice));
        }
        if (!CeleCislo(pole[1], skupina) || skupina < std::numeric_limits<int>::min() ||
            skupina > std::numeric_limits<int>::max()) {
            throw chyba("skupina není celé číslo");
        }
        if (!NezaporneCislo(pole[2], o.vzdalenost)) {
            throw chyba("vzdálenost není konečné nezáporné číslo");
        }
        double optimum = 0;
        // An empty field leaves the optimum unset, which differs from an optimum of 0.
        if (!pole[3].empty()) {
            if (!NezaporneCislo(pole[3], optimum)) {
                throw chyba("optimum není prázdné ani konečné nezáporné číslo");
            }
            o.optimum = optimum;
        }
        o.dvojice = static_cast<int>(k);
        o.skupina = static_cast<int>(skupina);
        // A repeated pair is refused, since results are matched to optima by this number alone.
        if (!dvojice.insert(o.dvojice).second) {
            throw chyba("dvojice " + IntToStr(k) + " je v souboru podruhé");
        }
        optima.push_back(o);
    }
    return optima;
}

std::vector<TOptimumDotazu> NactiOptima(const std::filesystem::path& soubor) {
    return CtiOptima(CtiSouborMapy(soubor, 100'000'000), soubor);
}

// Follows the results' description to the test set and from there to its side file of optima. A
// missing description, set entry or side file gives nullopt, whereas a side file that exists but
// is malformed throws from NactiOptima.
std::optional<std::vector<TOptimumDotazu>> OptimaVysledku(const std::filesystem::path& vysledky) {
    const std::string popis = SouborPopisu(vysledky.string());
    if (!std::filesystem::exists(popis)) {
        return std::nullopt;
    }
    for (const auto& [klic, hodnota] : NactiPopis(popis)) {
        // The first entry that names a set decides; later ones are not tried.
        if (klic == klicMnoziny && !hodnota.empty()) {
            const std::filesystem::path optima = SouborOptim(hodnota);
            if (!std::filesystem::exists(optima)) {
                return std::nullopt;
            }
            return NactiOptima(optima);
        }
    }
    return std::nullopt;
}

// Pairs each solved query's path length with its known optimum, grouped by planner. Results
// without a length or without an optimum are left out.
std::vector<TDelkyKOptimu> DelkyKOptimu(const std::vector<TVysledekDvojice>& vysledky,
                                        const std::vector<TOptimumDotazu>& optima) {
    std::unordered_map<int, double> optimum;
    for (const TOptimumDotazu& o : optima) {
        if (o.optimum) {
            optimum.emplace(o.dvojice, *o.optimum);
        }
    }
    std::vector<TDelkyKOptimu> delky;
    for (const TVysledekDvojice& v : vysledky) {
        // Keeps only pairs that are a query of the set: 6 to 7 is query 3, while 7 to 6 and 6 to 8
        // join configurations of no single query.
        if (v.start % 2 != 0 || v.cil != v.start + 1 || !v.vyreseno || !v.delka) {
            continue;
        }
        const auto o = optimum.find(v.start / 2);
        if (o == optimum.end()) {
            continue;
        }
        auto d = std::find_if(delky.begin(), delky.end(),
                              [&](const TDelkyKOptimu& p) { return p.planovac == v.planovac; });
        if (d == delky.end()) {
            // A new planner goes to the end, so the groups keep the order of first appearance. The
            // insertion may move the storage, hence the iterator is taken from its result.
            d = delky.insert(d, TDelkyKOptimu{v.planovac, {}});
        }
        d->body.push_back({o->second, *v.delka});
    }
    return delky;
}

std::vector<TDotazMapy> CtiPolohyCsv(std::string_view text, const std::filesystem::path& soubor,
                                     const TScene& scena, const std::optional<TRamecRos>& ramec) {
    TRadky radky(text);
    std::string_view radek;
    // The header line must exist, but its wording is not checked; a file without one would lose
    // its first query here.
    if (!radky.Dalsi(radek)) {
        throw EChybaMapy(soubor, 1, "chybí řádek záhlaví");
    }
    std::vector<TDotazMapy> dotazy;
    while (radky.Dalsi(radek)) {
        if (BezMezer(radek).empty()) {
            continue;
        }
        std::vector<double> h;
        for (std::size_t od = 0;;) {
            const std::size_t carka = radek.find(',', od);
            double v = 0;
            if (!KonecneCislo(BezMezer(radek.substr(od, carka - od)), v)) {
                throw EChybaMapy(soubor, radky.Cislo(),
                                 "pole " + IntToStr(std::ssize(h) + 1) + " není konečné číslo");
            }
            h.push_back(v);
            // Stops after a seventh number; seven is neither 4 nor 6, so the count check below
            // rejects the line.
            if (carka == std::string_view::npos || h.size() > 6) {
                break;
            }
            od = carka + 1;
        }
        if (h.size() != 4 && h.size() != 6) {
            throw EChybaMapy(soubor, radky.Cislo(),
                             "očekávají se 4 pole (x, y startu a cíle) nebo 6 (i s natočením)");
        }
        const bool uhly = h.size() == 6;
        TDotazMapy d;
        d.start = {h[0], h[1]};
        // With six fields each heading follows its own point, so the goal begins at field 3
        // instead of 2. With four fields the headings stay unset and MnozinaDotazu fills them in.
        d.cil = uhly ? TBod{h[3], h[4]} : TBod{h[2], h[3]};
        if (uhly) {
            d.uhelStartu = h[2];
            d.uhelCile = h[5];
        }
        // The frame converts points and headings from the file to scene coordinates. This must
        // precede the bounds check, which works in the scene.
        if (ramec) {
            d.start = ramec->DoSceny(d.start);
            d.cil = ramec->DoSceny(d.cil);
            if (uhly) {
                d.uhelStartu = ramec->UhelDoSceny(*d.uhelStartu);
                d.uhelCile = ramec->UhelDoSceny(*d.uhelCile);
            }
        }
        if (!scena.ObsahujeBod(d.start) || !scena.ObsahujeBod(d.cil)) {
            throw EChybaMapy(soubor, radky.Cislo(), "start nebo cíl leží mimo scénu");
        }
        dotazy.push_back(d);
    }
    return dotazy;
}

std::vector<TDotazMapy> NactiPolohyCsv(const std::filesystem::path& soubor, const TScene& scena,
                                       const std::optional<TRamecRos>& ramec) {
    return CtiPolohyCsv(CtiSouborMapy(soubor, 100'000'000), soubor, scena, ramec);
}

namespace {

std::string JmenoSouboru(const std::filesystem::path& soubor) {
    return soubor.string();
}

// Lower-cases the extension so that .SVG and .svg select the same format. The characters pass as
// unsigned char because std::tolower is undefined for negative values other than EOF.
std::string Pripona(const std::filesystem::path& soubor) {
    std::string p = soubor.extension().string();
    std::transform(p.begin(), p.end(), p.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return p;
}

} // namespace

// A line number of 0 means the whole file and leaves the line out of the message.
EChybaMapy::EChybaMapy(const std::filesystem::path& soubor, int radek, const std::string& duvod)
    : EInOutError("Soubor " + JmenoSouboru(soubor) +
                  (radek > 0 ? ", řádek " + IntToStr(radek) : std::string()) + ": " + duvod) {}

// For a fault whose place is described by text instead of a line number.
EChybaMapy::EChybaMapy(const std::filesystem::path& soubor, const std::string& misto,
                       const std::string& duvod)
    : EInOutError("Soubor " + JmenoSouboru(soubor) + ", " + misto + ": " + duvod) {}

// The extension alone selects the reader; the content is not looked at here.
TVysledekImportu ImportujMapu(const std::filesystem::path& soubor, const TVolbyImportu& volby) {
    const std::string pripona = Pripona(soubor);
    if (pripona == ".map") {
        return ImportujMovingAi(soubor, volby);
    }
    if (pripona == ".yaml" || pripona == ".yml") {
        return ImportujRos(soubor, volby);
    }
    if (pripona == ".svg") {
        return ImportujSvg(soubor, volby);
    }
    throw EChybaMapy(soubor, 0, "neznámý druh mapy; umím .map, .yaml a .svg");
}

void ExportujMapu(const TScene& scena, const std::filesystem::path& soubor,
                  const TVolbyExportu& volby) {
    const std::string pripona = Pripona(soubor);
    if (pripona == ".yaml" || pripona == ".yml") {
        ExportujRos(scena, soubor, volby);
        return;
    }
    if (pripona == ".svg") {
        return UlozSvg(scena, soubor);
    }
    // A .map file also ends here: it can be imported but not written.
    throw EChybaMapy(soubor, 0, "neznámý druh mapy; zapsat umím .yaml (s .pgm) a .svg");
}
