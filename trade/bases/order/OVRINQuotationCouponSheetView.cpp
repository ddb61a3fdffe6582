/*
 * Shows coupons in a sheet and reports the one picked. The constructor sizes the sheet and builds
 * title, close button and table, so the setters can use the table right away. The sheet is the
 * table's data source and delegate: section numbers below the coupon count index m_coupons, and
 * the section equal to the count is the entry for no coupon. m_selectIndex uses the same
 * numbering, and a changed list or index reaches the screen through reloadData.
 */
#include "trade/bases/order/OVRINQuotationCouponSheetView.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/bases/order/OVRINQuotationCouponSheetCell.h"
#include "trade/bases/order/OrderStyle.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>
#include <algorithm>

OVRINQuotationCouponSheetView::OVRINQuotationCouponSheetView(const QList<OVRINCouponsModelForTrade>& coupons,
                                                             QWidget* parent)
    : OVRINBaseAlertSheetViewzqv(parent), m_coupons(coupons) {
    // Width first: ovrin_setupViews reads the current geometry and replaces only its height.
    adaptWidth();
    ovrin_setupViews();
}

OVRINQuotationCouponSheetView*
OVRINQuotationCouponSheetView::viewWithCoupons(const QList<OVRINCouponsModelForTrade>& coupons) {
    return new OVRINQuotationCouponSheetView(coupons);
}

double OVRINQuotationCouponSheetView::sheetHeight(qint64 couponCount, double longerSide) {
    namespace style = order_style;
    // Without coupons the sheet still has room for the not-using entry. With many the cap wins: at
    // the 80 % share and a longer side of 900, the height stops at 720.
    const double height = couponCount * (style::kCouponSheetRowHeight + style::kCouponFooter) +
                          style::kCouponSheetTableTop + style::kCouponNotUsingHeight + style::kCouponSheetBottom;
    return std::min(height, style::kCouponSheetMaxShare * longerSide);
}

void OVRINQuotationCouponSheetView::ovrin_setupViews() {
    namespace style = order_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QSizeF screen = platform::DeviceProfile::current().screenSize;
    // Shorter and longer side are used rather than width and height, so a device held sideways
    // gets the same sheet size as one held upright.
    const double shorter = std::min(screen.width(), screen.height());
    const double height = sheetHeight(m_coupons.size(), std::max(screen.width(), screen.height()));
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.couponSheet);
    QRect frame = geometry();
    frame.setHeight(int(height));
    setGeometry(frame);
    // A weak pointer for the close action: it turns null when the sheet is destroyed, and the
    // action then does nothing.
    QPointer<OVRINQuotationCouponSheetView> self(this);

    m_titleLabel =
        ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Me_Coupons")),
                                  platform::Fonts::system(style::kCouponSheetTitleFont, platform::FontWeight::Semibold),
                                  theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    ovrin_add(this, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kCouponSheetTitleLeft);
        make.top().equalTo(this).offset(style::kCouponSheetTitleTop);
    });

    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("couponSheetClose"));
    m_closeButton->setImage(platform::Images::named(style::kCloseImage));
    m_closeButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->doDismissAlertAndSheetView();
    });
    ovrin_add(this, m_closeButton);
    ovrin_makeLayouts(m_closeButton, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(int(style::kCouponSheetClose), int(style::kCouponSheetClose)));
        make.top().equalTo(this).offset(style::kCouponSheetCloseTop);
        make.right().equalTo(this).offset(-style::kCouponSheetCloseRight);
    });

    m_table = new platform::TableView(platform::TableView::Style::Plain);
    m_table->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.couponSheet);
    m_table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    // Each identifier must produce exactly its own cell type, because cellForRow casts the
    // dequeued cell with static_cast, which checks nothing at run time.
    m_table->registerCell(cellID<OVRINQuotationCouponSheetCell>(),
                          [] { return OVRINBaseTableViewCellzqv::make<OVRINQuotationCouponSheetCell>(); });
    m_table->registerCell(cellID<OVRINQuotationCouponSheetNotUsingCell>(),
                          [] { return OVRINBaseTableViewCellzqv::make<OVRINQuotationCouponSheetNotUsingCell>(); });
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    ovrin_add(this, m_table);
    // What remains between the fixed top and bottom parts. In a capped sheet this is less than the
    // rows need, and the table scrolls.
    const double tableHeight = height - style::kCouponSheetTableTop - style::kCouponSheetBottom;
    ovrin_makeLayouts(m_table, [this, shorter, tableHeight](platform::ConstraintMaker& make) {
        make.top().equalTo(this).offset(style::kCouponSheetTableTop);
        make.left().right().equalTo(this);
        make.width().equalTo(shorter);
        make.height().equalTo(tableHeight);
        make.bottom().equalTo(this).offset(-style::kCouponSheetBottom);
    });
    // Only the top corners are rounded.
    const double corner = style::kCouponSheetCorner;
    qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(corner, corner), QRectF(0, 0, shorter, height));
}

void OVRINQuotationCouponSheetView::setCoupons(const QList<OVRINCouponsModelForTrade>& coupons) {
    // The sheet's height and m_selectIndex stay as they were. With two coupons index 2 means "Not
    // using"; after a list of three it marks the third coupon, so set the index again when the
    // count changes.
    m_coupons = coupons;
    m_table->reloadData();
}

void OVRINQuotationCouponSheetView::setSelectIndex(qint64 index) {
    // Not range-checked: an index that matches no section, such as -1, leaves the list without a
    // check mark. The block is not called.
    m_selectIndex = index;
    m_table->reloadData();
}

int OVRINQuotationCouponSheetView::numberOfSections(platform::TableView&) { return int(m_coupons.size()) + 1; }

// One row per section, so that the section footers make the gaps between the boxes.
int OVRINQuotationCouponSheetView::numberOfRows(platform::TableView&, int) { return 1; }

double OVRINQuotationCouponSheetView::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    // The same test as in cellForRow; the two must agree, or an entry gets the other kind's
    // height.
    return path.section < m_coupons.size() ? OVRINQuotationCouponSheetCell::rowHeight()
                                           : OVRINQuotationCouponSheetNotUsingCell::rowHeight();
}

double OVRINQuotationCouponSheetView::heightForFooter(platform::TableView&, int) { return order_style::kCouponFooter; }

QWidget* OVRINQuotationCouponSheetView::viewForFooter(platform::TableView&, int) { return new platform::View; }

platform::TableViewCell* OVRINQuotationCouponSheetView::cellForRow(platform::TableView& table,
                                                                   const platform::IndexPath& path) {
    const bool selected = path.section == m_selectIndex;
    if (path.section < m_coupons.size()) {
        auto* cell = static_cast<OVRINQuotationCouponSheetCell*>(
            table.dequeueReusableCell(cellID<OVRINQuotationCouponSheetCell>(), path));
        // Set in both branches, for true and false alike, because a reused cell still has the mark
        // of its last entry.
        cell->setSelectFlag(selected);
        cell->setCoupon(m_coupons.at(path.section));
        return cell;
    }
    auto* cell = static_cast<OVRINQuotationCouponSheetNotUsingCell*>(
        table.dequeueReusableCell(cellID<OVRINQuotationCouponSheetNotUsingCell>(), path));
    cell->setSelectFlag(selected);
    return cell;
}

void OVRINQuotationCouponSheetView::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // Stored before the block runs, so a block that asks selectIndex() gets the new choice. With
    // two coupons, section 1 hands over the second coupon and section 2 hands over none. Picking
    // the entry already chosen takes the same path and calls the block again.
    m_selectIndex = path.section;
    if (m_block) {
        const bool coupon = path.section >= 0 && path.section < m_coupons.size();
        m_block(coupon ? std::optional(m_coupons.at(path.section)) : std::nullopt);
    }
    table.reloadData();
    doDismissAlertAndSheetView();
}
