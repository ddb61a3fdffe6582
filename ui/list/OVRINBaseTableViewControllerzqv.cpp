#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/list/TableViewCell.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

#include <QJsonValue>
#include <QVariantList>

namespace {
const QString kDefaultIdentifier = QStringLiteral("idenfer");
} // namespace

OVRINBaseTableViewControllerzqv::OVRINBaseTableViewControllerzqv() = default;

OVRINBaseTableViewControllerzqv::OVRINBaseTableViewControllerzqv(platform::TableView::Style style) : m_style(style) {}

platform::TableView* OVRINBaseTableViewControllerzqv::tableView() {
    if (!isViewLoaded())
        return nullptr;
    if (!m_tableView) {
        auto* table = new platform::TableView(tableViewStyle());
        // Inside the screen's view from the start: a table makes its cells once it is on
        // screen, after the screen has registered its cell classes, and never while it is
        // being set up here.
        table->setParent(viewIfLoaded());
        table->setGeometry(viewIfLoaded()->bounds());
        table->setDataSource(this);
        table->setDelegate(this);
        table->setSeparatorStyle(platform::TableView::SeparatorStyle::SingleLine);
        setOvrin_background(table, OVRINThemeManagerzqv::sharedManager().backgroundColor);
        table->setSeparatorColor(OVRINThemeManagerzqv::sharedManager().separatorColor);
        m_tableView = table;
    }
    return m_tableView;
}

void OVRINBaseTableViewControllerzqv::setTableView(platform::TableView* table) { m_tableView = table; }

void OVRINBaseTableViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    ovrin_add(view(), table);
    ovrin_makeLayouts(table, [](platform::ConstraintMaker& make) { make.edges().equalTo(0); });
    table->setTableFooterView(new platform::View);
}

int OVRINBaseTableViewControllerzqv::numberOfSections(platform::TableView&) { return 0; }

int OVRINBaseTableViewControllerzqv::numberOfRows(platform::TableView&, int) { return 0; }

platform::TableViewCell* OVRINBaseTableViewControllerzqv::cellForRow(platform::TableView& table,
                                                                      const platform::IndexPath&) {
    if (platform::TableViewCell* cell = table.dequeueReusableCell(kDefaultIdentifier))
        return cell;
    return new platform::TableViewCell(platform::TableViewCell::Style::Value1, kDefaultIdentifier);
}

QList<std::any> OVRINBaseTableViewControllerzqv::rowsOf(const std::any& data) const {
    if (!data.has_value())
        return {};
    if (m_splitter) {
        if (auto rows = m_splitter(data))
            return *rows;
    }
    QList<std::any> rows;
    if (const auto* json = std::any_cast<QJsonValue>(&data); json && json->isArray()) {
        for (const QJsonValue& value : json->toArray())
            rows.append(value);
    } else if (const auto* array = std::any_cast<QJsonArray>(&data)) {
        for (const QJsonValue& value : *array)
            rows.append(value);
    } else if (const auto* list = std::any_cast<QVariantList>(&data)) {
        for (const QVariant& value : *list)
            rows.append(value);
    } else if (const auto* anyList = std::any_cast<QList<std::any>>(&data)) {
        rows = *anyList;
    }
    return rows;
}

void OVRINBaseTableViewControllerzqv::ovrin_handleResponseResult(const OVRINResponseResultzqv& result,
                                                                  const std::function<void()>& dataSourceChangeBlock,
                                                                  const OVRINPageLoadConfigzqv::Ptr& emptyConfig,
                                                                  const OVRINPageLoadConfigzqv::Ptr& failerConfig) {
    platform::TableView* table = tableView();
    platform::View* root = viewIfLoaded();

    ovrin_dismissLoadingView(table);
    ovrin_stopRefreshAndInfiniteScrolling(table);
    dismissHUDLoading(table);
    dismissHUDLoading(root);
    ovrin_dismissLoadingView(root);
    hiddenSkeleton();

    if (result.responseCode == 200) {
        if (m_pageNo == 1)
            m_rows.clear();
        m_rows.append(rowsOf(result.responseData));
        if (dataSourceChangeBlock)
            dataSourceChangeBlock();
        if (table)
            table->reloadData();
        if (m_rows.isEmpty())
            ovrin_displayPageLoading(table, emptyConfig ? emptyConfig : OVRINPageLoadConfigzqv::emptyConfig());
    } else if (!m_rows.isEmpty()) {
        if (!result.responseMessage.isEmpty())
            showHUDMessage(root, result.responseMessage);
    } else if (result.failure == NetFailure::Transport || result.failure == NetFailure::HttpStatus) {
        ovrin_displayPageLoading(table, OVRINPageLoadConfigzqv::netErrorConfig());
    } else {
        ovrin_displayPageLoading(table, failerConfig ? failerConfig : OVRINPageLoadConfigzqv::failedConfig());
    }

    if (!result.haveNext)
        ovrin_enableInfiniteScrollinginging(table, false);
    else if (m_pageNo == 1)
        ovrin_enableInfiniteScrollinginging(table, true);
}

void OVRINBaseTableViewControllerzqv::ovrin_showLiveRows(const LiveState& state, QList<std::any> rows,
                                                          const OVRINPageLoadConfigzqv::Ptr& emptyConfig,
                                                          const OVRINPageLoadConfigzqv::Ptr& failerConfig) {
    platform::TableView* table = tableView();
    // Never read yet (its first read out, or about to go): the placeholders stay.
    const bool waiting = rows.isEmpty() && !state.isKnown() && state.status() != LiveStatus::Failed;
    if (!state.isReading()) {
        ovrin_stopRefreshAndInfiniteScrolling(table);
        dismissHUDLoading(table);
    }
    if (!waiting)
        hiddenSkeleton();
    ovrin_dismissLoadingView(table);
    m_rows = std::move(rows);
    if (table)
        table->reloadData();
    if (!m_rows.isEmpty() || waiting)
        return;
    if (state.status() == LiveStatus::Failed)
        ovrin_displayPageLoading(table, failerConfig ? failerConfig : OVRINPageLoadConfigzqv::failedConfig());
    else if (state.isKnown())
        ovrin_displayPageLoading(table, emptyConfig ? emptyConfig : OVRINPageLoadConfigzqv::emptyConfig());
}

void OVRINBaseTableViewControllerzqv::ovrin_handleResponseResult(const OVRINResponseResultzqv& result,
                                                                  const std::function<void()>& touchBlock) {
    ovrin_handleResponseResult(result, {}, OVRINPageLoadConfigzqv::emptyConfig(touchBlock),
                               OVRINPageLoadConfigzqv::failedConfig(touchBlock));
}
