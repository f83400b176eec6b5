#pragma once

#include <cstdint>
#include <span>
#include <string>

struct TColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const TColor&, const TColor&) = default;
};

inline constexpr TColor clBlack{0, 0, 0};
inline constexpr TColor clWhite{255, 255, 255};
inline constexpr TColor clRed{255, 0, 0};
inline constexpr TColor clGreen{0, 128, 0};
inline constexpr TColor clLime{0, 255, 0};
inline constexpr TColor clPurple{128, 0, 128};
inline constexpr TColor clBlue{0, 0, 255};
inline constexpr TColor clYellow{255, 255, 0};
inline constexpr TColor clFuchsia{255, 0, 255};
inline constexpr TColor clSilver{192, 192, 192};
inline constexpr TColor clGray{128, 128, 128};

enum class TBrushStyle { bsSolid, bsCross };

// A pixel of the drawing surface.
struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// The drawing surface of the picture. Coordinates are integer pixels, y grows downward. Every
// surface keeps its brush, pen and brush style the same way; only the drawing differs.
class TCanvas {
public:
    virtual ~TCanvas() = default;

    TColor BrushColor() const { return stetec_; }
    void SetBrushColor(TColor c) { stetec_ = c; }
    TColor PenColor() const { return pero_; }
    void SetPenColor(TColor c) { pero_ = c; }
    TBrushStyle BrushStyle() const { return styl_; }
    void SetBrushStyle(TBrushStyle s) { styl_ = s; }

    // Fills [x1, x2) × [y1, y2) with the brush, no outline.
    virtual void FillRect(int x1, int y1, int x2, int y2) = 0;
    // Filled with the brush and outlined with the pen, closed back to the first point.
    virtual void Polygon(std::span<const TPoint> body) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // A line in the pen colour from the pen position; the pen moves to (x, y).
    virtual void LineTo(int x, int y) = 0;
    // Filled with the brush and outlined with the pen, inside the bounding box.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void SetPixel(int x, int y, TColor c) = 0;
    virtual void TextOut(int x, int y, const std::string& text) = 0;

protected:
    TCanvas(TColor stetec, TColor pero) : stetec_(stetec), pero_(pero) {}

private:
    TColor stetec_;
    TColor pero_;
    TBrushStyle styl_ = TBrushStyle::bsSolid;
};

// The one rule from scene units to pixels: v · meritko to the nearest integer, halves to even.
int NaPixel(double v, double meritko);
// v · meritko truncated toward zero: how the points of a search tree are drawn.
int NaPixelUseknuty(double v, double meritko);

// Remembers the brush and pen colours and puts them back when it goes out of scope.
class TZachovejBarvy {
public:
    explicit TZachovejBarvy(TCanvas& obraz)
        : obraz_(obraz), stetec_(obraz.BrushColor()), pero_(obraz.PenColor()) {}
    ~TZachovejBarvy() {
        obraz_.SetBrushColor(stetec_);
        obraz_.SetPenColor(pero_);
    }
    TZachovejBarvy(const TZachovejBarvy&) = delete;
    TZachovejBarvy& operator=(const TZachovejBarvy&) = delete;

private:
    TCanvas& obraz_;
    TColor stetec_;
    TColor pero_;
};
