#pragma once

#include "Mapy.h"
#include "Rozsah.h"
#include "uScene.h"

#include <filesystem>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// SVG drawings of obstacles, such as the polygon mazes drawn in Inkscape.
//
// What is read: <path> data of the commands M m L l H h V v Z z; <rect> without rounded corners;
// <polygon> and <polyline>, the latter closed from its last point to its first as its fill is;
// inside <g>, <a> and <switch>, with the transforms matrix, translate, scale, rotate, skewX and
// skewY on any element, nested. Every subpath becomes one obstacle with the vertices of the file:
// only a point that repeats the one before it (an "h 0", a last point on the first) is dropped,
// since it draws nothing. Curves (C S Q T A, <circle>, <ellipse>, rounded rectangles) are refused
// with their element named, as are an outline that crosses itself, one of more than maxVrcholu
// vertices, a subpath inside another of the same element (a hole) and <use>. Shapes without fill,
// lines, texts and pictures are left out with a warning; hidden elements (display:none), <defs>
// and the editors' own elements are not drawn, so not read.
//
// The drawing's size is the root's width and height (mm, cm, in, pt, pc, px; a bare number is px)
// mapped from its viewBox as a viewer shows it (preserveAspectRatio). A scene unit is
// 1 / jednotekNaMm millimetres; the scene is the page, grown (with a warning) where the drawing
// reaches beyond it, and shifted so that its corner is at (0, 0). The circles with the ids "start"
// and "cil" are the scene's start and goal, as SvgSceny writes them.
//
// Hostile files are refused, never expanded: a declared entity, groups nested deeper than
// nejvetsiHloubkaSvg, a number beyond the double's range, more than nejviceObrysuSvg outlines (or
// nejviceObrysuPrvkuSvg in one element) or a file larger than nejvetsiSouborSvg.

// Three scene units per millimetre make the parked cars of the parking mazes (about 4.8 × 2.5 mm)
// the size of the workbench's car (14 × 8).
inline constexpr double vychoziJednotekNaMm = 3;
inline constexpr TRozsah rozsahJednotekNaMm{0, 1000, false};
inline constexpr int nejvetsiHloubkaSvg = 64;
inline constexpr std::size_t nejviceObrysuSvg = 20000;
// Subpaths of one element, each of which is tested against the others for a hole.
inline constexpr std::size_t nejviceObrysuPrvkuSvg = 1000;
inline constexpr std::size_t nejvetsiSouborSvg = 64u << 20;

// A scene read from an SVG text and what was left out of it, in Czech.
struct TSvgScena {
    std::unique_ptr<TScene> scena;
    std::vector<std::string> varovani;
};

// Reads the text of an SVG file named soubor. Raises EChybaMapy naming the file, the line and the
// element.
TSvgScena CtiSvg(std::string_view text, const std::filesystem::path& soubor, double jednotekNaMm);

// The SVG file as a scene. volby.bunka is the scale in scene units per millimetre (0: the default
// vychoziJednotekNaMm), and the result's bunka the scale used.
TVysledekImportu ImportujSvg(const std::filesystem::path& soubor, const TVolbyImportu& volby);

// The scene as an SVG drawing that CtiSvg reads back with the same jednotekNaMm: the obstacles
// as polygons in the window's red, the start and the goal as its green and fuchsia discs.
std::string SvgSceny(const TScene& scena, double jednotekNaMm = vychoziJednotekNaMm);
// Writes SvgSceny at the default scale to soubor, replacing the old file only once the new one is
// whole, so that ImportujSvg with the default options gives the scene back.
void UlozSvg(const TScene& scena, const std::filesystem::path& soubor);
