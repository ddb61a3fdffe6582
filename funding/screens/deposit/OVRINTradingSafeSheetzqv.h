#pragma once

#include "platform/ui/view/View.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <functional>

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

// One point of the trading safety sheet: an icon, a title and an explanation.
class OVRINTradingSafeItemView : public platform::View {
    Q_OBJECT
public:
    OVRINTradingSafeItemView(const QImage& image, const QString& title, const QString& content);
};

// The bottom sheet that reassures the user about their funds: a coloured header (the
// deposit or the withdrawal heading over two short lines), three points, and two buttons:
// customer service, which runs `serviceBlock` once the sheet has closed, and "I know",
// which only closes it. A tap on the dimmed area closes it too. Plain construction makes
// the withdrawal variant.
class OVRINTradingSafeSheetzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    OVRINTradingSafeSheetzqv();
    explicit OVRINTradingSafeSheetzqv(bool isDraw);

    double widthAdaptePercent() const override { return 1; }

    bool isDraw() const { return m_isDraw; }
    std::function<void()> serviceBlock;

    platform::Label* titleLable() const { return m_titleLable; }
    QList<OVRINTradingSafeItemView*> items() const { return {m_item1, m_item2, m_item3}; }
    platform::Button* serviceButton() const { return m_serviceButton; }
    platform::Button* iknowButton() const { return m_iknowButton; }

protected:
    void layoutSubviews() override;

private:
    void ovrin_setupViews();

    bool m_isDraw = true;
    platform::View* m_topContent = nullptr;
    platform::Label* m_titleLable = nullptr;
    platform::ImageView* m_shieldImageView = nullptr;
    OVRINTradingSafeItemView* m_item1 = nullptr;
    OVRINTradingSafeItemView* m_item2 = nullptr;
    OVRINTradingSafeItemView* m_item3 = nullptr;
    platform::Button* m_serviceButton = nullptr;
    platform::Button* m_iknowButton = nullptr;
};
