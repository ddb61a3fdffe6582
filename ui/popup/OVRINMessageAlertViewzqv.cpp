#include "ui/popup/OVRINMessageAlertViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/PopupMetrics.h"

#include <QPointer>
#include <algorithm>

OVRINMessageAlertViewzqv::OVRINMessageAlertViewzqv(const QString& title, const QString& content,
                                                   const QString& importantText, Qt::Alignment contentAlign,
                                                   const QList<OVRINAlertActionzqv>& actions)
    : m_title(title), m_content(content), m_importantText(importantText), m_contentAlign(contentAlign),
      m_actions(actions) {}

platform::Label* OVRINMessageAlertViewzqv::makeTitleLabel(Qt::Alignment alignment) {
    if (m_title.isEmpty())
        return nullptr;
    const QFont titleFont = platform::Fonts::system(popup_metrics::kTitleFont, platform::FontWeight::Semibold);
    m_titleLabel = ovrin_createLabelWithText(m_title, titleFont, OVRINThemeManagerzqv::sharedManager().titleColor, alignment);
    m_titleLabel->setNumberOfLines(0);
    ovrin_add(this, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(20);
        make.right().equalTo(-20);
        make.top().equalTo(25);
    });
    return m_titleLabel;
}

platform::Label* OVRINMessageAlertViewzqv::makeContentLabel() {
    platform::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3;
    paragraph.alignment = m_contentAlign;
    platform::TextAttributes base;
    base.font = platform::Fonts::system(popup_metrics::kBodyFont);
    base.paragraphStyle = paragraph;
    platform::AttributedString message = toAttrMWith(m_content, base);
    if (!m_importantText.isEmpty()) {
        platform::TextAttributes red = base;
        red.foregroundColor = OVRINThemeManagerzqv::sharedManager().kit.importantText;
        ovrin_changeWithText(message, m_importantText, red);
    }
    m_contentLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(popup_metrics::kBodyFont),
                                               OVRINThemeManagerzqv::sharedManager().titleColor, m_contentAlign);
    m_contentLabel->setNumberOfLines(0);
    m_contentLabel->setAttributedText(message);
    return m_contentLabel;
}

platform::Button* OVRINMessageAlertViewzqv::makeActionButton(const OVRINAlertActionzqv& action,
                                                             const QColor& titleColor) {
    const auto block = action.block;
    QPointer<OVRINMessageAlertViewzqv> self(this);
    platform::Button* button = createButtonWithText(
        action.title, titleColor, platform::Fonts::system(popup_metrics::kFieldFont, platform::FontWeight::Semibold),
        [self, block](platform::Button*) {
            if (!self)
                return;
            self->doDismissAlertAndSheetView([block] {
                if (block)
                    block();
            });
        });
    m_buttons.append(button);
    m_buttonActions.append(action);
    return button;
}

void OVRINMessageAlertViewzqv::cancelOnBack() {
    const bool hasPrimary = std::any_of(m_buttonActions.cbegin(), m_buttonActions.cend(),
                                        [](const OVRINAlertActionzqv& action) { return action.type != 0; });
    const auto secondary = std::find_if(m_buttonActions.cbegin(), m_buttonActions.cend(),
                                        [](const OVRINAlertActionzqv& action) { return action.type == 0; });
    if (!hasPrimary || secondary == m_buttonActions.cend()) {
        OVRINBaseAlertSheetViewzqv::cancelOnBack();
        return;
    }
    const auto block = secondary->block;
    doDismissAlertAndSheetView([block] {
        if (block)
            block();
    });
}

void OVRINMessageAlertViewzqv::putPrimaryActionsFirst() {
    QList<OVRINAlertActionzqv> ordered;
    for (const auto& action : m_actions)
        if (action.type != 0)
            ordered.append(action);
    for (const auto& action : m_actions)
        if (action.type == 0)
            ordered.append(action);
    m_actions = ordered;
}
