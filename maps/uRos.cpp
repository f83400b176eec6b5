/*
 * Reads and writes occupancy-grid maps made of a YAML description and a PGM image, and converts
 * points and angles between ROS coordinates and the scene. On import, ImportujRos parses the YAML
 * into a TMapaRos, loads the image it names, turns each pixel into a blocked, free or unknown
 * cell, and hands the grid to ImportujMrizku; the TRamecRos stored with the result lets positions
 * be mapped back later. Export runs the other way: the scene is rasterised, then written as a
 * two-valued PGM with matching YAML. Malformed input raises EChybaMapy with the file and, where
 * one line is to blame, its number.
 */
#include "uRos.h"

#include "Convert.h"
#include "RecordFile.h"
#include "uCteni.h"

#include <array>
#include <charconv>
#include <cmath>
#include <set>

// The offset from the origin is measured in cells, turned by −yaw into the image's axes, then
// flipped, since v grows upwards from the bottom row and scene y grows downwards. With rozliseni
// 0.05, origin (−1, −2), yaw 0, vyska 100 and bunka 10, the point (0, 0) gives u = 20, v = 40 and
// lands at (200, 600).
TBod TRamecRos::DoSceny(TBod ros) const {
    const double dx = (ros.x - x0) / rozliseni;
    const double dy = (ros.y - y0) / rozliseni;
    const double c = std::cos(yaw);
    const double s = std::sin(yaw);
    const double u = c * dx + s * dy;
    const double v = -s * dx + c * dy;
    return {u * bunka, (vyska - v) * bunka};
}

// The exact inverse of DoSceny, with its steps undone in reverse order, so the two must change
// together. (200, 600) from the example there gives u = 20, v = 40 and returns to (0, 0).
TBod TRamecRos::DoRos(TBod scena) const {
    const double u = scena.x / bunka;
    const double v = vyska - scena.y / bunka;
    const double c = std::cos(yaw);
    const double s = std::sin(yaw);
    return {x0 + rozliseni * (c * u - s * v), y0 + rozliseni * (s * u + c * v)};
}

// The sign changes because the flipped y axis reverses the sense of rotation. With yaw 0.5, an
// angle of 0.75 becomes −0.25, and UhelDoRos turns it back into 0.75. Neither method wraps its
// result into a fixed range.
double TRamecRos::UhelDoSceny(double yawRos) const {
    return -(yawRos - yaw);
}

double TRamecRos::UhelDoRos(double uhelSceny) const {
    return yaw - uhelSceny;
}

namespace {

// The line without a comment: "#" at its start or after a blank, outside quotes.
std::string_view BezKomentare(std::string_view radek) {
    // The quote character now open, or 0 outside quotes; only the same character closes it, so an
    // apostrophe inside double quotes changes nothing.
    char uvozovka = 0;
    for (std::size_t i = 0; i < radek.size(); ++i) {
        const char c = radek[i];
        if (uvozovka != 0) {
            uvozovka = c == uvozovka ? 0 : uvozovka;
        } else if (c == '"' || c == '\'') {
            uvozovka = c;
        } else if (c == '#' && (i == 0 || radek[i - 1] == ' ' || radek[i - 1] == '\t')) {
            // The blank before "#" matters: a value such as map#2.pgm keeps its "#".
            return radek.substr(0, i);
        }
    }
    return radek;
}

std::string_view BezUvozovek(std::string_view v) {
    // The length test keeps a lone quote from matching itself as both ends, which would make
    // size() − 2 wrap around.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

double Cislo(std::string_view v, std::string_view klic, int radek,
             const std::filesystem::path& soubor) {
    double x = 0;
    if (!KonecneCislo(BezUvozovek(v), x)) {
        throw EChybaMapy(soubor, radek,
                         std::string(klic) + " není konečné číslo: „" + std::string(v) + "“");
    }
    return x;
}

// Splits the bracketed list at its commas and demands exactly three numbers, each of which may be
// quoted because Cislo strips quotes.
std::array<double, 3> Pocatek(std::string_view v, int radek, const std::filesystem::path& soubor) {
    if (v.size() < 2 || v.front() != '[' || v.back() != ']') {
        throw EChybaMapy(soubor, radek, "origin musí být seznam [x, y, yaw]");
    }
    v = v.substr(1, v.size() - 2);
    std::array<double, 3> hodnoty{};
    std::size_t n = 0;
    while (true) {
        const std::size_t carka = v.find(',');
        // Tested before the write, so a fourth number raises the error instead of landing past the
        // end of hodnoty.
        if (n == hodnoty.size()) {
            throw EChybaMapy(soubor, radek, "origin musí mít právě tři čísla [x, y, yaw]");
        }
        // For the last number carka is npos, and substr then takes all that remains.
        hodnoty[n++] = Cislo(BezMezer(v.substr(0, carka)), "origin", radek, soubor);
        if (carka == std::string_view::npos) {
            break;
        }
        v.remove_prefix(carka + 1);
    }
    if (n != hodnoty.size()) {
        throw EChybaMapy(soubor, radek, "origin musí mít právě tři čísla [x, y, yaw]");
    }
    return hodnoty;
}

// The comparison is case-sensitive and takes only the spellings listed; TRUE or yes raises the
// error.
bool Negace(std::string_view v, int radek, const std::filesystem::path& soubor) {
    v = BezUvozovek(v);
    if (v == "0" || v == "false" || v == "False") {
        return false;
    }
    if (v == "1" || v == "true" || v == "True") {
        return true;
    }
    throw EChybaMapy(soubor, radek, "negate musí být 0 nebo 1");
}

TRezimRos Rezim(std::string_view v, int radek, const std::filesystem::path& soubor) {
    v = BezUvozovek(v);
    if (v == "trinary") {
        return TRezimRos::Trinary;
    }
    if (v == "scale") {
        return TRezimRos::Scale;
    }
    if (v == "raw") {
        return TRezimRos::Raw;
    }
    throw EChybaMapy(soubor, radek, "mode musí být trinary, scale nebo raw");
}

// Without a precision, to_chars gives the shortest text that reads back as the same double, with a
// decimal point whatever the locale. That takes at most 24 characters, so the 32 here suffice.
std::string TextCisla(double v) {
    std::array<char, 32> text{};
    const auto [konec, chyba] = std::to_chars(text.data(), text.data() + text.size(), v);
    return std::string(text.data(), konec);
}

} // namespace

// Understands only flat "key: value" lines, not YAML in general. Keys may come in any order, so
// the checks for missing keys and for the thresholds' order wait until all lines are read;
// optional keys left out keep the defaults of TMapaRos.
TMapaRos CtiYamlRos(std::string_view text, const std::filesystem::path& soubor) {
    TMapaRos mapa;
    std::set<std::string, std::less<>> videne;
    bool maObrazek = false;
    bool maRozliseni = false;
    bool maPocatek = false;
    TRadky radky(text);
    std::string_view radek;
    while (radky.Dalsi(radek)) {
        const int cislo = radky.Cislo();
        const std::string_view obsah = BezMezer(BezKomentare(radek));
        // Blank lines, lines holding only a comment and the document marker are passed over before
        // the syntax check, so they may be indented.
        if (obsah.empty() || obsah == "---") {
            continue;
        }
        const std::size_t dvojtecka = obsah.find(':');
        // An indented line would belong to a nested value, so it is refused rather than read as a
        // top-level key. radek cannot be empty here, because obsah is not.
        if (dvojtecka == std::string_view::npos || radek.front() == ' ' || radek.front() == '\t') {
            throw EChybaMapy(soubor, cislo, "očekává se „klíč: hodnota“");
        }
        const std::string klic(BezMezer(obsah.substr(0, dvojtecka)));
        // Only the first colon separates, so further colons stay in the value.
        const std::string_view hodnota = BezMezer(obsah.substr(dvojtecka + 1));
        // Unknown keys are recorded too, so repeating one is also an error, although a single one
        // only earns a warning.
        if (!videne.insert(klic).second) {
            throw EChybaMapy(soubor, cislo, "klíč " + klic + " je tu podruhé");
        }
        if (hodnota.empty()) {
            throw EChybaMapy(soubor, cislo, "klíč " + klic + " nemá hodnotu");
        }
        if (klic == "image") {
            mapa.obrazek = std::filesystem::path(std::string(BezUvozovek(hodnota)));
            // Kept so that ImportujRos can blame this line when the image cannot be opened.
            mapa.radekObrazku = cislo;
            maObrazek = true;
        } else if (klic == "resolution") {
            mapa.rozliseni = Cislo(hodnota, klic, cislo, soubor);
            if (!(mapa.rozliseni > 0)) {
                throw EChybaMapy(soubor, cislo, "resolution musí být kladné");
            }
            maRozliseni = true;
        } else if (klic == "origin") {
            const std::array<double, 3> o = Pocatek(hodnota, cislo, soubor);
            mapa.x0 = o[0];
            mapa.y0 = o[1];
            mapa.yaw = o[2];
            maPocatek = true;
        } else if (klic == "negate") {
            mapa.negate = Negace(hodnota, cislo, soubor);
        } else if (klic == "occupied_thresh") {
            mapa.occupiedThresh = Cislo(hodnota, klic, cislo, soubor);
        } else if (klic == "free_thresh") {
            mapa.freeThresh = Cislo(hodnota, klic, cislo, soubor);
        } else if (klic == "mode") {
            mapa.rezim = Rezim(hodnota, cislo, soubor);
        } else {
            mapa.varovani.push_back("Klíč " + klic + " na řádku " + IntToStr(cislo) + " se nečte");
        }
    }
    const auto chybi = [&](bool ma, const char* klic) {
        if (!ma) {
            throw EChybaMapy(soubor, 0, std::string("chybí klíč ") + klic);
        }
    };
    chybi(maObrazek, "image");
    chybi(maRozliseni, "resolution");
    chybi(maPocatek, "origin");
    // The range is tested as a whole and then negated. Equal thresholds pass, and then only an
    // occupancy exactly equal to both is unknown.
    if (!(mapa.freeThresh >= 0 && mapa.freeThresh <= mapa.occupiedThresh &&
          mapa.occupiedThresh <= 1)) {
        throw EChybaMapy(soubor, 0, "prahy musí splňovat 0 ≤ free_thresh ≤ occupied_thresh ≤ 1");
    }
    // A relative image path is taken from the YAML's folder, not from the process's working
    // directory.
    if (mapa.obrazek.is_relative()) {
        mapa.obrazek = soubor.parent_path() / mapa.obrazek;
    }
    return mapa;
}

namespace {

// The header's tokens of a PGM, with the line each stands on; "#" starts a comment to the line's
// end.
class TCteniPgm {
public:
    // Keeps a view of data and a reference to soubor, so both must outlive the reader. The caller
    // has already checked the two-byte signature that pozice_ starts behind.
    TCteniPgm(std::string_view data, const std::filesystem::path& soubor)
        : data_(data), soubor_(soubor) {}

    // Reads the next run of digits after blanks and comments and leaves pozice_ just behind it,
    // which Zbytek relies on. A sign is not a digit, so it is not consumed. The bounds od and do_
    // must fit an int for the final cast to keep the value.
    int Cele(const char* co, long long od, long long do_) {
        Preskoc();
        const std::size_t zacatek = pozice_;
        while (pozice_ < data_.size() && data_[pozice_] >= '0' && data_[pozice_] <= '9') {
            ++pozice_;
        }
        long long v = 0;
        if (!CeleCislo(data_.substr(zacatek, pozice_ - zacatek), v) || v < od || v > do_) {
            throw EChybaMapy(soubor_, radek_,
                             std::string(co) + " musí být celé číslo od " + IntToStr(od) + " do " +
                                 IntToStr(do_));
        }
        return static_cast<int>(v);
    }
    // After the header's last number: exactly one blank, then the binary pixels.
    std::string_view Zbytek() {
        // Preskoc must not be used here: a pixel byte may have the value of a blank or "#" and
        // would be swallowed as header text.
        if (pozice_ >= data_.size() || !Mezera(data_[pozice_])) {
            throw EChybaMapy(soubor_, radek_, "za hlavičkou chybí oddělovač");
        }
        return data_.substr(pozice_ + 1);
    }
    int Radek() const { return radek_; }
    // Skips blanks and comments first, so trailing ones do not pass for another pixel. This moves
    // the position, and the following Cele continues from there.
    bool Konec() {
        Preskoc();
        return pozice_ >= data_.size();
    }

private:
    static bool Mezera(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    // A comment is skipped up to its newline but not over it; the next turn takes the newline as a
    // blank and counts the line.
    void Preskoc() {
        while (pozice_ < data_.size()) {
            const char c = data_[pozice_];
            if (c == '#') {
                while (pozice_ < data_.size() && data_[pozice_] != '\n') {
                    ++pozice_;
                }
            } else if (Mezera(c)) {
                radek_ += c == '\n' ? 1 : 0;
                ++pozice_;
            } else {
                return;
            }
        }
    }

    std::string_view data_;
    const std::filesystem::path& soubor_;
    std::size_t pozice_ = 2;
    int radek_ = 1;
};

} // namespace

// Decodes both the binary P5 and the ASCII P2 form into one 16-bit value per pixel, in file order.
// The size is checked against the limits and against the data's length before the pixels are
// allocated.
TObrazekPgm CtiPgm(std::string_view data, const std::filesystem::path& soubor) {
    if (data.size() < 2 || data[0] != 'P' || (data[1] != '5' && data[1] != '2')) {
        throw EChybaMapy(soubor, 1, "není to obrázek PGM (P5 nebo P2)");
    }
    const bool binarni = data[1] == '5';
    TCteniPgm cteni(data, soubor);
    TObrazekPgm obr;
    obr.sirka = cteni.Cele("šířka", 1, nejvicBunekStrany);
    obr.vyska = cteni.Cele("výška", 1, nejvicBunekStrany);
    // Widened before multiplying, so that the product is not computed in int.
    const long long pixelu = static_cast<long long>(obr.sirka) * obr.vyska;
    if (pixelu > nejvicBunek) {
        throw EChybaMapy(soubor, cteni.Radek(),
                         "obrázek má víc než " + IntToStr(nejvicBunek) + " pixelů");
    }
    // The lower bound of 1 matters to MrizkaRos, which divides by the maximum.
    obr.maximum = cteni.Cele("maximum", 1, 65535);
    const std::size_t bajtu = obr.maximum > 255 ? 2 : 1;
    if (binarni) {
        const std::string_view pixely = cteni.Zbytek();
        // Only too little data is an error; bytes after the last pixel are ignored.
        if (pixely.size() < static_cast<std::size_t>(pixelu) * bajtu) {
            throw EChybaMapy(soubor, 0,
                             "obrázek má méně pixelů než " + IntToStr(obr.sirka) + " × " +
                                 IntToStr(obr.vyska));
        }
        obr.pixely.resize(static_cast<std::size_t>(pixelu));
        for (std::size_t i = 0; i < obr.pixely.size(); ++i) {
            // Through unsigned char, because with a signed char the byte 200 would read as −56.
            const auto b = [&](std::size_t k) { return static_cast<unsigned char>(pixely[k]); };
            // Two-byte samples have the high byte first: the bytes 1 and 44 give 256 + 44 = 300.
            obr.pixely[i] =
                static_cast<std::uint16_t>(bajtu == 2 ? (b(2 * i) << 8) | b(2 * i + 1) : b(i));
        }
    } else {
        // Each ASCII pixel takes a digit and a blank, so a short file is refused unallocated.
        if (data.size() < static_cast<std::size_t>(pixelu) * 2 - 1) {
            throw EChybaMapy(soubor, 0,
                             "obrázek má méně pixelů než " + IntToStr(obr.sirka) + " × " +
                                 IntToStr(obr.vyska));
        }
        obr.pixely.resize(static_cast<std::size_t>(pixelu));
        for (std::uint16_t& p : obr.pixely) {
            // Asked before each number, so a file that ends early is reported as short of pixels
            // and not as holding a malformed one.
            if (cteni.Konec()) {
                throw EChybaMapy(soubor, cteni.Radek(),
                                 "obrázek má méně pixelů než " + IntToStr(obr.sirka) + " × " +
                                     IntToStr(obr.vyska));
            }
            p = static_cast<std::uint16_t>(cteni.Cele("pixel", 0, 65535));
        }
    }
    // Covers both forms, as neither branch compares with the maximum. It also keeps the occupancy
    // computed in MrizkaRos between 0 and 1 for the modes that divide by it.
    for (const std::uint16_t p : obr.pixely) {
        if (p > obr.maximum) {
            throw EChybaMapy(soubor, 0,
                             "pixel " + IntToStr(p) + " je větší než maximum " +
                                 IntToStr(obr.maximum));
        }
    }
    return obr;
}

// Turns each pixel into an occupancy p and compares it with the two thresholds. Pixels and cells
// share one index, so the rows keep their order and the image's first row is the grid's first.
TMrizka MrizkaRos(const TObrazekPgm& obrazek, const TMapaRos& mapa) {
    TMrizka mrizka(obrazek.sirka, obrazek.vyska);
    const double m = obrazek.maximum;
    for (std::size_t i = 0; i < obrazek.pixely.size(); ++i) {
        const double x = obrazek.pixely[i];
        double p = 0;
        if (mapa.rezim == TRezimRos::Raw) {
            // Raw pixels are percentages: 0 to 100 go on to the thresholds and larger values mean
            // unknown. negate and the image's maximum play no part.
            if (x > 100) {
                mrizka.bunky[i] = TBunka::Neznama;
                continue;
            }
            p = x / 100;
        } else {
            // Without negate dark means occupied: with maximum 255, pixel 0 gives 1, pixel 254
            // about 0.004 and pixel 128 about 0.498. Trinary and Scale are treated alike.
            p = mapa.negate ? x / m : (m - x) / m;
        }
        // Both comparisons are strict, so an occupancy equal to a threshold is unknown.
        mrizka.bunky[i] = p > mapa.occupiedThresh ? TBunka::Blokovana
                          : p < mapa.freeThresh   ? TBunka::Volna
                                                  : TBunka::Neznama;
    }
    return mrizka;
}

TVysledekImportu ImportujRos(const std::filesystem::path& soubor, const TVolbyImportu& volby) {
    const TMapaRos mapa = CtiYamlRos(CtiSouborMapy(soubor, 1 << 20), soubor);
    // The overload with an error code does not throw on a file system error; it returns false, and
    // the failure is reported at the YAML's image line.
    std::error_code chyba;
    if (!std::filesystem::is_regular_file(mapa.obrazek, chyba)) {
        throw EChybaMapy(soubor, mapa.radekObrazku,
                         "obrázek " + mapa.obrazek.string() + " nelze otevřít");
    }
    // The largest PGM of nejvicBunek pixels: two bytes each, or an ASCII number and a blank.
    const auto nejvic = static_cast<std::uintmax_t>(nejvicBunek) * 7 + 4096;
    const TObrazekPgm obrazek = CtiPgm(CtiSouborMapy(mapa.obrazek, nejvic), mapa.obrazek);
    const TMrizka mrizka = MrizkaRos(obrazek, mapa);
    TVysledekImportu v = ImportujMrizku(mrizka, volby, mapa.rozliseni * jednotekNaMetrRos, soubor);
    // The frame takes the cell size from the import's result, v.bunka, and the height in cells,
    // which DoSceny needs to flip y.
    v.ramec = TRamecRos{mapa.rozliseni, mapa.x0, mapa.y0, mapa.yaw, mrizka.vyska, v.bunka};
    // Warnings from the YAML go in front of those the grid import has added.
    v.varovani.insert(v.varovani.begin(), mapa.varovani.begin(), mapa.varovani.end());
    if (v.neznamych > 0) {
        v.varovani.push_back(std::string("Neznámé buňky jsou ") +
                             (volby.neznameBlokovane ? "blokované" : "volné") +
                             " (buněk: " + IntToStr(v.neznamych) + ")");
    }
    return v;
}

// A positive volby.rozliseni is written as it is; otherwise the resolution follows from the cell
// size. The mode, negate and thresholds must suit the pixels of PgmRos: 0 gives occupancy 1, above
// 0.65, and 254 gives about 0.004, below 0.25.
std::string YamlRos(const TVolbyExportu& volby, const std::string& jmenoObrazku) {
    const double rozliseni =
        volby.rozliseni > 0 ? volby.rozliseni : volby.bunka / jednotekNaMetrRos;
    return "image: " + jmenoObrazku + "\nmode: trinary\nresolution: " + TextCisla(rozliseni) +
           "\norigin: [" + TextCisla(volby.x0) + ", " + TextCisla(volby.y0) + ", " +
           TextCisla(volby.yaw) + "]\nnegate: 0\noccupied_thresh: 0.65\nfree_thresh: 0.25\n";
}

// Writes one byte per cell after the header, in the grid's own order. Only the values 0 and 254
// occur, so unknown cells cannot be told apart after a round trip.
std::string PgmRos(const TMrizka& mrizka) {
    std::string pgm = "P5\n# travik\n" + std::to_string(mrizka.sirka) + " " +
                      std::to_string(mrizka.vyska) + "\n255\n";
    const std::size_t hlavicka = pgm.size();
    pgm.resize(hlavicka + mrizka.bunky.size());
    for (std::size_t i = 0; i < mrizka.bunky.size(); ++i) {
        pgm[hlavicka + i] = static_cast<char>(BlokovanaBunka(mrizka.bunky[i], true) ? 0 : 254);
    }
    return pgm;
}

void ExportujRos(const TScene& scena, const std::filesystem::path& soubor,
                 const TVolbyExportu& volby) {
    // The small subtraction stops rounding noise from adding a column: a quotient of 20.0000000001
    // gives 20, while 20.5 still gives 21.
    const double sloupcu = std::ceil(scena.sirka / volby.bunka - 1e-9);
    const double radku = std::ceil(scena.vyska / volby.bunka - 1e-9);
    // Written as !(bunka > 0) so that NaN is refused as well. The counts stay doubles here, so a
    // huge one is compared with the limits without first overflowing an integer.
    if (!(volby.bunka > 0) || !std::isfinite(volby.bunka) || sloupcu > nejvicBunekStrany ||
        radku > nejvicBunekStrany || sloupcu * radku > static_cast<double>(nejvicBunek)) {
        throw EChybaMapy(soubor, 0,
                         "scénu nelze zapsat s buňkou " + FloatToStr(volby.bunka) + " (nejvýš " +
                             IntToStr(nejvicBunekStrany) + " buněk na stranu)");
    }
    // The image lies beside the YAML under the same stem, map.yaml with map.pgm. Only its file
    // name goes into the YAML, and CtiYamlRos finds it again from the YAML's folder.
    std::filesystem::path obrazek = soubor;
    obrazek.replace_extension(".pgm");
    TNahradaSouboru nahrada;
    // Both contents are built before Nahrad is called, so an exception from rasterising or
    // formatting leaves the function before the replacement starts.
    nahrada.Pridej(obrazek.string(), PgmRos(Rastruj(scena, volby.bunka)));
    nahrada.Pridej(soubor.string(), YamlRos(volby, obrazek.filename().string()));
    nahrada.Nahrad();
}
