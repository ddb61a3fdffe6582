/*
 * Draws one account row whose content is decided by its owner. ovrin_onInitViews builds a title on
 * the left and, at the same right edge, both a button and a subtitle; the owner then sets the
 * texts through the getters and hides what it does not need. setSelectFlag alone colours the box
 * and can be called again at any time once the views exist.
 */
#include "trade/screens/tab/OVRINDemoLiveToggleAccountNormalCell.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "platform/ui/view/Font.h"
#include "trade/screens/tab/TradeTabMetrics.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

// No views are made here, so the getters return null until ovrin_onInitViews has run.
OVRINDemoLiveToggleAccountNormalCell::OVRINDemoLiveToggleAccountNormalCell(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

void OVRINDemoLiveToggleAccountNormalCell::ovrin_onInitViews() {
    using namespace trade_tab_metrics;
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    m_container = new platform::View;
    m_container->setCornerRadius(kRowRadius);
    ovrin_add(this, m_container);
    // The live title and the deposit text below are only starting values; the account list
    // overwrites the title on each row and the button's text wherever it shows the button.
    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Opem_Account_LiveTitle")),
                                             platform::Fonts::system(trade_tab_metrics::kDemoLiveToggleAccountNormalCellTitleLabelFont, platform::FontWeight::Semibold), theme.titleColor,
                                             Qt::AlignLeft);
    m_button = blackNormalStyle(NSLocalizedString(QStringLiteral("Capital_Deposit")));
    m_button->setObjectName(QStringLiteral("rowButton"));
    m_subtitleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(trade_tab_metrics::kDemoLiveToggleAccountNormalCellSubtitleLabelFont), theme.subTitleColor, Qt::AlignRight);
    m_subtitleLabel->setHidden(true);
    ovrin_add(m_container, m_titleLabel);
    ovrin_add(m_container, m_button);
    ovrin_add(m_container, m_subtitleLabel);
    // The box fills the cell from top to bottom and also has a fixed height, so the table's row
    // height has to be the same kRowHeight or the constraints conflict.
    ovrin_makeLayouts(m_container, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kRowInset);
        make.right().equalTo(this).offset(-kRowInset);
        make.top().bottom().equalTo(this);
        make.height().equalTo(kRowHeight);
    });
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kRowInset);
        make.centerY().equalTo(m_container);
    });
    ovrin_makeLayouts(m_button, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kRowButtonWidth, kRowButtonHeight));
        make.right().equalTo(m_container).offset(-kRowInset);
        make.centerY().equalTo(m_container);
    });
    // The subtitle ends where the button ends, so only one of the two should be visible at a time.
    ovrin_makeLayouts(m_subtitleLabel, [this](platform::ConstraintMaker& make) {
        make.centerY().equalTo(m_titleLabel);
        make.right().equalTo(m_container).offset(-kRowInset);
    });
    // The default value of m_selectFlag paints nothing; this call gives the box its first colours
    // and needs m_container to exist.
    setSelectFlag(false);
}

void OVRINDemoLiveToggleAccountNormalCell::setSelectFlag(bool selectFlag) {
    using namespace trade_tab_metrics;
    m_selectFlag = selectFlag;
    const TradeColours& colours = OVRINThemeManagerzqv::sharedManager().trade;
    const QColor face = selectFlag ? colours.accountRowSelected : colours.accountRow;
    // An unselected row gets a border in its own fill colour, so the frame disappears while its
    // width stays the same.
    const QColor border = selectFlag ? colours.accountRowSelectedBorder : colours.accountRow;
    m_container->setBackgroundColor(face);
    m_container->setBorder(0.5, border);
}
