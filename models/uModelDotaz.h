#pragma once

// Asking the user for a robot's headings.

#include <optional>
#include <string>
#include <vector>

namespace model_pomoc {

// Asks the questions in order, each starting with the previous answer ("0" for the first), and
// reads the answers with "." or "," as the decimal separator; each angle is brought into
// [−π, π]. Empty when the user cancels.
std::optional<std::vector<double>> ZeptejSeNaUhly(const std::string& titulek,
                                                  const std::vector<std::string>& vyzvy);

inline const std::string vyzvaNatoceni = "Natočení robotu [rad]:";

} // namespace model_pomoc
