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
#include "rewards/core/coupons/Coupons.h"
#include "ui/base/LiveBinding.h"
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

OVRINCouponsArchiveViewControllerzqv::OVRINCouponsArchiveViewControllerzqv() { setRowModel<OVRINCouponsModelzqv>(); }

OVRINCouponsArchiveViewControllerzqv::~OVRINCouponsArchiveViewControllerzqv() = default;

void OVRINCouponsArchiveViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("couponArchiveList"));
    coupon_rows::setUpTable(*table);
    rewards_lists::setUpLiveList(*this);
    // A coupon claimed or used anywhere is listed, with its day, as the server tells it.
    auto* live = new LiveBinding(*this);
    m_rows = std::make_unique<kit::LivePagedRows<OVRINCouponsModelzqv>>(*this, *live, Coupons::shared().archive(),
                                                                        rewards_lists::liveRowsOptions<OVRINCouponsModelzqv>());
}

int OVRINCouponsArchiveViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }
int OVRINCouponsArchiveViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

double OVRINCouponsArchiveViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINCouponsTableViewCellzqv::rowHeight();
}

platform::TableViewCell* OVRINCouponsArchiveViewControllerzqv::cellForRow(platform::TableView& table,
                                                                          const platform::IndexPath& path) {
    if (path.row >= dataSourceArray().size())
        return nullptr;
    return coupon_rows::rowFor(table, path, couponAt(path.row));
}

void OVRINCouponsArchiveViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    if (path.row >= dataSourceArray().size())
        return;
    coupon_rows::openDetail(couponAt(path.row));
}
