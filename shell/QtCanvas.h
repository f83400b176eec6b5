#pragma once

#include "Canvas.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>
#include <vector>

class QPainter;

// The drawing surface over the window's picture. Every drawing call tells zmena which part of the
// picture changed, so the widget showing it repaints that part only: a tree drawn node by node
// while events are processed would otherwise repaint the whole 2000 × 2000 picture each time.
class TQtCanvas final : public TCanvas {
public:
    TQtCanvas(QImage& obraz, std::function<void(const QRect&)> zmena);

    void FillRect(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const TPoint> body) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void SetPixel(int x, int y, TColor c) override;
    void TextOut(int x, int y, const std::string& text) override;

    // Draws again, on p, all that was drawn since the whole picture was last filled: the picture
    // as shown, in vectors.
    void Prehraj(QPainter& p) const;

private:
    template <class Kresleni> void Kresli(const QRect& oblast, Kresleni kresleni);

    QImage& obraz_;
    std::function<void(const QRect&)> zmena_;
    QPoint pero_pozice_;
    std::vector<std::function<void(QPainter&)>> zaznam_;
};
