#pragma once

// The coupon centre: a pager with the available coupons and the archived ones, under a
// title that explains, on a tap, the two kinds of bonus a coupon can pay. Available
// coupons are claimed or used from their rows. Reached through the router.

#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "rewards/screens/couponcentre/OVRINCouponsArchiveViewControllerzqv.h"
#include "ui/pager/OVRINCommonPagerViewControllerzqv.h"

#include <QPointer>
#include <functional>
#include <memory>

// The first page: the coupons the user can still claim or use, page by page, the rows of the
// coupons' live state (Coupons::available): a coupon given by the back office appears, one
// claimed on another device goes, as the server tells.
class OVRINCouponsAvailableViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINCouponsAvailableViewControllerzqv();
    ~OVRINCouponsAvailableViewControllerzqv() override;
    // What "use" does with a coupon; set by the pager.
    std::function<void(const OVRINCouponsModelzqv& coupon)> toFinishBlock;

    // Claims the coupon of the row; the coupons are read again with the answer.
    void ovrin_receive(const OVRINCouponsModelzqv& coupon);
    const OVRINCouponsModelzqv& couponAt(int row) const { return rowAt<OVRINCouponsModelzqv>(row); }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<kit::LivePagedRows<OVRINCouponsModelzqv>> m_rows;
    OVRINIdempotencyKeyzqv m_claimKey;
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
