#include "funding/screens/remit/OVRINRemitReveiverInfoCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/offlineorder/RemitMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/ui/overlay/Pasteboard.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/NSString+Extension.h"
#include "ui/state/UIView+Hud.h"

using namespace remit_metrics;

void OVRINRemitReveiverInfoItemCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double padding = theme.xPadding;
    setSelectionStyle(SelectionStyle::None);
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kItemFont), theme.lightTitleColor,
                                             Qt::AlignLeft);
    m_contentLabel =
        ovrin_createLabelWithText(QString(), platform::Fonts::system(kItemFont), theme.titleColor, Qt::AlignLeft);
    m_contentLabel->setObjectName(QStringLiteral("contentLabel"));
    m_contentLabel->setNumberOfLines(2);
    m_contentLabel->setAdjustsFontSizeToFitWidth(true);
    m_copy = new platform::Button;
    m_copy->setObjectName(QStringLiteral("cpyButton"));
    m_copy->setTitle(NSLocalizedString(QStringLiteral("Btn_Copy")));
    m_copy->setFont(platform::Fonts::system(kItemCopyFont));
    m_copy->setTitleColor(theme.themeTextColor);
    m_copy->setBackgroundColor(theme.themeMainColor);
    m_copy->setContentEdgeInsets(QMarginsF(kItemCopyInset, 0, kItemCopyInset, 0));
    m_copy->setCornerRadius(kItemCopyCorner);
    addEvents(m_copy, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onCopyButtonAction(); }));
    ovrin_add(contentView(), m_titleLabel);
    ovrin_add(contentView(), m_contentLabel);
    ovrin_add(contentView(), m_copy);
    ovrin_makeLayouts(m_copy, [this, padding](platform::ConstraintMaker& make) {
        make.right().equalTo(contentView()).offset(-padding);
        make.centerY().equalTo(m_contentLabel);
        make.height().equalTo(kItemCopyHeight);
        // As wide as its title: the value beside it takes the rest of the row.
        make.width().equalTo(m_copy->intrinsicContentSize().width());
    });
    ovrin_makeLayouts(m_titleLabel, [this, padding](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(padding);
        make.right().equalTo(platform::anchors(m_copy).left).offset(-padding);
        make.top().equalTo(contentView()).offset(kItemTitleTop);
        make.height().equalTo(kItemTitleHeight);
    });
    ovrin_makeLayouts(m_contentLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kItemValueGap);
    });
}

void OVRINRemitReveiverInfoItemCellzqv::setTitle(const QString& title) { m_titleLabel->setText(title); }

void OVRINRemitReveiverInfoItemCellzqv::setValue(const QString& value) {
    m_value = value;
    m_contentLabel->setText(value);
}

void OVRINRemitReveiverInfoItemCellzqv::ovrin_onCopyButtonAction() {
    platform::Pasteboard::general().setString(m_value.isNull() ? QStringLiteral("") : m_value);
    showHUDSuccess(window(), NSLocalizedString(QStringLiteral("Msg_Successful")));
}

QList<QPair<QString, QString>> OVRINRemitReveiverInfoCellzqv::linesOf(const OVRINRemitListModelzqv& order) {
    QList<QPair<QString, QString>> lines;
    const auto put = [&lines](const QString& label, const QString& value) {
        for (auto& line : lines)
            if (line.first == label) {
                line.second = value;
                return;
            }
        lines.append({label, value});
    };
    if (!order.receiptInfo.isEmpty()) {
        for (const QJsonValue& element : order.receiptInfo) {
            const QJsonObject field = element.toObject();
            put(field.value(QStringLiteral("fieldName")).toVariant().toString(),
                field.value(QStringLiteral("fieldValue")).toVariant().toString());
        }
        return lines;
    }
    const QList<QPair<QString, QString>> fixed{
        {order.receiptAccountName, QStringLiteral("Receiver_AccountName")},
        {order.receiptCardNo, QStringLiteral("Receiver_AccountNumber")},
        {order.receiptBank, QStringLiteral("Receiver_AccountBankName")},
        {order.swiftCode, QStringLiteral("Receiver_AccountSwiftCode")},
        {order.ifscCode, QStringLiteral("WithDraw_Auth_Basic_IFSCCode")},
        {order.receiptBranch, QStringLiteral("WithDraw_Auth_Basic_BranchName")}};
    for (const auto& [value, key] : fixed)
        if (isEffective(value))
            put(NSLocalizedString(key), value);
    return lines;
}

void OVRINRemitReveiverInfoCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(theme.lightBackgroundColor);
    m_table = new platform::View;
    m_table->setObjectName(QStringLiteral("table"));
    m_table->setBackgroundColor(theme.backgroundColor);
    m_table->setCornerRadius(kReceiverCorner);
    m_table->setClipsToBounds(true);
    ovrin_add(contentView(), m_table);
    ovrin_makeLayouts(m_table, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kReceiverSide);
        make.right().equalTo(contentView()).offset(-kReceiverSide);
        make.top().equalTo(contentView()).offset(kReceiverInset);
        make.bottom().equalTo(contentView()).offset(-kReceiverInset);
        make.height().equalTo(0);
    });
}

void OVRINRemitReveiverInfoCellzqv::setInfoModel(const OVRINRemitListModelzqv& order) {
    m_datas = linesOf(order);
    qDeleteAll(m_lines);
    m_lines.clear();
    QWidget* above = nullptr;
    for (const auto& [label, value] : std::as_const(m_datas)) {
        auto* line = OVRINBaseTableViewCellzqv::make<OVRINRemitReveiverInfoItemCellzqv>();
        line->setTitle(label);
        line->setValue(value);
        ovrin_add(m_table, line);
        ovrin_makeLayouts(line, [this, above](platform::ConstraintMaker& make) {
            make.left().right().equalTo(m_table);
            if (above)
                make.top().equalTo(platform::anchors(above).bottom);
            else
                make.top().equalTo(m_table);
            make.height().equalTo(OVRINRemitReveiverInfoItemCellzqv::rowHeight());
        });
        line->show();
        m_lines.append(line);
        above = line;
    }
    ovrin_remakeLayouts(m_table, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kReceiverSide);
        make.right().equalTo(contentView()).offset(-kReceiverSide);
        make.top().equalTo(contentView()).offset(kReceiverInset);
        make.bottom().equalTo(contentView()).offset(-kReceiverInset);
        make.height().equalTo(m_datas.size() * OVRINRemitReveiverInfoItemCellzqv::rowHeight());
    });
}
