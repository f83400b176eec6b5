// travik-manual FOLDER: writes the manual pages travik.1 and travik-batch.1 into FOLDER.
#include "Manual.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

bool Zapis(const std::filesystem::path& soubor, const std::string& text) {
    std::ofstream vystup(soubor, std::ios::binary);
    vystup << text;
    // Closing flushes the buffer, so a write that fails only then is seen by the test below. A
    // file that could not be opened fails the same test.
    vystup.close();
    if (!vystup) {
        std::fprintf(stderr, "Soubor nelze zapsat: %s\n", soubor.string().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Použití: travik-manual SLOŽKA\n");
        return 2;
    }
    const std::filesystem::path slozka = argv[1];
    // The second page is written only if the first one succeeded; either failure gives exit code
    // 1.
    return Zapis(slozka / "travik.1", ManualOkna()) &&
                   Zapis(slozka / "travik-batch.1", ManualBatch())
               ? 0
               : 1;
}
