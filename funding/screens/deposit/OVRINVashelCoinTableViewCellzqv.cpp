/*
 * Builds a fixed card once, in ovrin_onInitViews, and passes taps on its two buttons to whichever
 * callbacks the owner has set. The views are created first, then added to the container, and
 * constrained last, because the constraints refer to the container and to sibling views. The
 * vertical constraints run unbroken from the top of the container to its bottom, so the text
 * decides the height of the row. The cell holds no model: a button whose callback is unset does
 * nothing.
 */
#include "funding/screens/deposit/OVRINVashelCoinTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

using namespace deposit_metrics;

const QString& OVRINVashelCoinTableViewCellzqv::encodedTitle() {
    // The string is a function-local static because the function returns a reference. It is built
    // on the first call and outlives every caller.
    static const QString title = QStringLiteral("P3RleSBURFNVIG9O");
    return title;
}

// Creates the views, adds them to the container and constrains them, in that order. The title,
// description and video button are laid out against views constrained earlier in the method, so a
// new view between them has to join both the horizontal and the vertical chain.
void OVRINVashelCoinTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(theme.lightBackgroundColor);
    m_container = new platform::View;
    m_container->setBackgroundColor(kCoinBackground);
    m_container->setBorder(1, kCoinBorder);
    m_container->setCornerRadius(5);
    auto* icon = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_vashel_coin")));
    // The title comes from encodedTitle() and not from NSLocalizedString, so it stays the same
    // whatever the language, unlike the description and the button texts.
    m_titleLabel = ovrin_createLabelWithText(base64DecodeThenReversed(encodedTitle()),
                                             platform::Fonts::system(kCoinTitleFont, platform::FontWeight::Medium),
                                             theme.titleColor, Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_descLabel = ovrin_createLabelWithText(
        base64DecodeThenReversed(NSLocalizedString(QStringLiteral("Vashel_Coin_Desc"))),
        platform::Fonts::system(kCoinDescFont, platform::FontWeight::Medium), theme.subTitleColor, Qt::AlignLeft);
    m_descLabel->setObjectName(QStringLiteral("descLabel"));
    // Zero lifts the line limit, so a long description wraps downwards. The separator's constraint
    // against the bottom of this label then pushes the rest of the card down.
    m_descLabel->setNumberOfLines(0);
    // The tap handlers hold a QPointer, which turns null when the cell is destroyed, so a late tap
    // finds no cell instead of a dangling one.
    QPointer<OVRINVashelCoinTableViewCellzqv> self(this);
    m_buyButton = createButtonWithText(
        base64DecodeThenReversed(NSLocalizedString(QStringLiteral("Vashel_Coin_Buy"))), theme.titleColor,
        platform::Fonts::system(kCoinButtonFont, platform::FontWeight::Medium), [self](platform::Button*) {
            // The callback is looked up at the tap, not when the button is made, so the owner may
            // set or replace buyBlock after the views are built. An empty std::function would
            // throw when called, hence the second test.
            if (self && self->buyBlock)
                self->buyBlock();
        });
    m_buyButton->setObjectName(QStringLiteral("buyButton"));
    m_buyButton->setBackgroundColor(kCoinButton);
    m_buyButton->setCornerRadius(3);
    auto* line = new platform::View;
    line->setBackgroundColor(theme.separatorColor);
    // This text is used just as the bundle returns it, without the decoding given to the other
    // three, so its entry in the string table has to be plain text.
    m_videoButton = createButtonWithText(NSLocalizedString(QStringLiteral("Vashel_Coin_Video")), theme.titleColor,
                                         platform::Fonts::system(kCoinButtonFont, platform::FontWeight::Medium),
                                         [self](platform::Button*) {
                                             if (self && self->videoBlock)
                                                 self->videoBlock();
                                         });
    m_videoButton->setObjectName(QStringLiteral("videoButton"));
    m_videoButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_vashel_coin_video")));
    qj_horizontalCenterImageAndTitle(m_videoButton, kCoinVideoGap);

    ovrin_add(contentView(), m_container);
    // The casts give the braced list a single element type. Without them the loop would not
    // compile, as the pointers are to different classes.
    for (QWidget* child :
         {static_cast<QWidget*>(icon), static_cast<QWidget*>(m_titleLabel), static_cast<QWidget*>(m_descLabel),
          static_cast<QWidget*>(m_buyButton), static_cast<QWidget*>(line), static_cast<QWidget*>(m_videoButton)})
        ovrin_add(m_container, child);
    // A theme without a positive separator height falls back to half a point: 1 stays 1, while 0
    // becomes 0.5, so the line does not vanish.
    const double separator = theme.separatorHeight > 0 ? theme.separatorHeight : 0.5;
    ovrin_makeLayouts(m_container,
                      [this](platform::ConstraintMaker& make) { make.edges().equalTo(contentView()).inset(kSide); });
    ovrin_makeLayouts(icon, [this](platform::ConstraintMaker& make) {
        make.left().top().equalTo(m_container).offset(kCoinInner);
        make.size().equalTo(QSize(kCoinIcon, kCoinIcon));
    });
    // The button's width is measured once from its text and then fixed, so the text has to be set
    // before this line, and a later change of text would need a new measurement and layout.
    const int buyWidth =
        m_buyButton->sizeThatFits(QSize(QWIDGETSIZE_MAX, kCoinButtonHeight)).width() + kCoinButtonExtra;
    ovrin_makeLayouts(m_buyButton, [this, icon, buyWidth](platform::ConstraintMaker& make) {
        make.right().equalTo(m_container).offset(-kSide);
        make.centerY().equalTo(icon);
        make.size().equalTo(QSize(buyWidth, kCoinButtonHeight));
    });
    ovrin_makeLayouts(m_titleLabel, [icon](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(icon).right).offset(kCoinTitleGap);
        make.top().equalTo(icon).offset(kCoinTitleGap);
    });
    // The right edge is only an upper bound: a short description keeps its natural width, and a
    // long one wraps before it reaches the buy button.
    ovrin_makeLayouts(m_descLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(2);
        make.right().lessThanOrEqualTo(platform::anchors(m_buyButton).left).offset(-5);
    });
    // The line sits below both the icon and the description, whichever ends lower. The two lower
    // bounds allow any position further down, so the low-priority equality pulls the line up to
    // the icon when the text is short. If both gaps were 10 and the icon ended at 50, a
    // description ending at 45 would put the line at 60, and one ending at 70 would move it to 80.
    ovrin_makeLayouts(line, [this, icon, separator](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kSide);
        make.right().equalTo(m_container).offset(-kSide);
        make.top().greaterThanOrEqualTo(platform::anchors(icon).bottom).offset(kCoinInner);
        make.top().greaterThanOrEqualTo(platform::anchors(m_descLabel).bottom).offset(kCoinSeparatorGap);
        make.top().equalTo(platform::anchors(icon).bottom).offset(kCoinInner).priorityLow();
        make.height().equalTo(separator);
    });
    // The bottom constraint closes the vertical chain. Without it the container would have no
    // height of its own and a table with automatic row heights could not size the row.
    ovrin_makeLayouts(m_videoButton, [this, line](platform::ConstraintMaker& make) {
        make.left().right().equalTo(line);
        make.top().equalTo(platform::anchors(line).bottom);
        make.height().equalTo(kCoinVideoHeight);
        make.bottom().equalTo(m_container);
    });
}
