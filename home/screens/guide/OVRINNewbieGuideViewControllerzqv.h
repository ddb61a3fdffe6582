#pragma once

#include "home/screens/guide/NewbieGuidePagedScreen.h"
#include "home/screens/guide/OVRINNewbieGuideBaseCoverViewzqv.h"

// The cover of the one-page quotation guide: the tip where the chart versions switch and
// an I-know button; no Skip.
class OVRINNewbieGuideCoverViewNewzqv : public OVRINNewbieGuideBaseCoverViewzqv {
    Q_OBJECT
public:
    explicit OVRINNewbieGuideCoverViewNewzqv(const QRect& frame, QWidget* parent = nullptr);
    std::function<void()> iknowBlock;
};

// The paged quotation guide: one picture of the symbol page with its cover.
class OVRINNewbieGuideViewControllerzqv : public NewbieGuidePagedScreen {
    Q_OBJECT
public:
    OVRINNewbieGuideViewControllerzqv();

protected:
    QList<QWidget*> makeCovers(const QRect& bounds) override;
};

// The overlay guide over the symbol page itself: the page dimmed, a copy of its "more"
// button at the same spot, an arrow down to the tip and an I-know button. Any touch on it
// closes it at once.
class OVRINNewNewbieGuideViewControllerzqv : public OVRINBaseViewControllerzqv {
    Q_OBJECT
public:
    OVRINNewNewbieGuideViewControllerzqv();

    platform::View* coverView() const { return m_coverView; }
    QWidget* moreButton() const { return m_moreButton; }
    QWidget* tipBubble() const { return m_tip; }
    QWidget* iknowButton() const { return m_iknow; }
    // Closes the guide without animation.
    void close();

protected:
    void viewDidLoad() override;

private:
    platform::View* m_coverView = nullptr;
    QWidget* m_moreButton = nullptr;
    QWidget* m_tip = nullptr;
    QWidget* m_iknow = nullptr;
};
