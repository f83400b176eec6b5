/*
 * Cuts a text into numbered lines, parses numbers that must fill their whole string, and loads a
 * file within a byte bound. TRadky::Dalsi and BezMezer hand out views into the caller's text,
 * which must therefore outlive them. The number parsers do not trim, so a padded field goes
 * through BezMezer first.
 */
#include "uCteni.h"

#include "Convert.h"
#include "Errors.h"
#include "Mapy.h"
#include "RecordFile.h"

#include <charconv>
#include <cmath>

bool TRadky::Dalsi(std::string_view& radek) {
    if (pozice_ >= text_.size()) {
        return false;
    }
    std::size_t konec = text_.find('\n', pozice_);
    if (konec == std::string_view::npos) {
        konec = text_.size();
    }
    radek = text_.substr(pozice_, konec - pozice_);
    if (!radek.empty() && radek.back() == '\r') {
        radek.remove_suffix(1);
    }
    // A last line without LF leaves pozice_ one past the size, which the test on entry takes as
    // the end. A text ending in LF gives no extra empty line: "a\n" is one line.
    pozice_ = konec + 1;
    ++cislo_;
    return true;
}

std::string_view BezMezer(std::string_view s) {
    const auto mezera = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && mezera(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && mezera(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

bool CeleCislo(std::string_view s, long long& v) {
    const auto [konec, chyba] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use, so "12x" is refused by the end check
    // alone, with v already set to 12.
    return !s.empty() && chyba == std::errc() && konec == s.data() + s.size();
}

bool KonecneCislo(std::string_view s, double& v) {
    // from_chars takes no leading plus.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
    }
    const auto [konec, chyba] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars accepts "inf" and "nan" too, hence the test for finiteness.
    return !s.empty() && chyba == std::errc() && konec == s.data() + s.size() && std::isfinite(v);
}

std::string CtiSouborMapy(const std::filesystem::path& soubor, std::uintmax_t nejvic) {
    // The size first, so that a hostile file is refused before it is read.
    OverBeznySoubor(soubor.string());
    std::error_code chyba;
    const std::uintmax_t velikost = std::filesystem::file_size(soubor, chyba);
    if (!chyba && velikost > nejvic) {
        throw EChybaMapy(soubor, 0,
                         "soubor je větší než " + IntToStr(static_cast<long long>(nejvic)) +
                             " bajtů");
    }
    const std::vector<std::uint8_t> obsah = NactiSoubor(soubor.string());
    return {obsah.begin(), obsah.end()};
}
