#include "uModelDotaz.h"

#include "Convert.h"
#include "UserInterface.h"
#include "uFce.h"

namespace model_pomoc {

std::optional<std::vector<double>> ZeptejSeNaUhly(const std::string& titulek,
                                                  const std::vector<std::string>& vyzvy) {
    std::vector<std::string> odpovedi;
    std::string text = "0";
    for (const std::string& vyzva : vyzvy) {
        if (!UserInterface().InputQuery(titulek, vyzva, text)) {
            return std::nullopt;
        }
        odpovedi.push_back(text);
    }
    std::vector<double> uhly;
    for (const std::string& odpoved : odpovedi) {
        // A heading of 200 rad would make every step of a run report an angle out of range.
        uhly.push_back(NormalizujUhel(StrToFloat(TeckyNaCarky(odpoved))));
    }
    return uhly;
}

} // namespace model_pomoc
