/*
 * Lays out and fills a row that sets a required margin against the free margin, with a button that
 * opens an explanation. The views form a chain: the title hangs from the top, the margin value
 * centres on the title, and the free margin sits under the value. The row keeps no amounts as
 * data; updateMargin writes them straight into the labels, and the tip does not depend on them.
 */
#include "trade/bases/order/OVRINQuotationMarginTableViewCellzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/bases/order/OrderStyle.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/OVRINCommonTextSheetViewzqv.h"

#include <QPointer>

OVRINQuotationMarginTableViewCellzqv::OVRINQuotationMarginTableViewCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

// Creates the views in the order the constraints need: the title before the tip and the margin
// value, and the value before the free margin label.
void OVRINQuotationMarginTableViewCellzqv::ovrin_onInitViews() {
    namespace style = order_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();

    m_marginTitleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Margin_Required")),
                                                   platform::Fonts::system(style::kRowTitleFont), theme.subTitleColor,
                                                   Qt::AlignLeft | Qt::AlignVCenter);
    ovrin_add(content, m_marginTitleLabel);
    ovrin_makeLayouts(m_marginTitleLabel, [content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kMarginInset);
        make.top().equalTo(content).offset(style::kMarginTop);
    });

    m_tipButton = new platform::Button;
    m_tipButton->setObjectName(QStringLiteral("marginTip"));
    m_tipButton->setImage(platform::Images::named(style::kQuestionImage));
    // The action holds a QPointer, which turns null when the row is destroyed, so a late tap does
    // nothing instead of calling into a deleted row.
    QPointer<OVRINQuotationMarginTableViewCellzqv> self(this);
    m_tipButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onTipAction();
    });
    ovrin_add(content, m_tipButton);
    ovrin_makeLayouts(m_tipButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_marginTitleLabel).right).offset(style::kMarginTipGap);
        make.centerY().equalTo(m_marginTitleLabel);
        make.size().equalTo(QSize(int(style::kMarginTip), int(style::kMarginTip)));
    });

    m_marginLabel = ovrin_createLabelWithText(
        QString(), platform::Fonts::system(style::kMarginFont, platform::FontWeight::Semibold), theme.titleColor,
        Qt::AlignRight | Qt::AlignVCenter);
    m_marginLabel->setObjectName(QStringLiteral("marginValue"));
    ovrin_add(content, m_marginLabel);
    ovrin_makeLayouts(m_marginLabel, [this, content](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-style::kMarginInset);
        make.centerY().equalTo(m_marginTitleLabel);
    });

    m_freeMarginLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kFreeMarginFont),
                                                  theme.lightTitleColor, Qt::AlignRight | Qt::AlignVCenter);
    m_freeMarginLabel->setObjectName(QStringLiteral("freeMarginValue"));
    ovrin_add(content, m_freeMarginLabel);
    ovrin_makeLayouts(m_freeMarginLabel, [this, content](platform::ConstraintMaker& make) {
        make.right().equalTo(m_marginLabel);
        make.top().equalTo(platform::anchors(m_marginLabel).bottom).offset(style::kFreeMarginGap);
        // Tying the last label to the bottom closes the chain from top to bottom, so the row's
        // height can follow from its contents. The offset is negative because it points inwards.
        make.bottom().equalTo(content).offset(-style::kMarginBottom);
    });
}

void OVRINQuotationMarginTableViewCellzqv::updateMargin(const QString& margin, const QString& freeMargin) {
    // The labels are null until ovrin_onInitViews has run, so the build has to come before the
    // first setText.
    ovrin_build();
    m_marginLabel->setText(OVRINQuotationUtilzqv::currencyString(margin));
    // The three-argument form of arg fills the places in one pass, so a percent sign inside a
    // translated or formatted part is not taken for a placeholder.
    m_freeMarginLabel->setText(QStringLiteral("%1%2%3").arg(NSLocalizedString(QStringLiteral("USDT_Avaiable")),
                                                            QStringLiteral(": "),
                                                            OVRINQuotationUtilzqv::currencyString(freeMargin)));
}

void OVRINQuotationMarginTableViewCellzqv::ovrin_onTipAction() {
    auto* sheet = OVRINCommonTextSheetViewzqv::viewWithTitle(NSLocalizedString(QStringLiteral("Margin_Required")),
                                                             NSLocalizedString(QStringLiteral("Margin_Description")));
    // The controller is looked up at the tap, so the sheet goes over whatever screen is current
    // then.
    sheet->showSheetViewStyleOnParentController(OVRINRouterzqv::currentViewController());
}
