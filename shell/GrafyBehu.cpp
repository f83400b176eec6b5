#include "GrafyBehu.h"

#include "Grafy.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

// The points of a series since its run began, thinned as they come: every krok-th one is kept,
// and once more than twice nejviceBodu are kept, every other one goes and krok doubles. A line
// of thousands of points shows no more than one of a thousand, and drawing it costs the same
// early and late in a run.
struct TGrafyBehu::TRada {
    std::string nazev;
    QLineSeries* cara = nullptr;
    QList<QPointF> body;
    QPointF posledni;
    long long pocet = 0; // points since the run began
    long long krok = 1;

    void Pridej(QPointF b) {
        if (pocet % krok == 0) {
            body.append(b);
            if (body.size() > 2 * nejviceBodu) {
                QList<QPointF> kazdyDruhy;
                for (qsizetype i = 0; i < body.size(); i += 2) {
                    kazdyDruhy.append(body[i]);
                }
                body = std::move(kazdyDruhy);
                krok *= 2;
            }
        }
        posledni = b;
        ++pocet;
    }
    void Vymaz() {
        body.clear();
        pocet = 0;
        krok = 1;
    }
    // What the line shows: the kept points and the last one.
    QList<QPointF> Kresleni() const {
        QList<QPointF> k = body;
        if (pocet > 0 && (pocet - 1) % krok != 0) {
            k.append(posledni);
        }
        return k;
    }
};

struct TGrafyBehu::TGraf {
    QString nazev;
    QChartView* pohled = nullptr;
    QValueAxis* osaX = nullptr;
    QValueAxis* osaY = nullptr;
    std::vector<TRada> rady;
    TRozpetiBodu rozpeti;
    bool zmenen = false;
};

TGrafyBehu::TGrafyBehu(std::initializer_list<const TGrafBehu*> grafy, QWidget* rodic)
    : QWidget(rodic) {
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(2, 2, 2, 2);
    Zalozky = new QTabWidget(this);
    sloupec->addWidget(Zalozky, 1);
    auto* radek = new QHBoxLayout;
    ButtonPNG = new QPushButton(QString::fromUtf8("Uložit PNG..."), this);
    ButtonSVG = new QPushButton(QString::fromUtf8("Uložit SVG..."), this);
    radek->addStretch(1);
    radek->addWidget(ButtonPNG);
    radek->addWidget(ButtonSVG);
    sloupec->addLayout(radek);
    connect(ButtonPNG, &QPushButton::clicked, this, &TGrafyBehu::ButtonPNGClick);
    connect(ButtonSVG, &QPushButton::clicked, this, &TGrafyBehu::ButtonSVGClick);
    connect(Zalozky, &QTabWidget::currentChanged, this, &TGrafyBehu::Prekresli);
    for (const TGrafBehu* g : grafy) {
        NajdiGraf(*g);
    }
}

// The tabs go after this destructor: their last change must not reach Prekresli.
TGrafyBehu::~TGrafyBehu() {
    Zalozky->disconnect(this);
}

TGrafyBehu::TGraf& TGrafyBehu::NajdiGraf(const TGrafBehu& graf) {
    const QString nazev = QString::fromUtf8(graf.nazev);
    for (auto& g : grafy_) {
        if (g->nazev == nazev) {
            return *g;
        }
    }
    auto g = std::make_unique<TGraf>();
    g->nazev = nazev;
    g->pohled = NovyGraf(nazev, Zalozky);
    g->osaX = new QValueAxis;
    g->osaX->setTitleText(QString::fromUtf8(graf.osaX));
    g->osaX->setLabelFormat("%.6g");
    g->osaY = new QValueAxis;
    g->osaY->setTitleText(QString::fromUtf8(graf.osaY));
    g->osaY->setLabelFormat("%.6g");
    g->pohled->chart()->addAxis(g->osaX, Qt::AlignBottom);
    g->pohled->chart()->addAxis(g->osaY, Qt::AlignLeft);
    Zalozky->addTab(g->pohled, nazev);
    grafy_.push_back(std::move(g));
    return *grafy_.back();
}

void TGrafyBehu::PridejBod(const TGrafBehu& graf, std::string_view rada, double x, double y) {
    TGraf& g = NajdiGraf(graf);
    auto r = std::find_if(g.rady.begin(), g.rady.end(),
                          [&](const TRada& r0) { return r0.nazev == rada; });
    if (r == g.rady.end()) {
        TRada nova;
        nova.nazev = std::string(rada);
        nova.cara = new QLineSeries;
        nova.cara->setName(QString::fromUtf8(rada.data(), static_cast<qsizetype>(rada.size())));
        g.pohled->chart()->addSeries(nova.cara);
        nova.cara->attachAxis(g.osaX);
        nova.cara->attachAxis(g.osaY);
        g.rady.push_back(std::move(nova));
        r = g.rady.end() - 1;
        Zalozky->setCurrentWidget(g.pohled); // the chart of the run that has just begun
    } else if (r->pocet > 0 && x <= r->posledni.x()) {
        for (TRada& jina : g.rady) {
            jina.Vymaz();
        }
        g.rozpeti = {};
        Zalozky->setCurrentWidget(g.pohled);
    }
    r->Pridej(QPointF(x, y));
    g.rozpeti.Pridej(QPointF(x, y));
    g.zmenen = true;
    if (!odKresleni_.isValid() || odKresleni_.elapsed() >= intervalKresleni) {
        Prekresli();
    }
}

// Only a chart in sight is drawn, with at most about 2 · nejviceBodu points a line: what a redraw
// costs does not grow with the run. A hidden chart comes up to date when it is shown.
void TGrafyBehu::Prekresli() {
    odKresleni_.start();
    for (auto& g : grafy_) {
        if (!g->zmenen || !g->pohled->isVisible()) {
            continue;
        }
        g->zmenen = false;
        for (const TRada& r : g->rady) {
            r.cara->replace(r.Kresleni());
        }
        RozsahOs(g->osaX, g->osaY, g->rozpeti);
    }
}

void TGrafyBehu::showEvent(QShowEvent* udalost) {
    QWidget::showEvent(udalost);
    Prekresli();
}

QLineSeries* TGrafyBehu::Rada(const QString& graf, const QString& rada) const {
    for (const auto& g : grafy_) {
        if (g->nazev != graf) {
            continue;
        }
        for (const TRada& r : g->rady) {
            if (r.cara->name() == rada) {
                return r.cara;
            }
        }
    }
    return nullptr;
}

QChartView* TGrafyBehu::Graf(const QString& nazev) const {
    for (const auto& g : grafy_) {
        if (g->nazev == nazev) {
            return g->pohled;
        }
    }
    return nullptr;
}

void TGrafyBehu::ButtonPNGClick() {
    try {
        UlozGraf(qobject_cast<QChartView*>(Zalozky->currentWidget()), false);
    } catch (const std::exception& e) {
        ShowMessage(e.what());
    }
}

void TGrafyBehu::ButtonSVGClick() {
    try {
        UlozGraf(qobject_cast<QChartView*>(Zalozky->currentWidget()), true);
    } catch (const std::exception& e) {
        ShowMessage(e.what());
    }
}
