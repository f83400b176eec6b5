/*
 * Paints each figure at once into the shared image and keeps the same step as a closure, so that
 * the picture can be replayed on another painter. Figures go through Kresli, which paints, records
 * and then reports the touched rectangle; SetPixel does the three by itself. The record grows with
 * the drawing until a FillRect covers the whole image and empties it.
 */
#include "QtCanvas.h"

#include <QPainter>
#include <QPolygon>

#include <vector>

namespace {

QColor Barva(TColor c) {
    return QColor(c.r, c.g, c.b);
}

// The pixels a figure through these corners may touch, its outline's pen included.
QRect Oblast(QPoint a, QPoint b) {
    return QRect(a, b).normalized().adjusted(-1, -1, 1, 1);
}

} // namespace

TQtCanvas::TQtCanvas(QImage& obraz, std::function<void(const QRect&)> zmena)
    : TCanvas(clWhite, clBlack), obraz_(obraz), zmena_(std::move(zmena)) {}

template <class Kresleni> void TQtCanvas::Kresli(const QRect& oblast, Kresleni kresleni) {
    // Pen and brush are captured by value, so a replay uses the colours of the moment of drawing,
    // not the current ones. Width 0 is Qt's cosmetic pen, one pixel wide whatever the painter's
    // scale.
    const QPen pero(Barva(PenColor()), 0);
    const QBrush stetec(Barva(BrushColor()),
                        BrushStyle() == TBrushStyle::bsCross ? Qt::CrossPattern : Qt::SolidPattern);
    auto krok = [pero, stetec, kresleni](QPainter& p) {
        p.setPen(pero);
        p.setBrush(stetec);
        kresleni(p);
    };
    {
        QPainter p(&obraz_);
        p.setRenderHint(QPainter::Antialiasing, false);
        krok(p);
    }
    zaznam_.emplace_back(std::move(krok));
    zmena_(oblast);
}

void TQtCanvas::Prehraj(QPainter& p) const {
    for (const auto& krok : zaznam_) {
        krok(p);
    }
}

// The rectangle covers [x1, x2) × [y1, y2), as the surface has always filled it.
void TQtCanvas::FillRect(int x1, int y1, int x2, int y2) {
    const QRect r(x1, y1, x2 - x1, y2 - y1);
    if (r.contains(obraz_.rect())) {
        zaznam_.clear(); // nothing drawn before shows any more
    }
    Kresli(r, [r](QPainter& p) { p.fillRect(r, p.brush()); });
}

void TQtCanvas::Polygon(std::span<const TPoint> body) {
    QPolygon mnohouhelnik;
    for (const TPoint& b : body) {
        mnohouhelnik << QPoint(b.x, b.y);
    }
    const QRect r = mnohouhelnik.boundingRect();
    Kresli(Oblast(r.topLeft(), r.bottomRight()),
           [mnohouhelnik](QPainter& p) { p.drawPolygon(mnohouhelnik); });
}

void TQtCanvas::MoveTo(int x, int y) {
    pero_pozice_ = QPoint(x, y);
}

void TQtCanvas::LineTo(int x, int y) {
    const QPoint od = pero_pozice_;
    pero_pozice_ = QPoint(x, y);
    const QPoint kam = pero_pozice_;
    Kresli(Oblast(od, kam), [od, kam](QPainter& p) { p.drawLine(od, kam); });
}

void TQtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    // QRect counts both corners as inside, hence the - 1: x from 0 to 10 gives columns 0 to 9.
    const QRect r(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    Kresli(Oblast(r.topLeft(), r.bottomRight()), [r](QPainter& p) { p.drawEllipse(r); });
}

void TQtCanvas::SetPixel(int x, int y, TColor c) {
    if (obraz_.valid(x, y)) {
        obraz_.setPixel(x, y, qRgb(c.r, c.g, c.b));
        zaznam_.emplace_back([x, y, c](QPainter& p) { p.fillRect(QRect(x, y, 1, 1), Barva(c)); });
        zmena_(QRect(x, y, 1, 1));
    }
}

void TQtCanvas::TextOut(int x, int y, const std::string& text) {
    // The text is not measured: a rectangle of the image's size, starting at the text, is both the
    // room for it and the area reported.
    const QRect r(x, y, obraz_.width(), obraz_.height());
    Kresli(r, [r, t = QString::fromStdString(text)](QPainter& p) {
        p.drawText(r, Qt::AlignLeft | Qt::AlignTop, t);
    });
}
