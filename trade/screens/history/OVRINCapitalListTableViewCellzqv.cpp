/*
 * Lays out one fund-flow row and fills it from a flow record. The views are built once in
 * ovrin_onInitViews(), and setCapitalFlowModel() then rewrites every text and the amount's colour,
 * so a reused cell keeps nothing of its former row.
 */
#include "trade/screens/history/OVRINCapitalListTableViewCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/position/PositionTexts.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
namespace style = history_style;
}

OVRINCapitalListTableViewCellzqv::OVRINCapitalListTableViewCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

void OVRINCapitalListTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    setBackgroundColor(theme.backgroundColor);
    content->setBackgroundColor(theme.backgroundColor);
    m_amountLabel = ovrin_createLabelWithText(
        QString(), CommonKit::ovrin_numberFontWithFontName(style::kNumberMedium, style::kFlowTitleFont), theme.titleColor,
        Qt::AlignRight);
    m_amountLabel->setObjectName(QStringLiteral("amountLabel"));
    // The amount resists being squeezed, so when a long description and the amount do not both
    // fit, the description gives way and the figure stays whole.
    compressionHigh(m_amountLabel);
    ovrin_add(content, m_amountLabel);
    // The amount is placed before the other two labels because both of them end at its left edge.
    // It has no left limit of its own and grows leftwards with its text.
    ovrin_makeLayouts(m_amountLabel, [content](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-style::kInset);
        make.centerY().equalTo(content);
    });
    m_titleLabel = ovrin_createLabelWithText(
        QString(), platform::Fonts::system(style::kFlowTitleFont, platform::FontWeight::Semibold), theme.titleColor,
        Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    ovrin_add(content, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [this, content](platform::ConstraintMaker& make) {
        make.left().top().equalTo(content).offset(style::kInset);
        // An upper limit and not a fixed edge: a short description keeps its natural width, a long
        // one stops 15 points before the amount. The time label below follows the same rule.
        make.right().lessThanOrEqualTo(platform::anchors(m_amountLabel).left).offset(-style::kInset);
    });
    m_timeLabel = ovrin_createLabelWithText(
        QString(), CommonKit::ovrin_numberFontWithFontName(style::kNumberRegular, style::kTimeFont), theme.lightTitleColor,
        Qt::AlignLeft);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    ovrin_add(content, m_timeLabel);
    ovrin_makeLayouts(m_timeLabel, [this, content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kInset);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(style::kFlowTimeTop);
        make.right().lessThanOrEqualTo(platform::anchors(m_amountLabel).left).offset(-style::kInset);
    });
}

void OVRINCapitalListTableViewCellzqv::setCapitalFlowModel(const OVRINCapitalFlowModelzqv& flow) {
    // Stored before the check for views, so capitalFlowModel() is right even when the labels do
    // not exist yet. In that case nothing is drawn here, and building the views later does not
    // fill them from the stored record.
    m_capitalFlowModel = flow;
    if (!m_titleLabel)
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_titleLabel->setText(flow.desc);
    m_timeLabel->setText(OVRINDateFormatterzqv::stringFromTimeInteval(flow.time));
    m_amountLabel->setText(position_texts::signedMoney(flow.amount));
    // Zero counts as not above zero and takes the fall colour. The closed-deal row decides the
    // other way and gives a zero result the rise colour, so the two tests must not be swapped.
    m_amountLabel->setTextColor(position_texts::isAboveZero(flow.amount) ? theme.increasePriceColor
                                                                          : theme.decreasePriceColor);
}
