/*
 * Writes an analysed path as JSON or CSV. Both formats take the poses to write from the same
 * selection and lay out their values with the same helper, so their columns agree. The CSV figures
 * are derived from the JSON ones, which take names and kinds from the table of figures.
 */
#include "uVystupCesty.h"

#include "Convert.h"
#include "uPopisMetrik.h"

#include <charconv>
#include <sstream>

namespace {

// The values of one pose in the outputs' order: x, y, the headings in use, distance.
std::vector<double> HodnotyPolohy(const TPoloha& p, int pocetNatoceni) {
    std::vector<double> h{p.x, p.y};
    for (int i = 0; i < pocetNatoceni; ++i) {
        h.push_back(p.natoceni[static_cast<std::size_t>(i)]);
    }
    h.push_back(p.draha);
    return h;
}

// Four zeros are taken to mean that the segment carries no points of its own.
bool BezBodu(const TSegment& g) {
    return g.x1 == 0 && g.y1 == 0 && g.x2 == 0 && g.y2 == 0;
}

} // namespace

std::vector<std::array<double, 4>> KonceSegmentu(const TCesta& cesta,
                                                 const TAnalyzaCesty* analyza) {
    std::size_t akci = 0;
    for (const auto& g : cesta.segmenty) {
        akci += g->akce.size();
    }
    // A driven path has one pose before the first action and one after each.
    const bool jizda =
        cesta.start != nullptr && analyza != nullptr && analyza->polohy.size() == akci + 1;
    std::vector<std::array<double, 4>> konce;
    std::size_t prvni = 0;
    for (const auto& g : cesta.segmenty) {
        // Segments with 2 and 3 actions span poses 0 to 2 and 2 to 5: neighbours share the pose
        // between them.
        const std::size_t posledni = prvni + g->akce.size();
        if (jizda && BezBodu(*g) && !g->akce.empty()) {
            const TPoloha& a = analyza->polohy[prvni];
            const TPoloha& b = analyza->polohy[posledni];
            konce.push_back({a.x, a.y, b.x, b.y});
        } else {
            konce.push_back({g->x1, g->y1, g->x2, g->y2});
        }
        // Advances for segments that kept their own points too, or the later ones would read the
        // wrong poses.
        prvni = posledni;
    }
    return konce;
}

std::optional<TVyberPoloh> CtiVyberPoloh(const std::string& text) {
    if (text == "all") {
        return TVyberPoloh{1};
    }
    if (text == "none") {
        return TVyberPoloh{0};
    }
    // The trailing space is part of the prefix, so "every" alone is rejected.
    const std::string predpona = "every ";
    if (text.rfind(predpona, 0) != 0) {
        return std::nullopt;
    }
    int krok = 0;
    const char* konec = text.data() + text.size();
    const auto [kde, chyba] = std::from_chars(text.data() + predpona.size(), konec, krok);
    // The number must fill the rest of the text and be at least 1: "every 5" gives 5, while "every
    // 5x", "every 0" and "every -2" give nothing.
    if (chyba != std::errc() || kde != konec || krok < 1) {
        return std::nullopt;
    }
    return TVyberPoloh{krok};
}

std::vector<std::size_t> VybranePolohy(std::size_t pocet, TVyberPoloh vyber) {
    std::vector<std::size_t> indexy;
    // A step of 0 means no poses; it must leave here, as the loop below would never advance.
    if (vyber.krok < 1 || pocet == 0) {
        return indexy;
    }
    for (std::size_t i = 0; i < pocet; i += static_cast<std::size_t>(vyber.krok)) {
        indexy.push_back(i);
    }
    // The last pose is always included, but not twice: with step 4, ten poses give 0, 4, 8, 9 and
    // nine give 0, 4, 8.
    if (indexy.back() != pocet - 1) {
        indexy.push_back(pocet - 1);
    }
    return indexy;
}

TJson MetrikyJson(const TMetrikyCesty& m) {
    TJson json = TJson::object();
    for (const TPopisMetriky& p : popisyMetrik) {
        const double v = p.hodnota(m);
        // The table returns every figure as a double, so the kind restores the JSON type: true or
        // false, a whole number, or a real.
        switch (p.druh) {
        case TDruhMetriky::anoNe:
            json[p.nazev] = v != 0;
            break;
        case TDruhMetriky::pocet:
            json[p.nazev] = static_cast<long long>(v);
            break;
        case TDruhMetriky::realne:
            json[p.nazev] = v;
            break;
        }
    }
    return json;
}

std::vector<std::pair<std::string, std::string>> MetrikyCsv(const TMetrikyCesty& m) {
    std::vector<std::pair<std::string, std::string>> metriky;
    const TJson json = MetrikyJson(m);
    for (const auto& [nazev, hodnota] : json.items()) {
        const std::string text = JsonText(hodnota);
        // JSON has no infinity, which maxKrivost can hold, so a figure that reads null there is
        // written as inf here.
        metriky.emplace_back(nazev, text == "null" ? "inf" : text);
    }
    return metriky;
}

// Either pointer may be null: without a path the segments are an empty array, without an analysis
// the poses are empty and the metrics null. These three keys replace any of the same name in
// hlavicka.
std::string JsonCesty(TJson hlavicka, const TCesta* cesta, const TAnalyzaCesty* analyza,
                      TVyberPoloh vyber) {
    TJson segmenty = TJson::array();
    if (cesta != nullptr) {
        const std::vector<std::array<double, 4>> konce = KonceSegmentu(*cesta, analyza);
        for (std::size_t i = 0; i < cesta->segmenty.size(); ++i) {
            TJson akce = TJson::array();
            for (const auto& a : cesta->segmenty[i]->akce) {
                akce.push_back({a->u1, a->u2});
            }
            const auto& [x1, y1, x2, y2] = konce[i];
            segmenty.push_back({{"x1", x1}, {"y1", y1}, {"x2", x2}, {"y2", y2}, {"actions", akce}});
        }
    }
    TJson polohy = TJson::array();
    if (analyza != nullptr) {
        for (const std::size_t i : VybranePolohy(analyza->polohy.size(), vyber)) {
            polohy.push_back(HodnotyPolohy(analyza->polohy[i], analyza->pocetNatoceni));
        }
    }
    hlavicka["segments"] = std::move(segmenty);
    hlavicka["poses"] = std::move(polohy);
    hlavicka["metrics"] = analyza != nullptr ? MetrikyJson(analyza->metriky) : TJson();
    return JsonDokument(hlavicka);
}

std::string PolohyCsv(const TAnalyzaCesty& analyza, TVyberPoloh vyber) {
    std::ostringstream s;
    s << "pose,x,y";
    for (int i = 0; i < analyza.pocetNatoceni; ++i) {
        // One heading is named plainly, three become heading1 to heading3. The count must match
        // what HodnotyPolohy writes in each row.
        s << ",heading" << (analyza.pocetNatoceni > 1 ? IntToStr(i + 1) : "");
    }
    s << ",distance\n";
    for (const std::size_t i : VybranePolohy(analyza.polohy.size(), vyber)) {
        // The index in the whole path, not the row number, so a thinned selection can still be
        // matched to chybnyKrok.
        s << i;
        for (const double v : HodnotyPolohy(analyza.polohy[i], analyza.pocetNatoceni)) {
            s << "," << FloatToStrPresne(v);
        }
        s << "\n";
    }
    return s.str();
}
