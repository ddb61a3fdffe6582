#pragma once

// How the crowd splits between selling and buying: the sell percentage on the left, the
// buy percentage on the right, and under them one bar cut into a sell part and a buy part
// with a marker on the cut.

#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

class OVRINBidAskChooseProgressViewzqv : public platform::View {
    Q_OBJECT
public:
    // An empty frame gives the portrait width by 49.
    explicit OVRINBidAskChooseProgressViewzqv(const QRect& frame = QRect());

    // Sell and buy shares as fractions; both 0 (nothing known) show an even split.
    void ovrin_updateWithBidRate(float bidRate, float askRate);

    float bidRate() const { return m_bidRate; }
    float askRate() const { return m_askRate; }
    platform::Label* bidL() const { return m_bidL; }
    platform::Label* askL() const { return m_askL; }
    platform::View* bidV() const { return m_bidV; }
    platform::View* askV() const { return m_askV; }
    platform::ImageView* centerImageView() const { return m_centerImageView; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ovrin_setupViews();
    void layoutBar();

    float m_bidRate = 0;
    float m_askRate = 0;
    platform::Label* m_bidL = nullptr;
    platform::Label* m_askL = nullptr;
    platform::View* m_leftCap = nullptr;
    platform::View* m_bidV = nullptr;
    platform::View* m_rightCap = nullptr;
    platform::View* m_askV = nullptr;
    platform::ImageView* m_centerImageView = nullptr;
};
