/*
 * Turns bytes into SHA-256 digests written as hex text, using OpenSSL's one-call EVP interface.
 * Both other functions end in Sha256, so a file's bytes and a scene's own saved form are hashed
 * and spelled the same way, and equal bytes give equal text whichever way they came.
 */
#include "Sha256.h"

#include "Errors.h"
#include "RecordFile.h"
#include "uScene.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <vector>

std::string Sha256(const std::string& data) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> souhrn{};
    unsigned int delka = 0;
    if (EVP_Digest(data.data(), data.size(), souhrn.data(), &delka, EVP_sha256(), nullptr) != 1) {
        throw EPlatformError("SHA-256 nelze spočítat");
    }
    static constexpr char cislice[] = "0123456789abcdef";
    std::string vysledek;
    // The high half of each byte goes first: 0x3a becomes "3a", so leading zeros stay.
    for (unsigned int i = 0; i < delka; ++i) {
        vysledek.push_back(cislice[souhrn[i] >> 4]);
        vysledek.push_back(cislice[souhrn[i] & 0xf]);
    }
    return vysledek;
}

std::string Sha256Souboru(const std::string& soubor) {
    const std::vector<std::uint8_t> data = NactiSoubor(soubor);
    return Sha256({data.begin(), data.end()});
}

std::string Sha256Sceny(std::string& soubor, const TScene& scena) {
    if (!soubor.empty()) {
        try {
            return Sha256Souboru(soubor);
        } catch (const EPlatformError&) {
            soubor.clear();
        }
    }
    const std::vector<std::uint8_t> obsah = scena.Obsah();
    return Sha256({obsah.begin(), obsah.end()});
}
