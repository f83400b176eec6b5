/*
 * Describes the test bench's parameters in one table, with labels, options, keywords and ranges,
 * and pairs it with a function giving the defaults.
 */
#include "ParametryTestu.h"

#include "Random.h"
#include "uGA.h"
#include "uTests.h"

namespace {

// Two rows share the option "count" but differ in keyword. No command's field list holds both, so
// the option stays unambiguous within a command. Rows with an empty label have no field in the
// window.
constexpr TParametr<TParametryTestu> parametryTestu[] = {
    {"count",
     "count",
     "Počet konfigurací:",
     "konfigurací testovací množiny",
     "",
     &TParametryTestu::pocetKonfiguraci,
     {1, nejvicKonfiguraci}},
    {"count",
     "obstacles",
     "Generovat př.",
     "náhodných obdélníkových překážek",
     "",
     &TParametryTestu::pocetPrekazek,
     {1, nejvicPrekazek}},
    {.volba = "seed",
     .klic = "seed",
     .popisek = "Semínko:",
     .napoveda = "semínko generátoru náhodných čísel",
     .jednotka = "",
     .clen = &TParametryTestu::seminko,
     .rozsah = {rozsahSeminka.od, rozsahSeminka.do_},
     .prazdne = true},
    {"clearance", "clearance", "", "zvětšení překážek", "", &TParametryTestu::zvetseni,
     rozsahVzdalenostiOdPrekazek},
    {"max-run",
     "max_run",
     "",
     "test 4: nejvýše sekund na běh RRT; 0: bez meze",
     "s",
     &TParametryTestu::nejdelsiBeh,
     {0, 1e6}},
};

// The clearance default is read from the GA's description, so a change there carries over here.
TParametryTestu VychoziTestu() {
    TParametryTestu p;
    p.zvetseni = PopisVzdalenostiGA().Vychozi().vzdalenost;
    return p;
}

} // namespace

const TPopisParametru<TParametryTestu>& PopisParametruTestu() {
    static const TPopisParametru<TParametryTestu> popis{parametryTestu, VychoziTestu};
    return popis;
}
