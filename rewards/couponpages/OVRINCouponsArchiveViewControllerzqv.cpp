#include "rewards/couponpages/OVRINCouponsArchiveViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/couponpages/CouponMetrics.h"
#include "rewards/couponpages/OVRINCouponsDetailViewController.h"
#include "rewards/coupons/OVRINCouponsNetServicezqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+PageLoad.h"

#include <QDateTime>

namespace {

using namespace coupon_metrics;

OVRINPageLoadConfigzqv::Ptr couponNoDataConfig() {
    OVRINPageLoadConfigzqv::Ptr empty = OVRINPageLoadConfigzqv::emptyConfig();
    empty->titleAttr = platform::AttributedString(NSLocalizedString(QStringLiteral("Empty_Tip_NoData")),
                                                  platform::TextAttributes()
                                                      .withFont(platform::Fonts::system(14))
                                                      .withColor(OVRINThemeManagerzqv::sharedManager().subTitleColor));
    empty->buttonTitle.clear();
    empty->buttonActionBlock = {};
    return empty;
}

} // namespace

// ---- rows -----------------------------------------------------------------------------

void OVRINCouponsTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(kListBackground);
    m_card = new platform::View;
    m_card->setObjectName(QStringLiteral("couponRowCard"));
    m_card->setBackgroundColor(theme.backgroundColor);
    setCorner(m_card, kRowCorner);
    m_card->setClipsToBounds(true);
    ovrin_add(contentView(), m_card);
    ovrin_makeLayouts(m_card, [](platform::ConstraintMaker& make) {
        make.left().equalTo(kRowSide);
        make.right().equalTo(-kRowSide);
        make.top().equalTo(kRowGap);
        make.bottom().equalTo(-kRowGap);
    });
    auto* stub = new platform::View;
    stub->setObjectName(QStringLiteral("couponStub"));
    ovrin_add(m_card, stub);
    ovrin_makeLayouts(stub, [](platform::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(0);
        make.width().equalTo(kAmountColumn);
    });
    m_amountLabel = ovrin_createLabelWithText(QString(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), 20),
                                              Qt::white, Qt::AlignCenter);
    m_amountLabel->setObjectName(QStringLiteral("couponRowAmount"));
    m_amountLabel->setAdjustsFontSizeToFitWidth(true);
    m_kindLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(12), Qt::white, Qt::AlignCenter);
    m_nameLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(15, platform::FontWeight::Semibold),
                                            theme.titleColor, Qt::AlignLeft);
    m_nameLabel->setObjectName(QStringLiteral("couponRowName"));
    m_expireLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(12), theme.lightTitleColor, Qt::AlignLeft);
    m_expireLabel->setNumberOfLines(2);
    m_statusLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(13, platform::FontWeight::Medium),
                                              theme.themeAuxiliaryColor, Qt::AlignRight);
    m_statusLabel->setObjectName(QStringLiteral("couponRowStatus"));
    m_tagLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(10, platform::FontWeight::Medium), Qt::white,
                                           Qt::AlignCenter);
    m_tagLabel->setObjectName(QStringLiteral("couponRowTag"));
    m_tagLabel->setBackgroundColor(theme.themeAuxiliaryColor);
    ovrin_add(stub, m_amountLabel);
    ovrin_add(stub, m_kindLabel);
    for (platform::Label* label : {m_nameLabel, m_expireLabel, m_statusLabel, m_tagLabel})
        ovrin_add(m_card, label);
    ovrin_makeLayouts(m_amountLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(6);
        make.right().equalTo(-6);
        make.centerY().equalTo(-10);
    });
    ovrin_makeLayouts(m_kindLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_amountLabel);
        make.top().equalTo(platform::anchors(m_amountLabel).bottom).offset(6);
    });
    ovrin_makeLayouts(m_nameLabel, [stub](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(stub).right).offset(12);
        make.right().equalTo(-12);
        make.top().equalTo(18);
    });
    ovrin_makeLayouts(m_expireLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_nameLabel);
        make.top().equalTo(platform::anchors(m_nameLabel).bottom).offset(8);
    });
    ovrin_makeLayouts(m_statusLabel, [](platform::ConstraintMaker& make) {
        make.right().equalTo(-12);
        make.bottom().equalTo(-14);
    });
    ovrin_makeLayouts(m_tagLabel, [](platform::ConstraintMaker& make) {
        make.right().top().equalTo(0);
        make.width().equalTo(64);
        make.height().equalTo(18);
    });
}

void OVRINCouponsTableViewCellzqv::setModel(const OVRINCouponsModelzqv& model) {
    ovrin_build();
    m_model = model;
    const bool enabled = model.u_isEnabled();
    if (auto* stub = m_amountLabel->parentWidget())
        if (auto* view = qobject_cast<platform::View*>(stub))
            view->setBackgroundColor(enabled ? kStubEnabled : kStubDisabled);
    m_amountLabel->setText(OVRINQuotationUtilzqv::currencyString_minDecimals(model.rewardMoney, 0));
    m_kindLabel->setText(model.u_receiveTypeDesc());
    m_nameLabel->setText(model.name);
    if (model.expireTime > 0) {
        OVRINDateFormatterzqv formatter = OVRINDateFormatterzqv::commonFormatterWithoutSeconds();
        m_expireLabel->setText(QStringLiteral("%1 %2").arg(NSLocalizedString(QStringLiteral("Expires_Time")),
                                                           formatter.ovrin_stringFromDate(
                                                               QDateTime::fromMSecsSinceEpoch(qint64(model.expireTime)))));
    } else {
        m_expireLabel->setText(model.expireDesc);
    }
    m_statusLabel->setText(model.u_titleForStatus());
    m_statusLabel->setTextColor(enabled ? OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor
                                        : OVRINThemeManagerzqv::sharedManager().lightTitleColor);
    const QString tag = tagText();
    m_tagLabel->setText(tag);
    m_tagLabel->setHidden(tag.isEmpty());
}

QString OVRINCouponsForNewUserTableViewCellzqv::tagText() const {
    return NSLocalizedString(QStringLiteral("Vouchers_New_User"));
}

// ---- archive --------------------------------------------------------------------------

OVRINCouponsArchiveViewControllerzqv::OVRINCouponsArchiveViewControllerzqv() { setRowModel<OVRINCouponsModelzqv>(); }

void OVRINCouponsArchiveViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("couponArchiveList"));
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setShowsVerticalScrollIndicator(false);
    table->setBackgroundColor(kListBackground);
    ovrin_registeCellWithClass<OVRINCouponsTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINCouponsForNewUserTableViewCellzqv>(table);
    QPointer<OVRINCouponsArchiveViewControllerzqv> self(this);
    ovrin_addPullDownResreshHandler(table, [self] {
        if (!self)
            return;
        self->pageNo = 1;
        self->getListData();
    });
    ovrin_addPullInfiniteScrollingHandler(table, [self] {
        if (!self)
            return;
        self->pageNo += 1;
        self->getListData();
    });
    getListData();
}

void OVRINCouponsArchiveViewControllerzqv::getListData() {
    if (dataSourceArray().isEmpty())
        ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::loadingConfig());
    QPointer<OVRINCouponsArchiveViewControllerzqv> self(this);
    OVRINCouponsNetServicezqv::ovrin_requestCouponsWithType(
        OVRINCouponsNetServicezqv::CouponList::Archive, pageNo, kPageSize, OVRINModelClass::of<OVRINCouponsModelzqv>(),
        [self](const OVRINResponseResultzqv& result) {
            if (self)
                self->ovrin_handleResponseResult(result, {}, couponNoDataConfig(), OVRINPageLoadConfigzqv::failedConfig());
        });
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
    const OVRINCouponsModelzqv& coupon = couponAt(path.row);
    const QString identifier = coupon.u_isNewUser() ? cellID<OVRINCouponsForNewUserTableViewCellzqv>()
                                                    : cellID<OVRINCouponsTableViewCellzqv>();
    auto* cell = qobject_cast<OVRINCouponsTableViewCellzqv*>(table.dequeueReusableCell(identifier, path));
    if (cell)
        cell->setModel(coupon);
    return cell;
}

void OVRINCouponsArchiveViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    if (path.row >= dataSourceArray().size())
        return;
    auto detail = std::make_shared<OVRINCouponsDetailViewController>();
    detail->setModel(couponAt(path.row));
    if (platform::NavigationController* nav = CommonKit::currentNavigationViewController())
        nav->pushViewController(detail, true);
}
