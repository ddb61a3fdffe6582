#pragma once

// The coupon list rows and the archived coupons list (the coupons pager's second page):
// past coupons page by page; a tap opens the coupon's detail.

#include "trade/records/OVRINCouponsModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <optional>

namespace platform {
class Label;
class View;
} // namespace platform

// One coupon on a card: amount, payout kind, name, expiry and the status title.
class OVRINCouponsTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 137; }
    void setModel(const OVRINCouponsModelzqv& model);
    const std::optional<OVRINCouponsModelzqv>& model() const { return m_model; }

    platform::Label* amountLabel() const { return m_amountLabel; }
    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* statusLabel() const { return m_statusLabel; }
    platform::Label* tagLabel() const { return m_tagLabel; }

protected:
    void ovrin_onInitViews() override;
    // The small tag over the card's corner; empty hides it.
    virtual QString tagText() const { return QString(); }

private:
    std::optional<OVRINCouponsModelzqv> m_model;
    platform::View* m_card = nullptr;
    platform::Label* m_amountLabel = nullptr;
    platform::Label* m_kindLabel = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_expireLabel = nullptr;
    platform::Label* m_statusLabel = nullptr;
    platform::Label* m_tagLabel = nullptr;
};

// The same row for coupons offered to new users only, tagged as such.
class OVRINCouponsForNewUserTableViewCellzqv : public OVRINCouponsTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINCouponsTableViewCellzqv::OVRINCouponsTableViewCellzqv;

protected:
    QString tagText() const override;
};

class OVRINCouponsArchiveViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINCouponsArchiveViewControllerzqv();
    void getListData();
    const OVRINCouponsModelzqv& couponAt(int row) const { return rowAt<OVRINCouponsModelzqv>(row); }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
};
