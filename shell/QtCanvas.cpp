#include "QtCanvas.h"

#include <QPainter>
#include <QPolygon>

#include <vector>

namespace {

QColor Barva(TColor c) {
    return QColor(c.r, c.g, c.b);
}

} // namespace

TQtCanvas::TQtCanvas(QImage& obraz, std::function<void()> zmena)
    : TCanvas(clWhite, clBlack), obraz_(obraz), zmena_(std::move(zmena)) {}

template <class Kresleni> void TQtCanvas::Kresli(Kresleni kresleni) {
    {
        QPainter p(&obraz_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Barva(PenColor()), 0));
        p.setBrush(QBrush(Barva(BrushColor()), BrushStyle() == TBrushStyle::bsCross
                                                   ? Qt::CrossPattern
                                                   : Qt::SolidPattern));
        kresleni(p);
    }
    zmena_();
}

// The rectangle covers [x1, x2) × [y1, y2), as the surface has always filled it.
void TQtCanvas::FillRect(int x1, int y1, int x2, int y2) {
    Kresli([&](QPainter& p) { p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), p.brush()); });
}

void TQtCanvas::Polygon(std::span<const TPoint> body) {
    QPolygon mnohouhelnik;
    for (const TPoint& b : body) {
        mnohouhelnik << QPoint(b.x, b.y);
    }
    Kresli([&](QPainter& p) { p.drawPolygon(mnohouhelnik); });
}

void TQtCanvas::MoveTo(int x, int y) {
    pero_pozice_ = QPoint(x, y);
}

void TQtCanvas::LineTo(int x, int y) {
    const QPoint od = pero_pozice_;
    pero_pozice_ = QPoint(x, y);
    Kresli([&](QPainter& p) { p.drawLine(od, pero_pozice_); });
}

void TQtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Kresli([&](QPainter& p) { p.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1))); });
}

void TQtCanvas::SetPixel(int x, int y, TColor c) {
    if (obraz_.valid(x, y)) {
        obraz_.setPixel(x, y, qRgb(c.r, c.g, c.b));
        zmena_();
    }
}

void TQtCanvas::TextOut(int x, int y, const std::string& text) {
    Kresli([&](QPainter& p) {
        p.drawText(QRect(x, y, obraz_.width(), obraz_.height()), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(text));
    });
}
