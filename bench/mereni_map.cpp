// Imports the real maps of a folder and measures them: the import's time, the counts, the cells
// that come back different after rasterising the scene (should be none), and for each Moving AI
// scenario the shortest visibility-graph polyline against the scenario's optimal octile length.
//
//   mereni_map FOLDER    (FOLDER/movingai/*.map, *.scen; FOLDER/ros/*.yaml)
#include "Mapy.h"
#include "uCteni.h"
#include "uGvisib.h"
#include "uMovingAi.h"
#include "uRos.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <queue>
#include <unordered_map>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The steady clock never goes backwards, so a change of the system time can't distort a
// measurement.
double Sekund(std::chrono::steady_clock::time_point od) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

// A missing folder yields an empty list, so a folder with only movingai or only ros still works.
// Subfolders are not searched, and the extension is compared with its dot and exact case.
std::vector<fs::path> Soubory(const fs::path& slozka, const char* pripona) {
    std::vector<fs::path> s;
    if (fs::is_directory(slozka)) {
        for (const auto& p : fs::directory_iterator(slozka)) {
            if (p.path().extension() == pripona) {
                s.push_back(p.path());
            }
        }
    }
    // Directory iteration has no specified order; sorting keeps the table rows in the same order
    // between runs.
    std::sort(s.begin(), s.end());
    return s;
}

// The best of three imports, and the cells whose rasterised state differs from the grid's.
void ZmerMapu(const fs::path& mapa, const TMrizka& mrizka) {
    double nejlepsi = std::numeric_limits<double>::infinity();
    TVysledekImportu v;
    for (int i = 0; i < 3; ++i) {
        const auto t = std::chrono::steady_clock::now();
        // Each import replaces the previous result, so the time is the best of the three while the
        // counts and the comparison use the last.
        v = ImportujMapu(mapa, {});
        nejlepsi = std::min(nejlepsi, Sekund(t));
    }
    // Rasterising with the import's own cell size lets the two grids be compared index by index;
    // the loop below relies on the result having at least as many cells as the source grid.
    const TMrizka zpet = Rastruj(*v.scena, v.bunka);
    long long lisi = 0;
    for (std::size_t i = 0; i < mrizka.bunky.size(); ++i) {
        lisi += (zpet.bunky[i] == TBunka::Blokovana) != BlokovanaBunka(mrizka.bunky[i], true);
    }
    // Dividing the scene's size by the cell size gives columns and rows: a width of 100 with cells
    // of 0.5 prints 200. The time is turned from seconds into milliseconds.
    std::printf("| %s | %d × %d | %.1f | %lld | %lld | %d | %lld |\n", mapa.filename().c_str(),
                static_cast<int>(v.scena->sirka / v.bunka),
                static_cast<int>(v.scena->vyska / v.bunka), nejlepsi * 1000, v.bunek, v.blokovanych,
                v.prekazek, lisi);
}

// Dijkstra over the built graph with the query's start and goal joined to every vertex they see,
// as the planner joins them; the graph itself is built once for all the queries.
double NejkratsiCesta(const TGrafViditelnosti& graf,
                      const std::unordered_map<const TUzel*, int>& index, TBod start, TBod cil) {
    const TScene& scena = graf.scena;
    const int n = static_cast<int>(graf.uzly.size());
    // Start and goal get numbers just past the real vertices, so the shared graph stays unchanged:
    // with 4 vertices (0 to 3) the start is 4 and the goal 5.
    const int s = n;
    const int g = n + 1;
    const auto bod = [&](int i) {
        return i == s   ? start
               : i == g ? cil
                        : TBod{graf.uzly[i]->konfigurace->x, graf.uzly[i]->konfigurace->y};
    };
    // Visibility from both ends is tested once per vertex here; the search then only looks it up.
    std::vector<char> videStart(n), videCil(n);
    for (int i = 0; i < n; ++i) {
        videStart[i] = !scena.KolizeUseckySeZvetsenymi(start, bod(i));
        videCil[i] = !scena.KolizeUseckySeZvetsenymi(cil, bod(i));
    }
    std::vector<double> d(n + 2, std::numeric_limits<double>::infinity());
    using T = std::pair<double, int>;
    std::priority_queue<T, std::vector<T>, std::greater<>> fronta;
    d[s] = 0;
    fronta.push({0, s});
    while (!fronta.empty()) {
        const auto [du, u] = fronta.top();
        fronta.pop();
        // The queue can't lower an entry's distance, so an improved vertex is pushed again and its
        // older, longer entry is dropped here.
        if (du > d[u]) {
            continue;
        }
        // Entries leave the queue in order of length, so the goal's first removal is final. If it
        // was queued at 12 and later at 10, the 10 comes out first.
        if (u == g) {
            return du;
        }
        const auto uvolni = [&](int w) {
            const double dw = du + DelkaUsecky(bod(u), bod(w));
            if (dw < d[w]) {
                d[w] = dw;
                fronta.push({dw, w});
            }
        };
        if (u == s) {
            for (int i = 0; i < n; ++i) {
                if (videStart[i]) {
                    uvolni(i);
                }
            }
            if (!scena.KolizeUseckySeZvetsenymi(start, cil)) {
                uvolni(g);
            }
            // The start has no entry in graf.uzly, so it must not reach the neighbour loop below.
            continue;
        }
        // Neighbours are stored as pointers; the map turns them into positions in graf.uzly, and
        // at() throws if one is not listed there.
        for (const TUzelGV* w : graf.uzly[u]->sousede) {
            uvolni(index.at(w));
        }
        if (videCil[u]) {
            uvolni(g);
        }
    }
    // The queue ran empty before the goal was reached; the caller recognises this by the infinite
    // length.
    return std::numeric_limits<double>::infinity();
}

void ZmerScenar(const fs::path& scen, const fs::path& slozka) {
    const std::vector<TDotazScen> dotazy = NactiScen(scen);
    // The map is taken from the first query, and all the scenario's queries are measured on it.
    const fs::path mapa = slozka / dotazy.front().mapa;
    TVysledekImportu v = ImportujMapu(mapa, {});
    TGrafViditelnosti graf(*v.scena);
    // Obstacles are enlarged before the graph is built, and the clock starts only afterwards, so
    // the build time covers neither the import nor the enlargement.
    v.scena->ZvetsiPrekazky(PopisParametruGV().Vychozi().vzdalenostOdPrekazek);
    const auto t = std::chrono::steady_clock::now();
    graf.VytvorGraf();
    const double stavba = Sekund(t);
    std::unordered_map<const TUzel*, int> index;
    for (std::size_t i = 0; i < graf.uzly.size(); ++i) {
        index[graf.uzly[i].get()] = static_cast<int>(i);
    }
    const std::vector<TDotazMapy> q = DotazyScen(dotazy, v.bunka);
    int doJedne = 0;
    int doZaokrouhleni = 0;
    int nalezeno = 0;
    double nejmensi = std::numeric_limits<double>::infinity();
    double nejvetsi = 0;
    for (const TDotazMapy& d : q) {
        // A zero optimum can't be divided by. Such queries, like unreachable ones, still count in
        // the queries column but not among those found.
        if (*d.optimum == 0) {
            continue;
        }
        const double delka = NejkratsiCesta(graf, index, d.start, d.cil);
        if (!std::isfinite(delka)) {
            continue;
        }
        ++nalezeno;
        // The ratio can fall below 1 because the polyline may take any direction, while an octile
        // path is limited to eight: 2 cells across and 1 up is 2.236 against 2.414, a ratio of
        // 0.926.
        const double pomer = delka / *d.optimum;
        doJedne += pomer <= 1.0 ? 1 : 0;
        // The file keeps 8 decimals of the optimum: a straight way may come out a hair above it.
        doZaokrouhleni += pomer <= 1.0 + 1e-8 ? 1 : 0;
        nejmensi = std::min(nejmensi, pomer);
        nejvetsi = std::max(nejvetsi, pomer);
    }
    // The percentage is of the queries found, with max() guarding against division by zero. When
    // none is found, the least ratio prints as infinity and the largest as 0.
    std::printf("| %s | %zu | %zu | %.2f | %d | %d (%.1f %%) | %d | %.3f | %.10f |\n",
                scen.filename().c_str(), q.size(), graf.uzly.size(), stavba, nalezeno, doJedne,
                100.0 * doJedne / std::max(1, nalezeno), doZaokrouhleni, nejmensi, nejvetsi);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "mereni_map SLOŽKA (s podsložkami movingai a ros)\n");
        return 2;
    }
    const fs::path slozka = argv[1];
    std::printf("| map | size | import ms | cells | blocked | obstacles | cells differing |\n"
                "|---|---|---|---|---|---|---|\n");
    for (const fs::path& mapa : Soubory(slozka / "movingai", ".map")) {
        // The grid is read here separately from the import, untimed, as the reference ZmerMapu
        // compares with.
        const TMrizka m = CtiMovingAi(CtiSouborMapy(mapa, 1 << 26), mapa);
        ZmerMapu(mapa, m);
    }
    for (const fs::path& mapa : Soubory(slozka / "ros", ".yaml")) {
        // The YAML file names its image, so it is read first; both are then needed to make the
        // grid. ZmerMapu gets the YAML path, which is what the import opens.
        const TMapaRos ros = CtiYamlRos(CtiSouborMapy(mapa, 1 << 20), mapa);
        // The constant is unsigned because shifting 1 by 31 does not fit a 32-bit signed int.
        const TMrizka m = MrizkaRos(CtiPgm(CtiSouborMapy(ros.obrazek, 1U << 31), ros.obrazek), ros);
        ZmerMapu(mapa, m);
    }
    std::printf(
        "\n| scenario | queries | graph vertices | build s | found | within 1.0 | within "
        "1 + 1e-8 | least ratio | largest ratio |\n|---|---|---|---|---|---|---|---|---|\n");
    for (const fs::path& scen : Soubory(slozka / "movingai", ".scen")) {
        ZmerScenar(scen, slozka / "movingai");
    }
    return 0;
}
