#include "QtUserInterface.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QThread>

namespace {

const QString titulekOkna = QStringLiteral("Travik");

// Runs f on the window's thread, waiting for it when called from another thread.
template <class F> void NaVlaknuOkna(F f) {
    if (QThread::currentThread() == qApp->thread()) {
        f();
    } else {
        QMetaObject::invokeMethod(qApp, f, Qt::BlockingQueuedConnection);
    }
}

} // namespace

TQtUserInterface::TQtUserInterface(QWidget* okno) : okno_(okno) {}

void TQtUserInterface::ShowMessage(const std::string& text) {
    NaVlaknuOkna(
        [&] { QMessageBox::information(okno_, titulekOkna, QString::fromStdString(text)); });
}

bool TQtUserInterface::InputQuery(const std::string& titulek, const std::string& vyzva,
                                  std::string& hodnota) {
    bool potvrzeno = false;
    NaVlaknuOkna([&] {
        QInputDialog dialog(okno_);
        dialog.setWindowTitle(QString::fromStdString(titulek));
        dialog.setLabelText(QString::fromStdString(vyzva));
        dialog.setTextValue(QString::fromStdString(hodnota));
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
    const QString vybrany =
        QFileDialog::getSaveFileName(okno_, QString(), QString::fromStdString(soubor),
                                     FiltrQt(filtr), nullptr, QFileDialog::DontConfirmOverwrite);
    if (vybrany.isEmpty()) {
        return false;
    }
    soubor = vybrany.toStdString();
    return true;
}

void TQtUserInterface::ProcessMessages() {
    QCoreApplication::processEvents();
}
