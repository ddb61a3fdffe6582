/*
 * Lays out a centred alert once, in its constructor, as a chain of constraints running from the
 * title through the scrolling message to the buttons. The view has no height of its own, so the
 * chain must reach the bottom edge in each layout: through the message when there are no actions,
 * otherwise through the buttons. The factories differ only in the defaults they fill in before
 * calling the same constructor. Text widths are worked out from the screen's shorter side and have
 * to agree with the width that widthAdaptePercent gives the card.
 */
#include "ui/popup/OVRINAlertViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Addition.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/PopupMetrics.h"

#include <algorithm>
#include <cmath>

namespace {

// Bounds of the visible message area, in points: a short message still gets 74, and one above 300
// scrolls inside 300.
constexpr double kMinMessageHeight = 74;
constexpr double kMaxMessageHeight = 300;

// The line has a colour but no size or place; the caller adds it to the alert and constrains it.
platform::View* hairline() {
    auto* line = new platform::View;
    line->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().separatorColor);
    return line;
}

} // namespace

OVRINAlertViewzqv::OVRINAlertViewzqv(const QString& title, const QString& content, const QString& importantText,
                                     Qt::Alignment contentAlign, const QList<OVRINAlertActionzqv>& actions)
    : OVRINMessageAlertViewzqv(title, content, importantText, contentAlign, actions) {
    // The base constructor cannot reach this class's widthAdaptePercent, since virtual calls
    // during construction stop at the class being built. Asking again here applies the alert's own
    // width.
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

// The base class wants a share of the side, so the fixed margin is turned into one: for a side of
// 375 it is 315 / 375 = 0.84, which gives a card 315 wide.
double OVRINAlertViewzqv::widthAdaptePercent() const {
    const double s = qj_shorterSide();
    return (s - 60) / s;
}

// Acts on the label built during construction, so it can be called right after a factory; an alert
// without a title is left as it is.
void OVRINAlertViewzqv::displayTitleInLine() {
    if (!titleLabel())
        return;
    titleLabel()->setNumberOfLines(1);
    titleLabel()->setAdjustsFontSizeToFitWidth(true);
}

// Type 0 gets the lighter caption on the plain background; any other type counts as primary and
// gets the title colour on the light background.
platform::Button* OVRINAlertViewzqv::makeButton(const OVRINAlertActionzqv& action) {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    const bool secondary = action.type == 0;
    platform::Button* button = makeActionButton(action, secondary ? theme.lightTitleColor : theme.titleColor);
    button->setBackgroundColor(secondary ? theme.backgroundColor : theme.lightBackgroundColor);
    return button;
}

void OVRINAlertViewzqv::ovrin_setupViews() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    const double s = qj_shorterSide();
    // A theme height below one point, such as 0.5, is raised to 1 so that the lines stay visible.
    const double hair = std::max(1.0, theme.separatorHeight);
    setOvrin_background(this, theme.backgroundColor);
    setCornerRadius(3);
    setClipsToBounds(true);

    // There may be no title label, so each later use of it tests for null.
    platform::Label* title = makeTitleLabel(Qt::AlignHCenter);
    if (title)
        ovrin_makeLayouts(title, [](platform::ConstraintMaker& make) { make.centerX().equalTo(0); });
    platform::Label* message = makeContentLabel();

    // The card is s - 60 wide and the message keeps 20 points on each side, hence s - 100: with a
    // side of 375, 315 - 40 = 275.
    const int textWidth = int(s - 100);
    // The extra point is slack against rounding. A text 40 high gives h = 41 and an area of 74
    // without scrolling; one 400 high gives h = 401, shown through a 300-point window that
    // scrolls.
    const double h = message->heightForWidth(textWidth) + 1;
    const double areaHeight = std::max(h, kMinMessageHeight);
    m_contentScroll = new platform::ScrollView;
    m_contentScroll->setShowsVerticalScrollIndicator(false);
    m_contentScroll->setScrollEnabled(h > kMaxMessageHeight);
    m_contentScroll->contentView()->addSubview(message);
    // Inside the scroll view the label is placed by hand, so its frame and the content size must
    // be given the same width and height.
    message->setGeometry(0, 0, textWidth, int(std::ceil(areaHeight)));
    m_contentScroll->setContentSize(QSizeF(textWidth, areaHeight));
    ovrin_add(this, m_contentScroll);
    const double tableHeight = h > kMaxMessageHeight ? kMaxMessageHeight : areaHeight;
    const bool noActions = actions().isEmpty();
    ovrin_makeLayouts(m_contentScroll, [title, noActions, textWidth, tableHeight](platform::ConstraintMaker& make) {
        make.left().equalTo(20);
        make.centerX().equalTo(0);
        make.width().equalTo(textWidth);
        make.height().equalTo(tableHeight);
        // Without a title the message itself starts 25 points below the card's top edge.
        if (title)
            make.top().equalTo(platform::anchors(title).bottom).offset(18);
        else
            make.top().equalTo(25);
        // With no buttons to follow, the message closes the chain to the bottom edge, and that
        // gives the card its height.
        if (noActions)
            make.bottom().equalTo(0).offset(-20);
    });
    if (noActions)
        return;

    platform::View* line = hairline();
    ovrin_add(this, line);
    ovrin_makeLayouts(line, [this, hair](platform::ConstraintMaker& make) {
        make.left().right().equalTo(0);
        make.height().equalTo(hair);
        make.top().equalTo(platform::anchors(m_contentScroll).bottom).offset(18);
    });

    // Half of the text width, not of the card: with a side of 375 a caption may take 137.5 points
    // while its button is 157.5 wide, which leaves 20 points of air around it.
    const double half = (s - 100) / 2;
    const auto fits = [half](const QString& caption) {
        // The huge bounding size keeps the caption from wrapping, so its full one-line width is
        // compared.
        return boundingRectWithfont(caption, platform::Fonts::system(popup_metrics::kBodyFont), QSizeF(1e6, 1e6)).width() + 1 <= half;
    };
    // Exactly two actions with fitting captions share a row, in the order the caller gave. One
    // long caption is enough to stack both.
    if (actions().size() == 2 && fits(actions()[0].title) && fits(actions()[1].title)) {
        platform::Button* left = makeButton(actions()[0]);
        platform::Button* right = makeButton(actions()[1]);
        platform::View* middle = hairline();
        for (QWidget* view : {static_cast<QWidget*>(left), static_cast<QWidget*>(right), static_cast<QWidget*>(middle)})
            ovrin_add(this, view);
        // Both buttons hang from the line and reach the bottom edge, which closes the chain. Their
        // widths are halves of the line, which spans the card.
        ovrin_makeLayouts(left, [line](platform::ConstraintMaker& make) {
            make.left().bottom().equalTo(0);
            make.top().equalTo(platform::anchors(line).bottom);
            make.height().equalTo(popup_metrics::kAlertButtonHeight);
            make.width().equalTo(platform::anchors(line).width).multipliedBy(0.5);
        });
        ovrin_makeLayouts(right, [line](platform::ConstraintMaker& make) {
            make.right().bottom().equalTo(0);
            make.top().equalTo(platform::anchors(line).bottom);
            make.height().equalTo(popup_metrics::kAlertButtonHeight);
            make.width().equalTo(platform::anchors(line).width).multipliedBy(0.5);
        });
        // The divider is added after the buttons so that it lies over the seam between them, and
        // takes no width from either.
        ovrin_makeLayouts(middle, [left, hair](platform::ConstraintMaker& make) {
            make.centerX().equalTo(0);
            make.width().equalTo(hair);
            make.height().equalTo(popup_metrics::kAlertButtonHeight);
            make.top().equalTo(left);
        });
        return;
    }

    // Reordering has to come before the loop, which reads the actions by index and decides from
    // the index which button is last.
    putPrimaryActionsFirst();
    // The view that the next one hangs from: first the line under the message, then each button or
    // divider in turn.
    QWidget* above = line;
    for (int i = 0; i < actions().size(); ++i) {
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
        platform::Button* button = makeButton(actions()[i]);
        ovrin_add(this, button);
        const bool last = i == actions().size() - 1;
        ovrin_makeLayouts(button, [above, last](platform::ConstraintMaker& make) {
            make.left().right().equalTo(0);
            make.top().equalTo(platform::anchors(above).bottom);
            make.height().equalTo(popup_metrics::kAlertButtonHeight);
            // Only the last button is tied to the bottom edge; tying an earlier one as well would
            // contradict the stack below it.
            if (last)
                make.bottom().equalTo(0);
        });
        above = button;
    }
}
