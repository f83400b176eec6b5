#include "uVystupCesty.h"

#include "Convert.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

std::string Cislo(double v) {
    return std::isfinite(v) ? FloatToStrPresne(v) : "null";
}

// The values of one pose in the outputs' order: x, y, the headings in use, distance.
std::vector<double> HodnotyPolohy(const TPoloha& p, int pocetNatoceni) {
    std::vector<double> h{p.x, p.y};
    for (int i = 0; i < pocetNatoceni; ++i) {
        h.push_back(p.natoceni[static_cast<std::size_t>(i)]);
    }
    h.push_back(p.draha);
    return h;
}

} // namespace

std::optional<TVyberPoloh> CtiVyberPoloh(const std::string& text) {
    if (text == "all") {
        return TVyberPoloh{1};
    }
    if (text == "none") {
        return TVyberPoloh{0};
    }
    const std::string predpona = "every ";
    if (text.rfind(predpona, 0) != 0) {
        return std::nullopt;
    }
    int krok = 0;
    const char* konec = text.data() + text.size();
    const auto [kde, chyba] = std::from_chars(text.data() + predpona.size(), konec, krok);
    if (chyba != std::errc() || kde != konec || krok < 1) {
        return std::nullopt;
    }
    return TVyberPoloh{krok};
}

std::vector<std::size_t> VybranePolohy(std::size_t pocet, TVyberPoloh vyber) {
    std::vector<std::size_t> indexy;
    if (vyber.krok < 1 || pocet == 0) {
        return indexy;
    }
    for (std::size_t i = 0; i < pocet; i += static_cast<std::size_t>(vyber.krok)) {
        indexy.push_back(i);
    }
    if (indexy.back() != pocet - 1) {
        indexy.push_back(pocet - 1);
    }
    return indexy;
}

std::string JsonRetezec(const std::string& text) {
    std::string vysledek = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            vysledek += '\\';
            vysledek += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char kod[8];
            std::snprintf(kod, sizeof kod, "\\u%04x", c);
            vysledek += kod;
        } else {
            vysledek += c;
        }
    }
    return vysledek + "\"";
}

std::string JsonObjekt(const std::vector<std::pair<std::string, std::string>>& polozky) {
    std::string s = "{";
    for (std::size_t i = 0; i < polozky.size(); ++i) {
        s += (i > 0 ? ", " : "") + JsonRetezec(polozky[i].first) + ": " + polozky[i].second;
    }
    return s + "}";
}

std::vector<std::pair<std::string, std::string>> MetrikyJson(const TMetrikyCesty& m) {
    return {
        {"valid", m.platna ? "true" : "false"},    {"length", Cislo(m.delka)},
        {"clearance_min", Cislo(m.vzdalenostMin)}, {"clearance_mean", Cislo(m.vzdalenostPrumer)},
        {"smoothness", Cislo(m.hladkost)},         {"cusps", IntToStr(m.couvani)},
        {"max_curvature", Cislo(m.maxKrivost)},    {"steps", IntToStr(m.kroku)}};
}

std::vector<std::pair<std::string, std::string>> MetrikyCsv(const TMetrikyCesty& m) {
    auto metriky = MetrikyJson(m);
    for (auto& [nazev, hodnota] : metriky) {
        if (hodnota == "null") {
            hodnota = "inf";
        }
    }
    return metriky;
}

std::string JsonCesty(const std::vector<std::pair<std::string, std::string>>& hlavicka,
                      const TCesta* cesta, const TAnalyzaCesty* analyza, TVyberPoloh vyber) {
    std::ostringstream s;
    s << "{";
    for (std::size_t i = 0; i < hlavicka.size(); ++i) {
        s << (i > 0 ? "," : "") << "\n  " << JsonRetezec(hlavicka[i].first) << ": "
          << hlavicka[i].second;
    }
    s << (hlavicka.empty() ? "" : ",") << "\n  \"segments\": [";
    if (cesta != nullptr) {
        for (std::size_t i = 0; i < cesta->segmenty.size(); ++i) {
            const TSegment& g = *cesta->segmenty[i];
            s << (i > 0 ? "," : "") << "\n    {\"x1\": " << FloatToStrPresne(g.x1)
              << ", \"y1\": " << FloatToStrPresne(g.y1) << ", \"x2\": " << FloatToStrPresne(g.x2)
              << ", \"y2\": " << FloatToStrPresne(g.y2) << ", \"actions\": [";
            for (std::size_t j = 0; j < g.akce.size(); ++j) {
                s << (j > 0 ? ", " : "") << "[" << FloatToStrPresne(g.akce[j]->u1) << ", "
                  << FloatToStrPresne(g.akce[j]->u2) << "]";
            }
            s << "]}";
        }
    }
    s << "\n  ],\n  \"poses\": [";
    if (analyza != nullptr) {
        bool prvni = true;
        for (const std::size_t i : VybranePolohy(analyza->polohy.size(), vyber)) {
            s << (prvni ? "" : ",") << "\n    [";
            prvni = false;
            const std::vector<double> h = HodnotyPolohy(analyza->polohy[i], analyza->pocetNatoceni);
            for (std::size_t j = 0; j < h.size(); ++j) {
                s << (j > 0 ? ", " : "") << Cislo(h[j]);
            }
            s << "]";
        }
    }
    s << "\n  ],\n  \"metrics\": "
      << (analyza != nullptr ? JsonObjekt(MetrikyJson(analyza->metriky)) : "null") << "\n}\n";
    return s.str();
}

std::string PolohyCsv(const TAnalyzaCesty& analyza, TVyberPoloh vyber) {
    std::ostringstream s;
    s << "pose,x,y";
    for (int i = 0; i < analyza.pocetNatoceni; ++i) {
        s << ",heading" << (analyza.pocetNatoceni > 1 ? IntToStr(i + 1) : "");
    }
    s << ",distance\n";
    for (const std::size_t i : VybranePolohy(analyza.polohy.size(), vyber)) {
        s << i;
        for (const double v : HodnotyPolohy(analyza.polohy[i], analyza.pocetNatoceni)) {
            s << "," << FloatToStrPresne(v);
        }
        s << "\n";
    }
    return s.str();
}
