#pragma once

#include "trade/core/account/OVRINLeverageModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <optional>

// The trade settings page: quick closing, the live account's leverage and, for a genius,
// auto-follow and showing the trading data. Nothing is stored on the device: the switches
// are the user's server switches, the leverage belongs to the current account. The
// sections are built once, at load; the leverage options at load and after each change.
class OVRINTradeSettingViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    enum class Row { QuickClose = 1, Leverage = 2, GeniusFollow = 3, ShowTradeData = 4, TradeGuide = 5 };
    struct Section {
        QString title;  // empty: no heading
        QList<Row> rows;
    };

    OVRINTradeSettingViewControllerzqv();

    const QList<Section>& sections() const { return m_sections; }
    const QList<OVRINLeverageModelPtr>& leverages() const { return m_leverages; }
    // Stores the options; the first flagged one gives the present leverage (kept when
    // none is flagged).
    void setLeverages(QList<OVRINLeverageModelPtr> options);
    std::optional<QString> oldPropertion() const { return m_oldPropertion; }
    bool followEnabled() const { return m_followEnabled; }
    bool showTradeData() const { return m_showTradeData; }

    // Loads the options: the first load under the page's loading overlay, later ones under
    // the loading indicator. A failed or empty answer keeps the options held.
    void ovrin_requestLeverages(bool firstLoad);
    // A tapped option: lowering the leverage first checks that no position is open (and
    // offers the Trade tab when one is); then the change is sent.
    void ovrin_updateLeverages(const OVRINLeverageModelPtr& option);
    void ovrin_realUpdateLeverages(const OVRINLeverageModelPtr& option);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    // The trading guide's row presents the guide over the page.
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void ovrin_setupViews();
    void ovrin_handleDataSource();
    // Each switch change goes to the server; a refused one shows the server's message and
    // the switch goes back to the state the server keeps.
    void changeQuickClose(bool on);
    void changeGeniusSwitch(Row row, bool on);

    QList<Section> m_sections;
    QList<OVRINLeverageModelPtr> m_leverages;
    std::optional<QString> m_oldPropertion;
    bool m_followEnabled = false;
    bool m_showTradeData = false;
};
