#include "trade/position/OVRINPositionSettingViewzqv.h"

#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/account/OVRINTradeAccountManagerzqv.h"
#include "trade/account/OVRINTradeNetServicezqv.h"
#include "trade/input/OVRINSLTPEditField.h"
#include "trade/order/OVRINQuotationSLTPExpandTableViewCell.h"
#include "trade/position/OVRINPositionSettingPriceCellzqv.h"
#include "trade/position/PositionStyle.h"
#include "trade/position/StopDefaults.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/OVRINCellClasseszqv.h"
#include "ui/state/UIView+Hud.h"

namespace {

namespace style = position_style;

OVRINRowItemzqv* settingRow(const std::vector<std::unique_ptr<OVRINRowItemzqv>>& rows, qint64 type) {
    for (const auto& row : rows)
        if (row->type == type)
            return row.get();
    return nullptr;
}

} // namespace

OVRINPositionSettingViewzqv::OVRINPositionSettingViewzqv() {
    stop_defaults::registerStopRowClasses();
    adaptWidth();
    ovrin_setupViews();
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
}

OVRINPositionSettingViewzqv::~OVRINPositionSettingViewzqv() {
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
}

OVRINPositionSettingViewzqv* OVRINPositionSettingViewzqv::showPositionEdit(const OVRINTradePositionModelPtr& position,
                                                                          platform::ViewController* controller,
                                                                          ConfirmBlock confirmBlock) {
    auto* sheet = new OVRINPositionSettingViewzqv;
    sheet->isPending = false;
    sheet->confirmBlock = std::move(confirmBlock);
    sheet->showSheetViewStyleOnParentController(controller);
    sheet->ovrin_updatePositionModel(position);
    qj_addRoundedCorners(sheet, platform::Corner::Top, QSizeF(style::kSheetCorner, style::kSheetCorner));
    return sheet;
}

const std::vector<std::unique_ptr<OVRINRowItemzqv>>& OVRINPositionSettingViewzqv::dataSourceArray() {
    if (m_rows.empty()) {
        m_rows.push_back(std::make_unique<OVRINRowItemzqv>(kRowPrice, cellID<OVRINPositionSettingPriceCellzqv>()));
        m_rows.push_back(std::make_unique<OVRINRowItemzqv>(kRowStopLoss, cellID<OVRINQuotationSLTPExpandTableViewCell>()));
        m_rows.push_back(std::make_unique<OVRINRowItemzqv>(kRowTakeProfit, cellID<OVRINQuotationSLTPExpandTableViewCell>()));
    }
    return m_rows;
}

void OVRINPositionSettingViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    QPointer<OVRINPositionSettingViewzqv> self(this);

    m_titleLable = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("SLTP_Setting_Title")),
                                             platform::Fonts::system(style::kSettingTitleFont, platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignCenter);
    ovrin_add(this, m_titleLable);
    ovrin_makeLayouts(m_titleLable, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().equalTo(this).offset(style::kSettingTitleTop);
    });
    m_rule = new platform::View;
    m_rule->setBackgroundColor(colorWithHexString(style::kSettingRuleColor));
    ovrin_add(this, m_rule);
    ovrin_makeLayouts(m_rule, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kSettingRuleInset);
        make.right().equalTo(this).offset(-style::kSettingRuleInset);
        make.top().equalTo(platform::anchors(m_titleLable).bottom).offset(style::kSettingRuleTop);
        make.height().equalTo(style::kSettingRuleHeight);
    });

    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("settingSheetClose"));
    const QImage close = platform::Images::named(style::kCloseImage);
    m_closeButton->setImage(close, platform::ControlState::Normal);
    m_closeButton->setImage(close, platform::ControlState::Selected);
    m_closeButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onCloseButtonAction();
    });
    ovrin_add(this, m_closeButton);
    ovrin_makeLayouts(m_closeButton, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(this).offset(style::kSettingCloseInset);
        make.right().equalTo(this).offset(-style::kSettingCloseInset);
        make.size().equalTo(QSize(int(style::kSettingCloseSize), int(style::kSettingCloseSize)));
    });

    m_confirmButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
    m_confirmButton->setObjectName(QStringLiteral("settingSheetConfirm"));
    m_confirmButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onConfirmAction();
    });
    ovrin_add(this, m_confirmButton);
    ovrin_makeLayouts(m_confirmButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kSheetButtonInset);
        make.centerX().equalTo(this);
        make.height().equalTo(style::kSheetButtonHeight);
        make.bottom().equalTo(this).offset(-ZQHDeviceInfo::safeAreaBottomAdapter(style::kSheetButtonBottom));
    });

    m_tableView = new platform::TableView(platform::TableView::Style::Plain);
    m_tableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_tableView->setBackgroundColor(theme.backgroundColor);
    m_tableView->setEstimatedRowHeight(style::kSettingEstimatedRow);
    m_tableView->setRowHeight(platform::TableView::AutomaticDimension);
    m_tableView->setTableFooterView(new platform::View);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    ovrin_add(this, m_tableView);
    m_tableHeight = rowHeight() * rows();
    ovrin_makeLayouts(m_tableView, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(m_titleLable).bottom).offset(style::kSettingTableTop);
        make.bottom().equalTo(platform::anchors(m_confirmButton).top).offset(-style::kSheetTableGap);
        make.height().equalTo(m_tableHeight);
    });
    connect(m_tableView, &platform::ScrollView::contentSizeChanged, this,
            [this](const QSizeF& size) { followContentHeight(size.height()); });
}

void OVRINPositionSettingViewzqv::followContentHeight(double height) {
    // The table grows with expanded rows and never shrinks.
    if (height < m_tableHeight)
        return;
    m_tableHeight = height;
    ovrin_remakeLayouts(m_tableView, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(m_titleLable).bottom).offset(style::kSettingTableGrownTop);
        make.bottom().equalTo(platform::anchors(m_confirmButton).top).offset(-style::kSheetTableGap);
        make.height().equalTo(m_tableHeight);
    });
    setNeedsLayout();
    layoutIfNeeded();
}

void OVRINPositionSettingViewzqv::ovrin_updatePositionModel(const OVRINTradePositionModelPtr& position) {
    m_positionModel = position;
    if (!position)
        return;
    ovrin_updateSLTPRowItem(kRowTakeProfit, stop_defaults::isSetStop(position->tp));
    ovrin_updateSLTPRowItem(kRowStopLoss, stop_defaults::isSetStop(position->sl));
    m_sl = position->sl;
    m_tp = position->tp;
    m_tableView->reloadData();
}

void OVRINPositionSettingViewzqv::ovrin_updateSLTPRowItem(qint64 type, bool expand) {
    if (type != kRowStopLoss && type != kRowTakeProfit)
        return;
    OVRINRowItemzqv* row = settingRow(dataSourceArray(), type);
    if (!row)
        return;
    row->cellClassName = expand ? cellID<OVRINQuotationSLTPExpandTableViewCell>() : cellID<OVRINQuotationSLTPTableViewCell>();
    row->setReuseIdentifer(QStringLiteral("%1-%2").arg(row->cellClassName).arg(type));
}

int OVRINPositionSettingViewzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

double OVRINPositionSettingViewzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

platform::TableViewCell* OVRINPositionSettingViewzqv::cellForRow(platform::TableView& table,
                                                                 const platform::IndexPath& path) {
    const auto& rows = dataSourceArray();
    if (path.row < 0 || path.row >= int(rows.size()))
        return nullptr;
    OVRINRowItemzqv* row = rows[size_t(path.row)].get();
    platform::TableViewCell* cell = row->ovrin_reuseCellInTableView(&table);
    if (row->type == kRowPrice) {
        m_priceCell = qobject_cast<OVRINPositionSettingPriceCellzqv*>(cell);
        if (m_priceCell)
            m_priceCell->setModel(m_positionModel);
        return cell;
    }
    auto* stopCell = qobject_cast<OVRINQuotationSLTPTableViewCell*>(cell);
    if (!stopCell)
        return cell;
    const bool takeProfit = row->type == kRowTakeProfit;
    const bool expanded = qobject_cast<OVRINQuotationSLTPExpandTableViewCell*>(stopCell) != nullptr;
    stopCell->setIsTakeProfit(takeProfit);
    stopCell->nameLabel()->setText(NSLocalizedString(takeProfit ? QStringLiteral("Deal_TakeProfit")
                                                                : QStringLiteral("Deal_StopLoss")));
    stopCell->mySwitch()->setOn(expanded);
    QPointer<OVRINPositionSettingViewzqv> self(this);
    stopCell->onSwitchChangeBlock = [self, takeProfit](bool on) {
        if (self)
            self->switchStop(takeProfit, on);
    };
    (takeProfit ? m_tpCell : m_slCell) = stopCell;
    if (expanded) {
        QPointer<OVRINQuotationSLTPTableViewCell> field(stopCell);
        stopCell->onValueChangeBlock = [self, takeProfit, field](const QString& price) {
            if (!self)
                return;
            // A cleared price field switches the stop off rather than sending the far end
            // of its range.
            if (field && field->priceField() && field->priceField()->getText().isEmpty() && !field->priceField()->isEditing()) {
                self->switchStop(takeProfit, false);
                return;
            }
            (takeProfit ? self->m_tp : self->m_sl) = price;
            self->refreshStop(takeProfit);
        };
        stopCell->onAimValueChangeBlock = [self, takeProfit] {
            if (self)
                self->refreshStop(takeProfit);
        };
    }
    refreshStop(takeProfit);
    return cell;
}

void OVRINPositionSettingViewzqv::switchStop(bool takeProfit, bool on) {
    if (!m_positionModel)
        return;
    QString& stop = takeProfit ? m_tp : m_sl;
    if (!on) {
        stop = QString();
    } else {
        const QString& own = takeProfit ? m_positionModel->tp : m_positionModel->sl;
        stop = stop_defaults::isPresent(own)
                   ? own
                   : stop_defaults::defaultStop(m_positionModel->currentPrice,
                                                OVRINQuotationUtilzqv::ovrin_sideWithDirection(m_positionModel->direction),
                                                m_positionModel->limitLevel, m_positionModel->tickSize, takeProfit,
                                                m_positionModel->priceScale);
    }
    ovrin_updateSLTPRowItem(takeProfit ? kRowTakeProfit : kRowStopLoss, on);
    m_tableView->reloadData();
}

void OVRINPositionSettingViewzqv::refreshStop(bool takeProfit) {
    OVRINQuotationSLTPTableViewCell* cell = takeProfit ? m_tpCell : m_slCell;
    if (!cell || !m_positionModel)
        return;
    const OVRINTradePositionModelzqv& p = *m_positionModel;
    StopRowFigures figures;
    figures.ask = p.isBuy() ? p.openPrice : p.currentPrice;
    figures.bid = p.isBuy() ? p.currentPrice : p.openPrice;
    figures.side = OVRINQuotationUtilzqv::ovrin_sideWithDirection(p.direction);
    figures.isTakProfit = takeProfit;
    figures.isPending = isPending;
    figures.settingValue = takeProfit ? m_tp : m_sl;
    figures.limitLevel = p.u_limitLevelPrice;
    figures.step = p.tickSize;
    figures.priceScale = p.priceScale;
    figures.lots = p.volume;
    figures.contractSize = p.contractSize;
    figures.rate = takeProfit ? p.profitBidExchangeRate : p.profitAskExchangeRate;
    figures.margin = p.margin;
    cell->updateAsk(figures);
}

void OVRINPositionSettingViewzqv::ovrin_updateStopLossCell() { refreshStop(false); }

void OVRINPositionSettingViewzqv::ovrin_updateTakeProfitCell() { refreshStop(true); }

void OVRINPositionSettingViewzqv::ovrin_onMTAccountManagerPositionChanged(const OVRINTradePositionModelPtr& position) {
    if (!position || !m_positionModel || position->orderId != m_positionModel->orderId)
        return;
    if (position != m_positionModel)
        m_positionModel->syncPosition(*position);
    if (m_priceCell)
        m_priceCell->setModel(m_positionModel);
    refreshStop(true);
    refreshStop(false);
}

void OVRINPositionSettingViewzqv::ovrin_onCloseButtonAction() { doDismissAlertAndSheetView([] {}); }

void OVRINPositionSettingViewzqv::ovrin_onConfirmAction() { ovrin_updatePosition(m_positionModel); }

void OVRINPositionSettingViewzqv::ovrin_updatePosition(const OVRINTradePositionModelPtr& position) {
    if (!position)
        return;
    showHUDLoading(this);
    QPointer<OVRINPositionSettingViewzqv> self(this);
    const QString sl = m_sl;
    const QString tp = m_tp;
    // The answer is applied to the position and the manager even when the sheet has gone.
    OVRINTradeNetServicezqv::updateOrderWithOrderID(
        QString::number(position->orderId), sl, tp, OVRINModelClass{},
        [self, position, sl, tp, block = confirmBlock](const OVRINResponseResultzqv& result) {
            if (self)
                dismissHUDLoading(self);
            if (!result.isSuccess()) {
                if (self)
                    showHUDMessage(self, result.responseMessage);
                return;
            }
            position->sl = sl;
            position->tp = tp;
            OVRINAnalyticszqv::logEvent(
                QStringLiteral("edit_sltp"),
                {{QStringLiteral("symboldId"), position->symbol.isNull() ? QString("") : position->symbol},
                 {QStringLiteral("symbolName"), position->symbolDesc.isNull() ? QString("") : position->symbolDesc}});
            if (block)
                block(position);
            if (self)
                self->doDismissAlertAndSheetView([] {});
            OVRINTradeAccountManagerzqv::shardManager().updatePosition(position->orderId, position->volume, sl, tp);
        });
}
