#pragma once

// The bottom sheet listing the coupons usable for the order and a last "Not using"
// entry. One section per coupon, then the not-using section; the chosen section carries
// the check mark. Picking an entry hands the coupon (none for "Not using") to the block
// and closes the sheet; the close button and a tap outside change nothing. The sheet is
// as wide as the screen and at most 80 % of its height, its list scrolling beyond that.

#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "rewards/core/coupons/OVRINCouponsModelForTrade.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QList>
#include <functional>
#include <optional>

namespace platform {
class Button;
class Label;
} // namespace platform

class OVRINQuotationCouponSheetView : public OVRINBaseAlertSheetViewzqv,
                                      public platform::TableViewDataSource,
                                      public platform::TableViewDelegate {
    Q_OBJECT
public:
    using PickBlock = std::function<void(const std::optional<OVRINCouponsModelForTrade>& coupon)>;

    explicit OVRINQuotationCouponSheetView(const QList<OVRINCouponsModelForTrade>& coupons, QWidget* parent = nullptr);
    static OVRINQuotationCouponSheetView* viewWithCoupons(const QList<OVRINCouponsModelForTrade>& coupons);

    double widthAdaptePercent() const override { return 1; }

    QList<OVRINCouponsModelForTrade> coupons() const { return m_coupons; }
    // Stores the coupons and reloads the list.
    void setCoupons(const QList<OVRINCouponsModelForTrade>& coupons);
    // The chosen section: a coupon's index, or the coupon count for "Not using".
    qint64 selectIndex() const { return m_selectIndex; }
    // Stores the index and shows the check on it.
    void setSelectIndex(qint64 index);
    PickBlock block() const { return m_block; }
    void setBlock(PickBlock block) { m_block = std::move(block); }

    // The sheet's height for a number of coupons on a screen whose longer side is given.
    static double sheetHeight(qint64 couponCount, double longerSide);

    platform::TableView* table() const { return m_table; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Button* closeButton() const { return m_closeButton; }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

private:
    void ovrin_setupViews();

    QList<OVRINCouponsModelForTrade> m_coupons;
    qint64 m_selectIndex = 0;
    PickBlock m_block;
    platform::TableView* m_table = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Button* m_closeButton = nullptr;
};
