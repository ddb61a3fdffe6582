/*
 * Shows the list of profit posts, either as a page of its own or embedded in the home page, as
 * isHome decides; the flag must be set before the view loads. m_paging fetches the pages and the
 * rows are read back from the base class's array through postAt. A tap on a row or on its follow
 * button ends in follow, which opens the symbol's page on the post's side. Scrolling fades in the
 * page's own bar when standalone and is passed to the owner when embedded.
 */
#include "home/screens/page/OVRINHomeTranscationViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINCommonNetService.h"
#include "foundation/util/UIImage+TintColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "home/screens/page/HomePageMetrics.h"
#include "home/screens/page/OVRINTranscationTableViewCellzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/popup/OVRINCommonToastViewzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"

#include <QPointer>
#include <algorithm>

namespace {
constexpr int kPageSize = 20;
constexpr int kBarHeight = 44;
constexpr int kHeaderHeight = 170;
constexpr int kHeaderPicture = 188;
constexpr int kHeaderPictureHeight = 190;
constexpr int kHeaderLeft = 24;
constexpr int kHeaderTitleGap = 4;
constexpr int kHeaderTextBottom = 42;
constexpr int kCurveHeight = 18;
constexpr int kCurveRadius = 9;
constexpr int kFadeAllowance = 20;

// A function and not a constant, because the result depends on the device's safe area. Header, bar
// and fade all use it and so stay in step.
double statusBarHeight() { return ZQHDeviceInfo::safeAreaTopAdapter(20); }

// "Empty_Tip_NoData" without a button.
OVRINPageLoadConfigzqv::Ptr dealsEmptyConfig() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    OVRINPageLoadConfigzqv::Ptr empty = OVRINPageLoadConfigzqv::emptyConfig();
    empty->titleAttr = platform::AttributedString(
        NSLocalizedString(QStringLiteral("Empty_Tip_NoData")),
        platform::TextAttributes().withColor(theme.subTitleColor).withFont(platform::Fonts::system(home_page::kHomeTranscationPageEmptyTipNoDataFont)));
    empty->buttonTitle.clear();
    return empty;
}

} // namespace

OVRINTranscationHeaderzqv::OVRINTranscationHeaderzqv(QWidget* parent) : platform::View(parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("dealsHeader"));
    setBackgroundColor(theme.themeMainColor);
    setClipsToBounds(true);
    // The starting frame includes the status bar's height, because the header reaches up behind
    // it: with a status bar of 20 it is 170 + 20 = 190 high.
    setFrame(QRect(0, 0, int(qj_shorterSide()), int(kHeaderHeight + statusBarHeight())));
    auto* picture = new platform::ImageView(platform::Images::named(QStringLiteral("home_transcation_palza")));
    ovrin_add(this, picture);
    ovrin_makeLayouts(picture, [this](platform::ConstraintMaker& make) {
        make.right().bottom().equalTo(this);
        make.size().equalTo(QSize(kHeaderPicture, kHeaderPictureHeight));
    });
    auto* text = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Transcation_Message_Tips")),
                                           platform::Fonts::system(home_page::kHomeTranscationPageTextFont, platform::FontWeight::Medium), theme.themeTextColor,
                                           Qt::AlignLeft | Qt::AlignVCenter);
    text->setNumberOfLines(0);
    ovrin_add(this, text);
    // The texts are stacked from the bottom: this one ends 42 above the header's edge and the
    // title sits 4 above it. More lines therefore push the title upwards, towards the limit set in
    // its own constraints.
    ovrin_makeLayouts(text, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kHeaderLeft);
        make.right().lessThanOrEqualTo(this).offset(-kHeaderLeft);
        make.bottom().equalTo(this).offset(-kHeaderTextBottom);
    });
    auto* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Transcation_Message_Profit_Plaza_For_Ovrin")),
                                            platform::Fonts::bold(home_page::kHomeTranscationPageTitleFont), theme.themeTextColor,
                                            Qt::AlignLeft | Qt::AlignVCenter);
    title->setObjectName(QStringLiteral("dealsHeaderTitle"));
    ovrin_add(this, title);
    ovrin_makeLayouts(title, [this, text](platform::ConstraintMaker& make) {
        make.left().equalTo(text);
        make.bottom().equalTo(platform::anchors(text).top).offset(-kHeaderTitleGap);
        // The page's own bar lies over the header's top: the title (and the text below it,
        // longer in some languages) starts below the bar, the header growing for them.
        make.top().greaterThanOrEqualTo(this).offset(statusBarHeight() + kBarHeight + kHeaderTitleGap);
    });
    // The strip is 18 high and shifted down by 9, and the header clips its children, so just the
    // upper half shows. Its rounded corners make the white list seem to curve up into the header.
    auto* curve = new platform::View;
    curve->setBackgroundColor(Qt::white);
    curve->setCornerRadius(kCurveRadius);
    ovrin_add(this, curve);
    ovrin_makeLayouts(curve, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.height().equalTo(kCurveHeight);
        make.bottom().equalTo(this).offset(kCurveRadius);
    });
}

OVRINHomeTranscationViewControllerzqv::OVRINHomeTranscationViewControllerzqv()
    : m_paging(*this, kit::PagedList::Options{
                          .requestPage =
                              [](unsigned page, kit::PagedList::Answer answer) {
                                  // The answer is moved into the request, which from then on is
                                  // responsible for delivering the page.
                                  OVRINCommonNetService::profitPostList<OVRINProfitPostModelzqv>(page, kPageSize,
                                                                                                 std::move(answer));
                              },
                          .emptyConfig = [](const std::function<void()>&) { return dealsEmptyConfig(); },
                          .failedConfig = [](const std::function<void()>&) { return OVRINPageLoadConfigzqv::failedConfig(); },
                          .waiting = kit::PagedList::Waiting::Skeleton,
                      }) {
    // The row type must match the one requested above and the one postAt casts to. With another
    // type postAt would return empty posts instead of failing visibly.
    setRowModel<OVRINProfitPostModelzqv>();
}

void OVRINHomeTranscationViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("dealsList"));
    // Automatic insets would push the header below the status bar, whose height the header already
    // includes.
    table->setContentInsetAdjustmentBehavior(platform::ScrollView::ContentInsetAdjustment::Never);
    if (!isHome)
        table->setTableHeaderView(new OVRINTranscationHeaderzqv);
    table->setTableFooterView(new platform::View);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    ovrin_registeCellWithClass<OVRINTranscationTableViewCellzqv>(table);
    // The estimate stands in until a row is measured; the real height then comes from the cell's
    // own constraints.
    table->setEstimatedRowHeight(OVRINBaseTableViewCellzqv::rowHeight());
    table->setRowHeight(platform::TableView::AutomaticDimension);
    SkeletonPlaceholder::configure(table, SkeletonConfiguration{.rowCount = 8, .rowHeights = {44}});
    // Embedded, the list gets no pull-down handler of its own, so refreshing is up to the owner.
    // Loading more at the end works in both modes.
    if (!isHome)
        ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] { m_paging.reload(); }));
    ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(this, [this] { m_paging.loadMore(); }));
    // Embedded, no first request is made here; the owner starts it with ovrin_getListData.
    // Standalone, the bar is built last and so lies above the table.
    if (!isHome) {
        ovrin_getListData();
        setupNavigationView();
    }
}

// The white bar, the back button and the title are three siblings in the page's view. The button
// and title must not be children of the bar, because its alpha starts at 0 and would hide them
// too.
void OVRINHomeTranscationViewControllerzqv::setupNavigationView() {
    const double status = statusBarHeight();
    const int width = int(qj_shorterSide());
    m_navigationView = new platform::View;
    m_navigationView->setObjectName(QStringLiteral("dealsBar"));
    m_navigationView->setBackgroundColor(Qt::white);
    m_navigationView->setAlpha(0);
    ovrin_add(view(), m_navigationView);
    m_navigationView->setFrame(QRect(0, 0, width, int(status + kBarHeight)));
    m_backButton = new platform::Button;
    m_backButton->setObjectName(QStringLiteral("dealsBack"));
    // White over the dark header until the bar turns white on scrolling.
    m_backButton->setImage(qj_imageTintedWithColor(platform::Images::named(QStringLiteral("ovrin_image_back")), Qt::white));
    // The button's action outlives no page: the guarded pointer turns a late tap into nothing.
    QPointer<OVRINHomeTranscationViewControllerzqv> self(this);
    m_backButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_backAction();
    });
    ovrin_add(view(), m_backButton);
    m_backButton->setFrame(QRect(0, int(status), kBarHeight, kBarHeight));
    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Home_Transcation_Message_For_Ovrin")),
                                             platform::Fonts::system(home_page::kHomeTranscationPageTitleLabelFont, platform::FontWeight::Medium), Qt::white,
                                             Qt::AlignCenter);
    m_titleLabel->setObjectName(QStringLiteral("dealsTitle"));
    ovrin_add(view(), m_titleLabel);
    platform::Button* back = m_backButton;
    ovrin_makeLayouts(m_titleLabel, [this, back](platform::ConstraintMaker& make) {
        make.centerX().equalTo(view());
        make.centerY().equalTo(back);
    });
}

void OVRINHomeTranscationViewControllerzqv::viewWillAppear(bool animated) {
    // Standalone, the page draws its own bar; the navigation bar hides while it shows.
    setPrefersNavigationBarHidden(!isHome);
    OVRINBaseTableViewControllerzqv::viewWillAppear(animated);
}

// Loads the page number that the base class keeps. Pull-down goes through reload and the end of
// the list through loadMore, on the same m_paging.
void OVRINHomeTranscationViewControllerzqv::ovrin_getListData() { m_paging.load(pageNo()); }

void OVRINHomeTranscationViewControllerzqv::ovrin_backAction() {
    if (navigationController())
        navigationController()->popViewController(true);
}

// An empty list has no row 0 to scroll to, hence the check. The target is the first row and not
// offset 0, so a standalone page ends with its header scrolled out above.
void OVRINHomeTranscationViewControllerzqv::scrollToTop() {
    if (tableView() && !dataSourceArray().isEmpty())
        tableView()->scrollToRow(platform::IndexPath{0, 0}, platform::TableView::ScrollPosition::Top, true);
}

void OVRINHomeTranscationViewControllerzqv::reloadData() {
    if (tableView())
        tableView()->reloadData();
}

platform::ScrollView* OVRINHomeTranscationViewControllerzqv::listScrollView() { return tableView(); }

// Returns a copy, and a default post when the row is out of range or holds another type. The
// const_cast is there because the base accessor is not const; the array is just read.
OVRINProfitPostModelzqv OVRINHomeTranscationViewControllerzqv::postAt(int row) const {
    const QList<std::any>& rows = const_cast<OVRINHomeTranscationViewControllerzqv*>(this)->dataSourceArray();
    if (row < 0 || row >= rows.size())
        return {};
    const auto* post = std::any_cast<OVRINProfitPostModelzqv>(&rows.at(row));
    return post ? *post : OVRINProfitPostModelzqv();
}

// This and the estimate below repeat what viewDidLoad sets for the whole table, so a change to the
// row heights belongs in both places.
double OVRINHomeTranscationViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

double OVRINHomeTranscationViewControllerzqv::estimatedHeightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINBaseTableViewCellzqv::rowHeight();
}

int OVRINHomeTranscationViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

platform::TableViewCell* OVRINHomeTranscationViewControllerzqv::cellForRow(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    // The cast relies on viewDidLoad having registered this cell class under the same ID.
    auto* cell = static_cast<OVRINTranscationTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINTranscationTableViewCellzqv>(), path));
    cell->setModel(postAt(path.row));
    // The row is copied for the block, since path is a reference that need not outlive this call.
    // A reused cell may still carry another row's data, so both the model and the block are set
    // each time.
    const int row = path.row;
    cell->followBlock = platform::guarded(this, [this, row] { follow(row); });
    return cell;
}

void OVRINHomeTranscationViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    follow(path.row);
}

void OVRINHomeTranscationViewControllerzqv::follow(int row) {
    // The block in a cell keeps the row number it was given, and the list may have become shorter
    // since. Without this check postAt would supply an empty post and a page without a symbol
    // would open.
    if (row < 0 || row >= dataSourceArray().size())
        return;
    const OVRINProfitPostModelzqv post = postAt(row);
    // Signed out, the symbol's page asks for a sign-in first: the user is told why.
    if (!OVRINUserManagerzqv::sharedManager().isLogin())
        OVRINCommonToastViewzqv::viewWithStyle(ToastStyle::Error, NSLocalizedString(QStringLiteral("Home_Profit_Login_Tip")),
                                               QString())
            ->showToast();
    // Just the code is filled in. The object lives on the stack, so the pointer passed below is
    // valid during that call alone. A post that is not a buy opens on the sell side.
    OVRINSymbolModelzqv symbol;
    symbol.symbolCode = post.symbol;
    OVRINQuotationUtilzqv::pushQuotationDetailWithSymbol(&symbol, post.isBuy() ? OrderSide::Buy : OrderSide::Sell);
}

// The status bar's height cancels out, leaving a span of 170 - 20 - 44 = 106. Offset 53 gives 0.5,
// 106 and beyond give 1, and a negative offset from pulling down gives 0. kHeaderHeight must stay
// above 64, or the span is no longer positive.
double OVRINHomeTranscationViewControllerzqv::barRatio(double offset) {
    const double span = (kHeaderHeight + statusBarHeight() - kFadeAllowance) - statusBarHeight() - kBarHeight;
    return std::clamp(offset / span, 0.0, 1.0);
}

void OVRINHomeTranscationViewControllerzqv::scrollViewDidScroll(platform::ScrollView& scrollView) {
    if (isHome) {
        if (m_scrollCallback)
            m_scrollCallback(scrollView);
        return;
    }
    // Scroll events can arrive before setupNavigationView has run, when the bar, button and title
    // do not exist yet.
    if (!m_navigationView)
        return;
    const double ratio = barRatio(scrollView.contentOffset().y());
    // Flips halfway through the fade, at offset 53. m_tinted remembers the last state, so the icon
    // is recoloured when the threshold is crossed and not on each scroll event, while the alpha
    // below follows continuously.
    const bool tinted = ratio >= 0.5;
    if (tinted != m_tinted) {
        m_tinted = tinted;
        const QImage back = platform::Images::named(QStringLiteral("ovrin_image_back"));
        m_backButton->setImage(qj_imageTintedWithColor(back, tinted ? Qt::black : Qt::white));
        m_titleLabel->setTextColor(tinted ? Qt::black : Qt::white);
        // The status bar's text follows: light over the header, dark over the white bar.
        setNeedsStatusBarAppearanceUpdate();
    }
    m_navigationView->setAlpha(ratio);
}
