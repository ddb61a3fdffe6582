#pragma once

#include "funding/core/withdraw/OVRINDrawInfoModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <functional>

namespace platform {
class TextField;
}

// The EPAY bank picker: the banks of the user's region ("/pay/withdraw/banks"), the ones
// chosen lately first, narrowed by the search text (any part of the name, any letter
// case). A choice is remembered (user default "kOldBankCommonSelectIdCache", identifiers
// joined by ","), handed to `selectBlock` and the page goes back. A failed load says why.
class OVRINOldDrawAuthSelectBankViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    static constexpr int kRecentLimit = 3;
    static QString recentKey() { return QStringLiteral("kOldBankCommonSelectIdCache"); }

    OVRINOldDrawAuthSelectBankViewControllerzqv();

    std::function<void(const OVRINBankListModelzqv& bank)> selectBlock;

    platform::TextField* searchField() const { return m_search; }
    // What the list shows now: recent banks, then the others matching the search.
    QList<OVRINBankListModelzqv> recentBanks() const { return m_recent; }
    QList<OVRINBankListModelzqv> shownBanks() const { return m_shown; }
    bool isLoaded() const { return m_loaded; }
    // Loads the channel's banks; a picker of another channel asks its own list.
    virtual void ovrin_getBankList();
    void ovrin_search(const QString& text);
    void ovrin_choose(const OVRINBankListModelzqv& bank);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    // The user default the recent banks of this picker are kept under.
    virtual QString recentStoreKey() const { return recentKey(); }
    // Hands the chosen bank to the opener.
    virtual void ovrin_report(const OVRINBankListModelzqv& bank);
    // Shows a loaded list, or says why it failed.
    void ovrin_handleBanks(const OVRINResponseResultzqv& result, const QList<OVRINBankListModelzqv>* banks);

private:
    void ovrin_refilter();

    QList<OVRINBankListModelzqv> m_banks;
    QList<OVRINBankListModelzqv> m_recent;
    QList<OVRINBankListModelzqv> m_shown;
    QString m_text;
    bool m_loaded = false;
    platform::TextField* m_search = nullptr;
};
