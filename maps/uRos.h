#pragma once

// Occupancy grids as the ROS map server stores them: a YAML file beside a PGM image.
//
// The YAML is the small subset those files use, read here: one "key: value" per line, "#"
// comments, values plain, quoted or a flow list "[x, y, yaw]". Keys: image (relative to the
// YAML's folder), resolution (metres per pixel), origin (of the lower-left pixel's corner),
// negate, occupied_thresh, free_thresh (defaults 0, 0.65, 0.196) and mode (trinary by default).
//
// A pixel x of maximum m has the occupancy p = (m − x) / m, or x / m when negate. In the modes
// trinary and scale a cell is blocked when p > occupied_thresh, free when p < free_thresh and
// unknown otherwise (a PGM has no alpha, so scale's grades between the thresholds count as
// unknown). In raw mode x is the occupancy in percent, compared with the thresholds the same
// way; above 100 it is unknown (the map server's −1 is 255).

#include "Mapy.h"

#include <filesystem>
#include <string>
#include <string_view>

enum class TRezimRos { Trinary, Scale, Raw };

struct TMapaRos {
    std::filesystem::path obrazek; // as the YAML names it, resolved against the YAML's folder
    int radekObrazku = 0;          // the line of the key image
    double rozliseni = 0;
    double x0 = 0, y0 = 0, yaw = 0;
    bool negate = false;
    double occupiedThresh = 0.65;
    double freeThresh = 0.196;
    TRezimRos rezim = TRezimRos::Trinary;
    std::vector<std::string> varovani;
};

// The YAML's text; raises EChybaMapy naming soubor and the line.
TMapaRos CtiYamlRos(std::string_view text, const std::filesystem::path& soubor);

// The pixels of a PGM (P5 binary, maximum up to 65535, or P2 ASCII; "#" comments in the header),
// row 0 at the top, and their maximum. Raises EChybaMapy naming soubor and the header's line;
// refuses a size beyond nejvicBunekStrany or nejvicBunek before allocating it.
struct TObrazekPgm {
    int sirka = 0, vyska = 0, maximum = 0;
    std::vector<std::uint16_t> pixely;
};
TObrazekPgm CtiPgm(std::string_view data, const std::filesystem::path& soubor);

// The cells of the pixels by the YAML's mode, thresholds and negate.
TMrizka MrizkaRos(const TObrazekPgm& obrazek, const TMapaRos& mapa);

// The YAML and its image as a scene; the default cell is resolution · jednotekNaMetrRos.
TVysledekImportu ImportujRos(const std::filesystem::path& soubor, const TVolbyImportu& volby);

// The scene's cells (Rastruj at volby.bunka) as a trinary PGM (0 blocked, 254 free) named as the
// YAML with ".pgm", and the YAML; both are replaced together.
void ExportujRos(const TScene& scena, const std::filesystem::path& soubor,
                 const TVolbyExportu& volby);
// The texts ExportujRos writes: the YAML naming the image jmenoObrazku, and the PGM's bytes.
std::string YamlRos(const TVolbyExportu& volby, const std::string& jmenoObrazku);
std::string PgmRos(const TMrizka& mrizka);
