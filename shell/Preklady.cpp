/*
 * Makes Czech the default locale, then loads and installs the qtbase translation for the
 * application.
 */
#include "Preklady.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool NainstalujCeskePreklady(QCoreApplication& aplikace) {
    const QLocale cesky(QLocale::Czech, QLocale::CzechRepublic);
    QLocale::setDefault(cesky);
    auto* preklad = new QTranslator(&aplikace);
    if (!preklad->load(cesky, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The default locale set above stays Czech on this path; only the translator goes.
        delete preklad;
        return false;
    }
    return QCoreApplication::installTranslator(preklad);
}
