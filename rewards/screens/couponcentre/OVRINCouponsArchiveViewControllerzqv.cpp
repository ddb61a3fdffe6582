/*
 * Lists archived coupons page by page. The constructor gives m_paging the request to send for a
 * page, viewDidLoad() ties the table to it and starts the first load, and the table methods read
 * the rows from dataSourceArray(). Returning to the front and appearing again both reload through
 * the same m_paging.
 */
#include "rewards/screens/couponcentre/OVRINCouponsArchiveViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/bases/centres/RewardsPagedList.h"
#include "rewards/screens/couponcentre/CouponListRows.h"
#include "rewards/bases/centres/CouponMetrics.h"
#include "rewards/screens/couponcentre/OVRINCouponsTableViewCellzqv.h"
#include "rewards/core/coupons/OVRINCouponsNetServicezqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+PageLoad.h"

#include <QDateTime>

using namespace coupon_metrics;

// ---- archive --------------------------------------------------------------------------

OVRINCouponsArchiveViewControllerzqv::OVRINCouponsArchiveViewControllerzqv()
    : m_paging(*this, rewards_lists::pagedOptions([this](unsigned page, kit::PagedList::Answer answer) {
        // Runs when m_paging asks for a page, not at construction. The answer is passed straight
        // on, so this class never handles the result itself.
        OVRINCouponsNetServicezqv::ovrin_requestCouponsWithType(
            OVRINCouponsNetServicezqv::CouponList::Archive, page, kPageSize, OVRINModelClass::of<OVRINCouponsModelzqv>(),
            answer);
      })) { setRowModel<OVRINCouponsModelzqv>(); }

void OVRINCouponsArchiveViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("couponArchiveList"));
    // Cells are registered and paging is set up before getListData(), so the table is ready when
    // rows arrive.
    coupon_rows::setUpTable(*table);
    rewards_lists::setUpPagedList(*this, m_paging);
    rewards_lists::askAgainOnReturnToFront(*this, [this] { m_paging.reload(); });
    getListData();
}

// std::exchange returns the old flag while setting it: the first appearance sees false and skips
// the reload, as viewDidLoad() has already asked, and later ones see true.
void OVRINCouponsArchiveViewControllerzqv::viewDidAppear(bool animated) {
    OVRINCommonPagerChildViewControllerzqv::viewDidAppear(animated);
    // Shown again: a coupon claimed meanwhile is listed, with the day it was claimed.
    if (std::exchange(m_appeared, true))
        m_paging.reload();
}

void OVRINCouponsArchiveViewControllerzqv::getListData() { m_paging.load(pageNo()); }

int OVRINCouponsArchiveViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }
int OVRINCouponsArchiveViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

// One height serves both kinds of row, so the new user's cell has to fit it too.
double OVRINCouponsArchiveViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINCouponsTableViewCellzqv::rowHeight();
}

platform::TableViewCell* OVRINCouponsArchiveViewControllerzqv::cellForRow(platform::TableView& table,
                                                                          const platform::IndexPath& path) {
    // Keeps couponAt() within the list: with 3 coupons, rows 0 to 2 pass and row 3 gives no cell.
    if (path.row >= dataSourceArray().size())
        return nullptr;
    return coupon_rows::rowFor(table, path, couponAt(path.row));
}

void OVRINCouponsArchiveViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    // A tap on a row that the list no longer holds is ignored.
    if (path.row >= dataSourceArray().size())
        return;
    coupon_rows::openDetail(couponAt(path.row));
}
