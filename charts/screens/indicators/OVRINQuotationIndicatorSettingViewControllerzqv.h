#pragma once

// The indicator settings page: the indicators on the left, one card per parameter of the
// selected indicator on the right, and a reset button under the cards. Cards edit the
// store's own objects (their editing copies); leaving the page commits every indicator,
// which saves the store and redraws the charts, and runs saveBlock, whichever way it is
// left (its back button, the phone's back, a back swipe), so that the chart shows what the
// page showed; reset restores
// the selected indicator's defaults at once. Opened by the symbol pages (pushed, or
// presented in a navigation controller of its own from the landscape chart).

#include "charts/bases/container/IndicatorSettingsPage.h"
#include "charts/core/engine/OVRINKLineIndicatorszqv.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <functional>
#include <memory>

namespace platform {
class Button;
class TableView;
} // namespace platform

class OVRINQuotationIndicatorSettingViewControllerzqv : public OVRINBaseViewControllerzqv,
                                                        public platform::TableViewDataSource,
                                                        public platform::TableViewDelegate,
                                                        public IndicatorSettingsPage {
    Q_OBJECT
public:
    using SaveBlock = std::function<void()>;

    void setSaveBlock(SaveBlock block) override { m_saveBlock = std::move(block); }

    platform::TableView* leftTable() const { return m_leftTable; }
    platform::TableView* rightTable() const { return m_rightTable; }
    const QList<std::shared_ptr<OVRINKLineIndicatorszqv>>& leftDataSource() const { return m_leftDataSource; }
    qint64 leftIndex() const { return m_leftIndex; }
    platform::Button* resetButton() const { return m_resetButton; }
    platform::Button* backButton() const { return m_backButton; }

    // The back button: commits every indicator, runs saveBlock and leaves.
    void ovrin_backAction();
    // Commits every indicator and runs saveBlock, once per page.
    void commitEdits();
    // Restores the selected indicator's defaults.
    void ovrin_resetAction();
    bool isLeftTable(const platform::TableView& table) const { return &table == m_leftTable; }

    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    // Leaving the navigation stack by any way commits what the cards show.
    void willMoveToParentViewController(platform::ViewController* parent) override;

private:
    void ovrin_handleDatas();
    void ovrin_setupViews();
    std::shared_ptr<OVRINKLineIndicatorszqv> selectedIndicator() const;

    SaveBlock m_saveBlock;
    platform::TableView* m_leftTable = nullptr;
    platform::TableView* m_rightTable = nullptr;
    platform::Button* m_resetButton = nullptr;
    platform::Button* m_backButton = nullptr;
    QList<std::shared_ptr<OVRINKLineIndicatorszqv>> m_leftDataSource;
    qint64 m_leftIndex = 0;
    bool m_committed = false;
};
