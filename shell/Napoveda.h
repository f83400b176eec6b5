#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMainWindow;
class QTextBrowser;
class QWidget;

// The menu "Nápověda": the guide, read offline from its folder in a window of its own, and the
// program's version, build and the licences of the libraries it uses.
class TNapoveda final : public QObject {
public:
    explicit TNapoveda(QMainWindow& okno);

    // The folder holding the guide's index page README.md and its pictures.
    void NastavAdresarPruvodce(const QString& adresar) { adresarPruvodce_ = adresar; }

    void UkazPruvodce();
    void UkazOProgramu();

    // What "O programu" shows.
    static QString TextOProgramu();

    QAction* Pruvodce1 = nullptr;
    QAction* OProgramu1 = nullptr;
    // The guide's page viewer, made when the guide is first opened.
    QTextBrowser* Prohlizec = nullptr;

private:
    QMainWindow& okno_;
    QString adresarPruvodce_;
    QWidget* oknoPruvodce_ = nullptr;
};
