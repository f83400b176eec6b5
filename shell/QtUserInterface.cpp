/*
 * Carries dialogs, messages and run reports to the window, also for callers on worker threads. A
 * worker's message goes into one queue and its question into another, both under one mutex, and a
 * posted event wakes the window's thread to empty them. The sender of a message goes on at once,
 * while the asker of a question sleeps until it is answered and gets back an exception raised
 * there. The file dialogs have no such hand-over, so they belong on the window's thread.
 */
#include "QtUserInterface.h"

#include "Clock.h"
#include "GrafyBehu.h"
#include "main.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

const QString titulekOkna = QStringLiteral("Travik");

bool JeVlaknoOkna() {
    return QThread::currentThread() == qApp->thread();
}

} // namespace

TBudik::TBudik(std::function<void()> prace) : prace_(std::move(prace)) {}

void TBudik::Vzbud() {
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void TBudik::customEvent(QEvent*) {
    prace_();
}

// Queued messages come before questions, so a worker's message is normally read before what it
// asks next. While a message box is open, its event loop can bring another wake-up here: showing
// the queue then returns at once, but the questions are still answered.
TQtUserInterface::TQtUserInterface(TForm1* okno)
    : okno_(okno), budik_([this] {
          UkazFrontu();
          ProvedUlohy();
      }) {}

void TQtUserInterface::ShowMessage(const std::string& text) {
    if (!JeVlaknoOkna()) {
        {
            const std::lock_guard lock(mutex_);
            fronta_.push_back(text);
        }
        budik_.Vzbud();
        return;
    }
    UkazFrontu(); // what workers said earlier comes first
    UkazZpravu(text);
}

// On the window's thread the work runs directly, since waiting there would block the very thread
// that empties the queue.
void TQtUserInterface::NaVlaknuOkna(const std::function<void()>& prace) {
    if (JeVlaknoOkna()) {
        prace();
        return;
    }
    // The task lives on this thread's stack and the queue holds only its address, so this call
    // must not return before hotovo is set.
    TUloha uloha{prace, false, nullptr};
    {
        const std::lock_guard lock(mutex_);
        ulohy_.push_back(&uloha);
    }
    budik_.Vzbud();
    std::unique_lock lock(mutex_);
    // Askers share one condition variable, so each checks its own flag on waking; a task finished
    // before the wait begins passes at once.
    hotovaUloha_.wait(lock, [&uloha] { return uloha.hotovo; });
    if (uloha.chyba) {
        std::rethrow_exception(uloha.chyba);
    }
}

void TQtUserInterface::ProvedUlohy() {
    while (true) {
        TUloha* uloha = nullptr;
        {
            const std::lock_guard lock(mutex_);
            if (ulohy_.empty()) {
                return;
            }
            uloha = ulohy_.front();
            ulohy_.pop_front();
        }
        std::exception_ptr chyba;
        try {
            // The mutex is free here because a dialog runs an event loop, in which this thread may
            // lock it again for new messages or tasks.
            uloha->prace();
        } catch (...) {
            chyba = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            uloha->chyba = chyba;
            // Once this is set and the lock released, the asker may return and its task is gone,
            // so nothing below touches it.
            uloha->hotovo = true;
        }
        hotovaUloha_.notify_all();
    }
}

void TQtUserInterface::UkazFrontu() {
    // A message box processes events, which may call this again: the outer call shows the rest.
    if (ukazujiFrontu_) {
        return;
    }
    ukazujiFrontu_ = true;
    while (true) {
        std::string text;
        {
            const std::lock_guard lock(mutex_);
            if (fronta_.empty()) {
                // Leaves the loop instead of returning, so that the flag below is cleared.
                break;
            }
            text = std::move(fronta_.front());
            fronta_.pop_front();
        }
        UkazZpravu(text);
    }
    ukazujiFrontu_ = false;
}

void TQtUserInterface::UkazZpravu(const std::string& text) {
    if (okno_ != nullptr && okno_->Zavira()) {
        // The window closes once its stopped run has ended: nobody is left to read a box.
        std::fprintf(stderr, "%s\n", text.c_str());
        return;
    }
    const TSekundy otevreno = MonotonicNow();
    QMessageBox::information(okno_, titulekOkna, QString::fromStdString(text));
    if (okno_ != nullptr) {
        // The window is told how long the box stood open, so that timing can leave it out.
        okno_->PripoctiDobuZpravy(MonotonicNow() - otevreno);
    }
}

// hodnota changes only when the user confirms. Capturing by reference works across threads because
// the caller waits here until the work has run.
bool TQtUserInterface::InputQuery(const std::string& titulek, const std::string& vyzva,
                                  std::string& hodnota) {
    bool potvrzeno = false;
    NaVlaknuOkna([&] {
        QInputDialog dialog(okno_);
        dialog.setWindowTitle(QString::fromStdString(titulek));
        dialog.setLabelText(QString::fromStdString(vyzva));
        dialog.setTextValue(QString::fromStdString(hodnota));
        // Wide enough for the whole title beside the frame's buttons, not only for the prompt.
        // The dialog's layout sizes it from its contents, so the text field carries the width.
        const QFontMetrics pismo = dialog.fontMetrics();
        if (auto* pole = dialog.findChild<QLineEdit*>()) {
            pole->setMinimumWidth(pismo.horizontalAdvance(dialog.windowTitle()) + 140);
        }
        dialog.setOkButtonText(QStringLiteral("OK"));
        dialog.setCancelButtonText(QStringLiteral("Zrušit"));
        potvrzeno = dialog.exec() == QDialog::Accepted;
        if (potvrzeno) {
            hodnota = dialog.textValue().toStdString();
        }
    });
    return potvrzeno;
}

bool TQtUserInterface::Confirm(const std::string& text) {
    bool ano = false;
    NaVlaknuOkna([&] {
        QMessageBox box(QMessageBox::Question, titulekOkna, QString::fromStdString(text),
                        QMessageBox::Yes | QMessageBox::No, okno_);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Ano"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Ne"));
        ano = box.exec() == QMessageBox::Yes;
    });
    return ano;
}

TUlozitZmeny TQtUserInterface::SaveChanges(const std::string& text) {
    // Closing the box without a choice leaves this value, so it counts as cancelling.
    TUlozitZmeny odpoved = TUlozitZmeny::zrusit;
    NaVlaknuOkna([&] {
        QMessageBox box(QMessageBox::Question, titulekOkna, QString::fromStdString(text),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, okno_);
        box.button(QMessageBox::Save)->setText(QString::fromUtf8("Uložit"));
        box.button(QMessageBox::Discard)->setText(QString::fromUtf8("Neukládat"));
        box.button(QMessageBox::Cancel)->setText(QString::fromUtf8("Zrušit"));
        box.setDefaultButton(QMessageBox::Save);
        switch (box.exec()) {
        case QMessageBox::Save:
            odpoved = TUlozitZmeny::ulozit;
            break;
        case QMessageBox::Discard:
            odpoved = TUlozitZmeny::zahodit;
            break;
        default:
            break;
        }
    });
    return odpoved;
}

// The text is pairs of label and pattern split by "|". For "scena (*.sce)|*.SCE" the label is cut
// at its bracket to "scena" and the pattern is added in both cases, giving "scena (*.sce *.SCE)".
// A last part without a partner is ignored, and several filters are joined by ";;".
QString FiltrQt(const std::string& filtr) {
    const QStringList casti = QString::fromStdString(filtr).split('|');
    QStringList filtry;
    for (qsizetype i = 0; i + 1 < casti.size(); i += 2) {
        QString popis = casti[i];
        const qsizetype zavorka = popis.indexOf('(');
        if (zavorka >= 0) {
            popis = popis.left(zavorka).trimmed();
        }
        const QString vzor = casti[i + 1];
        filtry << popis + " (" + vzor.toLower() + " " + vzor.toUpper() + ")";
    }
    return filtry.join(";;");
}

bool TQtUserInterface::OpenFileDialog(const std::string& filtr, std::string& soubor) {
    const QString vybrany = QFileDialog::getOpenFileName(
        okno_, QString(), QString::fromStdString(soubor), FiltrQt(filtr));
    if (vybrany.isEmpty()) {
        return false;
    }
    soubor = vybrany.toStdString();
    return true;
}

bool TQtUserInterface::SaveFileDialog(const std::string& filtr, std::string& soubor) {
    // The window asks about overwriting itself, after the extension is added.
    const QString filtry = FiltrQt(filtr);
    QString zvolenyFiltr;
    const QString vybrany =
        QFileDialog::getSaveFileName(okno_, QString(), QString::fromStdString(soubor), filtry,
                                     &zvolenyFiltr, QFileDialog::DontConfirmOverwrite);
    if (vybrany.isEmpty()) {
        return false;
    }
    // The position in the Qt list equals the number of the pair in filtr, counted from 0, so
    // choosing the second filter passes 1. A filter text not found in the list passes -1.
    soubor = SPriponouFiltru(vybrany.toStdString(), filtr,
                             static_cast<int>(filtry.split(";;").indexOf(zvolenyFiltr)));
    return true;
}

void TQtUserInterface::ProcessMessages() {
    QCoreApplication::processEvents();
    UkazFrontu();
}

void TQtUserInterface::RunStarted(const std::string& nazev) {
    if (okno_ != nullptr) {
        okno_->ZacatekBehu(nazev);
    }
}

void TQtUserInterface::ReportProgress(const TStavBehu& stav) {
    if (okno_ != nullptr) {
        okno_->UkazBeh(stav);
    }
}

void TQtUserInterface::RunEnded() {
    if (okno_ != nullptr) {
        okno_->KonecBehu();
    }
}

void TQtUserInterface::ReportSample(const TGrafBehu& graf, std::string_view rada, double x,
                                    double y) {
    if (okno_ != nullptr) {
        okno_->GrafyBehu->PridejBod(graf, rada, x, y);
    }
}
