#pragma once

#include "funding/core/withdraw/OVRINDrawInfoModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <functional>

namespace platform {
class TextField;
}

// The EPAY bank picker: the banks of the user's region ("/pay/withdraw/banks"), up to three
// chosen lately first; while a search text is typed, the banks whose name holds every word
// of it (any order, any letter case), the text itself marked in each name, or the empty
// page. A bank new to the recent ones is remembered first (user default
// "kOldBankCommonSelectIdCache_<user id>", identifiers joined by ","; each user who signs
// in on the device keeps their own recent banks); the choice is handed to
// `selectBlock` and the page goes back. A failed load says why.
class OVRINOldDrawAuthSelectBankViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    static constexpr int kRecentLimit = 3;
    // The store's key of the signed-in user's recent banks (the user session's key of the
    // user's own).
    static QString recentKey();

    OVRINOldDrawAuthSelectBankViewControllerzqv();

    std::function<void(const OVRINBankListModelzqv& bank)> selectBlock;

    platform::TextField* searchField() const { return m_search; }
    // What the list shows now: the recent banks (none while searching), then every bank or
    // those matching the search.
    QList<OVRINBankListModelzqv> recentBanks() const { return isSearching() ? QList<OVRINBankListModelzqv>() : m_recent; }
    QList<OVRINBankListModelzqv> shownBanks() const { return m_shown; }
    bool isSearching() const { return !m_text.isEmpty(); }
    // The banks whose name holds every word of the text.
    QList<OVRINBankListModelzqv> ovrin_filterWithSearch(const QString& text) const;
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
    void ovrin_filterLocalCacheBank();
    void ovrin_refilter();

    QList<OVRINBankListModelzqv> m_banks;
    QList<OVRINBankListModelzqv> m_recent;
    QList<OVRINBankListModelzqv> m_shown;
    QString m_text;
    bool m_loaded = false;
    platform::TextField* m_search = nullptr;
};
