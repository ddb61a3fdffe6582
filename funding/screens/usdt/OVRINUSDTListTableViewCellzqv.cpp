#include "funding/screens/usdt/OVRINUSDTListTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "market/core/util/OVRINSymbolManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
constexpr int kNetSide = 12, kNetTop = 10, kNetInner = 15, kNetTitleTop = 21, kNetLineGap = 15, kNetLimitGap = 8, kNetBottom = 21,
              kNetTitleFont = 16, kNetFeeFont = 13, kNetLimitFont = 12, kNetMark = 12, kNetMarkFont = 14, kNetMarkGap = 10;
const QColor kNetLine = FundingColours().listLine;
} // namespace

QString OVRINUSDTListTableViewCellzqv::limitText(const OVRINChannelModelzqv& network) {
    return QStringLiteral("%1 $%2%3$%4")
        .arg(NSLocalizedString(QStringLiteral("WithDraw_Limit")),
             network.limitMinMoney.isNull() ? QStringLiteral("") : network.limitMinMoney, OVRINSymbolManagerzqv::dashes(),
             network.limitMaxMoney.isNull() ? QStringLiteral("") : network.limitMaxMoney);
}

void OVRINUSDTListTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseShadowTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    contentView()->setBackgroundColor(theme.lightBackgroundColor);
    bgView->setBackgroundColor(theme.backgroundColor);
    ovrin_remakeLayouts(bgView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kNetSide);
        make.right().equalTo(contentView()).offset(-kNetSide);
        make.top().equalTo(contentView()).offset(kNetTop);
        make.bottom().equalTo(contentView());
    });
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kNetTitleFont, platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_infoLabel =
        ovrin_createLabelWithText(QString(), platform::Fonts::system(kNetFeeFont), theme.titleColor, Qt::AlignRight);
    m_infoLabel->setObjectName(QStringLiteral("infoLabel"));
    auto* line = new platform::View;
    line->setBackgroundColor(kNetLine);
    QWidget* lead = limitsLead();
    m_markLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kNetLimitFont),
                                            lead ? theme.funding.unavailableNetwork : theme.titleColor, Qt::AlignLeft);
    m_markLabel->setObjectName(QStringLiteral("markLabel"));
    for (QWidget* view : {static_cast<QWidget*>(m_titleLabel), static_cast<QWidget*>(m_infoLabel),
                          static_cast<QWidget*>(line), static_cast<QWidget*>(m_markLabel)})
        ovrin_add(bgView, view);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(bgView).offset(kNetInner);
        make.top().equalTo(bgView).offset(kNetTitleTop);
    });
    ovrin_makeLayouts(m_infoLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(bgView).offset(-kNetInner);
        make.centerY().equalTo(m_titleLabel);
    });
    ovrin_makeLayouts(line, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleLabel);
        make.right().equalTo(m_infoLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kNetLineGap);
        make.height().equalTo(0.5);
    });
    if (lead) {
        ovrin_add(bgView, lead);
        ovrin_makeLayouts(lead, [this](platform::ConstraintMaker& make) {
            make.left().equalTo(m_titleLabel);
            make.centerY().equalTo(m_markLabel);
            make.width().height().equalTo(kNetMark);
        });
    }
    ovrin_makeLayouts(m_markLabel, [this, line, lead](platform::ConstraintMaker& make) {
        if (lead)
            make.left().equalTo(platform::anchors(lead).right).offset(kNetMarkGap);
        else
            make.left().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(line).bottom).offset(kNetLimitGap);
        make.bottom().equalTo(bgView).offset(-kNetBottom);
    });
}

void OVRINUSDTListTableViewCellzqv::setChannelModel(const OVRINChannelModelzqv& network) {
    m_titleLabel->setText(network.name);
    m_infoLabel->setText(OVRINQuotationUtilzqv::ovrin_marginLevelPercentFormmate(network.commission));
    m_markLabel->setText(limitText(network));
}

void OVRINUSDTListTableViewCellzqv::setSelected(bool selected, bool animated) {
    OVRINBaseShadowTableViewCellzqv::setSelected(selected, animated);
    if (bgView)
        bgView->setBorder(selected ? 1 : 0,
                          selected ? OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor : QColor(Qt::transparent));
}

QWidget* OVRINUSDTUnAvaiableListTableViewCellzqv::limitsLead() {
    auto* mark = ovrin_createLabelWithText(QStringLiteral("!"), platform::Fonts::system(kNetMarkFont), Qt::white,
                                           Qt::AlignCenter);
    mark->setObjectName(QStringLiteral("warningMark"));
    mark->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().funding.unavailableNetwork);
    mark->setCornerRadius(kNetMark / 2.0);
    mark->setClipsToBounds(true);
    return mark;
}
