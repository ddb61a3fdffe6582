#pragma once

// The bonus history: a pager with the bonus records and the bonus withdrawals (exchanges
// into the account), their rows and the column header they share. The message centre shows
// the same withdrawals with wider insets.

#include "platform/ui/view/View.h"
#include "rewards/core/bonus/OVRINUserBonusRecordModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "rewards/bases/centres/RewardsPagedList.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"
#include "ui/pager/OVRINCommonPagerViewControllerzqv.h"

#include <QPointer>
#include <optional>

namespace platform {
class Label;
}

// The column titles over the bonus lists.
class OVRINBonusHeaderViewzqv : public platform::View {
    Q_OBJECT
public:
    // Which list the header stands over.
    enum class Kind { Records = 0, Withdrawals = 1 };
    // A header of the class asked for, built for the list.
    template <class Header = OVRINBonusHeaderViewzqv>
    static Header* viewWithType(Kind type) {
        auto* header = new Header;
        static_cast<OVRINBonusHeaderViewzqv*>(header)->initWithType(type);
        return header;
    }
    Kind type() const { return m_type; }
    QList<platform::Label*> titleLabels() const { return m_titles; }

protected:
    // Builds frame, colours and the three titles; a subclass adding to the look calls this
    // first.
    virtual void ovrin_setupView();

private:
    void initWithType(Kind type) {
        m_type = type;
        ovrin_setupView();
    }

    Kind m_type = Kind::Records;
    QList<platform::Label*> m_titles;
};

// One bonus record: its title and signed amount, its expiry and what is left of it.
class OVRINBonusHistoryTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    void setModel(const std::optional<OVRINUserBonusRecordModelzqv>& model);

    platform::Label* sourceL() const { return m_sourceL; }
    platform::Label* amountL() const { return m_amountL; }
    platform::Label* expireL() const { return m_expireL; }
    platform::Label* descL() const { return m_descL; }

protected:
    void ovrin_onInitViews() override;

private:
    std::optional<OVRINUserBonusRecordModelzqv> m_model;
    platform::Label* m_sourceL = nullptr;
    platform::Label* m_amountL = nullptr;
    platform::Label* m_expireL = nullptr;
    platform::Label* m_descL = nullptr;
};

// One withdrawal: its date, amount and the server's status text, in three columns.
class OVRINBonusWithdrawalTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 48; }
    void setModel(const std::optional<OVRINUserBonusWithdrawalRecordModelzqv>& model);

    platform::Label* exchangeTimeL() const { return m_exchangeTimeL; }
    platform::Label* quantityL() const { return m_quantityL; }
    platform::Label* statusL() const { return m_statusL; }

protected:
    void ovrin_onInitViews() override;
    // The columns' left edge and the width they share.
    virtual double columnsLeft() const;
    virtual double columnsWidth() const;

private:
    std::optional<OVRINUserBonusWithdrawalRecordModelzqv> m_model;
    platform::Label* m_exchangeTimeL = nullptr;
    platform::Label* m_quantityL = nullptr;
    platform::Label* m_statusL = nullptr;
};

// The message centre's row: the same columns 24 points from the edge.
class OVRINMessageBonusWithdrawalTableViewCellzqv : public OVRINBonusWithdrawalTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBonusWithdrawalTableViewCellzqv::OVRINBonusWithdrawalTableViewCellzqv;

protected:
    double columnsLeft() const override;
    double columnsWidth() const override;
};

// The paged bonus records.
class OVRINBonusHistroyListViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINBonusHistroyListViewControllerzqv();
    void ovrin_getListData();
    void ovrin_sg_onPageControllerIsVisableChanged(bool visible);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    kit::PagedList m_paging;
};

// The paged bonus withdrawals.
class OVRINBonusWithdrawalViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINBonusWithdrawalViewControllerzqv();
    QPointer<platform::ViewController> weakSuperVC;
    void ovrin_getListData();
    void ovrin_sg_onPageControllerIsVisableChanged(bool visible);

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

class OVRINUserBonusHistoryViewControllerzqv : public OVRINCommonPagerViewControllerzqv {
    Q_OBJECT
public:
    OVRINUserBonusHistoryViewControllerzqv();
    void handlePagerDatas() override;

protected:
    void viewDidLoad() override;
};
