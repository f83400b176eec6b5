// The window's tests run on Qt's offscreen platform: no display is needed. Settings go to a
// folder of the suite's own, never to the user's.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    const QTemporaryDir nastaveni;
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const auto rozsah : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings::setPath(format, rozsah, nastaveni.path());
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
