#pragma once

#include "Canvas.h"

#include <QImage>
#include <QPoint>

#include <functional>

// The drawing surface over the window's picture. Every drawing call tells zmena, so the widget
// showing the picture can schedule a repaint.
class TQtCanvas final : public TCanvas {
public:
    TQtCanvas(QImage& obraz, std::function<void()> zmena);

    void FillRect(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const TPoint> body) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void SetPixel(int x, int y, TColor c) override;
    void TextOut(int x, int y, const std::string& text) override;

private:
    template <class Kresleni> void Kresli(Kresleni kresleni);

    QImage& obraz_;
    std::function<void()> zmena_;
    QPoint pero_pozice_;
};
