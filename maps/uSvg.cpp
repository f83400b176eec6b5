/*
 * Reads an SVG drawing into a scene of polygonal obstacles with a start and a target point, and
 * writes a scene back as SVG. Expat calls the reader for each tag; a stack of levels carries the
 * transform, fill and skipping from an element down to its children, and shapes leave their
 * vertices as outlines in page millimetres. Once the XML is read whole, the outlines are scaled to
 * scene units, shifted into the page grown to hold them, checked and made obstacles. What would
 * falsify the obstacles, such as curves or holes, ends the reading with an exception naming line
 * and element; shapes without area are left out with a warning.
 */
#include "uSvg.h"

#include "Convert.h"
#include "Errors.h"
#include "RecordFile.h"
#include "uCteni.h"

#include <expat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>
#include <numbers>
#include <optional>
#include <sstream>
#include <utility>

namespace {

// Expat hands over a namespaced name as the namespace, the separator below and the local name, so
// Prvek compares the part before the separator with this text.
constexpr std::string_view prostorSvg = "http://www.w3.org/2000/svg";
constexpr char oddelovacProstoru = '|';
// Past this many elements left out only their number is told.
constexpr std::size_t vypsanychVarovani = 20;
// The drawing may reach beyond its page by rounding alone (a page written from a scene in other
// units) without a warning.
constexpr double tolerancePresahu = 1e-9;
// An open subpath whose last point lies this near its first, as a share of the page's larger side,
// was drawn back to its beginning: relative coordinates rounded by the editor leave it that far
// (up to 3e-6 of the page in Bench-MR's warehouses, whose shortest edge is 7e-4 of it).
constexpr double toleranceKonce = 1e-5;

// An affine map x' = a x + c y + e, y' = b x + d y + f, as SVG writes it.
struct TMatice {
    // The defaults are the identity, so a transform function sets just the coefficients it
    // changes.
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    TBod Na(TBod p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // This map after m: (this · m)(p) = this(m(p)).
    TMatice Po(const TMatice& m) const {
        // The matrix product with this map on the left. With this = translate(10,0) and m =
        // scale(2), a = 2 and e = 10, so the point (1,1) goes to (12,2): doubled first, moved
        // second. Swapping the operands would give (22,2).
        return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
    }
};

// Where in the file an element stands, for the messages.
struct TMisto {
    long radek = 0;
    std::string prvek; // <path id="path815">
};

// Ends the reading by an exception. The class wraps it with its current misto_, so misto_ has to
// point at the element in question before a refusal.
[[noreturn]] void Odmitni(const std::filesystem::path& soubor, const TMisto& misto,
                          const std::string& duvod) {
    throw EChybaMapy(soubor, "řádek " + std::to_string(misto.radek) + ", prvek " + misto.prvek,
                     duvod);
}

// --- Numbers, lengths and lists ---------------------------------------------------------------

bool Mezera(char z) {
    return z == ' ' || z == '\t' || z == '\n' || z == '\r' || z == '\f';
}
bool Cislice(char z) {
    return z >= '0' && z <= '9';
}

// Reads the numbers of an attribute: SVG's grammar, separated by spaces and at most one comma.
// A failure is a text for the caller's message.
class TCtecka {
public:
    // Keeps a view, not a copy: the text must outlive the reader.
    explicit TCtecka(std::string_view text) : s_(text) {}

    void PreskocMezery() {
        while (i_ < s_.size() && Mezera(s_[i_])) {
            ++i_;
        }
    }
    // Takes one comma at most, so in "1,,2" the second comma stays and the next Cislo fails on it
    // instead of reading an empty value.
    void PreskocOddelovac() {
        PreskocMezery();
        if (i_ < s_.size() && s_[i_] == ',') {
            ++i_;
            PreskocMezery();
        }
    }
    // Skips white space before it answers, so after a false result Znak is a character that means
    // something.
    bool Konec() {
        PreskocMezery();
        return i_ >= s_.size();
    }
    // Gives '\0' at the end instead of reading past it, which lets the loops over letters stop
    // there on their own.
    char Znak() const { return i_ < s_.size() ? s_[i_] : '\0'; }
    void Dalsi() { ++i_; }
    bool ZacinaCislo() const {
        const char z = Znak();
        return Cislice(z) || z == '.' || z == '-' || z == '+';
    }

    // The next number, or nullopt with chyba set.
    std::optional<double> Cislo() {
        // The scan takes the longest text that is a number and stops at the first character that
        // cannot continue it, so numbers need no separator: "10-20" gives 10 and -20, "1.5.5"
        // gives 1.5 and 0.5. The position moves on success alone.
        PreskocMezery();
        const std::size_t zacatek = i_;
        std::size_t j = i_;
        if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) {
            ++j;
        }
        const std::size_t cislice = j;
        while (j < s_.size() && Cislice(s_[j])) {
            ++j;
        }
        // Digits may stand on either side of the point, "5." and ".5" both being read, but a lone
        // sign or point is no number.
        bool nejakaCislice = j > cislice;
        if (j < s_.size() && s_[j] == '.') {
            const std::size_t zaTeckou = ++j;
            while (j < s_.size() && Cislice(s_[j])) {
                ++j;
            }
            nejakaCislice = nejakaCislice || j > zaTeckou;
        }
        if (!nejakaCislice) {
            chyba = "chybí číslo";
            return std::nullopt;
        }
        // The e belongs to the number only when digits follow, perhaps after a sign. "1e3" is
        // 1000, while in "2em" the number ends before the e and "em" is left for the caller as the
        // unit.
        if (j < s_.size() && (s_[j] == 'e' || s_[j] == 'E')) {
            std::size_t k = j + 1;
            if (k < s_.size() && (s_[k] == '+' || s_[k] == '-')) {
                ++k;
            }
            if (k < s_.size() && Cislice(s_[k])) {
                while (k < s_.size() && Cislice(s_[k])) {
                    ++k;
                }
                j = k;
            }
        }
        // from_chars takes no plus sign.
        const std::size_t od = s_[zacatek] == '+' ? zacatek + 1 : zacatek;
        // The whole scanned text has to be converted. Something like 1e999 fits the grammar but
        // not a double, and is refused instead of being passed on as infinity.
        double v = 0;
        const auto [konec, kod] = std::from_chars(s_.data() + od, s_.data() + j, v);
        if (kod != std::errc() || konec != s_.data() + j || !std::isfinite(v)) {
            chyba = "číslo " + std::string(s_.substr(zacatek, j - zacatek)) + " je mimo rozsah";
            return std::nullopt;
        }
        i_ = j;
        // Steps to the next number already here, so a caller's loop may ask Konec right away; for
        // "10 mm" it also leaves Zbytek starting at the unit.
        PreskocOddelovac();
        return v;
    }

    // Dalsi moves without a check, so the position is clamped before substr, which would throw
    // beyond the end.
    std::string_view Zbytek() const { return s_.substr(std::min(i_, s_.size())); }

    std::string chyba;

private:
    std::string_view s_;
    std::size_t i_ = 0;
};

// Millimetres per unit of a length, by its suffix; 0 for a unit that is not a length on paper.
double MmNaJednotku(std::string_view jednotka) {
    // CSS fixes an inch at 96 px, 72 pt or 6 pc, so a px is 25.4 / 96 ≈ 0.2646 mm. A number
    // without a suffix counts as px.
    constexpr double mmNaPalec = 25.4;
    static constexpr std::pair<std::string_view, double> jednotky[] = {
        {"", mmNaPalec / 96},
        {"px", mmNaPalec / 96},
        {"mm", 1},
        {"cm", 10},
        {"q", 0.25},
        {"in", mmNaPalec},
        {"pt", mmNaPalec / 72},
        {"pc", mmNaPalec / 6},
    };
    for (const auto& [nazev, mm] : jednotky) {
        if (nazev == jednotka) {
            return mm;
        }
    }
    return 0;
}

// A length with its unit in millimetres, or a reason it is none.
std::optional<double> DelkaMm(std::string_view text, std::string& chyba) {
    // Reads the number, then takes the rest without trailing spaces as the unit: "2.5cm" gives 25.
    // A percentage has no entry in the table and is refused. The sign is not checked here; callers
    // that need a positive length test it themselves.
    TCtecka c(text);
    const std::optional<double> v = c.Cislo();
    if (!v) {
        chyba = c.chyba;
        return std::nullopt;
    }
    std::string_view jednotka = c.Zbytek();
    while (!jednotka.empty() && Mezera(jednotka.back())) {
        jednotka.remove_suffix(1);
    }
    const double mm = MmNaJednotku(jednotka);
    if (mm == 0) {
        chyba = "délka " + std::string(text) + " nemá jednotku mm, cm, q, in, pt, pc ani px";
        return std::nullopt;
    }
    return *v * mm;
}

// --- The elements ------------------------------------------------------------------------------

// What an element passes to its children.
struct TUroven {
    // Maps the element's user units to page millimetres, the transforms of its ancestors included.
    TMatice matice;
    // The nearest fill given on the element or above it is "none".
    bool bezVyplne = false;
    // Nothing below this level is read as a shape; children copy the flag, so it holds for the
    // whole subtree.
    bool preskocit = false;
};

// One subpath, rectangle, polygon or polyline. Scena later rewrites the points in place to scene
// units, so their unit depends on how far the reading is.
struct TObrysPrvku {
    std::vector<TBod> body; // in the page's millimetres
    TMisto misto;
    int prvek = 0; // the number of its element, to find a hole among its subpaths
};

// Elements not drawn, whose content is not read.
bool NevykreslenyObsah(std::string_view jmeno) {
    // Names are compared exactly, case included. An element missing here that is no shape either
    // is not skipped silently: it reaches Tvar, which warns about it.
    static constexpr std::string_view jmena[] = {
        "defs",
        "symbol",
        "clipPath",
        "mask",
        "pattern",
        "marker",
        "metadata",
        "title",
        "desc",
        "style",
        "script",
        "linearGradient",
        "radialGradient",
        "filter",
        "foreignObject",
        "font",
        "font-face",
        "cursor",
        "view",
        "animate",
        "animateMotion",
        "animateTransform",
        "set",
        "mpath",
    };
    return std::ranges::find(jmena, jmeno) != std::end(jmena);
}

// Holds the state of one reading: Cti runs the parser, whose handlers fill the outlines, points
// and warnings, and Scena then consumes them. Nothing is reset afterwards, so each drawing needs
// its own instance. The path is kept as a reference and must outlive it.
class TCteniSvg {
public:
    TCteniSvg(const std::filesystem::path& soubor, double jednotekNaMm)
        : soubor_(soubor), jednotekNaMm_(jednotekNaMm) {}

    TSvgScena Cti(std::string_view text);

private:
    static void XMLCALL Zacatek(void* data, const XML_Char* jmeno, const XML_Char** atributy) {
        static_cast<TCteniSvg*>(data)->Chranene([&](TCteniSvg& c) { c.Prvek(jmeno, atributy); });
    }
    static void XMLCALL Konec(void* data, const XML_Char*) {
        // Removes the level that Prvek pushed for this element. Each path through Prvek that does
        // not throw pushes exactly one, the skipped elements and the root included; a path without
        // a push would shift the levels of all that follows.
        static_cast<TCteniSvg*>(data)->Chranene([](TCteniSvg& c) { c.zasobnik_.pop_back(); });
    }
    static void XMLCALL Entita(void* data, const XML_Char* jmeno, int, const XML_Char*, int,
                               const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {
        // Refuses at the declaration, whether or not the entity is used, so no entity text is ever
        // expanded. The built-in ones such as &amp; need no declaration and still work.
        static_cast<TCteniSvg*>(data)->Chranene([&](TCteniSvg& c) {
            c.NaMiste("<!ENTITY " + std::string(jmeno) + ">");
            c.Odmitni("soubor deklaruje entitu " + std::string(jmeno) + "; entity se nečtou");
        });
    }
    static void XMLCALL VynechanaEntita(void* data, const XML_Char* jmeno, int) {
        static_cast<TCteniSvg*>(data)->Chranene([&](TCteniSvg& c) {
            c.NaMiste("&" + std::string(jmeno) + ";");
            c.Odmitni("odkaz na entitu " + std::string(jmeno) + ", která se nečte");
        });
    }

    // Runs f; an exception stops the parser and waits in chyba_, since it must not pass through C.
    template <class F> void Chranene(F&& f) {
        // Expat may still call a handler after it was told to stop, for example the end of an
        // empty element whose start was refused. Without this test that call would pop a level
        // that was perhaps never pushed, or replace the first error.
        if (chyba_) {
            return;
        }
        try {
            f(*this);
        } catch (...) {
            chyba_ = std::current_exception();
            // XML_FALSE makes the stop final: XML_Parse returns an error, and Cti rethrows the
            // stored exception once the C frames are left.
            XML_StopParser(parser_, XML_FALSE);
        }
    }

    // Asks the parser for its line, so it may be called only while the parser lives; the handlers
    // and Scena, which Cti calls before freeing it, both keep to that.
    void NaMiste(std::string prvek) {
        misto_ = {static_cast<long>(XML_GetCurrentLineNumber(parser_)), std::move(prvek)};
    }
    [[noreturn]] void Odmitni(const std::string& duvod) const { ::Odmitni(soubor_, misto_, duvod); }
    // Keeps the first vypsanychVarovani elements' warnings and counts the others, so that a file of
    // a million lines does not fill the memory with them.
    void Varuj(const std::string& co) {
        if (varovani_.size() < vypsanychVarovani) {
            varovani_.push_back("řádek " + std::to_string(misto_.radek) + ", prvek " +
                                misto_.prvek + ": " + co);
        } else {
            ++dalsichVarovani_;
        }
    }

    void Prvek(const XML_Char* jmeno, const XML_Char** atributy);
    void Koren();
    void Tvar(std::string_view jmeno, const TUroven& uroven);
    void Cesta(const TMatice& m);
    void Obdelnik(const TMatice& m);
    void Body(const TMatice& m, std::string_view nazev);
    void Kruh(std::string_view jmeno, const TMatice& m);

    std::optional<std::string_view> Atribut(std::string_view nazev) const;
    double Cislo(std::string_view nazev, double vychozi) const;
    TMatice Transformace(std::string_view text) const;
    std::optional<std::string> Styl(std::string_view vlastnost) const;

    // A new subpath, its points added in user units and mapped at once, so that a long one is
    // refused before it fills the memory.
    void ZacniObrys();
    void PridejBod(const TMatice& m, TBod p);
    // Ends the subpath, closed by Z or by its kind (a polygon, a rectangle) when uzavreny.
    void UkonciObrys(bool uzavreny);

    TSvgScena Scena();

    const std::filesystem::path& soubor_;
    double jednotekNaMm_;
    // Borrowed from the owner in Cti; it is valid until Cti returns.
    XML_Parser parser_ = nullptr;
    std::exception_ptr chyba_;
    std::vector<TUroven> zasobnik_;
    // Expat's own array, valid during the start handler alone. Atribut and everything built on it
    // may be used from Prvek downwards, not from Scena.
    const XML_Char** atributy_ = nullptr;
    TMisto misto_;
    // Grows with every start tag, skipped ones too, so two outlines have the same number exactly
    // when they come from the same element.
    int cisloPrvku_ = 0;
    bool koren_ = false;
    // The page's size, set by Koren. The tolerance in UkonciObrys is a share of it, so it has to
    // be known before the first shape.
    double sirkaMm_ = 0;
    double vyskaMm_ = 0;
    std::vector<TObrysPrvku> obrysy_;
    // Holds a value from ZacniObrys to UkonciObrys; empty means that no subpath is open.
    std::optional<TObrysPrvku> obrys_;
    // In page millimetres like the outlines, and empty until a circle with the matching id is met.
    std::optional<TBod> start_;
    std::optional<TBod> cil_;
    std::vector<std::string> varovani_;
    std::size_t dalsichVarovani_ = 0;
    std::size_t obrysuPrvku_ = 0; // of the element of the last outline
    int sloucenych_ = 0;          // open subpaths whose last point was their first
};

std::optional<std::string_view> TCteniSvg::Atribut(std::string_view nazev) const {
    // Expat gives names and values in turn, ended by a null pointer. Attributes of another
    // namespace carry its prefix before the separator, so an editor's private attribute does not
    // pass for a plain one. The returned view points into Expat's memory.
    for (const XML_Char** a = atributy_; *a != nullptr; a += 2) {
        if (nazev == a[0]) {
            return std::string_view(a[1]);
        }
    }
    return std::nullopt;
}

double TCteniSvg::Cislo(std::string_view nazev, double vychozi) const {
    // A missing attribute gives the default, an unreadable one refuses the file. The value goes
    // through millimetres and back to px: "10" stays 10 up to rounding, "10mm" becomes about 37.8
    // user units, to which the element's matrix is still to be applied.
    const std::optional<std::string_view> text = Atribut(nazev);
    if (!text) {
        return vychozi;
    }
    std::string chyba;
    const std::optional<double> mm = DelkaMm(*text, chyba);
    if (!mm) {
        Odmitni("atribut " + std::string(nazev) + ": " + chyba);
    }
    // A length inside the drawing is in user units, of which a px is one.
    return *mm / MmNaJednotku("px");
}

// A property of the style attribute, which wins over the attribute of the same name.
std::optional<std::string> TCteniSvg::Styl(std::string_view vlastnost) const {
    if (const std::optional<std::string_view> styl = Atribut("style")) {
        std::string_view zbytek = *styl;
        while (!zbytek.empty()) {
            // The last declaration needs no semicolon: find then gives npos, and both this minimum
            // and the one in remove_prefix keep the cut inside the text. For "fill: none; stroke:
            // #000" the first round sees "fill: none" and finds the value "none".
            const std::size_t konec = std::min(zbytek.find(';'), zbytek.size());
            std::string_view deklarace = zbytek.substr(0, konec);
            zbytek.remove_prefix(std::min(konec + 1, zbytek.size()));
            const std::size_t dvojtecka = deklarace.find(':');
            if (dvojtecka == std::string_view::npos) {
                continue;
            }
            const auto orez = [](std::string_view t) {
                while (!t.empty() && Mezera(t.front())) {
                    t.remove_prefix(1);
                }
                while (!t.empty() && Mezera(t.back())) {
                    t.remove_suffix(1);
                }
                return t;
            };
            if (orez(deklarace.substr(0, dvojtecka)) == vlastnost) {
                return std::string(orez(deklarace.substr(dvojtecka + 1)));
            }
        }
    }
    // Reached when the style has no such property, or there is no style at all.
    if (const std::optional<std::string_view> a = Atribut(vlastnost)) {
        return std::string(*a);
    }
    return std::nullopt;
}

TMatice TCteniSvg::Transformace(std::string_view text) const {
    // Starts from the identity, which is also the result for an empty text.
    TMatice vysledek;
    TCtecka c(text);
    while (!c.Konec()) {
        std::string nazev;
        // The cast is needed because isalpha is undefined for a negative char, which a byte of a
        // UTF-8 letter may be. At the end of the text Znak is '\0', which is no letter.
        while (std::isalpha(static_cast<unsigned char>(c.Znak())) != 0) {
            nazev += c.Znak();
            c.Dalsi();
        }
        c.PreskocMezery();
        if (nazev.empty() || c.Znak() != '(') {
            Odmitni("transformace " + std::string(text) + " není seznam funkcí");
        }
        c.Dalsi();
        std::vector<double> a;
        while (!c.Konec() && c.Znak() != ')') {
            const std::optional<double> v = c.Cislo();
            // The longest function, matrix, takes six numbers; a seventh is refused before it is
            // stored, so the list stays short whatever the file holds.
            if (!v || a.size() == 6) {
                Odmitni("transformace " + nazev + ": " + (v ? "příliš mnoho čísel" : c.chyba));
            }
            a.push_back(*v);
        }
        if (c.Znak() != ')') {
            Odmitni("transformace " + nazev + " nemá konec");
        }
        c.Dalsi();
        c.PreskocOddelovac();
        const double stupen = std::numbers::pi / 180;
        // Has to run before a branch indexes the list: it refuses a count the function does not
        // take, so a[0] and the others read below exist.
        const auto pocet = [&](std::initializer_list<std::size_t> povolene) {
            if (std::ranges::find(povolene, a.size()) == povolene.end()) {
                Odmitni("transformace " + nazev + " s " + std::to_string(a.size()) + " čísly");
            }
        };
        TMatice m;
        if (nazev == "matrix") {
            pocet({6});
            m = {a[0], a[1], a[2], a[3], a[4], a[5]};
        } else if (nazev == "translate") {
            pocet({1, 2});
            m.e = a[0];
            // A single number moves along x alone, whereas a single number of scale below serves
            // both axes.
            m.f = a.size() > 1 ? a[1] : 0;
        } else if (nazev == "scale") {
            pocet({1, 2});
            m.a = a[0];
            m.d = a.size() > 1 ? a[1] : a[0];
        } else if (nazev == "rotate") {
            pocet({1, 3});
            const double u = a[0] * stupen;
            const TMatice otoceni{std::cos(u), std::sin(u), -std::sin(u), std::cos(u), 0, 0};
            const double cx = a.size() > 1 ? a[1] : 0;
            const double cy = a.size() > 1 ? a[2] : 0;
            // Moves the centre to the origin, turns, and moves it back. rotate(90,10,0) takes
            // (11,0) to (1,0), then to (0,1) and finally to (10,1), while (10,0) stays in place.
            // Without a centre both shifts are zero.
            m = TMatice{1, 0, 0, 1, cx, cy}.Po(otoceni).Po({1, 0, 0, 1, -cx, -cy});
        } else if (nazev == "skewX") {
            pocet({1});
            // The slant adds a multiple of y to x: skewX(45) takes (0,10) to (10,10).
            m.c = std::tan(a[0] * stupen);
        } else if (nazev == "skewY") {
            pocet({1});
            m.b = std::tan(a[0] * stupen);
        } else {
            Odmitni("neznámá transformace " + nazev);
        }
        // Each further function is put on the right, so the last one written acts on the point
        // first, as SVG nests them.
        vysledek = vysledek.Po(m);
    }
    return vysledek;
}

void TCteniSvg::Prvek(const XML_Char* plneJmeno, const XML_Char** atributy) {
    // Stored first, since Atribut and Styl below read from it.
    atributy_ = atributy;
    std::string_view jmeno(plneJmeno);
    // A name without a separator is in no namespace and counts as SVG, so a drawing that lacks the
    // xmlns declaration is read too.
    bool svg = true;
    if (const std::size_t oddelovac = jmeno.find(oddelovacProstoru);
        oddelovac != std::string_view::npos) {
        svg = jmeno.substr(0, oddelovac) == prostorSvg;
        jmeno.remove_prefix(oddelovac + 1);
    }
    const std::optional<std::string_view> id = Atribut("id");
    // Set before anything can be refused, so each message from here on names this element and its
    // line.
    NaMiste("<" + std::string(jmeno) + (id ? " id=\"" + std::string(*id) + "\"" : "") + ">");
    ++cisloPrvku_;

    if (!koren_) {
        if (!svg || jmeno != "svg") {
            Odmitni("soubor není kresba SVG (jeho první prvek není <svg>)");
        }
        koren_ = true;
        Koren();
        return;
    }
    // The stack holds the open elements with the root at the bottom, so the limit is the number of
    // levels allowed below the root. Skipped subtrees count too, since they also push a level.
    if (zasobnik_.size() > static_cast<std::size_t>(nejvetsiHloubkaSvg)) {
        Odmitni("prvky jsou vnořeny hlouběji než " + std::to_string(nejvetsiHloubkaSvg));
    }
    // A copy of the parent's level: what this element changes reaches its children but not its
    // siblings.
    TUroven uroven = zasobnik_.back();
    // Tested before the transform is parsed, so an undrawn element may hold one this reader would
    // refuse. The level is pushed all the same, for Konec to remove.
    if (uroven.preskocit || !svg || NevykreslenyObsah(jmeno) || Styl("display") == "none") {
        uroven.preskocit = true;
        zasobnik_.push_back(uroven);
        return;
    }
    if (const std::optional<std::string_view> t = Atribut("transform")) {
        // The element's own transform acts first, then those of its ancestors. A scale(2) shape in
        // a translate(10,0) group has its point (1,1) at (12,2) in the group's parent.
        uroven.matice = uroven.matice.Po(Transformace(*t));
    }
    // Changed just when the element gives a fill; otherwise the parent's answer stays. A shape
    // with a colour inside a group with "none" is therefore drawn.
    if (const std::optional<std::string> vypln = Styl("fill")) {
        uroven.bezVyplne = *vypln == "none";
    }
    zasobnik_.push_back(uroven);
    if (jmeno == "g" || jmeno == "a" || jmeno == "switch") {
        return;
    }
    // Set on the stack's copy alone: uroven, which Tvar gets, stays unmarked. A <title> inside a
    // path is thus passed over without a warning.
    zasobnik_.back().preskocit = true; // a shape's content is not drawn as shapes
    Tvar(jmeno, uroven);
}

void TCteniSvg::Koren() {
    std::optional<std::array<double, 4>> pohled;
    if (const std::optional<std::string_view> text = Atribut("viewBox")) {
        TCtecka c(*text);
        std::array<double, 4> v{};
        for (double& x : v) {
            const std::optional<double> cislo = c.Cislo();
            if (!cislo) {
                Odmitni("viewBox " + std::string(*text) + ": " + c.chyba);
            }
            x = *cislo;
        }
        // Written as !(x > 0) so that anything but a positive size is refused; the sizes are
        // divisors below. Konec also catches a fifth number.
        if (!c.Konec() || !(v[2] > 0) || !(v[3] > 0)) {
            Odmitni("viewBox " + std::string(*text) +
                    " nejsou čtyři čísla s kladnou šířkou a výškou");
        }
        pohled = v;
    }
    // One side of the page in millimetres. Without the attribute the viewBox's side is taken as
    // px: a viewBox 96 wide makes a page of 25.4 mm. With neither there is no scale to go by, and
    // the drawing is refused.
    const auto rozmer = [&](std::string_view nazev, double zPohledu) {
        const std::optional<std::string_view> text = Atribut(nazev);
        if (!text) {
            if (!pohled) {
                Odmitni("kresba nemá rozměr: chybí " + std::string(nazev) + " i viewBox");
            }
            return zPohledu * MmNaJednotku("px");
        }
        std::string chyba;
        const std::optional<double> mm = DelkaMm(*text, chyba);
        if (!mm || !(*mm > 0)) {
            Odmitni(std::string(nazev) + ": " + (mm ? "rozměr musí být kladný" : chyba));
        }
        return *mm;
    };
    sirkaMm_ = rozmer("width", pohled ? (*pohled)[2] : 0);
    vyskaMm_ = rozmer("height", pohled ? (*pohled)[3] : 0);

    // User units to millimetres of the page: without a viewBox a user unit is a px, with one the
    // viewBox is fitted into the page as preserveAspectRatio says.
    TMatice m{MmNaJednotku("px"), 0, 0, MmNaJednotku("px"), 0, 0};
    if (pohled) {
        const auto [x, y, w, h] = *pohled;
        std::string zarovnani(Atribut("preserveAspectRatio").value_or("xMidYMid meet"));
        std::istringstream slova(zarovnani);
        std::string jak;
        // The extraction below leaves this default in place when the attribute has just one word.
        std::string meet = "meet";
        slova >> jak >> meet;
        double sx = sirkaMm_ / w;
        double sy = vyskaMm_ / h;
        double posunX = 0;
        double posunY = 0;
        if (jak != "none") {
            static constexpr std::string_view osy[] = {"Min", "Mid", "Max"};
            // The share of the spare room that goes before the drawing: Min 0, Mid 0.5, Max 1; -1
            // marks an unknown word.
            const auto podil = [&](std::string_view osa) {
                const auto i = std::ranges::find(osy, osa) - std::begin(osy);
                return i < 3 ? static_cast<double>(i) / 2 : -1.0;
            };
            // A valid value has eight characters, as xMidYMax: three letters at index 1 and three
            // at index 5. The length is tested first, so the indexing stays inside the text.
            const double px = jak.size() == 8 && jak[0] == 'x' && jak[4] == 'Y'
                                  ? podil(std::string_view(jak).substr(1, 3))
                                  : -1;
            const double py = jak.size() == 8 ? podil(std::string_view(jak).substr(5, 3)) : -1;
            if (px < 0 || py < 0 || (meet != "meet" && meet != "slice")) {
                Odmitni("preserveAspectRatio " + zarovnani + " není platné");
            }
            // With a page of 200 × 100 mm and a viewBox of 100 × 100 the ratios are 2 and 1. meet
            // takes 1, and xMid leaves (200 - 100) · 0.5 = 50 mm on the left; slice takes 2, and
            // yMid shifts by (100 - 200) · 0.5 = -50 mm, beyond the page.
            const double s = meet == "meet" ? std::min(sx, sy) : std::max(sx, sy);
            posunX = (sirkaMm_ - w * s) * px;
            posunY = (vyskaMm_ - h * s) * py;
            sx = s;
            sy = s;
        }
        // Subtracting the scaled corner makes the viewBox's own corner (x, y) land exactly on the
        // shift. For "none" the shift is zero and the axes keep their separate ratios.
        m = {sx, 0, 0, sy, posunX - x * sx, posunY - y * sy};
    }
    TUroven koren;
    if (const std::optional<std::string_view> t = Atribut("transform")) {
        m = m.Po(Transformace(*t));
    }
    koren.matice = m;
    zasobnik_.push_back(koren);
}

void TCteniSvg::Tvar(std::string_view jmeno, const TUroven& uroven) {
    // Comes before the test of the fill: a start or target circle counts even without one, and any
    // other circle is refused even without one.
    if (jmeno == "circle" || jmeno == "ellipse") {
        Kruh(jmeno, uroven.matice);
        return;
    }
    const bool plocha =
        jmeno == "path" || jmeno == "rect" || jmeno == "polygon" || jmeno == "polyline";
    if (jmeno == "svg" || jmeno == "use") {
        Odmitni(jmeno == "svg" ? "vnořená kresba <svg> se nečte"
                               : "odkazy <use> se nečtou; rozdělte je v editoru na tvary");
    }
    if (!plocha) {
        Varuj(jmeno == "line" ? "úsečka nemá plochu; vynechána" : "prvek není tvar; vynechán");
        return;
    }
    // Tested after the kinds that are refused, so an unfilled nested <svg> or <use> still ends the
    // reading instead of being left out with a warning.
    if (uroven.bezVyplne) {
        Varuj("tvar nemá výplň (fill: none); vynechán");
        return;
    }
    if (jmeno == "path") {
        Cesta(uroven.matice);
    } else if (jmeno == "rect") {
        Obdelnik(uroven.matice);
    } else {
        Body(uroven.matice, jmeno);
    }
}

void TCteniSvg::Kruh(std::string_view jmeno, const TMatice& m) {
    const std::optional<std::string_view> id = Atribut("id");
    // A circle is accepted only as the mark of the start or the target. Its centre is used and its
    // radius not read; when an id repeats, the later circle replaces the earlier.
    if (!id || (*id != "start" && *id != "cil")) {
        Odmitni("křivky se nečtou (<" + std::string(jmeno) + ">); převeďte je v editoru na úsečky");
    }
    const TBod stred = m.Na({Cislo("cx", 0), Cislo("cy", 0)});
    (*id == "start" ? start_ : cil_) = stred;
}

void TCteniSvg::ZacniObrys() {
    // The place is copied because misto_ moves on with the parser, while Scena may have to refuse
    // this outline after all are read.
    obrys_ = TObrysPrvku{{}, misto_, cisloPrvku_};
}

void TCteniSvg::PridejBod(const TMatice& m, TBod p) {
    const TBod b = m.Na(p);
    // Finite numbers may still overflow in the matrix, for example 1e300 scaled by 1e10.
    if (!std::isfinite(b.x) || !std::isfinite(b.y)) {
        Odmitni("souřadnice po transformaci nejsou konečná čísla");
    }
    std::vector<TBod>& body = obrys_->body;
    // A point equal to the one before would make an edge of zero length. The comparison is made
    // after mapping, so points that the matrix merges are dropped as well.
    if (!body.empty() && body.back() == b) {
        return;
    }
    // One more than the limit: the last may still repeat the first.
    if (body.size() > static_cast<std::size_t>(maxVrcholu)) {
        Odmitni("obrys má více než " + std::to_string(maxVrcholu) +
                " vrcholů; rozdělte jej v editoru na menší");
    }
    body.push_back(b);
}

void TCteniSvg::UkonciObrys(bool uzavreny) {
    // With nothing open this does nothing, so Cesta may call it at each move and at the end
    // without asking.
    if (!obrys_) {
        return;
    }
    std::vector<TBod>& body = obrys_->body;
    // Outlines are stored without a repeated first point; the closing edge is implied.
    if (body.size() > 1 && body.front() == body.back()) {
        // On a page of 200 × 100 mm the limit is 1e-5 · 200 = 0.002 mm. An outline closed by Z or
        // by its kind is exempt: its last point, however near, is a vertex in its own right.
        body.pop_back();
    } else if (body.size() > 1 && !uzavreny &&
               std::hypot(body.front().x - body.back().x, body.front().y - body.back().y) <
                   toleranceKonce * std::max(sirkaMm_, vyskaMm_)) {
        body.pop_back();
        ++sloucenych_;
    }
    // Repeated here because PridejBod lets one vertex too many through, in case it was the
    // repeated first one just removed.
    if (body.size() > static_cast<std::size_t>(maxVrcholu)) {
        Odmitni("obrys má více než " + std::to_string(maxVrcholu) +
                " vrcholů; rozdělte jej v editoru na menší");
    }
    if (body.size() < 3) {
        Varuj("obrys má méně než 3 různé vrcholy; vynechán");
    } else {
        if (obrysy_.size() == nejviceObrysuSvg) {
            Odmitni("kresba má více než " + std::to_string(nejviceObrysuSvg) + " obrysů");
        }
        // Outlines of one element are stored next to each other, so comparing with the last stored
        // one is enough to tell whether the count goes on or starts at 1. The limit on it bounds
        // the search for holes in Scena, which compares the element's outlines in pairs.
        obrysuPrvku_ =
            obrysy_.empty() || obrysy_.back().prvek != obrys_->prvek ? 1 : obrysuPrvku_ + 1;
        if (obrysuPrvku_ > nejviceObrysuPrvkuSvg) {
            Odmitni("prvek má více než " + std::to_string(nejviceObrysuPrvkuSvg) +
                    " obrysů; rozdělte jej v editoru");
        }
        obrysy_.push_back(std::move(*obrys_));
    }
    // The move above leaves an emptied outline behind, so reset is what marks that none is open.
    obrys_.reset();
}

void TCteniSvg::Cesta(const TMatice& m) {
    const std::string_view data = Atribut("d").value_or("");
    TCtecka c(data);
    // The command in force; it stays for the numbers that follow without a new letter. "M0,0 10,0
    // l0,5 H0 z" gives the vertices (0,0), (10,0), (10,5) and (0,5).
    char prikaz = '\0';
    TBod bod{};     // the current point, in user units
    TBod zacatek{}; // the current subpath's first point
    bool otevreny = false;
    const auto cislo = [&] {
        const std::optional<double> v = c.Cislo();
        if (!v) {
            Odmitni("data cesty, příkaz " + std::string(1, prikaz) + ": " + c.chyba);
        }
        return *v;
    };
    // Draws a line to p. The outline is opened by the first line, not by the move, so a move with
    // no line after it leaves neither an outline nor a warning. The same holds after Z, when a
    // line goes on from the closed subpath's beginning.
    const auto k = [&](TBod p) {
        if (!otevreny) {
            ZacniObrys();
            PridejBod(m, bod);
            otevreny = true;
        }
        bod = p;
        PridejBod(m, bod);
    };
    while (!c.Konec()) {
        if (!c.ZacinaCislo()) {
            prikaz = c.Znak();
            c.Dalsi();
            c.PreskocMezery();
            if (std::string_view("MmLlHhVvZz").find(prikaz) == std::string_view::npos) {
                Odmitni(std::string_view("CcSsQqTtAa").find(prikaz) != std::string_view::npos
                            ? "křivky se nečtou (příkaz " + std::string(1, prikaz) +
                                  "); převeďte je v editoru na úsečky"
                            : "data cesty obsahují neznámý příkaz " + std::string(1, prikaz));
            }
            // Closing puts the current point back to the subpath's start, from which a following
            // relative move counts: after "m10,10 h5 v5 z", "m20,0" leads to (30,10), not (35,15).
            if (prikaz == 'Z' || prikaz == 'z') {
                UkonciObrys(true);
                otevreny = false;
                bod = zacatek;
                c.PreskocOddelovac();
                continue;
            }
        } else if (prikaz == '\0') {
            Odmitni("data cesty nezačínají příkazem M");
        } else if (prikaz == 'Z' || prikaz == 'z') {
            Odmitni("za příkazem " + std::string(1, prikaz) + " nesmí být čísla");
        }
        // In ASCII the small letters follow the capitals, and a small letter means coordinates
        // relative to the current point. At the beginning that point is (0,0), so a first m acts
        // as M.
        const bool relativni = prikaz >= 'a';
        const TBod o = relativni ? bod : TBod{0, 0};
        switch (prikaz) {
        case 'M':
        case 'm': {
            const double x = cislo();
            const TBod p{o.x + x, o.y + cislo()};
            // A move ends an open subpath without Z. It stays an obstacle all the same, since a
            // fill closes it, but its end may be merged with its start by the tolerance.
            UkonciObrys(false);
            otevreny = false;
            bod = p;
            zacatek = p;
            // Pairs after a move are lines.
            prikaz = relativni ? 'l' : 'L';
            break;
        }
        case 'L':
        case 'l': {
            const double x = cislo();
            k({o.x + x, o.y + cislo()});
            break;
        }
        case 'H':
        case 'h':
            k({o.x + cislo(), bod.y});
            break;
        default: // V v
            k({bod.x, o.y + cislo()});
            break;
        }
    }
    UkonciObrys(false);
}

void TCteniSvg::Obdelnik(const TMatice& m) {
    const double x = Cislo("x", 0);
    const double y = Cislo("y", 0);
    const double w = Cislo("width", 0);
    const double h = Cislo("height", 0);
    // A zero size passes. Its corners coincide, fewer than three vertices remain, and UkonciObrys
    // leaves the rectangle out with a warning.
    if (w < 0 || h < 0) {
        Odmitni("obdélník má zápornou šířku nebo výšku");
    }
    if (Cislo("rx", 0) > 0 || Cislo("ry", 0) > 0) {
        Odmitni("zaoblené rohy (rx, ry) jsou křivky, které se nečtou");
    }
    ZacniObrys();
    // The corners are mapped one by one, so a turned or skewed rectangle becomes the right
    // quadrilateral and not its bounding box.
    for (const TBod p : {TBod{x, y}, TBod{x + w, y}, TBod{x + w, y + h}, TBod{x, y + h}}) {
        PridejBod(m, p);
    }
    UkonciObrys(true);
}

void TCteniSvg::Body(const TMatice& m, std::string_view nazev) {
    TCtecka c(Atribut("points").value_or(""));
    ZacniObrys();
    while (!c.Konec()) {
        const std::optional<double> x = c.Cislo();
        // The second number is read only after the first succeeded, so a bad first one keeps its
        // own text in the message.
        const std::optional<double> y = x ? c.Cislo() : std::nullopt;
        if (!y) {
            Odmitni("body <" + std::string(nazev) + ">: " + (x ? "lichý počet čísel" : c.chyba));
        }
        PridejBod(m, {*x, *y});
    }
    // A polyline is filled like a polygon but counts as open, so the merging of a nearly repeated
    // last point applies to it alone.
    UkonciObrys(nazev == "polygon");
}

TSvgScena TCteniSvg::Scena() {
    NaMiste("<svg>");
    // The page, grown to what is drawn.
    const double j = jednotekNaMm_;
    // In scene units. The box starts as the page and only grows, so a drawing smaller than its
    // page keeps the page's size.
    TObalka o{0, 0, sirkaMm_ * j, vyskaMm_ * j};
    const TObalka stranka = o;
    const auto obsahni = [&](TBod b) {
        o = {std::min(o.minX, b.x * j), std::min(o.minY, b.y * j), std::max(o.maxX, b.x * j),
             std::max(o.maxY, b.y * j)};
    };
    for (const TObrysPrvku& obrys : obrysy_) {
        std::ranges::for_each(obrys.body, obsahni);
    }
    for (const std::optional<TBod>& b : {start_, cil_}) {
        if (b) {
            obsahni(*b);
        }
    }
    const double sirka = o.maxX - o.minX;
    const double vyska = o.maxY - o.minY;
    // Tested before the scene is created, on the grown size and not the page's.
    if (!PlatnyRozmerSceny(sirka) || !PlatnyRozmerSceny(vyska)) {
        Odmitni("scéna by měřila " + FloatToStr(sirka) + " × " + FloatToStr(vyska) +
                " jednotek, mimo " + FloatToStr(nejmensiRozmerSceny) + " až " +
                FloatToStr(nejvetsiRozmerSceny) + "; zvolte jiné měřítko");
    }
    if (dalsichVarovani_ > 0) {
        varovani_.push_back("… a " + std::to_string(dalsichVarovani_) +
                            " dalších vynechaných prvků");
    }
    // Compares the grown box with the page side by side; the box may have grown by less than this
    // without a warning.
    const double presah = tolerancePresahu * std::max(sirka, vyska);
    if (stranka.minX - o.minX > presah || stranka.minY - o.minY > presah ||
        o.maxX - stranka.maxX > presah || o.maxY - stranka.maxY > presah) {
        varovani_.push_back("kresba přesahuje svou stránku (viewBox); scéna je zvětšena na " +
                            FloatToStr(sirka) + " × " + FloatToStr(vyska));
    }
    if (sloucenych_ > 0) {
        varovani_.push_back("otevřené obrysy končící u svého začátku (blíže než " +
                            FloatToStr(toleranceKonce * std::max(sirkaMm_, vyskaMm_)) +
                            " mm, jak je zaokrouhlil editor): " + std::to_string(sloucenych_) +
                            "; končí v něm");
    }
    // Shifts so that the grown box begins at (0,0). A drawing reaching to x = -10 moves everything
    // by 10: its leftmost point gets 0 and the page's corner 10. It is right only after all points
    // have entered the box.
    const auto naScenu = [&](TBod b) { return TBod{b.x * j - o.minX, b.y * j - o.minY}; };

    TSvgScena vysledek{std::make_unique<TScene>(sirka, vyska), {}};
    TScene& scena = *vysledek.scena;
    if (start_) {
        scena.start = naScenu(*start_);
    }
    if (cil_) {
        scena.cil = naScenu(*cil_);
    }
    for (TObrysPrvku& obrys : obrysy_) {
        std::ranges::transform(obrys.body, obrys.body.begin(), naScenu);
        // The parser is past this element, so the place stored with the outline is put back for
        // the message.
        misto_ = obrys.misto;
        if (const std::string chyba = ChybaObrysu(obrys.body); !chyba.empty()) {
            Odmitni(chyba == zpravaKrizeniHran ? "hrany obrysu se kříží; rozdělte jej v editoru"
                                               : chyba);
        }
        // Added in the order of obrysy_, so one index finds both an outline and its obstacle in
        // the test for holes.
        scena.prekazky.push_back(std::make_unique<TObs>(obrys.body));
    }
    // A subpath inside another of the same element is a hole, which no obstacle can have. Only
    // one whose box lies in the other's can be inside it.
    const auto vObalce = [&](std::size_t vnitrni, std::size_t vnejsi) {
        const TObalka& i = scena.prekazky[vnitrni]->Obalka();
        const TObalka& o = scena.prekazky[vnejsi]->Obalka();
        // The boxes are compared first, and the point test runs just for those that pass. It asks
        // about the inner outline's first vertex, which is in scene units by now because the loop
        // above rewrote the outlines in place.
        return i.minX >= o.minX && i.maxX <= o.maxX && i.minY >= o.minY && i.maxY <= o.maxY &&
               scena.prekazky[vnejsi]->ObsahujeBod(obrysy_[vnitrni].body[0], scena.sirka);
    };
    for (std::size_t a = 0; a < obrysy_.size(); ++a) {
        // The outlines of an element lie together, so the loop ends at the first one of another
        // element. Outlines of different elements may lie inside one another; each is an obstacle
        // of its own.
        for (std::size_t b = a + 1; b < obrysy_.size() && obrysy_[b].prvek == obrysy_[a].prvek;
             ++b) {
            // Both directions are tried, as a hole may be written before or after the outline
            // around it.
            if (vObalce(b, a) || vObalce(a, b)) {
                misto_ = obrysy_[b].misto;
                Odmitni("obrys leží v jiném obrysu téhož prvku (otvor), což překážka nemůže mít");
            }
        }
    }
    scena.ObnovMrizku();
    vysledek.varovani = std::move(varovani_);
    return vysledek;
}

TSvgScena TCteniSvg::Cti(std::string_view text) {
    // Comes before the parser is made and before the length is narrowed to int for XML_Parse.
    if (text.size() > nejvetsiSouborSvg) {
        throw EChybaMapy(soubor_, 0,
                         "soubor je větší než " + std::to_string(nejvetsiSouborSvg) + " bajtů");
    }
    // Owns the parser, so it is freed on the exceptions below as well. It has to live until Scena
    // is done, since NaMiste there asks it for the line.
    const std::unique_ptr<std::remove_pointer_t<XML_Parser>, void (*)(XML_Parser)> parser(
        XML_ParserCreateNS(nullptr, oddelovacProstoru), XML_ParserFree);
    if (!parser) {
        throw std::bad_alloc();
    }
    parser_ = parser.get();
    // The handlers are static functions of a C interface; they get this pointer back as data.
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, Zacatek, Konec);
    XML_SetEntityDeclHandler(parser_, Entita);
    XML_SetSkippedEntityHandler(parser_, VynechanaEntita);
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
    const XML_Status stav = XML_Parse(parser_, text.data(), static_cast<int>(text.size()), 1);
    // Looked at before the status: a stopped parser reports an error too, and its general text
    // would hide the refusal with its line and element.
    if (chyba_) {
        std::rethrow_exception(chyba_);
    }
    if (stav != XML_STATUS_OK) {
        throw EChybaMapy(soubor_, static_cast<int>(XML_GetCurrentLineNumber(parser_)),
                         std::string("chybné XML (") + XML_ErrorString(XML_GetErrorCode(parser_)) +
                             ")");
    }
    return Scena();
}

// The shortest text that reads back as the same double.
std::string Text(double v) {
    // The longest shortest form of a double, such as -1.7976931348623157e+308, has 24 characters,
    // so the buffer suffices. to_chars ignores the locale, so the decimal sign is a point, as SVG
    // needs.
    std::array<char, 32> b{};
    const auto [konec, kod] = std::to_chars(b.data(), b.data() + b.size(), v);
    return std::string(b.data(), kod == std::errc() ? konec : b.data());
}

} // namespace

TSvgScena CtiSvg(std::string_view text, const std::filesystem::path& soubor, double jednotekNaMm) {
    if (!rozsahJednotekNaMm.Obsahuje(jednotekNaMm)) {
        throw EChybaMapy(soubor, 0,
                         "měřítko kresby (jednotek scény na mm) musí být " +
                             rozsahJednotekNaMm.Popis());
    }
    TCteniSvg cteni(soubor, jednotekNaMm);
    return cteni.Cti(text);
}

TVysledekImportu ImportujSvg(const std::filesystem::path& soubor, const TVolbyImportu& volby) {
    TVysledekImportu v;
    // For a drawing bunka means scene units per millimetre, not the size of a cell. Zero or less
    // chooses the default, and the value used is returned in the result.
    v.bunka = volby.bunka > 0 ? volby.bunka : vychoziJednotekNaMm;
    TSvgScena s = CtiSvg(CtiSouborMapy(soubor, nejvetsiSouborSvg), soubor, v.bunka);
    v.scena = std::move(s.scena);
    v.prekazek = static_cast<int>(v.scena->prekazky.size());
    v.varovani = std::move(s.varovani);
    return v;
}

std::string SvgSceny(const TScene& scena, double jednotekNaMm) {
    // The size is written in millimetres and the viewBox in scene units, so the coordinates below
    // need no conversion. A scene of 200 × 100 at 2 units per mm gets a page of 100 × 50 mm; read
    // back at the same scale, x = 40 becomes 20 mm and 40 again. The scale is a divisor and must
    // not be zero.
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    Text(scena.sirka / jednotekNaMm) + "mm\" height=\"" +
                    Text(scena.vyska / jednotekNaMm) + "mm\" viewBox=\"0 0 " + Text(scena.sirka) +
                    " " + Text(scena.vyska) + "\">\n";
    for (std::size_t i = 0; i < scena.prekazky.size(); ++i) {
        const TObs& o = *scena.prekazky[i];
        s += "  <polygon id=\"prekazka" + std::to_string(i + 1) + "\" points=\"";
        // The vertices in use are told by pocet, so the loop goes by it and not by the size of
        // body.
        for (int k = 0; k < o.pocet; ++k) {
            s += (k > 0 ? " " : "") + Text(o.body[static_cast<std::size_t>(k)].x) + "," +
                 Text(o.body[static_cast<std::size_t>(k)].y);
        }
        s += "\" fill=\"#ff0000\" stroke=\"#000000\" stroke-width=\"0.5\"/>\n";
    }
    // The window's discs of radius 2 scene units.
    for (const auto& [id, b, barva] :
         {std::tuple{"start", scena.start, "#008000"}, std::tuple{"cil", scena.cil, "#ff00ff"}}) {
        // The ids are the two that Kruh accepts, so the reader gets both points back; with another
        // id the circle would be refused as a curve.
        s += std::string("  <circle id=\"") + id + "\" cx=\"" + Text(b.x) + "\" cy=\"" + Text(b.y) +
             "\" r=\"2\" fill=\"" + barva + "\" stroke=\"#000000\" stroke-width=\"0.5\"/>\n";
    }
    return s + "</svg>\n";
}

void UlozSvg(const TScene& scena, const std::filesystem::path& soubor) {
    // The text is composed whole before the writing begins, at the default scale of SvgSceny.
    ZapisCele(soubor.string(), SvgSceny(scena));
}
