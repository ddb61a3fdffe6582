#include "funding/screens/deposit/OVRINChannelSheetViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "funding/screens/deposit/OVRINDepositChannelListTableViewCellzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"

#include <QPointer>

using namespace deposit_metrics;

OVRINChannelSheetViewzqv::OVRINChannelSheetViewzqv() {
    adaptWidth();
    ovrin_setupViews();
}

void OVRINChannelSheetViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.lightBackgroundColor);
    QPointer<OVRINChannelSheetViewzqv> self(this);

    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_close")));
    addEvents(m_closeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView();
    });
    m_titleLabel =
        ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Deposit_Options")),
                                  platform::Fonts::system(kSheetTitleFont), theme.titleColor, Qt::AlignCenter);
    m_table = new platform::TableView(platform::TableView::Style::Plain);
    m_table->setObjectName(QStringLiteral("channelTable"));
    m_table->setBackgroundColor(theme.lightBackgroundColor);
    m_table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_table->setContentInset(QMarginsF(0, 0, 0, kSheetTableBottomInset));
    m_table->setEstimatedRowHeight(kEstimatedChannelRow);
    ovrin_registeCellWithClass<OVRINDepositChannelListTableViewCellzqv>(m_table);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_confirmContainer = new platform::View;
    m_confirmContainer->setBackgroundColor(theme.backgroundColor);
    m_confirmButton = normalStyle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
    m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
    addEvents(m_confirmButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (!self)
            return;
        const qint64 index = self->m_selectIndex;
        QPointer<OVRINChannelSheetViewzqv> sheet = self;
        self->doDismissAlertAndSheetView([sheet, index] {
            if (sheet && sheet->selectIndexBlock)
                sheet->selectIndexBlock(index);
        });
    });

    for (QWidget* child : {static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_titleLabel),
                           static_cast<QWidget*>(m_table), static_cast<QWidget*>(m_confirmContainer)})
        ovrin_add(this, child);
    ovrin_add(m_confirmContainer, m_confirmButton);

    const double tableHeight = qj_longerSide() / 2;
    ovrin_makeLayouts(m_closeButton, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-kSheetCloseRight);
        make.top().equalTo(this).offset(kSheetCloseTop);
        make.size().equalTo(QSize(kSheetClose, kSheetClose));
    });
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.centerY().equalTo(m_closeButton);
    });
    ovrin_makeLayouts(m_table, [this, tableHeight](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_closeButton).bottom).offset(kSheetTableGap);
        make.left().right().equalTo(this);
        make.height().equalTo(tableHeight);
    });
    ovrin_makeLayouts(m_confirmContainer, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_table).bottom);
        make.left().right().bottom().equalTo(this);
        make.height().equalTo(kSheetFooter);
    });
    ovrin_makeLayouts(m_confirmButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_confirmContainer).offset(kSheetButtonSide);
        make.right().equalTo(m_confirmContainer).offset(-kSheetButtonSide);
        make.top().equalTo(m_confirmContainer).offset(kSheetButtonTop);
        make.height().equalTo(kSheetButtonHeight);
    });
    // As tall as the layout asks: the close row, the table and the footer.
    setGeometry(0, 0, width(), kSheetCloseTop + kSheetClose + kSheetTableGap + int(tableHeight) + kSheetFooter);
}

void OVRINChannelSheetViewzqv::layoutSubviews() {
    OVRINBaseAlertSheetViewzqv::layoutSubviews();
    qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(kSheetCorner, kSheetCorner));
}

void OVRINChannelSheetViewzqv::handleChannels(const QList<OVRINPaymentChannelEntry>& channels, qint64 selectIndex) {
    m_datas = channels;
    m_selectIndex = selectIndex;
    m_table->reloadData();
    if (selectIndex >= 0 && selectIndex < m_datas.size())
        m_table->selectRow(platform::IndexPath(0, int(selectIndex)), false);
}

int OVRINChannelSheetViewzqv::numberOfRows(platform::TableView&, int) { return int(m_datas.size()); }

platform::TableViewCell* OVRINChannelSheetViewzqv::cellForRow(platform::TableView& table,
                                                              const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINDepositChannelListTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINDepositChannelListTableViewCellzqv>(), path));
    if (path.row >= 0 && path.row < m_datas.size()) {
        const OVRINPaymentChannelEntry& entry = m_datas.at(path.row);
        if (const auto* deposit = std::get_if<OVRINChannelModelPtr>(&entry))
            cell->setChannelModel(*deposit);
        else
            cell->setDrawChannelModel(std::get<OVRINDrawChannelModelPtr>(entry));
    }
    return cell;
}

void OVRINChannelSheetViewzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    m_selectIndex = path.row;
}

double OVRINChannelSheetViewzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

double OVRINChannelSheetViewzqv::estimatedHeightForRow(platform::TableView&, const platform::IndexPath&) {
    return kEstimatedChannelRow;
}
