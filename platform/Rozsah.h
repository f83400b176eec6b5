#pragma once

#include <initializer_list>
#include <string>

// The range of a parameter: from od (included or not) to do_ (included). One rule for the window's
// fields and for the command line; a value that is not a number is in no range.
struct TRozsah {
    double od;
    double do_;
    bool vcetneOd = true;

    bool Obsahuje(double v) const { return (vcetneOd ? v >= od : v > od) && v <= do_; }
    // "číslo od 0 do 1000", "číslo větší než 0 a nejvýše π"
    std::string Popis() const;
};

// The range of an integer parameter, both ends included.
struct TCelyRozsah {
    int od;
    int do_;

    bool Obsahuje(long long v) const { return v >= od && v <= do_; }
    // "celé číslo od 1 do 1000"
    std::string Popis() const;
};

// The Czech message for a value outside its range: Hodnota pole "nazev" musí být … .
std::string ZpravaORozsahu(const std::string& nazev, const std::string& popis);

// A value of a named field or option and the range it must lie in.
struct TKontrolaRozsahu {
    const char* nazev;
    double hodnota;
    TRozsah rozsah;
};
struct TKontrolaCelehoRozsahu {
    const char* nazev;
    long long hodnota;
    TCelyRozsah rozsah;
};

// The message of the first value outside its range, the reals first; empty when all are in.
std::string ChybaRozsahu(std::initializer_list<TKontrolaRozsahu> realne,
                         std::initializer_list<TKontrolaCelehoRozsahu> cela = {});
