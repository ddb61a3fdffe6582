#pragma once

#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/View.h"

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <memory>

// One parked symbol: the bid the window shows, the reference price its colour compares
// with, the symbol's code (which names the window), where the window is, and the symbol
// page parked in it. The page is kept in memory only: a window restored after a restart
// has none until it is tapped.
struct OVRINFloatingWindowModelzqv {
    using Ptr = std::shared_ptr<OVRINFloatingWindowModelzqv>;

    QString price;
    QString yc;
    QString symbolCode;
    QRectF frame;
    platform::ViewController::Ptr targetViewController;

    // The stored form of a list: a JSON array of objects with the keys "targetViewController"
    // (always null), "frame" ([x, y, width, height]), "price", "yc" and "symbolCode", in
    // list order. A value of any other form reads as an empty list.
    static QByteArray archivedData(const QList<Ptr>& models);
    static QList<Ptr> unarchived(const QByteArray& data);
};
