#pragma once

// The centred pop-up for a viewer who asks for the quiz too early: how many minutes of
// watching are left and what a fully right quiz pays. Keep watching closes it; view
// closes it and then calls viewAnswerBlock.

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <functional>

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

class OVRINLivingAnswerPopupzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    static constexpr int kWidth = 315;
    OVRINLivingAnswerPopupzqv(const QString& time, const QString& cashBack, std::function<void()> viewAnswerBlock);

    QString time;
    QString cashback;
    std::function<void()> viewAnswerBlock;

    double widthAdaptePercent() const override;

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }
    platform::Button* keepButton() const { return m_keepButton; }
    platform::Button* viewButton() const { return m_viewButton; }

private:
    void setupViews();

    platform::View* m_container = nullptr;
    platform::ImageView* m_backgroudImageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    platform::Button* m_keepButton = nullptr;
    platform::Button* m_viewButton = nullptr;
};
