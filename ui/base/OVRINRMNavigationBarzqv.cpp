#include "ui/base/OVRINRMNavigationBarzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/base/BaseMetrics.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {

constexpr double kBackSide = 44;
constexpr double kRightSide = 40;
constexpr double kRightInset = 13;
constexpr double kSpreadSide = 30;
constexpr double kSpreadLead = 5;

} // namespace

OVRINRMNavigationBarzqv::OVRINRMNavigationBarzqv(QWidget* parent) : platform::View(parent) {
    setupView();
}

void OVRINRMNavigationBarzqv::setupView() {
    ovrin_add(this, titleLabel());
    ovrin_add(this, backButton());
    ovrin_makeLayouts(m_backButton, [](platform::ConstraintMaker& make) {
        make.centerY().equalTo(0);
        make.left().equalTo(0);
        make.size().equalTo(QSize(int(kBackSide), int(kBackSide)));
    });
    ovrin_makeLayouts(m_titleLabel, [](platform::ConstraintMaker& make) {
        make.centerX().equalTo(0);
        make.centerY().equalTo(0);
    });
}

platform::Label* OVRINRMNavigationBarzqv::titleLabel() {
    if (!m_titleLabel) {
        m_titleLabel = new platform::Label;
        m_titleLabel->setTextAlignment(Qt::AlignCenter);
        m_titleLabel->setFont(platform::Fonts::bold(base_metrics::kInViewBarTitleFont));
        m_titleLabel->setTextColor(OVRINThemeManagerzqv::sharedManager().titleColor);
    }
    return m_titleLabel;
}

platform::Button* OVRINRMNavigationBarzqv::backButton() {
    if (!m_backButton) {
        m_backButton = new platform::Button;
        m_backButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_back")),
                               platform::ControlState::Normal);
        m_backButton->setContentHorizontalAlignment(Qt::AlignLeft);
        m_backButton->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control* sender) {
            ovrin_onBackButtonAction(qobject_cast<platform::Button*>(sender));
        });
    }
    return m_backButton;
}

void OVRINRMNavigationBarzqv::setRightButton(platform::Button* button) {
    if (m_rightButton == button)
        return;
    discard(m_rightButton, {button});
    m_rightButton = button;
    if (!button)
        return;
    ovrin_add(this, button);
    ovrin_remakeLayouts(button, [](platform::ConstraintMaker& make) {
        make.centerY().equalTo(0);
        make.right().equalTo(-kRightInset);
        make.size().equalTo(QSize(int(kRightSide), int(kRightSide)));
    });
}

QList<platform::Button*> OVRINRMNavigationBarzqv::rightButtons() const {
    QList<platform::Button*> buttons;
    for (const QPointer<platform::Button>& button : m_rightButtons) {
        if (button)
            buttons.append(button);
    }
    return buttons;
}

void OVRINRMNavigationBarzqv::setRightButtons(const QList<platform::Button*>& buttons) {
    discard(m_rightButton, buttons);
    m_rightButton = nullptr;
    for (platform::Button* old : rightButtons())
        discard(old, buttons);
    m_rightButtons.clear();
    for (platform::Button* button : buttons) {
        if (button)
            m_rightButtons.append(button);
    }

    const QList<platform::Button*> spread = rightButtons();
    const qsizetype count = spread.size();
    for (qsizetype i = 0; i < count; ++i) {
        platform::Button* button = spread.at(i);
        ovrin_add(this, button);
        ovrin_remakeLayouts(button, [this, i, count](platform::ConstraintMaker& make) {
            make.width().equalTo(kSpreadSide);
            make.height().equalTo(kSpreadSide);
            if (count == 1) {
                make.right().equalTo(-kRightInset);
                return;
            }
            // left_i = lead + i * (side + gap), the gaps sharing what is left of the width:
            // a fixed part plus the bar's width times i / (count - 1).
            const double n = double(count);
            const double share = double(i) / (n - 1);
            const double fixed = kSpreadLead + i * kSpreadSide - share * (kSpreadLead + kRightInset + n * kSpreadSide);
            if (i == 0)
                make.left().equalTo(kSpreadLead);
            else
                make.left().equalTo(platform::anchors(this).right).multipliedBy(share).offset(fixed);
        });
    }
}

void OVRINRMNavigationBarzqv::discard(platform::Button* button, const QList<platform::Button*>& kept) {
    if (!button || kept.contains(button))
        return;
    platform::View::removeFromSuperview(button);
    button->deleteLater();
}

void OVRINRMNavigationBarzqv::rightBtnClick(platform::Button* button) {
    if (button)
        button->setSelected(!button->isSelected());
}

void OVRINRMNavigationBarzqv::ovrin_onBackButtonAction(platform::Button* sender) {
    Q_UNUSED(sender);
    if (onBackActionBlock)
        onBackActionBlock();
}
