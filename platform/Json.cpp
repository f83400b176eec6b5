/*
 * Turns JSON values into text by walking them itself instead of calling the library's dump on the
 * whole, so that reals follow the project's number rule at any depth. One recursive writer appends
 * to a single string; the document layout breaks lines for its first two levels and leaves the
 * rest to that writer.
 */
#include "Json.h"

#include "Convert.h"

#include <cmath>

namespace {

void Zapis(std::string& s, const TJson& j) {
    switch (j.type()) {
    case TJson::value_t::object: {
        s += '{';
        bool prvni = true;
        for (const auto& [nazev, hodnota] : j.items()) {
            s += prvni ? "" : ", ";
            prvni = false;
            // Wrapping the name as a JSON string sends it to the default branch, which quotes and
            // escapes it.
            Zapis(s, TJson(nazev));
            s += ": ";
            Zapis(s, hodnota);
        }
        s += '}';
        break;
    }
    case TJson::value_t::array: {
        s += '[';
        for (std::size_t i = 0; i < j.size(); ++i) {
            s += i > 0 ? ", " : "";
            Zapis(s, j[i]);
        }
        s += ']';
        break;
    }
    case TJson::value_t::number_float: {
        // The library's own form would write 300 as "300.0"; the outputs keep the shortest text.
        const double v = j.get<double>();
        s += std::isfinite(v) ? FloatToStrPresne(v) : "null";
        break;
    }
    default:
        // Strings, integers, booleans and null. The library's default error handler would throw on
        // bad UTF-8.
        s += j.dump(-1, ' ', false, TJson::error_handler_t::replace);
    }
}

} // namespace

std::string JsonText(const TJson& value) {
    std::string s;
    Zapis(s, value);
    return s;
}

std::string JsonDokument(const TJson& objekt) {
    std::string s = "{";
    bool prvni = true;
    for (const auto& [nazev, hodnota] : objekt.items()) {
        s += prvni ? "\n  " : ",\n  ";
        prvni = false;
        s += JsonText(TJson(nazev)) + ": ";
        if (!hodnota.is_array()) {
            s += JsonText(hodnota);
            continue;
        }
        // An empty array still takes two lines, because the closing bracket brings its own
        // newline.
        s += '[';
        for (std::size_t i = 0; i < hodnota.size(); ++i) {
            s += (i > 0 ? ",\n    " : "\n    ") + JsonText(hodnota[i]);
        }
        s += "\n  ]";
    }
    return s + "\n}\n";
}
