/*
 * Reports failures in Czech: a broken invariant is written to stderr and ends the process, while a
 * system error code is returned as a phrase for the caller's message.
 */
#include "Errors.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

void PorusenyPredpoklad(const char* predpoklad, const char* soubor, int radek) {
    std::fprintf(stderr, "Porušený předpoklad: %s (%s:%d)\n", predpoklad, soubor, radek);
    // Runs no destructors or atexit handlers, so nothing computes further from the corrupt state.
    std::abort();
}

std::string CeskyDuvod(std::error_code kod) {
    // Only these categories carry errno numbers; without the check, value 1 of iostream_category
    // would read as EPERM, "přístup odepřen".
    if (kod.category() != std::generic_category() && kod.category() != std::system_category()) {
        return "systémová chyba " + std::to_string(kod.value());
    }
    switch (kod.value()) {
    case ENOENT:
        return "soubor nebo složka neexistuje";
    case EACCES:
    case EPERM:
        return "přístup odepřen";
    case EROFS:
        return "systém souborů je jen pro čtení";
    case ENOSPC:
        return "na disku není místo";
    case EDQUOT:
        return "překročena kvóta disku";
    case EFBIG:
        return "soubor by byl příliš velký";
    case ENOTDIR:
        return "část cesty není složka";
    case EISDIR:
        return "je to složka";
    case EEXIST:
        return "už existuje";
    case ENOTEMPTY:
        return "složka není prázdná";
    case ENAMETOOLONG:
        return "příliš dlouhé jméno";
    case EMFILE:
    case ENFILE:
        return "příliš mnoho otevřených souborů";
    case EIO:
        return "chyba vstupu nebo výstupu";
    case ELOOP:
        return "příliš mnoho symbolických odkazů (smyčka)";
    case ENOMEM:
        return "nedostatek paměti";
    // Values without a phrase, 0 (no error) included, keep their number.
    default:
        return "systémová chyba " + std::to_string(kod.value());
    }
}
