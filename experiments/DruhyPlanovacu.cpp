/*
 * Answers questions about a planner from its row in the table, which PlanovacDotazu finds by name.
 */
#include "DruhyPlanovacu.h"

#include "Clock.h"
#include "Planovace.h"

const TDruhPlanovace* DruhPlanovace(std::string_view jmeno) {
    return PlanovacDotazu(jmeno);
}

TSekundy CasovyLimit(const TDruhPlanovace& druh) {
    return druh.casovyLimit.empty() ? TSekundy(0) : StrToTime(std::string(druh.casovyLimit));
}

// The name has to be a known one, since the row is dereferenced directly.
std::string TextLimitu(std::string_view jmeno) {
    return std::string(DruhPlanovace(jmeno)->casovyLimit);
}

std::string JmenoVExperimentu(std::string_view jmeno, char varianta) {
    const std::string nazev(DruhPlanovace(jmeno)->experiment);
    return varianta == '\0' ? nazev : nazev + "-" + varianta;
}
