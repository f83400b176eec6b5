#pragma once

// A planner's parameters described once, beside the planner: the window's fields, the command
// line's options and checks, the names of every output and any later front end walk the same
// table instead of keeping lists of their own.

#include "Convert.h"
#include "Rozsah.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// The member of the parameter struct S that holds a parameter: a number, a whole number, a
// switch or a choice of letters.
template <class S> using TClenParametru = std::variant<double S::*, int S::*, bool S::*, char S::*>;

template <class S> struct TParametr {
    std::string_view volba;    // the option's name after "--" and the group's prefix
    std::string_view klic;     // the name in JSON, CSV and side files (after the group's prefix)
    std::string_view popisek;  // the caption of the window's row, which its messages name; a
                               // number without one has no field in the window
    std::string_view napoveda; // the option's help
    std::string_view jednotka; // "rad", "s", …; empty for a count or a plain value
    TClenParametru<S> clen;
    TRozsah rozsah{};              // a whole number's ends are whole; no range for a switch
    std::string_view hodnoty = {}; // the letters a choice may be
    bool vedle = false;            // in the window beside the previous field, in its row
    bool vypina = false;           // a switch whose option turns it off
    // The window's captions of a choice's letters, in their order.
    std::span<const std::string_view> popiskyHodnot = {};
    bool prazdne = false; // the window's field starts empty: its command draws a value into it

    bool Realny() const { return std::holds_alternative<double S::*>(clen); }
    bool Cely() const { return std::holds_alternative<int S::*>(clen); }
    bool Cislo() const { return Realny() || Cely(); }
    bool Volba() const { return std::holds_alternative<char S::*>(clen); }
    // A number with a field in the window.
    bool Pole() const { return Cislo() && !popisek.empty(); }
    TCelyRozsah CelyRozsah() const {
        return {static_cast<int>(rozsah.od), static_cast<int>(rozsah.do_)};
    }
    // The range as the messages say it; a choice's letters.
    std::string PopisRozsahu() const {
        if (Volba()) {
            std::string seznam;
            for (const char h : hodnoty) {
                seznam += (seznam.empty() ? "jedna z hodnot " : ", ") + std::string(1, h);
            }
            return seznam;
        }
        return Cely() ? CelyRozsah().Popis() : rozsah.Popis();
    }
    // Whether v (read as the member's kind) is in range; a switch takes any, a choice its letters.
    bool Prijme(double v) const {
        if (Cely()) {
            // Compared as doubles: a huge value or NaN (from Python) is never cast to an integer.
            const TCelyRozsah cely = CelyRozsah();
            return v == std::trunc(v) && v >= cely.od && v <= cely.do_;
        }
        if (Volba()) {
            return hodnoty.find(static_cast<char>(v)) != std::string_view::npos;
        }
        return !Cislo() || rozsah.Obsahuje(v);
    }

    // The member's value as a number (a switch 0 or 1, a choice its letter's code).
    double Hodnota(const S& s) const {
        if (const auto* m = std::get_if<double S::*>(&clen)) {
            return s.**m;
        }
        if (const auto* m = std::get_if<int S::*>(&clen)) {
            return s.**m;
        }
        if (const auto* m = std::get_if<bool S::*>(&clen)) {
            return s.**m ? 1 : 0;
        }
        return s.*std::get<char S::*>(clen);
    }
    // The window's text of the value: "0,9", "50"; a switch and a choice as they are stored.
    std::string Text(const S& s) const {
        return std::visit(
            [&s](auto m) -> std::string {
                using T = std::remove_cvref_t<decltype(s.*m)>;
                if constexpr (std::is_same_v<T, double>) {
                    return FloatToStr(s.*m);
                } else if constexpr (std::is_same_v<T, int>) {
                    return IntToStr(s.*m);
                } else if constexpr (std::is_same_v<T, bool>) {
                    return s.*m ? "true" : "false";
                } else {
                    return std::string(1, s.*m);
                }
            },
            clen);
    }
};

// The parameters of one planner group: its fields in the window's order and the struct filled
// with their defaults.
template <class S> struct TPopisParametru {
    std::span<const TParametr<S>> pole;
    S (*Vychozi)();

    // The entry of a member; null for a member the description does not have.
    template <class T> const TParametr<S>* Parametr(T S::*clen) const {
        for (const TParametr<S>& p : pole) {
            if (const auto* m = std::get_if<T S::*>(&p.clen); m != nullptr && *m == clen) {
                return &p;
            }
        }
        return nullptr;
    }
};

// Whether p is the entry of one of clenove, for a command that takes some of a group's fields;
// every entry is when clenove is empty.
template <class S> bool JedenZ(const TParametr<S>& p, std::span<const TClenParametru<S>> clenove) {
    return clenove.empty() || std::find(clenove.begin(), clenove.end(), p.clen) != clenove.end();
}

// The message of the first value of s outside its range (a number) or its letters (a choice),
// naming it by nazev(entry); empty when all are in.
template <class S, class N>
std::string ChybaRozsahuParametru(const TPopisParametru<S>& popis, const S& s, N nazev) {
    for (const TParametr<S>& p : popis.pole) {
        if (!p.Prijme(p.Hodnota(s))) {
            return ZpravaORozsahu(std::string(nazev(p)), p.PopisRozsahu());
        }
    }
    return {};
}
