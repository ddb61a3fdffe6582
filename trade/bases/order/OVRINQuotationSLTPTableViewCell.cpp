/*
 * Builds the basic stop row, a title with a switch, which can also serve as the upper part of a
 * taller row. Switch changes go out through onSwitchChangeBlock and nothing about them is stored
 * here; updateAsk only picks the title for a take-profit or a stop-loss.
 */
#include "trade/bases/order/OVRINQuotationSLTPTableViewCell.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/bases/order/OrderStyle.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

// Creates no views itself: ovrin_onInitViews and pinsTitleToBottom are virtual, and a call from
// this constructor would not reach a derived class's override.
OVRINQuotationSLTPTableViewCell::OVRINQuotationSLTPTableViewCell(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

void OVRINQuotationSLTPTableViewCell::ovrin_onInitViews() {
    namespace style = order_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    m_nameLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Deal_StopLoss")),
                                            platform::Fonts::system(style::kRowTitleFont), theme.subTitleColor,
                                            Qt::AlignLeft | Qt::AlignVCenter);
    ovrin_add(content, m_nameLabel);
    // When pinned, the title's top and bottom offsets alone set the row's height. A derived row
    // that adds content below returns false and ties its own last view to the bottom.
    const bool pinned = pinsTitleToBottom();
    ovrin_makeLayouts(m_nameLabel, [content, pinned](platform::ConstraintMaker& make) {
        make.top().equalTo(content).offset(style::kStopTitleTop);
        make.left().equalTo(content).offset(style::kStopInset);
        if (pinned)
            make.bottom().equalTo(content).offset(-style::kStopTitleTop);
    });

    m_switch = OVRINSwitchzqv::switchView();
    m_switch->setObjectName(QStringLiteral("stopSwitch"));
    QPointer<OVRINQuotationSLTPTableViewCell> self(this);
    // The block is looked up at each change, so the owner can set or replace it after the views
    // are built.
    m_switch->switchChangedBlock = [self](bool on) {
        if (self && self->onSwitchChangeBlock)
            self->onSwitchChangeBlock(on);
    };
    ovrin_add(content, m_switch);
    const QSize size = m_switch->size();
    ovrin_makeLayouts(m_switch, [this, content, size](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-style::kStopSwitchRight);
        make.centerY().equalTo(m_nameLabel);
        make.size().equalTo(size);
    });
}

void OVRINQuotationSLTPTableViewCell::updateAsk(const StopRowFigures& figures) {
    ovrin_build();
    m_nameLabel->setText(
        NSLocalizedString(figures.isTakProfit ? QStringLiteral("Deal_TakeProfit") : QStringLiteral("Deal_StopLoss")));
}
