#pragma once

#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "trade/core/account/OVRINTradeDemoAccountManager.h"

#include <QPointer>
#include <functional>
#include <memory>

class OVRINDemoLiveToggleAccountNormalCell;

// The demo/live account list dropped over the Trade tab: the live account's row and the
// demo account's row, in which the user switches the current account, opens the missing
// one, goes to the deposit page or extends an expired demo account. The demo row shows
// the demo account's total equity, kept live by a demo-account shadow even while the
// live account is current. A tap on the clear area below the list closes it.
class OVRINDemoLiveToggleAccountView : public platform::View,
                                       public platform::TableViewDataSource,
                                       public platform::TableViewDelegate,
                                       public OVRINAccountManagerProtocol,
                                       public OVRINTradeDemoAccountManagerProtocol {
    Q_OBJECT
public:
    explicit OVRINDemoLiveToggleAccountView(const QRect& frame, QWidget* parent = nullptr);
    ~OVRINDemoLiveToggleAccountView() override;

    // How the owner closes the list; without it the list hides itself.
    void setHideBlock(std::function<void()> block) { m_hideBlock = std::move(block); }
    void hideList();

    platform::TableView* table() const { return m_table; }
    OVRINTradeDemoAccountManager* demoAccountManager() const { return m_demoAccountManager.get(); }
    // The row cell of the section (0 live, 1 demo) while it is in sight.
    OVRINDemoLiveToggleAccountNormalCell* rowCell(int section) const;
    platform::Label* demoAccountEquityLabel() const { return m_demoAccountEquityLabel; }

    // Whether the live row carries the note on what a deposit unlocks.
    bool showsDepositNote() const;

    void ovrin_onMTAccountManagerCurrentAccountChanged() override;
    void ovrin_onMTAccountManagerOpenUserInfoChanged() override;
    void ovrin_onMTDemoAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr& capital) override;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

private:
    struct Row;
    Row rowFor(int section);
    void setupViews();
    // Sizes the list to its rows and the note, and the clear area below it.
    void placeList();
    static QString equityText(const OVRINTradeCapitalModelPtr& capital);

    platform::TableView* m_table = nullptr;
    platform::View* m_below = nullptr;
    std::function<void()> m_hideBlock;
    std::unique_ptr<OVRINTradeDemoAccountManager> m_demoAccountManager;
    QPointer<platform::Label> m_demoAccountEquityLabel;
    double m_noteHeight = 0;
};
