#include "charts/screens/indicators/OVRINQuotationIndicatorSettingViewControllerzqv.h"

#include "charts/screens/indicators/IndicatorScreenMetrics.h"
#include "charts/core/engine/OVRINKLineSettingManagerzqv.h"
#include "charts/screens/indicators/OVRINQuotationIndicatorCellzqv.h"
#include "charts/screens/indicators/OVRINQuotationIndicatorSettingCellzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIImage+TintColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/TextInput.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"

#include <QPointer>

void OVRINQuotationIndicatorSettingViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    ovrin_handleDatas();
    ovrin_setupViews();
}

void OVRINQuotationIndicatorSettingViewControllerzqv::ovrin_handleDatas() {
    m_leftDataSource = OVRINKLineSettingManagerzqv::sharedManager().indicatorsArray();
}

void OVRINQuotationIndicatorSettingViewControllerzqv::ovrin_setupViews() {
    using namespace indicator_screen_metrics;
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("Deal_Indicator_Settings")));

    m_backButton = new platform::Button;
    m_backButton->setImage(qj_imageTintedWithColor(platform::Images::named(QStringLiteral("ovrin_image_back")), Qt::black),
                           platform::ControlState::Normal);
    m_backButton->setImageEdgeInsets(QMarginsF(kBackImageShift, 0, 0, 0));
    m_backButton->sizeToFit();
    QPointer<OVRINQuotationIndicatorSettingViewControllerzqv> self(this);
    addEvents(m_backButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->ovrin_backAction();
    });
    navigationItem()->setLeftBarButtonItem(new platform::BarButtonItem(m_backButton));

    m_leftTable = new platform::TableView(platform::TableView::Style::Plain);
    setOvrin_background(m_leftTable, Qt::white);
    m_leftTable->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_leftTable->setRowHeight(kIndicatorRow);
    m_leftTable->setBounces(false);
    ovrin_registeCellWithClass<OVRINQuotationIndicatorCellzqv>(m_leftTable);
    m_leftTable->setDataSource(this);
    m_leftTable->setDelegate(this);
    ovrin_add(view(), m_leftTable);
    ovrin_makeLayouts(m_leftTable, [this](platform::ConstraintMaker& make) {
        make.top().left().bottom().equalTo(view());
        make.width().equalTo(kIndicatorListWidth);
    });

    m_rightTable = new platform::TableView(platform::TableView::Style::Plain);
    setOvrin_background(m_rightTable, OVRINThemeManagerzqv::sharedManager().charts.indicatorCard);
    m_rightTable->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_rightTable->setRowHeight(kSettingCardRow);
    m_rightTable->setBounces(false);
    ovrin_registeCellWithClass<OVRINQuotationIndicatorSettingCellzqv>(m_rightTable);
    m_rightTable->setDataSource(this);
    m_rightTable->setDelegate(this);
    ovrin_add(view(), m_rightTable);
    ovrin_makeLayouts(m_rightTable, [this](platform::ConstraintMaker& make) {
        make.top().right().bottom().equalTo(view());
        make.left().equalTo(platform::anchors(m_leftTable).right);
    });

    auto* footer = new platform::View;
    footer->resize(int(qj_shorterSide() - kIndicatorListWidth), int(kResetFooterHeight));
    QFont font = platform::Fonts::system(indicator_screen_metrics::kQuotationIndicatorSettingPageFont, platform::FontWeight::Medium);
    m_resetButton = createButtonWithText(NSLocalizedString(QStringLiteral("Deal_Indicator_Reset")),
                                         theme.themeAuxiliaryColor, font, [self](platform::Button*) {
                                             if (self)
                                                 self->ovrin_resetAction();
                                         });
    ovrin_add(footer, m_resetButton);
    ovrin_makeLayouts(m_resetButton, [footer](platform::ConstraintMaker& make) {
        make.centerY().equalTo(footer);
        make.right().equalTo(footer).offset(-kInset);
    });
    m_rightTable->setTableFooterView(footer);
}

std::shared_ptr<OVRINKLineIndicatorszqv> OVRINQuotationIndicatorSettingViewControllerzqv::selectedIndicator() const {
    return m_leftDataSource.value(m_leftIndex);
}

int OVRINQuotationIndicatorSettingViewControllerzqv::numberOfRows(platform::TableView& table, int) {
    if (isLeftTable(table))
        return int(m_leftDataSource.size());
    const auto indicator = selectedIndicator();
    return indicator ? int(indicator->items.size()) : 0;
}

platform::TableViewCell* OVRINQuotationIndicatorSettingViewControllerzqv::cellForRow(platform::TableView& table,
                                                                                    const platform::IndexPath& path) {
    if (isLeftTable(table)) {
        auto* cell = static_cast<OVRINQuotationIndicatorCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINQuotationIndicatorCellzqv>(), path));
        cell->setText(m_leftDataSource.at(path.row)->code);
        cell->setSelectFlag(path.row == m_leftIndex);
        return cell;
    }
    auto* cell = static_cast<OVRINQuotationIndicatorSettingCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINQuotationIndicatorSettingCellzqv>(), path));
    const auto indicator = selectedIndicator();
    cell->setIndicator(indicator);
    cell->setItem(indicator->items.at(path.row));
    return cell;
}

double OVRINQuotationIndicatorSettingViewControllerzqv::heightForRow(platform::TableView& table,
                                                                     const platform::IndexPath&) {
    return isLeftTable(table) ? OVRINQuotationIndicatorCellzqv::rowHeight()
                              : OVRINQuotationIndicatorSettingCellzqv::rowHeight();
}

void OVRINQuotationIndicatorSettingViewControllerzqv::didSelectRow(platform::TableView& table,
                                                                   const platform::IndexPath& path) {
    if (!isLeftTable(table))
        return;
    m_leftIndex = path.row;
    m_leftTable->reloadData();
    m_rightTable->reloadData();
}

void OVRINQuotationIndicatorSettingViewControllerzqv::commitEdits() {
    if (m_committed)
        return;
    m_committed = true;
    if (platform::View* shown = viewIfLoaded())
        platform::TextInput::endEditing(shown);
    for (const auto& indicator : std::as_const(m_leftDataSource))
        indicator->saveAllItemsSet();
    if (m_saveBlock)
        m_saveBlock();
}

void OVRINQuotationIndicatorSettingViewControllerzqv::willMoveToParentViewController(platform::ViewController* parent) {
    OVRINBaseViewControllerzqv::willMoveToParentViewController(parent);
    if (!parent)
        commitEdits();
}

void OVRINQuotationIndicatorSettingViewControllerzqv::ovrin_backAction() {
    commitEdits();
    platform::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    if (navigation->presentingViewController())
        navigation->dismissViewController(true);
    else
        navigation->popViewController(true);
}

void OVRINQuotationIndicatorSettingViewControllerzqv::ovrin_resetAction() {
    platform::TextInput::endEditing(view());
    if (const auto indicator = selectedIndicator())
        indicator->resetAllItems();
    m_rightTable->reloadData();
}
