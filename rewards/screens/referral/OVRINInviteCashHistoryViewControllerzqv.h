#pragma once

// The inviter's referral cash month by month: a header with the total, then one row per
// month with the friends who traded, their lots and the cash, and a bar that unfolds the
// month's payments (loaded the first time it unfolds, kept afterwards). Pushed by the
// friends cash page, and the first tab of the message centre's bonus pager.

#include "rewards/core/invite/OVRINInviteCashHistoryModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QPointer>
#include <QSet>

namespace platform {
class ImageView;
class Label;
} // namespace platform

class OVRINCashHistoryHeaderzqv : public platform::View {
    Q_OBJECT
public:
    OVRINCashHistoryHeaderzqv();
    void setAmount(const QString& amount);
    platform::Label* amountLabel() const { return m_amountLabel; }

private:
    QString m_amount;
    platform::Label* m_amountLabel = nullptr;
};

class OVRINInviteCashHistoryViewControllerzqv;

// One month: its three figures, the fold bar and, unfolded, the month's payments under
// a row of column titles.
class OVRINCashHistoryCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    // The row shows the month at the index of the page's list.
    void setModel(OVRINInviteCashHistoryViewControllerzqv* page, int index);
    void ovrin_fold();
    platform::Label* titleLabel() const { return m_titleLabel; }
    QList<platform::Label*> valueLabels() const { return m_values; }
    platform::View* recordContainer() const { return m_recordContainer; }
    // The texts of the payment rows shown (column titles first), three per row.
    QList<QStringList> flowRows() const;
    // The height of the payments table: (payments + 1) x 38 when unfolded and loaded.
    static double tableHeight(const OVRINInviteCashHistoryModelzqv& model);
    static double rowHeightFor(const OVRINInviteCashHistoryModelzqv& model);

protected:
    void ovrin_onInitViews() override;

private:
    void showModel();

    QPointer<OVRINInviteCashHistoryViewControllerzqv> m_page;
    int m_index = -1;
    platform::Label* m_titleLabel = nullptr;
    QList<platform::Label*> m_values;
    platform::View* m_recordContainer = nullptr;
    platform::ImageView* m_arrow = nullptr;
    platform::View* m_table = nullptr;
};

class LiveBinding;

// The referral cash history, one row a month with its payments to unfold: the referrals'
// live states (Referrals::history, Referrals::monthFlows, the total of Referrals::summary),
// drawn as the server tells them; which months are unfolded is the page's.
class OVRINInviteCashHistoryViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINInviteCashHistoryViewControllerzqv();
    // Reads the months again (a pull), and the total.
    void ovrin_request();
    void ovrin_requestInviterData();
    // Unfolds the month of the row, or folds it back.
    void toggleMonth(int index);
    bool ovrin_qzr_navigationShadowImageHidden() const override { return false; }

    OVRINCashHistoryHeaderzqv* header() const { return m_header; }
    OVRINInviteCashHistoryModelzqv& monthAt(int index) { return std::any_cast<OVRINInviteCashHistoryModelzqv&>(dataSourceArray()[index]); }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();
    void drawMonths();
    static QString monthKey(const QString& statisticsDate);

    LiveBinding* m_live = nullptr;
    QPointer<OVRINCashHistoryHeaderzqv> m_header;
    // The months unfolded, and those whose payments are followed, by their statistics date.
    QSet<QString> m_unfolded;
    QSet<QString> m_flowsShown;
};
