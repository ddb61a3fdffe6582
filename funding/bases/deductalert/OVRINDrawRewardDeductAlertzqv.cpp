/*
 * Shows an alert with a title, a button that folds a longer explanation in and out, and a row or
 * stack of action buttons. The constructor fixes the width first, and ovrin_setupViews then hangs
 * the views on each other from top to bottom, the last one tied to the alert's bottom edge. That
 * unbroken chain is what lets the alert's height be computed from its constraints. The explanation
 * starts with height 0; toggleReason changes only that one constraint, measures the alert again
 * and animates its frame to the new height.
 */
#include "funding/bases/deductalert/OVRINDrawRewardDeductAlertzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Addition.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/bases/deductalert/DeductAlertMetrics.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {

constexpr int kDeductMargin = 35, kDeductSide = 15, kDeductTitleTop = 18, kDeductReasonTop = 10, kDeductReasonGap = 8,
              kDeductButtonHeight = 45, kDeductButtonSide = 10, kDeductRadius = 15;
constexpr std::chrono::milliseconds kDeductToggle{250};

// The line spacing of 3 is also passed as a number where ovrin_setupViews measures the text; the
// two must stay equal, or the opened area would not fit the text.
platform::ParagraphStyle deductContentParagraph() {
    platform::ParagraphStyle paragraph;
    paragraph.alignment = Qt::AlignJustify;
    paragraph.lineSpacing = 3;
    return paragraph;
}

// Gives back a line without any size or place; the caller must add its constraints. The parent is
// cast without a check, so it has to be a platform::View.
platform::View* deductHairline(QWidget* parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* hairline = new platform::View;
    hairline->setBackgroundColor(theme.separatorColor);
    ovrin_add(static_cast<platform::View*>(parent), hairline);
    return hairline;
}

} // namespace

OVRINDrawRewardDeductAlertzqv* OVRINDrawRewardDeductAlertzqv::viewWithTitle(const QString& title, const QString& content,
                                                                            const QString& buttonTitle,
                                                                            QList<OVRINAlertActionzqv> actions) {
    return new OVRINDrawRewardDeductAlertzqv(title, content, buttonTitle, std::move(actions));
}

OVRINDrawRewardDeductAlertzqv::OVRINDrawRewardDeductAlertzqv(const QString& title, const QString& content,
                                                             const QString& buttonTitle, QList<OVRINAlertActionzqv> actions)
    : m_title(title), m_content(content), m_buttonTitle(buttonTitle), m_actions(std::move(actions)) {
    // The width has to be settled first, because ovrin_setupViews reads width() for the text
    // wrapping and for the choice of button layout.
    adaptWidth();
    ovrin_setupViews();
}

// Turns the fixed margin of 35 on each side into a share of the shorter side: at 375 it is (375 -
// 70) / 375, about 0.81.
double OVRINDrawRewardDeductAlertzqv::widthAdaptePercent() const {
    const double s = qj_shorterSide();
    return (s - 2 * kDeductMargin) / s;
}

void OVRINDrawRewardDeductAlertzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double w = width();
    setBackgroundColor(Qt::white);
    setCornerRadius(kDeductRadius);
    setClipsToBounds(true);

    m_titleL = ovrin_createLabelWithText(m_title, platform::Fonts::system(funding_deductalert_metrics::kDrawRewardDeductAlertTitleLFont), theme.titleColor, Qt::AlignHCenter);
    m_titleL->setObjectName(QStringLiteral("deductTitle"));
    m_titleL->setNumberOfLines(0);
    // The wrapping width equals what the side constraints leave, so the measured lines match the
    // drawn ones: an alert 305 wide wraps at 275.
    m_titleL->setPreferredMaxLayoutWidth(w - 2 * kDeductSide);
    ovrin_add(this, m_titleL);

    m_reasonB = new platform::Button;
    m_reasonB->setObjectName(QStringLiteral("reasonButton"));
    m_reasonB->setTitle(m_buttonTitle);
    m_reasonB->setTitleColor(theme.subTitleColor);
    m_reasonB->setFont(platform::Fonts::system(funding_deductalert_metrics::kDrawRewardDeductAlertReasonBFont));
    m_reasonB->setImage(platform::Images::named(QStringLiteral("ovrin_image_draw_triangle_down")));
    m_reasonB->setImage(platform::Images::named(QStringLiteral("ovrin_image_draw_triangle_up")), platform::ControlState::Selected);
    m_reasonB->setImagePosition(platform::Button::ImagePosition::Right, kDeductReasonGap);
    // Sizing comes after title, font and images are set, since all of them count towards the size.
    // The width read here is then enlarged by the gap of 8 and fixed by a constraint below.
    m_reasonB->sizeToFit();
    const QSize reasonSize(m_reasonB->width() + kDeductReasonGap, m_reasonB->height());
    // The tap handlers hold this guarded pointer, so a tap that comes after the alert is gone does
    // nothing.
    QPointer<OVRINDrawRewardDeductAlertzqv> self(this);
    addEvents(m_reasonB, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->toggleReason();
    });
    ovrin_add(this, m_reasonB);

    m_contentView = new platform::View;
    // Clipping is what hides the explanation while this view's height is 0; without it the label
    // would show over the buttons.
    m_contentView->setClipsToBounds(true);
    ovrin_add(this, m_contentView);
    const QFont contentFont = platform::Fonts::system(funding_deductalert_metrics::kDrawRewardDeductAlertContentFont);
    m_contentL = new platform::Label;
    m_contentL->setNumberOfLines(0);
    m_contentL->setPreferredMaxLayoutWidth(w - 2 * kDeductSide);
    m_contentL->setAttributedText(platform::AttributedString(
        m_content,
        platform::TextAttributes{}.withFont(contentFont).withColor(theme.subTitleColor).withParagraph(deductContentParagraph())));
    ovrin_add(m_contentView, m_contentL);
    // The opened height is measured once, here, and kept for toggleReason. It uses the label's
    // wrapping width and a practically unlimited height. A text measured at 40 gives 40 + 1 + 8 =
    // 49, the last 8 being the space above the line.
    m_contentViewHeight = boundingRectWithfont(m_content, contentFont, QSizeF(w - 2 * kDeductSide, 1.0e7), 3).height() + 1
                          + kDeductReasonGap;

    m_line = deductHairline(this);

    ovrin_makeLayouts(m_titleL, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(this).offset(kDeductTitleTop);
        make.left().equalTo(this).offset(kDeductSide);
        make.right().equalTo(this).offset(-kDeductSide);
    });
    ovrin_makeLayouts(m_reasonB, [this, reasonSize](platform::ConstraintMaker& make) {
        make.size().equalTo(reasonSize);
        make.centerX().equalTo(this);
        make.top().equalTo(platform::anchors(m_titleL).bottom).offset(kDeductReasonTop);
    });
    ovrin_makeLayouts(m_contentView, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleL);
        make.top().equalTo(platform::anchors(m_reasonB).bottom).offset(kDeductReasonGap);
        // Starts folded. toggleReason updates this same constraint, so it must remain a plain
        // height.
        make.height().equalTo(0);
    });
    // The label has no bottom constraint, so it keeps its full height inside the folded view and
    // is uncovered, not squeezed, as that view grows.
    ovrin_makeLayouts(m_contentL, [this](platform::ConstraintMaker& make) {
        make.top().left().right().equalTo(m_contentView);
    });
    ovrin_makeLayouts(m_line, [this, &theme](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleL);
        make.height().equalTo(theme.separatorHeight);
        // The line hangs on the explanation's bottom and the buttons hang on the line, so they all
        // move down when it opens.
        make.top().equalTo(platform::anchors(m_contentView).bottom);
    });

    for (const OVRINAlertActionzqv& action : std::as_const(m_actions)) {
        auto* button = new platform::Button;
        button->setTitle(action.title);
        button->setTitleColor(theme.titleColor);
        button->setFont(platform::Fonts::system(funding_deductalert_metrics::kDrawRewardDeductAlertButtonFont));
        std::function<void()> block = action.block;
        // The action's block is handed to the dismissal and not called directly here. An action
        // without a block just dismisses the alert.
        addEvents(button, platform::ControlEvent::TouchUpInside, [self, block](platform::Button*) {
            if (self)
                self->doDismissAlertAndSheetView([block] {
                    if (block)
                        block();
                });
        });
        ovrin_add(this, button);
        // Buttons are added in the order of the actions, so m_buttons[i] belongs to m_actions[i];
        // the test for the layout below depends on that.
        m_buttons.append(button);
    }
    // At a width of 305 each half is (305 - 40) / 2 = 132.5. With the side inset of 10 the buttons
    // span 10 to 142.5 and 162.5 to 295, which leaves 20 between them with the divider in the
    // middle.
    const double half = (w - 40) / 2;
    const auto fits = [half](const QString& title) {
        // Measured on one line, as the width offered is practically unlimited. The font size used
        // here must equal that of the buttons, or a title could pass the test and still not fit.
        return boundingRectWithfont(title, platform::Fonts::system(funding_deductalert_metrics::kDrawRewardDeductAlertMeasuredTitleFont), QSizeF(1.0e7, kDeductButtonHeight)).width() <= half;
    };
    // Exactly two actions with short titles stand side by side; any other case is stacked. The
    // count is tested first, so the two lookups stay within the list.
    if (m_buttons.size() == 2 && fits(m_actions[0].title) && fits(m_actions[1].title)) {
        ovrin_makeLayouts(m_buttons[0], [this, half](platform::ConstraintMaker& make) {
            make.left().equalTo(this).offset(kDeductButtonSide);
            make.width().equalTo(half);
            make.height().equalTo(kDeductButtonHeight);
            make.top().equalTo(platform::anchors(m_line).bottom);
        });
        ovrin_makeLayouts(m_buttons[1], [this, half](platform::ConstraintMaker& make) {
            make.right().equalTo(this).offset(-kDeductButtonSide);
            make.width().equalTo(half);
            make.height().equalTo(kDeductButtonHeight);
            make.top().equalTo(platform::anchors(m_line).bottom);
            // One of the two equally high buttons is enough to tie the chain to the alert's
            // bottom.
            make.bottom().equalTo(this);
        });
        platform::View* divider = deductHairline(this);
        // One physical pixel: at a scale of 3 this is a third of a point.
        const double pixel = 1.0 / platform::DeviceProfile::current().scale;
        ovrin_makeLayouts(divider, [this, pixel](platform::ConstraintMaker& make) {
            make.width().equalTo(pixel);
            make.height().equalTo(kDeductButtonHeight);
            make.centerX().equalTo(this);
            make.top().equalTo(platform::anchors(m_line).bottom);
        });
    } else {
        layoutButtons(m_buttons);
    }
    // Comes last, because the height can only be computed once the chain of constraints is
    // complete.
    fitHeight();
}

// Stacks the buttons at full width, each under the view before it, with a hairline between
// neighbours. Three buttons give button, hairline, button, hairline, button: 3 * 45 = 135 plus two
// hairlines. There is no hairline after the last one, which is tied to the alert's bottom instead.
void OVRINDrawRewardDeductAlertzqv::layoutButtons(const QList<platform::Button*>& buttons) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    if (buttons.isEmpty()) {
        // Without buttons the line itself must close the chain, or nothing would tie the content
        // to the alert's bottom.
        ovrin_updateLayouts(m_line, [this](platform::ConstraintMaker& make) { make.bottom().equalTo(this); });
        return;
    }
    QWidget* above = m_line;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        platform::Button* button = buttons[i];
        const bool last = i + 1 == buttons.size();
        ovrin_makeLayouts(button, [this, above, last](platform::ConstraintMaker& make) {
            make.left().equalTo(this).offset(kDeductButtonSide);
            make.right().equalTo(this).offset(-kDeductButtonSide);
            make.height().equalTo(kDeductButtonHeight);
            make.top().equalTo(platform::anchors(above).bottom);
            if (last)
                make.bottom().equalTo(this);
        });
        above = button;
        if (!last) {
            platform::View* hairline = deductHairline(this);
            ovrin_makeLayouts(hairline, [button, &theme](platform::ConstraintMaker& make) {
                make.left().right().equalTo(button);
                make.height().equalTo(theme.separatorHeight);
                make.top().equalTo(platform::anchors(button).bottom);
            });
            // The next button hangs on the hairline and not on the button above it, so the
            // hairline takes its own room.
            above = hairline;
        }
    }
}

// Keeps the width and takes the height the constraints ask for.
void OVRINDrawRewardDeductAlertzqv::fitHeight() {
    const QSize fitted = platform::AutoLayout::fittingSize(this, width(), std::nullopt);
    resize(width(), fitted.height());
}

// The button's selected state is the source of truth: it picks the up or down triangle, and m_open
// is copied from it.
void OVRINDrawRewardDeductAlertzqv::toggleReason() {
    m_reasonB->setSelected(!m_reasonB->isSelected());
    m_open = m_reasonB->isSelected();
    const double height = m_open ? m_contentViewHeight : 0;
    // The constraint has to change before the measurement, so that the fitted size is already that
    // of the new state.
    ovrin_updateLayouts(m_contentView, [height](platform::ConstraintMaker& make) { make.height().equalTo(height); });
    const QSize fitted = platform::AutoLayout::fittingSize(this, width(), std::nullopt);
    // Only the height of the current frame is replaced, so the top edge stays in place and the
    // bottom edge moves during the 250 ms.
    QRect target = geometry();
    target.setHeight(fitted.height());
    platform::Animator::with(int(kDeductToggle.count())).frame(this, target).start();
}
