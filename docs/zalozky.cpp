// travik-zalozky TEMPLATE OUTPUT: the guide's page of the tabs. Every line "@PARAMETRY:group@" of
// the template becomes the table of that group's fields, made from the planner's parameter
// description, the one the window builds its fields from; a group without one is an error.

#include "ParametryTestu.h"
#include "uAstar.h"
#include "uCaseGraph.h"
#include "uGA.h"
#include "uGvisib.h"
#include "uRRT.h"
#include "uRozmeryRobota.h"
#include "uTrans.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Makes a text fit one cell of a Markdown table, where a bare "|" would end the cell. Stepping by
// 2 passes the backslash and the bar just written: "a|b" becomes "a\|b" and the search goes on at
// index 3. Without the step the same bar would be found forever.
std::string Bunka(std::string_view text) {
    std::string s(text);
    for (std::size_t i = 0; (i = s.find('|', i)) != std::string::npos; i += 2) {
        s.replace(i, 1, "\\|");
    }
    return s.empty() ? "—" : s;
}

// Builds one table row per field, with the defaults taken from the description itself. Cells are
// assembled raw and go through Bunka only at the end, so a "|" in any label or hint is escaped
// once.
template <class S> std::string Radky(const TPopisParametru<S>& popis) {
    // On the heap: on the stack GCC cannot see that a member pointer of a kind the struct lacks
    // is never followed, and warns of reading it uninitialised.
    const auto vychozi = std::make_unique<const S>(popis.Vychozi());
    std::ostringstream t;
    for (const TParametr<S>& p : popis.pole) {
        std::string pole = "\"" + std::string(p.popisek) + "\"";
        // Tested before the empty label, so a choice is listed by its values even if it has no
        // label of its own. popiskyHodnot and hodnoty run in parallel: label i belongs to letter
        // i.
        if (p.Volba()) {
            pole = "(choice)";
            for (std::size_t i = 0; i < p.popiskyHodnot.size(); ++i) {
                pole += (i == 0 ? " \"" : ", \"") + std::string(p.popiskyHodnot[i]) + "\" " +
                        p.hodnoty[i];
            }
        } else if (p.popisek.empty()) {
            pole = "(no field: travik-batch `--" + std::string(p.volba) + "`, Python `" +
                   std::string(p.klic) + "`)";
        }
        if (p.vedle) {
            pole += ", second value";
        }
        std::string hodnota = p.Text(*vychozi);
        // The window leaves such a field empty, so the default's text is given only as the value
        // of travik-batch.
        if (p.prazdne) {
            hodnota = "empty: drawn (travik-batch " + hodnota + ")";
        }
        std::string rozsah;
        if (p.Cislo()) {
            rozsah = p.PopisRozsahu();
        } else if (p.Volba()) {
            for (const char h : p.hodnoty) {
                rozsah += (rozsah.empty() ? "one of " : ", ") + std::string(1, h);
            }
        } else {
            // What is neither a number nor a choice is shown as a tick box: any value but 0 is
            // "ticked". This replaces the text set above, and the range stays empty, which Bunka
            // turns into a dash.
            hodnota = p.Hodnota(*vychozi) != 0 ? "ticked" : "not ticked";
        }
        t << "| " << Bunka(pole) << " | " << Bunka(hodnota) << " | " << Bunka(rozsah) << " | "
          << Bunka(p.jednotka) << " | " << Bunka(p.napoveda) << " |\n";
    }
    return t.str();
}

// One table of the groups' rows, in their order.
template <class... S> std::string Tabulka(const TPopisParametru<S>&... popisy) {
    // The fold joins the rows under one heading and needs at least one description, as "+" has no
    // value for an empty pack.
    return "| Field | Default | Range | Unit | What it sets |\n|---|---|---|---|---|\n" +
           (Radky(popisy) + ...);
}

// Maps a group's name in the template to a function, not to a finished text, so only the tables
// that the template asks for are built. The map itself is made once, at the first call.
const std::map<std::string, std::function<std::string()>>& Skupiny() {
    static const std::map<std::string, std::function<std::string()>> skupiny{
        {"gv", [] { return Tabulka(PopisParametruGV()); }},
        {"ga", [] { return Tabulka(PopisParametruGA(), PopisVzdalenostiGA()); }},
        {"rrt", [] { return Tabulka(PopisParametruRRT()); }},
        {"sampling", [] { return Tabulka(PopisParametruVzorkovani()); }},
        {"trans",
         [] { return Tabulka(PopisParametruTransformace(), PopisVzdalenostiTransformace()); }},
        {"trans-ga", [] { return Tabulka(PopisParametruGATransformace()); }},
        {"cg", [] { return Tabulka(PopisParametruGrafu()); }},
        {"forgetting", [] { return Tabulka(PopisZapominani()); }},
        {"tests", [] { return Tabulka(PopisParametruTestu()); }},
        {"car", [] { return Tabulka(PopisRozmeruAuta()); }},
        {"tractor", [] { return Tabulka(PopisRozmeruTahace()); }},
        {"diff", [] { return Tabulka(PopisRozmeruDiff()); }},
    };
    return skupiny;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "použití: travik-zalozky ŠABLONA VÝSTUP\n");
        return 2;
    }
    std::ifstream sablona(argv[1]);
    if (!sablona) {
        std::fprintf(stderr, "Soubor nelze otevřít: %s\n", argv[1]);
        return 1;
    }
    const std::string znacka = "@PARAMETRY:";
    // The page is collected in memory and the output opened only after the whole template is read,
    // so an unknown group leaves an existing output file as it was.
    std::ostringstream stranka;
    std::string radek;
    while (std::getline(sablona, radek)) {
        // Searching from position 0 backwards matches only at the line's start; a marker further
        // inside a line is copied as plain text.
        if (radek.rfind(znacka, 0) != 0) {
            stranka << radek << "\n";
            continue;
        }
        // The last 1 drops the closing "@". For "@PARAMETRY:gv@" the line has 14 characters and
        // the marker 11, so 14 - 11 - 1 = 2 characters remain, "gv".
        const std::string skupina = radek.substr(znacka.size(), radek.size() - znacka.size() - 1);
        const auto s = Skupiny().find(skupina);
        if (s == Skupiny().end()) {
            std::fprintf(stderr, "Skupina bez popisu parametrů: %s\n", skupina.c_str());
            return 1;
        }
        // No line end is added, since each row of the table already ends in one.
        stranka << s->second();
    }
    std::ofstream vystup(argv[2], std::ios::binary);
    vystup << stranka.str();
    return vystup.good() ? 0 : 1;
}
