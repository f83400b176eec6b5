// Saves a seeded random population over a scene file as the window's "Uložit popul." does, and
// prints each chromosome's genes (count, then x y of each gene in exact form, one chromosome a
// line), so that the check of the file reference can compare what its population reader reads.

#include "Convert.h"
#include "Errors.h"
#include "Random.h"
#include "uGA.h"
#include "uScene.h"

#include <cstdlib>
#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: docs_populace SCENE OUTPUT COUNT SEED\n";
        return 2;
    }
    try {
        const std::unique_ptr<TScene> scena = NactiScenu(argv[1]);
        RandSeed(std::strtoull(argv[4], nullptr, 10));
        const TPopulace populace(std::atoi(argv[3]), *scena, 1, 5,
                                 NastaveniHolonomni(VahyFitness(TParametryGA{})),
                                 GeneratorVlakna());
        populace.Uloz(argv[2]);
        for (const auto& [stitek, c] : populace.chromozomy) {
            std::cout << c->GenyCount;
            for (int i = 0; i < c->GenyCount; ++i) {
                std::cout << ' ' << FloatToStrPresne(c->Gen(i).x) << ' '
                          << FloatToStrPresne(c->Gen(i).y);
            }
            std::cout << '\n';
        }
    } catch (const EPlatformError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
