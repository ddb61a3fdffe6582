/*
 * Builds the head of an alert list and redraws it from a symbol. The constructor lays out two
 * empty labels above a coloured band at the bottom edge; setModel then fills both labels in one
 * go. Nothing here watches the symbol, so a new price shows only after the next setModel call. The
 * price line is put together from separately coloured runs, because bid and ask each carry their
 * own rise type.
 */
#include "market/screens/alerts/OVRINQuotationWarningHeaderzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/screens/alerts/AlertsMetrics.h"
#include "market/screens/alerts/WarningLayout.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

OVRINQuotationWarningHeaderzqv::OVRINQuotationWarningHeaderzqv() {
    using namespace alerts_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("warningHeader"));
    setGeometry(0, 0, int(qj_shorterSide()), kHeaderHeight);
    setBackgroundColor(theme.backgroundColor);

    auto* band = new platform::View;
    band->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().market.alertBand);
    m_titleL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kHeaderTitleFont, platform::FontWeight::Medium),
                                         theme.titleColor, Qt::AlignLeft);
    m_titleL->setObjectName(QStringLiteral("titleL"));
    m_priceL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kHeaderPriceFont), theme.subTitleColor,
                                         Qt::AlignLeft);
    m_priceL->setObjectName(QStringLiteral("priceL"));
    // The casts give the braced list one element type; a View pointer and Label pointers side by
    // side would not deduce.
    for (QWidget* child : {static_cast<QWidget*>(band), static_cast<QWidget*>(m_titleL), static_cast<QWidget*>(m_priceL)})
        ovrin_add(this, child);
    ovrin_makeLayouts(band, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(this);
        make.height().equalTo(kHeaderBand);
    });
    // The title hangs from the top edge, and the price line below takes its top, left and right
    // from the title, so moving the title moves both.
    ovrin_makeLayouts(m_titleL, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(this).offset(kHeaderTitleTop);
        make.left().equalTo(this).offset(kSide);
        make.right().equalTo(this).offset(-kSide);
        make.height().equalTo(kHeaderTitleHeight);
    });
    ovrin_makeLayouts(m_priceL, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_titleL).bottom).offset(kHeaderPriceGap);
        make.left().right().equalTo(m_titleL);
        make.height().equalTo(kHeaderPriceHeight);
    });
    warning_layout::holdHeight(this, kHeaderHeight);
}

void OVRINQuotationWarningHeaderzqv::setModel(const OVRINSymbolModelPtr& model) {
    m_model = model;
    // The code below reads through the pointer, so an absent symbol ends the call here and both
    // labels keep the text they had.
    if (!model)
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const auto coloured = [](const QColor& colour) { return platform::TextAttributes{}.withColor(colour); };
    const QString dashes = QStringLiteral("--");
    platform::AttributedString line;
    line.append(NSLocalizedString(QStringLiteral("Market_Bid")) + QStringLiteral(": "), coloured(theme.subTitleColor));
    // The trailing space belongs to the bid's run and separates it from the ask label. With bid
    // "1.08520" and an empty ask, the prices drawn are "1.08520 " and "--". The dashes replace
    // only the text: a missing price is still coloured by its rise type.
    line.append((model->bid.isEmpty() ? dashes : model->bid) + QLatin1Char(' '),
                coloured(OVRINQuotationUtilzqv::colorWithRise(model->bidRiseType)));
    line.append(NSLocalizedString(QStringLiteral("Market_Ask")) + QStringLiteral(": "), coloured(theme.subTitleColor));
    line.append(model->ask.isEmpty() ? dashes : model->ask,
                coloured(OVRINQuotationUtilzqv::colorWithRise(model->askRiseType)));
    m_titleL->setText(model->symbolCode);
    m_priceL->setAttributedText(line);
}
