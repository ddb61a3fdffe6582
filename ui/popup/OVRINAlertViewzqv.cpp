#include "ui/popup/OVRINAlertViewzqv.h"

#include "app/config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Addition.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMinMessageHeight = 74;
constexpr double kMaxMessageHeight = 300;
constexpr int kButtonHeight = 50;
const QColor kDivider(0, 0, 0, 26);

double shorterSide() {
    const QSizeF screen = platform::DeviceProfile::current().screenSize;
    return std::min(screen.width(), screen.height());
}

platform::View* hairline() {
    auto* line = new platform::View;
    line->setBackgroundColor(kDivider);
    return line;
}

} // namespace

OVRINAlertViewzqv::OVRINAlertViewzqv(const QString& title, const QString& content, const QString& importantText,
                                     Qt::Alignment contentAlign, const QList<OVRINAlertActionzqv>& actions)
    : m_title(title), m_content(content), m_importantText(importantText), m_contentAlign(contentAlign),
      m_actions(actions) {
    adaptWidth();
    ovrin_setupViews();
}

OVRINAlertViewzqv* OVRINAlertViewzqv::viewWithTitle(const QString& title, const QString& content,
                                                    const QList<OVRINAlertActionzqv>& actions) {
    return new OVRINAlertViewzqv(title, content, QString(), Qt::AlignHCenter, actions);
}

OVRINAlertViewzqv* OVRINAlertViewzqv::viewWithTitle(const QString& title, const QString& content,
                                                    Qt::Alignment contentAlign, const QList<OVRINAlertActionzqv>& actions) {
    return new OVRINAlertViewzqv(title, content, QString(), contentAlign, actions);
}

OVRINAlertViewzqv* OVRINAlertViewzqv::viewWithTitle(const QString& title, const QString& content,
                                                    const QString& importantText, Qt::Alignment contentAlign,
                                                    const QList<OVRINAlertActionzqv>& actions) {
    return new OVRINAlertViewzqv(title, content, importantText, contentAlign, actions);
}

double OVRINAlertViewzqv::widthAdaptePercent() const {
    const double s = shorterSide();
    return (s - 60) / s;
}

void OVRINAlertViewzqv::displayTitleInLine() {
    if (!m_titleLabel)
        return;
    m_titleLabel->setNumberOfLines(1);
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
}

platform::Button* OVRINAlertViewzqv::makeButton(const OVRINAlertActionzqv& action) {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    const bool secondary = action.type == 0;
    const auto block = action.block;
    QPointer<OVRINAlertViewzqv> self(this);
    platform::Button* button = createButtonWithText(
        action.title, secondary ? theme.lightTitleColor : theme.titleColor,
        platform::Fonts::system(16, platform::FontWeight::Semibold), [self, block](platform::Button*) {
            if (!self)
                return;
            self->doDismissAlertAndSheetView([block] {
                if (block)
                    block();
            });
        });
    button->setBackgroundColor(secondary ? theme.backgroundColor : theme.lightBackgroundColor);
    m_buttons.append(button);
    return button;
}

void OVRINAlertViewzqv::ovrin_setupViews() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    const double s = shorterSide();
    const double hair = std::max(1.0, theme.separatorHeight);
    setOvrin_background(this, theme.backgroundColor);
    setCornerRadius(3);
    setClipsToBounds(true);

    if (!m_title.isEmpty()) {
        m_titleLabel = ovrin_createLabelWithText(m_title, platform::Fonts::system(18, platform::FontWeight::Semibold),
                                                 theme.titleColor, Qt::AlignHCenter);
        m_titleLabel->setNumberOfLines(0);
        ovrin_add(this, m_titleLabel);
        ovrin_makeLayouts(m_titleLabel, [](platform::ConstraintMaker& make) {
            make.centerX().equalTo(0);
            make.left().equalTo(20);
            make.right().equalTo(-20);
            make.top().equalTo(25);
        });
    }

    platform::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3;
    paragraph.alignment = m_contentAlign;
    platform::TextAttributes base;
    base.font = platform::Fonts::system(14);
    base.paragraphStyle = paragraph;
    platform::AttributedString message = toAttrMWith(m_content, base);
    if (!m_importantText.isEmpty()) {
        platform::TextAttributes red = base;
        red.foregroundColor = QColor(255, 0, 0);
        ovrin_changeWithText(message, m_importantText, red);
    }
    m_contentLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(14), theme.titleColor, m_contentAlign);
    m_contentLabel->setNumberOfLines(0);
    m_contentLabel->setAttributedText(message);

    const int textWidth = int(s - 100);
    const double h = m_contentLabel->heightForWidth(textWidth) + 1;
    const double areaHeight = std::max(h, kMinMessageHeight);
    m_contentScroll = new platform::ScrollView;
    m_contentScroll->setShowsVerticalScrollIndicator(false);
    m_contentScroll->setScrollEnabled(h > kMaxMessageHeight);
    m_contentScroll->contentView()->addSubview(m_contentLabel);
    m_contentLabel->setGeometry(0, 0, textWidth, int(std::ceil(areaHeight)));
    m_contentScroll->setContentSize(QSizeF(textWidth, areaHeight));
    ovrin_add(this, m_contentScroll);
    const double tableHeight = h > kMaxMessageHeight ? kMaxMessageHeight : areaHeight;
    ovrin_makeLayouts(m_contentScroll, [this, textWidth, tableHeight](platform::ConstraintMaker& make) {
        make.left().equalTo(20);
        make.centerX().equalTo(0);
        make.width().equalTo(textWidth);
        make.height().equalTo(tableHeight);
        if (m_titleLabel)
            make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(18);
        else
            make.top().equalTo(25);
        if (m_actions.isEmpty())
            make.bottom().equalTo(0).offset(-20);
    });
    if (m_actions.isEmpty())
        return;

    platform::View* line = hairline();
    ovrin_add(this, line);
    ovrin_makeLayouts(line, [this, hair](platform::ConstraintMaker& make) {
        make.left().right().equalTo(0);
        make.height().equalTo(hair);
        make.top().equalTo(platform::anchors(m_contentScroll).bottom).offset(18);
    });

    const double half = (s - 100) / 2;
    const auto fits = [half](const QString& title) {
        return boundingRectWithfont(title, platform::Fonts::system(14), QSizeF(1e6, 1e6)).width() + 1 <= half;
    };
    if (m_actions.size() == 2 && fits(m_actions[0].title) && fits(m_actions[1].title)) {
        platform::Button* left = makeButton(m_actions[0]);
        platform::Button* right = makeButton(m_actions[1]);
        platform::View* middle = hairline();
        for (QWidget* view : {static_cast<QWidget*>(left), static_cast<QWidget*>(right), static_cast<QWidget*>(middle)})
            ovrin_add(this, view);
        ovrin_makeLayouts(left, [line](platform::ConstraintMaker& make) {
            make.left().bottom().equalTo(0);
            make.top().equalTo(platform::anchors(line).bottom);
            make.height().equalTo(kButtonHeight);
            make.width().equalTo(platform::anchors(line).width).multipliedBy(0.5);
        });
        ovrin_makeLayouts(right, [line](platform::ConstraintMaker& make) {
            make.right().bottom().equalTo(0);
            make.top().equalTo(platform::anchors(line).bottom);
            make.height().equalTo(kButtonHeight);
            make.width().equalTo(platform::anchors(line).width).multipliedBy(0.5);
        });
        ovrin_makeLayouts(middle, [left, hair](platform::ConstraintMaker& make) {
            make.centerX().equalTo(0);
            make.width().equalTo(hair);
            make.height().equalTo(kButtonHeight);
            make.top().equalTo(left);
        });
        return;
    }

    QList<OVRINAlertActionzqv> ordered;
    for (const auto& action : m_actions)
        if (action.type != 0)
            ordered.append(action);
    for (const auto& action : m_actions)
        if (action.type == 0)
            ordered.append(action);
    m_actions = ordered;
    QWidget* above = line;
    for (int i = 0; i < m_actions.size(); ++i) {
        if (i > 0) {
            platform::View* between = hairline();
            ovrin_add(this, between);
            const double padding = theme.xPadding;
            ovrin_makeLayouts(between, [above, padding, hair](platform::ConstraintMaker& make) {
                make.left().equalTo(padding);
                make.right().equalTo(-padding);
                make.height().equalTo(hair);
                make.top().equalTo(platform::anchors(above).bottom);
            });
            above = between;
        }
        platform::Button* button = makeButton(m_actions[i]);
        ovrin_add(this, button);
        const bool last = i == m_actions.size() - 1;
        ovrin_makeLayouts(button, [above, last](platform::ConstraintMaker& make) {
            make.left().right().equalTo(0);
            make.top().equalTo(platform::anchors(above).bottom);
            make.height().equalTo(kButtonHeight);
            if (last)
                make.bottom().equalTo(0);
        });
        above = button;
    }
}
