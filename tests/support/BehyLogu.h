#pragma once

#include <sstream>
#include <string>
#include <vector>

// The values of a benchmark log's run lines ("v1; v2; …; "), each line's values in order.
inline std::vector<std::vector<std::string>> BehyLogu(const std::string& log) {
    std::vector<std::vector<std::string>> behy;
    std::istringstream radky(log);
    for (std::string radek; std::getline(radky, radek);) {
        if (radek.ends_with("; ")) {
            std::vector<std::string> hodnoty;
            for (std::size_t od = 0, k; (k = radek.find("; ", od)) != std::string::npos;
                 od = k + 2) {
                hodnoty.push_back(radek.substr(od, k - od));
            }
            behy.push_back(std::move(hodnoty));
        }
    }
    return behy;
}
