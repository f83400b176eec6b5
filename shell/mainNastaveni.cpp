// Settings kept between starts: the tabs' fields and choices, the robot, the window's place and
// the live charts' placement, the recent scenes and the last folders; closing the window writes
// them.
#include "main.h"

#include "Errors.h"
#include "PoleParametru.h"
#include "Zalozky.h"
#include "uTests.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>

namespace {

// Fields kept by their names; the older files kept them by their places.
const QString klicPole = QStringLiteral("pole2/");
const QString klicPoleDrive = QStringLiteral("pole/");

QString Zaskrtnuti(const QWidget* w) {
    return static_cast<const QAbstractButton*>(w)->isChecked() ? QStringLiteral("true")
                                                               : QStringLiteral("false");
}

// What the settings keep of a field: its text, a list's chosen item's name, or a check.
QString Hodnota(const QWidget* w) {
    if (const auto* p = qobject_cast<const QLineEdit*>(w)) {
        return p->text();
    }
    if (const auto* s = qobject_cast<const QComboBox*>(w)) {
        return s->currentData().toString();
    }
    return Zaskrtnuti(w);
}

// A list chooses the item of the name kept; one no longer there leaves the choice.
bool NastavSeznam(QWidget* w, const QString& hodnota) {
    auto* s = qobject_cast<QComboBox*>(w);
    if (s == nullptr) {
        return false;
    }
    if (const int i = s->findData(hodnota); i >= 0) {
        s->setCurrentIndex(i);
    }
    return true;
}

// What names a field within its group: its description's key, else the caption of its row or its
// own; empty when it has none.
QString JmenoPole(QWidget* w) {
    if (!w->objectName().isEmpty()) {
        return w->objectName();
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        return b->text();
    }
    for (const QWidget* r = w->parentWidget(); r != nullptr; r = r->parentWidget()) {
        for (const QFormLayout* f : r->findChildren<QFormLayout*>()) {
            if (const auto* popisek = qobject_cast<const QLabel*>(f->labelForField(w))) {
                return popisek->text();
            }
        }
        if (qobject_cast<const QGroupBox*>(r) != nullptr) {
            break;
        }
    }
    return {};
}

} // namespace

// Keyed by tab, group and the field's name, so that a field added later changes no other's key;
// a name shared within a group is told apart by its order. The key of the older files, by the
// place within the group, goes with it.
std::vector<TForm1::TUlozenePole> TForm1::UlozenaPole() const {
    std::vector<TUlozenePole> pole;
    const auto* stranky = PageControl1->findChild<QStackedWidget*>();
    for (int z = 0; z < PageControl1->count(); ++z) {
        const QString zalozka = PageControl1->tabText(z);
        QMap<QString, int> poradi;
        QMap<QString, int> stejnaJmena;
        for (QWidget* w : stranky->widget(z)->findChildren<QWidget*>()) {
            const char* druh = qobject_cast<QLineEdit*>(w)      ? "pole"
                               : qobject_cast<QCheckBox*>(w)    ? "zaskrtnuti"
                               : qobject_cast<QRadioButton*>(w) ? "volba"
                               : qobject_cast<QComboBox*>(w)    ? "seznam"
                                                                : nullptr;
            if (druh == nullptr) {
                continue;
            }
            QString skupina;
            for (QWidget* r = w->parentWidget(); r != nullptr && skupina.isEmpty();
                 r = r->parentWidget()) {
                if (const auto* g = qobject_cast<QGroupBox*>(r)) {
                    skupina = g->title();
                }
            }
            const QString misto = zalozka + "|" + skupina + "|" + druh;
            const QString jmeno = misto + "|" + JmenoPole(w);
            const int stejnych = stejnaJmena[jmeno]++;
            pole.push_back({stejnych == 0 ? jmeno : jmeno + "#" + QString::number(stejnych),
                            misto + "|" + QString::number(poradi[misto]++), w});
        }
    }
    return pole;
}

void TForm1::VytvorNastaveni() {
    for (const TUlozenePole& u : UlozenaPole()) {
        vychozi_.emplace_back(u.pole, Hodnota(u.pole));
    }
    Defaults1 = new QAction(QString::fromUtf8("Obnovit výchozí hodnoty"), this);
    connect(Defaults1, &QAction::triggered, this, &TForm1::Defaults1Click);
    MenuZobrazeni->insertAction(GrafyBehu1, Defaults1);
    MenuZobrazeni->insertSeparator(GrafyBehu1);
}

void TForm1::KontrolujPole() const {
    kontrolaPanelu_();
    for (const TDruhRobota& druh : DruhyRobotu()) {
        CtiRozmery(druh.kod);
    }
}

void TForm1::PouzijNastaveni(const QString& soubor) {
    nastaveni_ = std::make_unique<QSettings>(soubor, QSettings::IniFormat);
    QSettings& s = *nastaveni_;
    // One field at a time, the others valid: a value the commands would refuse is the one just
    // restored, and it goes back to the default.
    for (const auto& [klic, klicDrive, w] : UlozenaPole()) {
        QVariant hodnota = s.value(klicPole + klic);
        if (!hodnota.isValid()) {
            hodnota = s.value(klicPoleDrive + klicDrive);
        }
        if (!hodnota.isValid()) {
            continue;
        }
        const QString text = hodnota.toString();
        if (auto* p = qobject_cast<QLineEdit*>(w)) {
            const QString predtim = p->text();
            p->setText(text);
            p->setCursorPosition(0);
            try {
                KontrolujPole();
            } catch (const EConvertError&) {
                p->setText(predtim);
            }
        } else if (!NastavSeznam(w, text) && (text == "true" || text == "false")) {
            // A radio button switched off only by another one of its group switched on.
            if (text == "true" || qobject_cast<QCheckBox*>(w) != nullptr) {
                static_cast<QAbstractButton*>(w)->setChecked(text == "true");
            }
        }
    }
    ZvolModel(TypModelu()); // of the restored kind and dimensions
    PageControl1->setCurrentIndex(
        std::clamp(s.value("okno/zalozka", 0).toInt(), 0, PageControl1->count() - 1));
    Vykreslzvets1->setChecked(s.value("okno/zvetsene", false).toBool());
    restoreGeometry(s.value("okno/geometrie").toByteArray());
    if (restoreState(s.value("okno/stav").toByteArray())) {
        grafyBehuUmisteny_ = true; // where the user left the charts
    }
    nedavne_.clear();
    for (const QString& f : s.value("soubory/nedavne").toStringList()) {
        if (!f.isEmpty() && !nedavne_.contains(f) && nedavne_.size() < 10) {
            nedavne_ << f;
        }
    }
    ObnovNedavne();
    s.beginGroup("slozky");
    for (const QString& druh : s.childKeys()) {
        slozky_[druh] = s.value(druh).toString();
    }
    s.endGroup();
}

void TForm1::showEvent(QShowEvent* udalost) {
    QMainWindow::showEvent(udalost);
    // The charts restored floating were shown before the window, which then came over them.
    if (DockGrafyBehu->isFloating() && DockGrafyBehu->isVisible()) {
        QTimer::singleShot(0, DockGrafyBehu, [dok = DockGrafyBehu] { dok->raise(); });
    }
}

void TForm1::UlozNastaveni() {
    if (!nastaveni_) {
        return;
    }
    QSettings& s = *nastaveni_;
    // The older keys go once their values are under the new ones.
    s.remove(klicPoleDrive.chopped(1));
    for (const TUlozenePole& u : UlozenaPole()) {
        s.setValue(klicPole + u.klic, Hodnota(u.pole));
    }
    s.setValue("okno/zalozka", PageControl1->currentIndex());
    s.setValue("okno/zvetsene", Vykreslzvets1->isChecked());
    s.setValue("okno/geometrie", saveGeometry());
    s.setValue("okno/stav", saveState());
    s.setValue("soubory/nedavne", nedavne_);
    for (auto i = slozky_.cbegin(); i != slozky_.cend(); ++i) {
        s.setValue("slozky/" + i.key(), i.value());
    }
    s.sync();
}

void TForm1::Defaults1Click() {
    if (Odmitnout()) {
        return;
    }
    for (const auto& [w, hodnota] : vychozi_) {
        if (auto* p = qobject_cast<QLineEdit*>(w)) {
            p->setText(hodnota);
            p->setCursorPosition(0);
        } else if (!NastavSeznam(w, hodnota) &&
                   (hodnota == "true" || qobject_cast<QCheckBox*>(w) != nullptr)) {
            static_cast<QAbstractButton*>(w)->setChecked(hodnota == "true");
        }
    }
    RadioButton10Click();
}

void TForm1::closeEvent(QCloseEvent* udalost) {
    if (ProbihaVypocet()) {
        // The run is on this thread below us: stop it, and close when it has returned.
        zavritPoBehu_ = true;
        UserInterface().RequestStop();
        udalost->ignore();
        return;
    }
    if (!ZachovejZmeny()) {
        udalost->ignore();
        return;
    }
    UlozNastaveni();
    udalost->accept();
}
