/*
 * Builds two manual pages as roff source. The page of travik-batch is generated by walking the
 * CLI11 description that PopisPrikazoveRadky lends, so commands, options and defaults follow the
 * real command line, while its closing sections and the whole page of the window are fixed text.
 * Text from outside goes through RoffText, and fixed text carries its roff escapes already;
 * escaping it again would print them literally.
 */
#include "Manual.h"

#include "Popis.h"
#include "Prikazy.h"

#include <CLI/CLI.hpp>

#include <sstream>

namespace {

// The inner quotes belong to the page: .TH splits its arguments at spaces, and without them the
// two words would become two arguments.
constexpr const char* zapati = "\"Příručka uživatele\"";

// Only ASCII letters are raised, independent of the locale, and other bytes pass unchanged:
// travik-batch is titled TRAVIK-BATCH. The " \- " in the name section is the separator that whatis
// and apropos look for.
std::string Hlavicka(const std::string& jmeno, const std::string& popis) {
    std::string velka;
    for (const char c : jmeno) {
        velka += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return ".TH " + velka + " 1 \"\" \"Travik " + verzeProgramu + "\" " + zapati + "\n" +
           ".SH JMÉNO\n" + RoffText(jmeno) + " \\- " + RoffText(popis) + "\n";
}

// An option's names and value as the help shows them: "\-\-seed CELÉ", "\-\-dijkstra".
std::string Zahlavi(const CLI::App& app, const CLI::Option& o) {
    // Asks for all names of the option, so the help flag gives both its short and long form; a
    // positional argument gives its plain name.
    std::string text = "\\fB" + RoffText(o.get_name(false, true)) + "\\fR";
    // A flag takes no value and has an empty type name, so it ends after its names. Other types go
    // through the formatter's labels, as in the help: INT is shown as CELÉ.
    if (const std::string typ = o.get_type_name(); !typ.empty()) {
        text += " \\fI" + RoffText(app.get_formatter()->get_label(typ)) + "\\fR";
        if (o.get_items_expected_max() > 1) {
            text += " ...";
        }
    }
    return text;
}

// Every option of a command, each with its help, its default and whether it is required.
void Volby(std::ostringstream& stranka, const CLI::App& app, const CLI::App& prikaz) {
    const auto formatter = app.get_formatter();
    for (const CLI::Option* o : prikaz.get_options()) {
        // .TP takes the next input line as the tag and what follows as its text, so the heading
        // must stay on a single line.
        stranka << ".TP\n" << Zahlavi(app, *o) << "\n" << RoffText(o->get_description());
        if (!o->get_default_str().empty()) {
            // RoffText takes the start of the default for a line's start, though it stands
            // mid-line here. The default "." of merge's --output-dir becomes "\&.", which prints
            // the same because \& has no width.
            stranka << " (výchozí " << RoffText(o->get_default_str()) << ")";
        }
        if (o->get_required()) {
            stranka << " " << RoffText(formatter->get_label("REQUIRED"));
        }
        stranka << "\n";
    }
}

} // namespace

// Works byte by byte, which leaves UTF-8 intact, since the escaped characters are all ASCII. Call
// it once on plain text, before font escapes are added around it.
std::string RoffText(const std::string& text) {
    std::string vysledek;
    bool zacatekRadku = true;
    for (const char c : text) {
        // A dot or apostrophe that begins a line would make roff read the line as a request and
        // drop it from the text. Inside a line, as in "(.sce)", it stays as it is.
        if (zacatekRadku && (c == '.' || c == '\'')) {
            vysledek += "\\&";
        }
        if (c == '\\') {
            vysledek += "\\e";
        } else if (c == '-') {
            // A bare hyphen may be typeset as a typographic one, and an option copied from the
            // page would then not work.
            vysledek += "\\-";
        } else {
            vysledek += c;
        }
        zacatekRadku = c == '\n';
    }
    return vysledek;
}

std::string ManualBatch() {
    std::ostringstream stranka;
    // The described command line lives only during this callback, so everything that reads it is
    // written inside and no pointer to a command is kept.
    PopisPrikazoveRadky([&stranka](const CLI::App& app) {
        // With a filter CLI11 returns the defined subcommands; without one it would return those
        // parsed, and nothing has been parsed here.
        const auto prikazy = app.get_subcommands([](const CLI::App*) { return true; });
        stranka << Hlavicka(app.get_name(), "plánovače a experimenty Traviku bez okna")
                << ".SH SYNTAXE\n";
        for (const CLI::App* p : prikazy) {
            stranka << ".B " << RoffText(app.get_name()) << "\n"
                    << RoffText(p->get_name()) << " [\\fIVOLBY\\fR]";
            for (const CLI::Option* o : p->get_options()) {
                // Only arguments without any dashed name are added to the synopsis, as in "merge
                // [VOLBY] shards ...".
                if (!o->nonpositional()) {
                    stranka << " \\fI" << RoffText(o->get_name()) << "\\fR ...";
                }
            }
            stranka << "\n.br\n";
        }
        stranka << ".B " << RoffText(app.get_name()) << "\n\\-\\-version | \\-\\-help\n"
                << ".SH POPIS\n"
                << RoffText(app.get_description()) << "\n"
                << ".PP\nKaždý plánovač má výchozí hodnoty a rozsahy polí okna "
                   "\\fBtravik\\fR(1); \\fBtravik\\-batch PŘÍKAZ \\-\\-help\\fR vypíše "
                   "volby příkazu.\n";
        stranka << ".SH PŘÍKAZY\n";
        for (const CLI::App* p : prikazy) {
            stranka << ".SS " << RoffText(p->get_name()) << "\n"
                    << RoffText(p->get_description()) << "\n";
            Volby(stranka, app, *p);
        }
        stranka << ".SH VOLBY PROGRAMU\n";
        // The program is passed as its own command here, which lists the options that stand before
        // a subcommand, such as --version.
        Volby(stranka, app, app);
    });
    // Nothing ties this text to the code: a changed exit code, such as the 3 of a stopped query,
    // must be changed here too.
    stranka << ".SH NÁVRATOVÝ KÓD\n"
               ".TP\n0\nhotovo\n"
               ".TP\n1\nsoubor nelze číst nebo zapsat (i start nebo cíl mimo scénu nebo v "
               "překážce, experiment do složky s nedokončeným během) nebo jiné selhání\n"
               ".TP\n2\nchybné argumenty (i množina bodů pro test 3 nebo 4 nebo rozměr "
               "\\-\\-robot\\-…, který robot nemá)\n"
               ".TP\n3\ndotaz, experiment nebo benchmark zastavený Ctrl+C nebo SIGTERM; soubory "
               "obsahují každý dokončený běh\n"
               ".SH SOUBORY\n"
               ".TP\n/usr/share/travik/scenes/\nukázkové scény (.sce) se seznamy dvojic startu "
               "a cíle (.cfg)\n"
               ".TP\n/usr/share/travik/guide/\nprůvodce: files.md popisuje soubory, které program "
               "čte a zapisuje, cli.md jeho volby\n"
               ".SH VIZ TAKÉ\n"
               "\\fBtravik\\fR(1)\n";
    return stranka.str();
}

std::string ManualOkna() {
    // Only the heading is computed. The rest is roff written by hand, where "\(->" prints an
    // arrow, so a new line of text must not begin with a bare dot or apostrophe.
    return Hlavicka("travik", "pracovní stůl plánování pohybu mobilního robota") +
           ".SH SYNTAXE\n"
           ".B travik\n[\\fISOUBOR.sce\\fR]\n.br\n"
           ".B travik\n\\-\\-version\n"
           ".SH POPIS\n"
           "Okno, ve kterém uživatel nakreslí nebo načte scénu mnohoúhelníkových překážek, "
           "umístí start a cíl, zvolí robota (auto, tahač se dvěma přívěsy nebo robota s "
           "diferenciálním řízením) a plánuje jeho cestu grafem viditelnosti, genetickým "
           "algoritmem, RRT, obousměrným vzorkováním, transformací lomené čáry a případovým "
           "grafem. Záložka \"Testy\" spouští experimenty, které běží i bez okna "
           "(\\fBtravik\\-batch\\fR(1)).\n"
           ".SH VOLBY\n"
           ".TP\n\\fISOUBOR.sce\\fR\notevře po startu scénu ze souboru\n"
           ".TP\n\\fB\\-\\-version\\fR\nvypíše verzi programu a skončí (bez displeje)\n"
           ".SH SOUBORY\n"
           ".TP\n~/.config/Travik/travik.ini\nnastavení okna, naposledy otevřené soubory a "
           "rozložení panelů\n"
           ".TP\n/usr/share/travik/scenes/\nukázkové scény (.sce) se seznamy dvojic startu "
           "a cíle (.cfg)\n"
           ".TP\n/usr/share/travik/guide/\nprůvodce, který okno otevírá z nabídky "
           "\"Nápověda\" \\(-> \"Průvodce\" (F1)\n"
           ".SH VIZ TAKÉ\n"
           "\\fBtravik\\-batch\\fR(1)\n";
}
