#pragma once

// The rows of the signed-in Me page: the deposit and withdrawal shortcuts, the grid of
// Me-service menus, one tool row per Me menu and the banner carousel.

#include "services/menu/OVRINBannerModelzqv.h"
#include "platform/ui/list/CycleScrollView.h"
#include "services/menu/OVRINCommonMenuModelzqv.h"
#include "platform/core/Timer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/PageControl.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "user/core/session/QZRUserManagerDelegate.h"

#include <memory>

class OVRINUserVashelTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static double vashelRowHeight();
    platform::Button* depositButton() const { return m_depositButton; }
    platform::Button* withdrawButton() const { return m_withdrawButton; }

protected:
    void ovrin_onInitViews() override;
    void layoutSubviews() override;

private:
    platform::Button* m_depositButton = nullptr;
    platform::Button* m_withdrawButton = nullptr;
};

// One menu of the grid: its icon above its name; a tap opens its link.
class OVRINUserMenuGridViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINUserMenuGridViewzqv(const OVRINCommonMenuModelzqv& model, QWidget* parent = nullptr);
    const OVRINCommonMenuModelzqv& model() const { return m_model; }
    platform::ImageView* imageView() const { return m_imageView; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    // The item's width on this screen and its height for a name.
    static double itemWidth();
    static double itemHeight(const QString& menuName);

private:
    OVRINCommonMenuModelzqv m_model;
    platform::ImageView* m_imageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
};

class OVRINUserMenuTableViewCellzqv : public OVRINBaseTableViewCellzqv, public QZRUserManagerDelegate {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    ~OVRINUserMenuTableViewCellzqv() override;

    // The row's height for the menus: four to a line.
    static double heightForMenus(const QList<OVRINCommonMenuModelzqv>& menus);
    // Rebuilds the grid from the menu manager's Me-service menus.
    void layout();
    void ovrin_userManagerOnUnReadMessageCountChanged() override;

    const QList<OVRINUserMenuGridViewzqv*>& items() const { return m_items; }
    OVRINUserMenuGridViewzqv* coupon() const { return m_coupon; }
    platform::View* couponDot() const { return m_couponDot; }

protected:
    void ovrin_onInitViews() override;
    void layoutSubviews() override;

private:
    QList<OVRINUserMenuGridViewzqv*> m_items;
    OVRINUserMenuGridViewzqv* m_coupon = nullptr;
    platform::View* m_couponDot = nullptr;
};

class OVRINUserToolCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static double toolRowHeight();
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::View* dot() const { return m_dot; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::Label* m_titleLabel = nullptr;
    platform::View* m_dot = nullptr;
    platform::ImageView* m_arrowImageView = nullptr;
};

// The banners in a page-flow carousel (the neighbours shrunk beside the current one),
// moving on every 5 seconds while there are two or more.
class OVRINUserInviteCellzqv : public OVRINBaseTableViewCellzqv, public platform::CycleScrollViewDelegate {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static double bannerHeight();
    static double inviteRowHeight() { return bannerHeight() + 10; }

    void setBanners(const QList<OVRINBannerModelzqv>& banners);
    const QList<OVRINBannerModelzqv>& banners() const { return m_banners; }
    int currentIndex() const { return m_bannerView ? m_bannerView->currentIndex() : 0; }
    void showBanner(int index);
    platform::PageControl* pageControl() const { return m_pageControl; }
    platform::CycleScrollView* bannerView() const { return m_bannerView; }

    platform::View* customCellForCycleScrollView(platform::CycleScrollView& view) override;
    void setupCustomCell(platform::View* cell, int index, platform::CycleScrollView& view) override;
    void cycleScrollViewDidSelectItemAtIndex(platform::CycleScrollView& view, int index) override;
    void cycleScrollViewDidScrollToIndex(platform::CycleScrollView& view, int index) override;

protected:
    void ovrin_onInitViews() override;

private:
    QList<OVRINBannerModelzqv> m_banners;
    platform::CycleScrollView* m_bannerView = nullptr;
    platform::PageControl* m_pageControl = nullptr;
};
