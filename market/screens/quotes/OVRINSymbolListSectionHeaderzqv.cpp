/*
 * Draws the column titles above a symbol list and changes them with the list style.
 * ovrin_setupViews builds the labels and subscribes to the settings notification. From then on
 * each change runs ovrin_reloadWhenSettingChanged, which rereads the shared settings and picks
 * texts and visibility without touching the constraints. The two right-hand labels serve different
 * columns in different styles, so their names fit the Rows style best.
 */
#include "market/screens/quotes/OVRINSymbolListSectionHeaderzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/quotesettings/OVRINQuotationSettingManagerzqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
namespace column_metrics = quotes_metrics::column_header;
} // namespace

// Ends the subscription made in ovrin_setupViews, whose callback holds this.
OVRINSymbolListSectionHeaderzqv::~OVRINSymbolListSectionHeaderzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void OVRINSymbolListSectionHeaderzqv::ovrin_setupViews() {
    OVRINBaseTableViewHeaderFooterViewzqv::ovrin_setupViews();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kQuotationSettingChangedNotification, [this](const platform::Notification&) { ovrin_reloadWhenSettingChanged(); });
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(contentView(), theme.backgroundColor);
    m_container = new platform::View;
    setOvrin_background(m_container, theme.lightBackgroundColor);
    ovrin_add(contentView(), m_container);

    const QFont titleFont = platform::Fonts::system(column_metrics::kTitleFont);
    m_nameLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Market_Product")),
                                            platform::Fonts::system(column_metrics::kNameFont, platform::FontWeight::Medium),
                                            theme.lightTitleColor, Qt::AlignLeft);
    m_askLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Market_Ask")), titleFont,
                                           theme.lightTitleColor, Qt::AlignCenter);
    m_bidLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Market_Bid")), titleFont,
                                           theme.lightTitleColor, Qt::AlignCenter);
    m_changeLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Deal_Change")), titleFont,
                                              theme.lightTitleColor, Qt::AlignCenter);
    for (platform::Label* label : {m_nameLabel, m_askLabel, m_bidLabel, m_changeLabel})
        ovrin_add(m_container, label);

    // The strip has a fixed height at the bottom edge, so in a taller header the extra space stays
    // above it.
    ovrin_makeLayouts(m_container, [](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(0);
        make.height().equalTo(column_metrics::kHeight);
    });
    ovrin_makeLayouts(m_nameLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(column_metrics::kInset);
        make.centerY().equalTo(m_container);
    });
    // The price titles are laid out from the right: ask near the edge, then bid to its left with
    // the same width, so a change of kBoxWidth affects both.
    ovrin_makeLayouts(m_askLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(m_container).offset(-column_metrics::kInset);
        make.centerY().equalTo(m_container);
        make.width().equalTo(column_metrics::kBoxWidth);
    });
    ovrin_makeLayouts(m_bidLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(m_askLabel).left).offset(-column_metrics::kBoxGap);
        make.width().centerY().equalTo(m_askLabel);
    });
    // Half of the width left between the name column and the price boxes. If the shorter side were
    // 390, the column end 100 and the boxes 190, the title's centre would lie (390 - 100 - 190) /
    // 2 = 50 right of the name label's edge. Using the shorter side keeps the value the same when
    // the device is turned.
    const double changeCentre = (qj_shorterSide() - column_metrics::kNameColumnEnd - column_metrics::kBoxesWidth) / 2;
    ovrin_makeLayouts(m_changeLabel, [this, changeCentre](platform::ConstraintMaker& make) {
        make.centerY().equalTo(m_container);
        make.centerX().equalTo(platform::anchors(m_nameLabel).right).offset(changeCentre);
    });
    m_changeLabel->setHidden(!OVRINQuotationSettingManagerzqv::shared().showDesc);
    // The notification reports later changes, so the first state has to be set by hand here.
    ovrin_reloadWhenSettingChanged();
}

void OVRINSymbolListSectionHeaderzqv::ovrin_reloadWhenSettingChanged() {
    const OVRINQuotationSettingManagerzqv& settings = OVRINQuotationSettingManagerzqv::shared();
    // The product title, and the two price titles (none: hidden).
    auto setTitles = [this](const QString& product, const char* bidKey, Qt::Alignment bidAlignment, const char* askKey) {
        m_nameLabel->setText(product);
        // A null key hides the label and leaves its old text in place. A style that shows the
        // label again also sets its text.
        m_bidLabel->setHidden(!bidKey);
        m_askLabel->setHidden(!askKey);
        if (bidKey) {
            m_bidLabel->setText(NSLocalizedString(QLatin1String(bidKey)));
            m_bidLabel->setTextAlignment(bidAlignment);
        }
        if (askKey)
            m_askLabel->setText(NSLocalizedString(QLatin1String(askKey)));
    };
    const QString product = NSLocalizedString(QStringLiteral("Market_Product"));
    switch (settings.listStyle) {
    case QuoteListStyle::Rows:
        setTitles(product, "Market_Bid", Qt::AlignCenter, "Market_Ask");
        break;
    case QuoteListStyle::Change:
        // In this style the bid label carries the price, aligned right, and the ask label carries
        // the rise or fall.
        setTitles(product, "Deal_Price", Qt::AlignRight, "Deal_Setting_RiseFall");
        break;
    case QuoteListStyle::Trends:
        // One combined title, joined by a slash, replaces the price columns; the null keys hide
        // both labels.
        setTitles(QStringLiteral("%1/%2").arg(product, NSLocalizedString(QStringLiteral("Deal_Setting_RiseFall"))),
                  nullptr, Qt::AlignCenter, nullptr);
        break;
    case QuoteListStyle::Grid:
        // The grid's tiles carry their own texts; the titles stay as the last style left them.
        break;
    }
    // Runs after the switch for every style, Grid included. Rows with showDesc on shows the title;
    // Change hides it even with showDesc on.
    m_changeLabel->setHidden(!(settings.listStyle == QuoteListStyle::Rows && settings.showDesc));
}
