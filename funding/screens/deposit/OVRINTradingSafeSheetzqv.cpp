/*
 * Builds a sheet about trading safety: a coloured header, three rows of icon and text, and two
 * buttons side by side. One vertical chain of constraints runs from the sheet's top through
 * header, rows and service button to its bottom, and the sheet's height is measured from it. Both
 * buttons close the sheet, and the service button runs serviceBlock afterwards. The draw flag
 * changes nothing but the heading.
 */
#include "funding/screens/deposit/OVRINTradingSafeSheetzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

using namespace deposit_metrics;

// One row of the sheet. Its height comes from the two texts and the padding around them, not from
// the icon, which is only pinned at the top; a longer translation therefore makes the row taller.
OVRINTradingSafeItemView::OVRINTradingSafeItemView(const QImage& image, const QString& title, const QString& content) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    auto* icon = new platform::ImageView(image);
    platform::Label* titleL =
        ovrin_createLabelWithText(title, platform::Fonts::system(kSafeItemTitleFont, platform::FontWeight::Semibold),
                                  theme.titleColor, Qt::AlignLeft);
    titleL->setNumberOfLines(0);
    platform::Label* contentL = ovrin_createLabelWithText(content, platform::Fonts::system(kSafeItemTextFont),
                                                          theme.subTitleColor, Qt::AlignLeft);
    contentL->setNumberOfLines(0);
    for (QWidget* child : {static_cast<QWidget*>(icon), static_cast<QWidget*>(titleL), static_cast<QWidget*>(contentL)})
        ovrin_add(this, child);
    ovrin_makeLayouts(icon, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kSafeItemIconLeft);
        make.top().equalTo(this).offset(kSafeItemTop);
        make.size().equalTo(QSize(kSafeItemIcon, kSafeItemIcon));
    });
    ovrin_makeLayouts(titleL, [this, icon](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kSafeItemTextLeft);
        make.right().equalTo(this).offset(-kSafeItemTextRight);
        // The title starts level with the icon, so the row's top padding is set once, on the icon.
        make.top().equalTo(icon);
    });
    ovrin_makeLayouts(contentL, [this, titleL](platform::ConstraintMaker& make) {
        make.left().right().equalTo(titleL);
        make.top().equalTo(platform::anchors(titleL).bottom).offset(kSafeItemGap);
        make.bottom().equalTo(this).offset(-kSafeItemTop);
    });
}

// Without an argument the sheet uses the draw heading, not the deposit one.
OVRINTradingSafeSheetzqv::OVRINTradingSafeSheetzqv() : OVRINTradingSafeSheetzqv(true) {}

// The order matters: ovrin_setupViews reads m_isDraw for the heading and ends by measuring the
// height at the current width(), so the flag and adaptWidth come first.
OVRINTradingSafeSheetzqv::OVRINTradingSafeSheetzqv(bool isDraw) : m_isDraw(isDraw) {
    setBackgoundTapDismissEnable(true);
    adaptWidth();
    ovrin_setupViews();
}

void OVRINTradingSafeSheetzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(Qt::white);
    m_topContent = new platform::View;
    m_topContent->setBackgroundColor(theme.themeMainColor);
    const QString heading = NSLocalizedString(m_isDraw ? QStringLiteral("Trading_Safety_Alert_Draw_Title")
                                                       : QStringLiteral("Trading_Safety_Alert_Deposit_Title"));
    // The heading has to open the pattern, because the bold range below is counted from position
    // 0. A heading of 12 characters makes 0 to 11 bold and leaves the line break and the rest
    // plain. Passing the three strings in one arg call also keeps a "%2" inside a translation from
    // being replaced.
    const QString text = QStringLiteral("%1\n%2 %3")
                             .arg(heading, NSLocalizedString(QStringLiteral("Trading_Safety_Alert_Title1")),
                                  NSLocalizedString(QStringLiteral("Trading_Safety_Alert_Title2")));
    platform::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3;
    paragraph.alignment = Qt::AlignLeft;
    platform::AttributedString attributed(text, platform::TextAttributes().withParagraph(paragraph));
    // Only the first occurrence, the heading itself, is bold.
    attributed.addAttributes(platform::TextAttributes().withFont(platform::Fonts::bold(kSafeHeadingFont)), 0,
                             int(heading.size()));
    // The attributed text sets a font for the heading alone and no colour, so the label is given
    // white and kSafeTitleFont for the rest.
    m_titleLable =
        ovrin_createLabelWithText(QString(), platform::Fonts::system(kSafeTitleFont), Qt::white, Qt::AlignLeft);
    m_titleLable->setObjectName(QStringLiteral("titleLable"));
    m_titleLable->setNumberOfLines(0);
    m_titleLable->setAttributedText(attributed);
    m_shieldImageView = new platform::ImageView(platform::Images::named(QStringLiteral("draw_safe_shield")));
    m_item1 = new OVRINTradingSafeItemView(platform::Images::named(QStringLiteral("ovrin_image_draw_safe_track")),
                                           NSLocalizedString(QStringLiteral("Trading_Safety_Alert_Content1")),
                                           NSLocalizedString(QStringLiteral("Trading_Safety_Alert_Desc1")));
    m_item2 = new OVRINTradingSafeItemView(platform::Images::named(QStringLiteral("ovrin_image_draw_safe_shied")),
                                           NSLocalizedString(QStringLiteral("Trading_Safety_Alert_Content2")),
                                           NSLocalizedString(QStringLiteral("Trading_Safety_Alert_Desc2")));
    m_item3 = new OVRINTradingSafeItemView(platform::Images::named(QStringLiteral("ovrin_image_draw_safe_service")),
                                           NSLocalizedString(QStringLiteral("Setting_Service_Title")),
                                           NSLocalizedString(QStringLiteral("Trading_Safety_Alert_Desc3")));
    // The button handlers hold the sheet weakly, so they neither keep it alive nor touch it once
    // it is destroyed.
    QPointer<OVRINTradingSafeSheetzqv> self(this);
    m_serviceButton = createButtonWithText(NSLocalizedString(QStringLiteral("Setting_Service_Title")), theme.titleColor,
                                           platform::Fonts::system(kSafeButtonFont, platform::FontWeight::Medium),
                                           [self](platform::Button*) {
                                               if (!self)
                                                   return;
                                               // The callback is copied out before the dismissal,
                                               // since it runs when that has finished and the
                                               // sheet, with its serviceBlock, may be gone by then.
                                               std::function<void()> service = self->serviceBlock;
                                               self->doDismissAlertAndSheetView([service] {
                                                   // Calling an empty std::function throws, so with no
                                                   // serviceBlock set the button simply closes the
                                                   // sheet.
                                                   if (service)
                                                       service();
                                               });
                                           });
    m_serviceButton->setObjectName(QStringLiteral("serviceButton"));
    m_serviceButton->setBorder(1, theme.themeMainColor);
    m_serviceButton->setCornerRadius(3);
    m_iknowButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_IKnow")));
    m_iknowButton->setObjectName(QStringLiteral("iknowButton"));
    m_iknowButton->setCornerRadius(3);
    addEvents(m_iknowButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView();
    });

    for (QWidget* child :
         {static_cast<QWidget*>(m_topContent), static_cast<QWidget*>(m_item1), static_cast<QWidget*>(m_item2),
          static_cast<QWidget*>(m_item3), static_cast<QWidget*>(m_serviceButton), static_cast<QWidget*>(m_iknowButton)})
        ovrin_add(this, child);
    // The title and the shield are children of the header, not of the sheet, and are placed
    // relative to it.
    ovrin_add(m_topContent, m_titleLable);
    ovrin_add(m_topContent, m_shieldImageView);

    // The header is given no height here. It gets one from the title, which is pinned to both its
    // top and its bottom, so a heading that wraps makes the header grow.
    ovrin_makeLayouts(m_topContent,
                      [this](platform::ConstraintMaker& make) { make.left().right().top().equalTo(this); });
    ovrin_makeLayouts(m_titleLable, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_topContent).offset(kSafeTitleLeft);
        make.right().equalTo(m_topContent).offset(-kSafeTitleRight);
        make.top().equalTo(m_topContent).offset(kSafeTitleVertical);
        make.bottom().equalTo(m_topContent).offset(-kSafeTitleVertical);
    });
    // The shield sits in the lower right corner with a fixed size and has no part in the header's
    // height.
    ovrin_makeLayouts(m_shieldImageView, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(m_topContent).offset(-kSafeShieldRight);
        make.bottom().equalTo(m_topContent).offset(-kSafeShieldBottom);
        make.size().equalTo(QSize(kSafeShieldWidth, kSafeShieldHeight));
    });
    // Hangs each row under the one before it. m_item1 finds previous equal to m_topContent and
    // gets kSafeItemsTop; m_item2 and m_item3 get 0, as the rows bring their own padding at top
    // and bottom.
    QWidget* previous = m_topContent;
    for (OVRINTradingSafeItemView* item : {m_item1, m_item2, m_item3}) {
        const int gap = previous == m_topContent ? kSafeItemsTop : 0;
        ovrin_makeLayouts(item, [this, previous, gap](platform::ConstraintMaker& make) {
            make.left().right().equalTo(this);
            make.top().equalTo(platform::anchors(previous).bottom).offset(gap);
        });
        // Moves the anchor on, so that the next row does not land on top of this one.
        previous = item;
    }
    ovrin_makeLayouts(m_serviceButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kSafeButtonSide);
        // Both buttons keep kSafeButtonGap from the centre line, so the space between them is
        // twice that. At a width of 375 with a side of 15 and a gap of 5, they span 15 to 182.5
        // and 192.5 to 360.
        make.right().equalTo(platform::anchors(this).centerX).offset(-kSafeButtonGap);
        make.top().equalTo(platform::anchors(m_item3).bottom).offset(kSafeButtonsTop);
        make.height().equalTo(kSafeButtonHeight);
        // Ends the chain at the sheet's bottom; without it the measured height would not include
        // the buttons.
        make.bottom().equalTo(this).offset(-kSafeButtonsBottom);
    });
    ovrin_makeLayouts(m_iknowButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(this).centerX).offset(kSafeButtonGap);
        make.right().equalTo(this).offset(-kSafeButtonSide);
        // Top and height are copied from the service button, so the pair stays aligned and one
        // height constant serves both.
        make.top().height().equalTo(m_serviceButton);
    });
    // Measured last, when the constraints are in place. The width is given and the height left
    // open, so the sheet becomes as tall as its texts need at that width.
    const QSize fitting = platform::AutoLayout::fittingSize(this, width(), std::nullopt);
    setGeometry(0, 0, width(), fitting.height());
}

// The top corners are rounded again on each layout pass, after the base class has done its part,
// so that they match the sheet's current size.
void OVRINTradingSafeSheetzqv::layoutSubviews() {
    OVRINBaseAlertSheetViewzqv::layoutSubviews();
    qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(kSafeCorner, kSafeCorner));
}
