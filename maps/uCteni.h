#pragma once

// What the map readers share: lines of a text and a file read whole within a bound.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The text's lines one by one, counted from 1, without the line end (LF or CR LF).
class TRadky {
public:
    explicit TRadky(std::string_view text) : text_(text) {}
    bool Dalsi(std::string_view& radek);
    int Cislo() const { return cislo_; }

private:
    std::string_view text_;
    std::size_t pozice_ = 0;
    int cislo_ = 0;
};

// s without blanks and tabs at either end.
std::string_view BezMezer(std::string_view s);

// Whether s is all of a decimal integer, and its value.
bool CeleCislo(std::string_view s, long long& v);
// Whether s is all of a finite real number with "." as the separator, and its value.
bool KonecneCislo(std::string_view s, double& v);

// The whole file; raises EChybaMapy when it cannot be read or is larger than nejvic bytes.
std::string CtiSouborMapy(const std::filesystem::path& soubor, std::uintmax_t nejvic);
