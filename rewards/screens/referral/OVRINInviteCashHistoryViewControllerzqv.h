#pragma once

// The inviter's referral cash month by month: a header with the total, then one row per
// month with the friends who traded, their lots and the cash, and a bar that unfolds the
// month's payments (loaded the first time it unfolds, kept afterwards). Pushed by the
// friends cash page, and the first tab of the message centre's bonus pager.

#include "rewards/core/invite/OVRINInviteCashHistoryModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/list/PagedList.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QPointer>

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

class OVRINInviteCashHistoryViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINInviteCashHistoryViewControllerzqv();
    // Asks for the page last asked for again (page 1 at first).
    void ovrin_request();
    void ovrin_requestInviterData();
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

    kit::PagedList m_paging;
    QPointer<OVRINCashHistoryHeaderzqv> m_header;
};
