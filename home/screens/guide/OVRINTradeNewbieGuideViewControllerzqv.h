#pragma once

#include "home/screens/guide/NewbieGuidePagedScreen.h"
#include "home/screens/guide/OVRINNewbieGuideBaseCoverViewzqv.h"

// The trade pages explained in four pages: funds and refresh; positions, stops and
// closing; pending orders; the history. Pages 1 to 3 carry Skip at the top right and a
// "next step" bubble; page 4 closes with I know or starts again with See again. It keeps
// nothing and may be opened any number of times.
class QZRTradeNewbieGuideCoverView1 : public OVRINNewbieGuideBaseCoverViewzqv {
    Q_OBJECT
public:
    explicit QZRTradeNewbieGuideCoverView1(const QRect& frame, QWidget* parent = nullptr);
};
class QZRTradeNewbieGuideCoverView2 : public OVRINNewbieGuideBaseCoverViewzqv {
    Q_OBJECT
public:
    explicit QZRTradeNewbieGuideCoverView2(const QRect& frame, QWidget* parent = nullptr);
};
class QZRTradeNewbieGuideCoverView3 : public OVRINNewbieGuideBaseCoverViewzqv {
    Q_OBJECT
public:
    explicit QZRTradeNewbieGuideCoverView3(const QRect& frame, QWidget* parent = nullptr);
};
class QZRTradeNewbieGuideCoverView4 : public OVRINNewbieGuideBaseCoverViewzqv {
    Q_OBJECT
public:
    explicit QZRTradeNewbieGuideCoverView4(const QRect& frame, QWidget* parent = nullptr);
    std::function<void()> iknowBlock;
    std::function<void()> againBlock;
};

class OVRINTradeNewbieGuideViewControllerzqv : public NewbieGuidePagedScreen {
    Q_OBJECT
public:
    OVRINTradeNewbieGuideViewControllerzqv();

protected:
    QList<QWidget*> makeCovers(const QRect& bounds) override;
};
