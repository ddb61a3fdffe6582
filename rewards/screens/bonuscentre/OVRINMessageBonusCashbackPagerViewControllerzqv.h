#pragma once

// The cashback tab of the message centre's bonus messages: an inner pager with the bonus
// records and the exchanges of bonus into cash. The message centre's pager creates it by
// its registered name and scrolls it as one of its lists.

#include "rewards/screens/bonuscentre/OVRINUserBonusHistoryViewControllerzqv.h"
#include "ui/pager/PagerViewListViewDelegate.h"

namespace platform {
class Label;
}

// The column header over the message centre's exchange list.
class OVRINMessageBonusHeaderViewzqv : public OVRINBonusHeaderViewzqv {
    Q_OBJECT

protected:
    void ovrin_setupView() override;
};

// One bonus record: its title, what is left of it, its expiry and its amount.
class OVRINMessageBonusCashbackHistoryCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 98; }
    void setModel(const OVRINUserBonusRecordModelzqv& model);

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }
    platform::Label* timeLabel() const { return m_timeLabel; }
    platform::Label* amountLabel() const { return m_amountLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    platform::Label* m_timeLabel = nullptr;
    platform::Label* m_amountLabel = nullptr;
};

class OVRINMessageBonusCashbackHistoryViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINMessageBonusCashbackHistoryViewControllerzqv();
    void ovrin_getListData();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    kit::PagedList m_paging;
};

class OVRINMessageBonusCashbackWithdrawViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINMessageBonusCashbackWithdrawViewControllerzqv();
    void ovrin_getListData();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;

private:
    kit::PagedList m_paging;
};

class OVRINMessageBonusCashbackPagerViewControllerzqv : public OVRINCommonPagerViewControllerzqv,
                                                         public PagerViewListViewDelegate {
    Q_OBJECT
public:
    OVRINMessageBonusCashbackPagerViewControllerzqv();

    OVRINMessageBonusCashbackHistoryViewControllerzqv* history();
    OVRINMessageBonusCashbackWithdrawViewControllerzqv* withdraw();

    void handlePagerDatas() override;
    void setupHeader() override;

    // The outer pager's list protocol.
    QWidget* listView() override;
    platform::ScrollView* listScrollView() override;
    void listViewDidScrollCallback(ScrollCallback callback) override;

protected:
    void viewDidLoad() override;

private:
    std::shared_ptr<OVRINMessageBonusCashbackHistoryViewControllerzqv> m_history;
    std::shared_ptr<OVRINMessageBonusCashbackWithdrawViewControllerzqv> m_withdraw;
    ScrollCallback m_scrollCallback;
};
