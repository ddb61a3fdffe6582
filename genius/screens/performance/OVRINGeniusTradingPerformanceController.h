#pragma once

// The first tab of a genius's profile, for a genius who shows his trading data: the
// trading figures, the profit and profit-rate chart and the portfolio of one period in a
// grouped list. A genius of both periods picks 7 or 30 days from the first header's
// drop-down, which reloads the profile for that period. A button at the bottom switches
// the profile to its latest orders, where they are copied.
//
// Each new profile loads the portfolio and the daily data of its period together; only
// the newest load's answers are taken, and the views refresh once both have come.

#include "genius/core/model/OVRINGeniusInfoModelzqv.h"
#include "genius/core/model/OVRINGeniusPerformanceModels.h"
#include "platform/core/LatestRequest.h"
#include "genius/screens/performance/OVRINGeniusPerformanceTradingDataView.h"
#include "genius/screens/performance/OVRINGeniusPerformanceTradingPortfolioView.h"
#include "genius/screens/performance/OVRINGeniusPerformanceTradingRateDataView1.h"
#include "platform/ui/view/Button.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"
#include "ui/popup/OVRINCommonMenuViewzqv.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class OVRINDispatchGroupzqv;
namespace platform {
class ProgressHUD;
}

class OVRINGeniusTradingPerformanceController : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINGeniusTradingPerformanceController();
    ~OVRINGeniusTradingPerformanceController() override;

    // Called after the user chose a period.
    std::function<void()> switchBlock;

    // Takes the profile, works out its period and loads the period's figures.
    void setInfoModel(const OVRINGeniusInfoModelPtr& infoModel);
    const OVRINGeniusInfoModelPtr& infoModel() const { return m_infoModel; }
    // "WEEK", "MONTH" or empty; null before the first profile.
    QString masterType() const { return m_masterType; }
    void setMasterType(const QString& masterType) { m_masterType = masterType; }
    bool canSwitch() const { return m_canSwitch; }

    // Loads the portfolio and the daily data of the period.
    void request();
    const std::optional<OVRINGeniusPortfolioModel>& portfolio() const { return m_portfolio; }
    const QList<OVRINGeniusDailyTradeDataModel>& tradeDataModels() const { return m_tradeDataModels; }
    // The answers of the current load are both in.
    bool isLoading() const { return m_loading; }

    OVRINGeniusPerformanceTradingDataView* tradingDataView();
    OVRINGeniusPerformanceTradingRateDataView1* rateDataView();
    OVRINGeniusPerformanceTradingPortfolioView* portfolioView() const { return m_portfolioView; }
    OVRINCommonMenuViewzqv* menuView();
    platform::Button* followButton() const { return m_followButton; }
    // The period button of a section header made last (none without a period).
    platform::Button* periodButton(int section) const;
    // What a tap on the period button of the section does.
    void periodTapped(int section);

    int numberOfSections(platform::TableView&) override { return 3; }
    int numberOfRows(platform::TableView&, int) override { return 1; }
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;

signals:
    void loaded();

protected:
    void viewDidLoad() override;

private:
    void requestPortfolio(const std::shared_ptr<OVRINDispatchGroupzqv>& group, const platform::LatestRequest::Ticket& ticket);
    void requestDailyTradeData(const std::shared_ptr<OVRINDispatchGroupzqv>& group, const platform::LatestRequest::Ticket& ticket);
    void refreshViews();

    OVRINGeniusInfoModelPtr m_infoModel;
    QString m_masterType;
    bool m_canSwitch = false;
    bool m_loading = false;
    platform::LatestRequest m_latest;
    std::optional<OVRINGeniusPortfolioModel> m_portfolio;
    QList<OVRINGeniusDailyTradeDataModel> m_tradeDataModels;
    QPointer<OVRINGeniusPerformanceTradingDataView> m_tradingDataView;
    QPointer<OVRINGeniusPerformanceTradingRateDataView1> m_rateDataView;
    QPointer<OVRINGeniusPerformanceTradingPortfolioView> m_portfolioView;
    QPointer<OVRINCommonMenuViewzqv> m_menuView;
    QPointer<platform::Button> m_followButton;
    QList<QPointer<platform::Button>> m_periodButtons;
    // The HUD shown for the current load, so that the same one is hidden.
    QPointer<platform::ProgressHUD> m_hud;
};
