/*
 * Reads a file of test results and rebuilds a window of tabs, one chart each. ButtonNacistClick
 * leads to Nacti, which gets the rows from Cti, reads the optima, drops the old tabs and then adds
 * just the charts the rows have data for. The helpers above the class fill a chart: Podily draws
 * bars, Krabice boxes, and XYGraf lines or points made by Cara. Reading comes before the old tabs
 * are removed, so a stopped or failed reading leaves the window as it was. The save buttons work
 * on the tab in front.
 */
#include "GrafyVysledku.h"

#include "Convert.h"
#include "Errors.h"
#include "Grafy.h"
#include "Mapy.h"
#include "RunControl.h"
#include "Statistika.h"
#include "UserInterface.h"
#include "Vysledky.h"
#include "uPopisMetrik.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

const std::string filtrVysledku = "výsledky testů (*.csv)|*.CSV";
// More points than a chart's width has pixels show nothing more, and cost a lot to draw.
constexpr std::size_t nejviceBoduCary = 4000;

// The chart owns the axis from addAxis on; the returned pointer serves for attaching series and
// setting the range.
QValueAxis* Osa(QChart* graf, const QString& titulek, Qt::Alignment strana) {
    auto* osa = new QValueAxis;
    osa->setTitleText(titulek);
    osa->setLabelFormat("%.6g");
    graf->addAxis(osa, strana);
    return osa;
}

// Categories are matched to bars and boxes by position, so souhrny must list the same planners in
// the same order as the series.
QBarCategoryAxis* OsaPlanovacu(QChart* graf, const std::vector<TSouhrnPlanovace>& souhrny) {
    auto* osa = new QBarCategoryAxis;
    for (const TSouhrnPlanovace& s : souhrny) {
        osa->append(QString::fromStdString(s.planovac));
    }
    osa->setTitleText(QString::fromUtf8("plánovač"));
    graf->addAxis(osa, Qt::AlignBottom);
    return osa;
}

void Pripoj(QChart* graf, QAbstractSeries* serie, QAbstractAxis* x, QAbstractAxis* y) {
    // A series can be attached only to axes of the chart it is already in, so it is added first,
    // and callers pass axes already added to the same chart.
    graf->addSeries(serie);
    serie->attachAxis(x);
    serie->attachAxis(y);
}

// Points alone (a scatter plot) or joined by a line.
QXYSeries* Cara(const QString& nazev, const std::vector<TBodGrafu>& body, bool jenBody) {
    QXYSeries* cara = nullptr;
    if (jenBody) {
        auto* tecky = new QScatterSeries;
        tecky->setMarkerSize(7);
        cara = tecky;
    } else {
        cara = new QLineSeries;
    }
    cara->setName(nazev);
    cara->setPointsVisible(true);
    // Handed over at once: a chart redone after every one of 200 000 points takes minutes.
    QList<QPointF> body0;
    for (const TBodGrafu& b : ProridBody(body, nejviceBoduCary)) {
        body0.append(QPointF(b.x, b.y));
    }
    cara->replace(body0);
    return cara;
}

// Lines or points over a common value axis pair, ranged over all their points.
void XYGraf(QChart* graf, const QString& osaX, const QString& osaY,
            const std::vector<QXYSeries*>& serie) {
    QValueAxis* x = Osa(graf, osaX, Qt::AlignBottom);
    QValueAxis* y = Osa(graf, osaY, Qt::AlignLeft);
    std::vector<QList<QPointF>> body;
    for (QXYSeries* s : serie) {
        Pripoj(graf, s, x, y);
        // These are the points Cara kept after thinning, so the range fits what is drawn.
        body.push_back(s->points());
    }
    RozsahOs(x, y, body);
}

// A bar per planner with its share in percent: a share of 0.75 gives a bar of 75.
void Podily(QChart* graf, const std::vector<TSouhrnPlanovace>& souhrny) {
    auto* sada = new QBarSet(QString::fromUtf8("vyřešené dvojice"));
    for (const TSouhrnPlanovace& s : souhrny) {
        *sada << s.Podil() * 100;
    }
    auto* serie = new QBarSeries;
    serie->append(sada);
    serie->setLabelsVisible(true);
    serie->setLabelsFormat("@value %");
    QValueAxis* y = Osa(graf, QString::fromUtf8("vyřešeno [%]"), Qt::AlignLeft);
    // The fixed range keeps the bars of different result files comparable.
    y->setRange(0, 100);
    Pripoj(graf, serie, OsaPlanovacu(graf, souhrny), y);
    // There is a single set of bars and the axis already names the planners.
    graf->legend()->hide();
}

// A box per planner that has values.
template <class F>
void Krabice(QChart* graf, const std::vector<TSouhrnPlanovace>& souhrny, const QString& osaY,
             F hodnoty) {
    auto* serie = new QBoxPlotSeries;
    // The planners that really got a box. With all of souhrny on the axis, the boxes after a
    // skipped planner would stand over the wrong names: if B of A, B, C has no values, the second
    // box is C's but would be labelled B.
    std::vector<TSouhrnPlanovace> sKrabici;
    double maximum = 0;
    for (const TSouhrnPlanovace& s : souhrny) {
        const std::optional<TKvartily> k = Kvartily(hodnoty(s));
        if (!k) {
            continue;
        }
        auto* krabice = new QBoxSet(QString::fromStdString(s.planovac));
        // The whiskers reach to the smallest and largest value, so no outliers are drawn apart.
        krabice->setValue(QBoxSet::LowerExtreme, k->minimum);
        krabice->setValue(QBoxSet::LowerQuartile, k->dolni);
        krabice->setValue(QBoxSet::Median, k->median);
        krabice->setValue(QBoxSet::UpperQuartile, k->horni);
        krabice->setValue(QBoxSet::UpperExtreme, k->maximum);
        serie->append(krabice);
        sKrabici.push_back(s);
        maximum = std::max(maximum, k->maximum);
    }
    QValueAxis* y = Osa(graf, osaY, Qt::AlignLeft);
    // A largest value of 10 gives an axis from -0.5 to 10.5 with a tick every 2. If all values are
    // zero, Rozsah widens the empty span itself, to -0.55 … 0.55.
    Rozsah(y, 0, maximum);
    Pripoj(graf, serie, OsaPlanovacu(graf, sKrabici), y);
    graf->legend()->hide();
}

// Each planner's lengths over the optima, and the line where the two are equal under them all.
void GrafDelekKOptimu(QChart* graf, const std::vector<TDelkyKOptimu>& delky) {
    std::vector<QXYSeries*> serie;
    // The largest optimum, which is where the line of equality ends. A path of length 12 with an
    // optimum of 10 is a point above that line.
    double nejvic = 0;
    for (const TDelkyKOptimu& d : delky) {
        serie.push_back(Cara(QString::fromStdString(d.planovac), d.body, true));
        for (const TBodGrafu& b : d.body) {
            nejvic = std::max(nejvic, b.x);
        }
    }
    serie.push_back(Cara(QString::fromUtf8("délka = optimum"), {{0, 0}, {nejvic, nejvic}}, false));
    // Cara makes points visible, but the two ends of this line are not measured values.
    serie.back()->setPointsVisible(false);
    XYGraf(graf, QString::fromUtf8("optimální délka"), QString::fromUtf8("délka cesty"), serie);
}

} // namespace

// Qt::Window makes this a window of its own although it has a parent, which still deletes it.
TGrafyVysledku::TGrafyVysledku(QWidget* rodic) : QWidget(rodic, Qt::Window) {
    setWindowTitle(QString::fromUtf8("Grafy výsledků"));
    resize(820, 600);
    auto* sloupec = new QVBoxLayout(this);
    auto* radek = new QHBoxLayout;
    ButtonNacist = new QPushButton(QString::fromUtf8("Načíst výsledky..."), this);
    ButtonPNG = new QPushButton(QString::fromUtf8("Uložit PNG..."), this);
    ButtonSVG = new QPushButton(QString::fromUtf8("Uložit SVG..."), this);
    LabelSoubor = new QLabel(QString::fromUtf8("Načtěte soubor výsledků testu."), this);
    radek->addWidget(ButtonNacist);
    radek->addWidget(LabelSoubor, 1);
    radek->addWidget(ButtonPNG);
    radek->addWidget(ButtonSVG);
    sloupec->addLayout(radek);
    Zalozky = new QTabWidget(this);
    sloupec->addWidget(Zalozky, 1);
    connect(ButtonNacist, &QPushButton::clicked, this, &TGrafyVysledku::ButtonNacistClick);
    connect(ButtonPNG, &QPushButton::clicked, this, &TGrafyVysledku::ButtonPNGClick);
    connect(ButtonSVG, &QPushButton::clicked, this, &TGrafyVysledku::ButtonSVGClick);
    // There is nothing to save until Nacti has added a chart.
    for (QPushButton* b : {ButtonPNG, ButtonSVG}) {
        b->setEnabled(false);
    }
}

// Hundreds of thousands of rows take a while: the reading is a run of the window, with its
// progress in the status bar and "Zastavit"; the charts stay as they were when it is stopped.
std::optional<std::vector<TVysledekDvojice>> TGrafyVysledku::Cti(const std::string& soubor) {
    std::optional<std::vector<TVysledekDvojice>> vysledky;
    const auto cti = [&] {
        // Declared before beh, whose text function refers to it, so that it outlives the run.
        long long radku = 0;
        TBeh beh("Načítání výsledků", bezLimitu,
                 [&radku] { return PocetSlovy(radku, "řádek", "řádky", "řádků"); });
        // The callback gets the number of rows read so far and returns false to stop the reading.
        vysledky = NactiVysledky(soubor, [&](long long r) {
            radku = r;
            return !beh.Skoncit();
        });
    };
    // Keeps a second reading from being started by the button while this one runs.
    ButtonNacist->setEnabled(false);
    const struct TPovol {
        QPushButton* tlacitko;
        // The destructor enables the button again on a normal return and also when the reading
        // throws.
        ~TPovol() { tlacitko->setEnabled(true); }
    } povol{ButtonNacist};
    if (SpustBeh) {
        // cti writes into the local vysledky by reference, so SpustBeh has to finish it before it
        // returns. Without a SpustBeh the reading runs directly.
        SpustBeh(cti);
    } else {
        cti();
    }
    return vysledky;
}

// Replaces all charts by those of the given file. Errors of the reading itself go on to the
// caller, before any tab has been touched.
void TGrafyVysledku::Nacti(const std::string& soubor) {
    const std::optional<std::vector<TVysledekDvojice>> precteno = Cti(soubor);
    if (!precteno) {
        return;
    }
    const std::vector<TVysledekDvojice>& vysledky = *precteno;
    // The optima only add a chart: a bad optima or side file is said, and the results' own charts
    // show without it.
    std::optional<std::vector<TOptimumDotazu>> optima;
    try {
        optima = OptimaVysledku(soubor);
    } catch (const EInOutError& e) {
        // optima stays empty, which later skips the chart that compares lengths with them.
        // Exceptions of other types still leave this method, with the old charts in place.
        ShowMessage(e.what());
    }
    while (Zalozky->count() > 0) {
        // removeTab only takes the page out of the tabs without deleting it, so the page is
        // deleted here. The remaining tabs move down, so index 0 is the next one each time.
        QWidget* stranka = Zalozky->widget(0);
        Zalozky->removeTab(0);
        delete stranka;
    }
    // Adds an empty chart as the last tab and returns it for filling, so the order of the calls
    // below is the order of the tabs. The title is also the key by which Graf finds the chart.
    const auto pridej = [this](const char* nazev) {
        QChartView* pohled = NovyGraf(QString::fromUtf8(nazev), Zalozky);
        Zalozky->addTab(pohled, QString::fromUtf8(nazev));
        return pohled->chart();
    };
    const std::vector<TSouhrnPlanovace> souhrny = SouhrnPlanovacu(vysledky);
    if (!souhrny.empty()) {
        Podily(pridej("Vyřešené dvojice"), souhrny);
        Krabice(pridej("Doba výpočtu"), souhrny, QString::fromUtf8("doba výpočtu [s]"),
                [](const TSouhrnPlanovace& s) { return s.Sekundy(); });
        // One planner with lengths is enough for the chart; Krabice leaves out those without any.
        const bool delky = std::any_of(souhrny.begin(), souhrny.end(),
                                       [](const TSouhrnPlanovace& s) { return !s.delky.empty(); });
        if (delky) {
            Krabice(pridej("Délka cesty"), souhrny, QString::fromUtf8("délka cesty"),
                    [](const TSouhrnPlanovace& s) { return s.delky; });
        }
        // The paths' figures that have a chart (captions and units from their descriptions), where
        // the results file has them.
        const std::pair<const char*, std::vector<double> TSouhrnPlanovace::*> metriky[] = {
            {"clearance_min", &TSouhrnPlanovace::vzdalenostiMin},
            {"clearance_mean", &TSouhrnPlanovace::vzdalenostiPrumer},
            {"smoothness", &TSouhrnPlanovace::hladkosti},
            {"cusps", &TSouhrnPlanovace::couvani},
            {"max_curvature", &TSouhrnPlanovace::krivosti},
        };
        // Each entry pairs a metric's name with the member of the summary that holds its values,
        // so s.*hodnoty reads a different vector in each pass. A further metric of this kind needs
        // only another line in the table.
        for (const auto& [nazev, hodnoty] : metriky) {
            const TPopisMetriky& p = PopisMetriky(nazev);
            if (std::any_of(souhrny.begin(), souhrny.end(),
                            [&](const TSouhrnPlanovace& s) { return !(s.*hodnoty).empty(); })) {
                // The unit is put in brackets only when there is one: words "w" and unit "m" give
                // "w [m]", an empty unit gives just "w".
                const std::string osa =
                    std::string(p.slovy) +
                    (*p.jednotka != '\0' ? " [" + std::string(p.jednotka) + "]" : "");
                Krabice(pridej(p.popisek), souhrny, QString::fromStdString(osa),
                        [&](const TSouhrnPlanovace& s) { return s.*hodnoty; });
            }
        }
        // A set of points per planner on shared axes; here the legend stays, as it tells the
        // planners apart.
        std::vector<QXYSeries*> body;
        for (const TSouhrnPlanovace& s : souhrny) {
            body.push_back(Cara(QString::fromStdString(s.planovac), s.sekundy, true));
        }
        XYGraf(pridej("Doba na dvojici"), QString::fromUtf8("dvojice"),
               QString::fromUtf8("doba výpočtu [s]"), body);
    }

    if (optima) {
        // Even with optima read there may be no length to compare, and then no tab is added.
        if (const std::vector<TDelkyKOptimu> delky = DelkyKOptimu(vysledky, *optima);
            !delky.empty()) {
            GrafDelekKOptimu(pridej("Délka / optimum"), delky);
        }
    }

    const std::vector<TGeneraceTestu1> generace = FitnessPoGeneracich(vysledky);
    if (!generace.empty()) {
        std::vector<TBodGrafu> nejlepsi;
        std::vector<TBodGrafu> prumer;
        for (const TGeneraceTestu1& g : generace) {
            // Both lines get a point for each generation, so they share their x values.
            nejlepsi.push_back({static_cast<double>(g.generace), g.nejlepsiFitness});
            prumer.push_back({static_cast<double>(g.generace), g.prumernaFitness});
        }
        XYGraf(pridej("Test 1: fitness"), QString::fromUtf8("generace"),
               QString::fromUtf8("průměrná fitness jedince"),
               {Cara(QString::fromUtf8("nejlepší jedinec"), nejlepsi, false),
                Cara(QString::fromUtf8("průměr populace"), prumer, false)});
    }

    const TDotazyTestu3 dotazy = JizdaACekani(vysledky);
    // Either kind of data brings both charts of this test; a line without data is then just empty.
    if (!dotazy.jizda.empty() || !dotazy.cekani.empty()) {
        XYGraf(pridej("Test 3: jízda a čekání"), QString::fromUtf8("dotaz"),
               QString::fromUtf8("jízda (délka cesty) a čekání"),
               {Cara(QString::fromUtf8("jízda"), dotazy.jizda, false),
                Cara(QString::fromUtf8("čekání"), dotazy.cekani, false)});
        XYGraf(pridej("Test 3: doba výpočtu"), QString::fromUtf8("dotaz"),
               QString::fromUtf8("doba výpočtu [s]"),
               {Cara(QStringLiteral("CG"), CasyDotazu(vysledky, "CG"), false),
                Cara(QStringLiteral("GA-TRpar"), CasyDotazu(vysledky, "GA-TRpar"), false)});
    }

    const int experiment = ExperimentVysledku(vysledky);
    const QString jmeno = QString::fromStdString(std::filesystem::path(soubor).filename().string());
    // The file name is filled in last, so a "%1" within it is not taken for a place to fill.
    // Without an experiment number above zero the label is the name alone.
    LabelSoubor->setText(
        experiment > 0 ? QString::fromUtf8("Test %1: %2").arg(experiment).arg(jmeno) : jmeno);
    setWindowTitle(QString::fromUtf8("Grafy výsledků – ") + jmeno);
    for (QPushButton* b : {ButtonPNG, ButtonSVG}) {
        // A file whose rows give no chart leaves saving switched off.
        b->setEnabled(Zalozky->count() > 0);
    }
}

// Finds a chart by the exact text of its tab; null when the loaded file gave no such chart.
QChartView* TGrafyVysledku::Graf(const QString& nazev) const {
    for (int i = 0; i < Zalozky->count(); ++i) {
        if (Zalozky->tabText(i) == nazev) {
            return qobject_cast<QChartView*>(Zalozky->widget(i));
        }
    }
    return nullptr;
}

QChartView* TGrafyVysledku::AktualniGraf() const {
    // Null while there are no tabs; UlozGraf then does nothing.
    return qobject_cast<QChartView*>(Zalozky->currentWidget());
}

void TGrafyVysledku::ButtonNacistClick() {
    try {
        std::string soubor;
        if (UserInterface().OpenFileDialog(filtrVysledku, soubor)) {
            // A cancelled file dialog skips this and leaves the charts alone.
            Nacti(soubor);
        }
    } catch (const std::exception& e) {
        // Failed readings end here as a message, as an exception must not pass out of a slot into
        // Qt's event loop.
        ShowMessage(e.what());
    }
    DoPopredi();
}

// A dialog's parent is the main window, which comes up when the dialog goes: this one goes
// back in front.
void TGrafyVysledku::DoPopredi() {
    // raise brings the window above the others, activateWindow gives it the keyboard focus.
    raise();
    activateWindow();
}

void TGrafyVysledku::ButtonPNGClick() {
    try {
        UlozGraf(AktualniGraf(), false);
    } catch (const std::exception& e) {
        ShowMessage(e.what());
    }
    // Outside the try block, so the window returns to the front after a save, a cancel and an
    // error alike.
    DoPopredi();
}

void TGrafyVysledku::ButtonSVGClick() {
    try {
        // Differs from the PNG button only in this flag, which picks the filter, the extension and
        // the writer in UlozGraf.
        UlozGraf(AktualniGraf(), true);
    } catch (const std::exception& e) {
        ShowMessage(e.what());
    }
    DoPopredi();
}
