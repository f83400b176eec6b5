#pragma once

#include <QWidget>

class QButtonGroup;
class QGridLayout;
class QStackedWidget;

// Tabs whose headers wrap into rows, so that every tab of the narrow left column stays visible.
class TZalozky final : public QWidget {
    Q_OBJECT
public:
    TZalozky(int zalozekNaRadek, QWidget* rodic);

    int addTab(QWidget* stranka, const QString& titulek);
    int currentIndex() const;
    void setCurrentIndex(int index);
    int count() const;
    QString tabText(int index) const;

signals:
    void currentChanged(int index);

private:
    int naRadek_;
    QGridLayout* zahlavi_;
    QButtonGroup* tlacitka_;
    QStackedWidget* stranky_;
};
