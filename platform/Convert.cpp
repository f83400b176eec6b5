/*
 * Converts numbers to text and back in two conventions: a decimal comma for text the user sees or
 * types, and a decimal point for machine-readable files and logs. Reals go through to_chars and
 * from_chars, so the process locale has no influence, and the comma is swapped in or out as a
 * separate step. Each reader demands that the whole text is consumed and raises EConvertError with
 * the text as it was given. The user readers trim blanks first; the machine reader does not.
 */
#include "Convert.h"

#include "Errors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// The result is a view into the caller's characters, so it must not outlive them. Text made only
// of blanks gives an empty view.
std::string_view Orizni(std::string_view text) {
    const auto prazdny = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && prazdny(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && prazdny(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool JeCislice(char c) {
    return c >= '0' && c <= '9';
}

// [+-] digits [, digits] [(e|E) [+-] digits], at least one digit before the exponent.
bool JeRealneCislo(std::string_view t) {
    // The cursor i is shared with the lambda, which moves it past a run of digits and returns the
    // run's length, possibly 0.
    std::size_t i = 0;
    const auto cislice = [&] {
        const std::size_t od = i;
        while (i < t.size() && JeCislice(t[i])) {
            ++i;
        }
        return i - od;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        ++i;
    }
    // Digits on both sides of the comma are summed, so "5," and ",5" pass while a lone "," fails.
    std::size_t mantisa = cislice();
    if (i < t.size() && t[i] == ',') {
        ++i;
        mantisa += cislice();
    }
    if (mantisa == 0) {
        return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            ++i;
        }
        if (cislice() == 0) {
            return false;
        }
    }
    return i == t.size();
}

// "1.5e+20" -> "1,5E20", "1e-05" -> "1E-5".
std::string ZobrazExponent(std::string_view text) {
    const std::size_t e = text.find('e');
    std::string vysledek(text.substr(0, e));
    if (e == std::string_view::npos) {
        return vysledek;
    }
    // to_chars puts a sign and at least two digits after the 'e', so front() is that sign and can
    // be dropped unseen. The loop keeps the last digit.
    std::string_view exponent = text.substr(e + 1);
    vysledek += 'E';
    if (exponent.front() == '-') {
        vysledek += '-';
    }
    exponent.remove_prefix(1);
    while (exponent.size() > 1 && exponent.front() == '0') {
        exponent.remove_prefix(1);
    }
    vysledek += exponent;
    return vysledek;
}

} // namespace

std::string FloatToStr(double v) {
    if (std::isnan(v)) {
        return "NAN";
    }
    if (std::isinf(v)) {
        return v > 0 ? "INF" : "-INF";
    }
    // Negative zero also compares equal to 0, so it prints without a sign.
    if (v == 0) {
        return "0";
    }
    // Fifteen digits hide binary noise: 0.1 + 0.2 shows as "0,3". Such text need not read back as
    // the same double.
    std::array<char, 40> buf{};
    const auto vysledek =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::general, 15);
    std::string text = ZobrazExponent(std::string_view(buf.data(), vysledek.ptr));
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string IntToStr(long long v) {
    return std::to_string(v);
}

std::string PocetSlovy(long long n, const char* jeden, const char* dva, const char* pet) {
    const long long a = n < 0 ? -n : n;
    const char* slovo = a == 1 ? jeden : a >= 2 && a <= 4 ? dva : pet;
    return IntToStr(n) + " " + slovo;
}

double StrToFloat(const std::string& text) {
    const std::string_view t = Orizni(text);
    if (!JeRealneCislo(t)) {
        throw EConvertError("'" + text + "' není platné reálné číslo");
    }
    // from_chars refuses a leading '+', so it is cut off. front() is valid because the grammar
    // check has already rejected empty text; that check also refuses "1.5" before commas become
    // points.
    std::string cislo(t.front() == '+' ? t.substr(1) : t);
    std::replace(cislo.begin(), cislo.end(), ',', '.');
    double hodnota = 0;
    const auto [ptr, ec] = std::from_chars(cislo.data(), cislo.data() + cislo.size(), hodnota);
    // Text of the right form can still fail here by its range, as "1E999" does.
    if (ec != std::errc() || ptr != cislo.data() + cislo.size()) {
        throw EConvertError("'" + text + "' není platné reálné číslo");
    }
    return hodnota;
}

int StrToInt(const std::string& text) {
    std::string_view t = Orizni(text);
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
    }
    int hodnota = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), hodnota);
    // Parsing stops at the first character that does not fit, so the ptr test refuses "12a"; ec
    // refuses 2147483648.
    if (t.empty() || ec != std::errc() || ptr != t.data() + t.size()) {
        throw EConvertError("'" + text + "' není platné celé číslo");
    }
    return hodnota;
}

std::string TeckyNaCarky(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string FloatToStrPresne(double v) {
    std::array<char, 64> buf{};
    const auto vysledek = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return {buf.data(), vysledek.ptr};
}

// A leading blank is an error here, because from_chars does not skip whitespace.
double StrToFloatPresne(const std::string& text) {
    double v = 0;
    const char* konec = text.data() + text.size();
    const auto vysledek = std::from_chars(text.data(), konec, v);
    if (text.empty() || vysledek.ec != std::errc() || vysledek.ptr != konec) {
        throw EConvertError("'" + text + "' není platné reálné číslo");
    }
    return v;
}

std::string FloatToStrF(double v, int w, int d) {
    std::array<char, 400> buf{};
    const int desetinna = std::clamp(d, 0, 30);
    auto vysledek =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, desetinna);
    if (vysledek.ec != std::errc()) {
        // Only a huge value with many decimals overflows: fall back to the exponent form.
        vysledek = std::to_chars(buf.data(), buf.data() + buf.size(), v,
                                 std::chars_format::scientific, desetinna);
    }
    std::string text(buf.data(), vysledek.ptr);
    // The signed comparison lets a zero or negative w mean no padding. 2.5 with w = 6 and d = 1
    // gets three spaces; longer text is never cut.
    if (static_cast<int>(text.size()) < w) {
        text.insert(0, static_cast<std::size_t>(w) - text.size(), ' ');
    }
    return text;
}

std::string FloatToStrDesetinne(double v, int d) {
    return TeckyNaCarky(FloatToStrF(v, 0, d));
}
