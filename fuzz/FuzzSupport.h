#pragma once

#include "Canvas.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <system_error>
#include <unistd.h>

// Helpers shared by the file-reader harnesses.
namespace fuzz {

// A broken invariant: libFuzzer saves the input that led here.
[[noreturn]] inline void Selhani(const char* co) {
    std::fprintf(stderr, "fuzz check failed: %s\n", co);
    std::abort();
}

inline void Over(bool podminka, const char* co) {
    if (!podminka) {
        Selhani(co);
    }
}

// Equal bit patterns, so that a NaN read back compares equal to itself.
inline bool StejneBity(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A folder of this process for the files the readers need; gone at a normal exit.
class TDocasnyAdresar {
public:
    TDocasnyAdresar()
        : cesta_(std::filesystem::temp_directory_path() /
                 ("travik_fuzz_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(cesta_);
    }
    ~TDocasnyAdresar() {
        std::error_code ignorovat;
        std::filesystem::remove_all(cesta_, ignorovat);
    }
    TDocasnyAdresar(const TDocasnyAdresar&) = delete;
    TDocasnyAdresar& operator=(const TDocasnyAdresar&) = delete;

    std::string Soubor(const std::string& jmeno) const { return (cesta_ / jmeno).string(); }

    // Writes the bytes as file jmeno and returns its path.
    std::string Zapis(const std::string& jmeno, const std::uint8_t* data,
                      std::size_t velikost) const {
        const std::string soubor = Soubor(jmeno);
        std::ofstream vystup(soubor, std::ios::binary | std::ios::trunc);
        vystup.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(velikost));
        vystup.close();
        Over(static_cast<bool>(vystup), "the input could not be written to a temporary file");
        return soubor;
    }

private:
    std::filesystem::path cesta_;
};

// A surface that draws nothing but reads every point it is given, so that a bad span or a
// garbage coordinate still reaches the sanitizers.
class TNullCanvas final : public TCanvas {
public:
    TNullCanvas() : TCanvas(clWhite, clBlack) {}

    void FillRect(int x1, int y1, int x2, int y2) override { Pridej(x1 ^ y1 ^ x2 ^ y2); }
    void Polygon(std::span<const TPoint> body) override {
        for (const TPoint& b : body) {
            Pridej(b.x ^ b.y);
        }
    }
    void MoveTo(int x, int y) override { Pridej(x ^ y); }
    void LineTo(int x, int y) override { Pridej(x ^ y); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Pridej(x1 ^ y1 ^ x2 ^ y2); }
    void SetPixel(int x, int y, TColor) override { Pridej(x ^ y); }
    void TextOut(int x, int y, const std::string& text) override {
        Pridej(x ^ y ^ static_cast<int>(text.size()));
    }

    unsigned soucet = 0;

private:
    void Pridej(int v) { soucet += static_cast<unsigned>(v); }
};

} // namespace fuzz
