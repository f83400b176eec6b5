#pragma once

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <string>

// Drags the file over the widget and drops it there; whether the widget took the drag.
inline bool PretahniSoubor(QWidget& cil, const std::string& soubor) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(soubor))});
    QDragEnterEvent prichazi(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton,
                             Qt::NoModifier);
    QApplication::sendEvent(&cil, &prichazi);
    QDropEvent udalost(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&cil, &udalost);
    return prichazi.isAccepted();
}
