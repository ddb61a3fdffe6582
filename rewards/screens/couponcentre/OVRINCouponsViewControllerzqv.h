#pragma once

// The coupon centre: a pager with the available coupons and the archived ones, under a
// title that explains, on a tap, the two kinds of bonus a coupon can pay. Available
// coupons are claimed or used from their rows. Reached through the router.

#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "rewards/screens/couponcentre/OVRINCouponsArchiveViewControllerzqv.h"
#include "ui/pager/OVRINCommonPagerViewControllerzqv.h"

#include <QPointer>
#include <functional>

// The first page: the coupons the user can still claim or use, page by page.
class OVRINCouponsAvailableViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINCouponsAvailableViewControllerzqv();
    // What "use" does with a coupon; set by the pager.
    std::function<void(const OVRINCouponsModelzqv& coupon)> toFinishBlock;

    void getListData();
    // Claims the coupon of the row; on success the list reloads from its first page.
    void ovrin_receive(const OVRINCouponsModelzqv& coupon);
    const OVRINCouponsModelzqv& couponAt(int row) const { return rowAt<OVRINCouponsModelzqv>(row); }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    kit::PagedList m_paging;
    OVRINIdempotencyKeyzqv m_claimKey;
    bool m_appeared = false;
};

class OVRINCouponsViewControllerzqv : public OVRINCommonPagerViewControllerzqv {
    Q_OBJECT
public:
    OVRINCouponsViewControllerzqv();

    // The explanations of the two kinds of bonus; null until the configuration arrived.
    QString usdBonus;
    QString tradingBonus;

    void handlePagerDatas() override;
    // Shows the explanation; nothing before the configuration arrived.
    void ovrin_tipAction();
    // Opens where the coupon is used; when that switched the root tab, the page's stack
    // goes back to its root.
    void ovrin_useCoupon(const OVRINCouponsModelzqv& coupon);
    QWidget* titleView() const { return m_titleView; }

protected:
    void viewDidLoad() override;

private:
    void setupViews();
    void ovrin_request();

    QPointer<QWidget> m_titleView;
};
