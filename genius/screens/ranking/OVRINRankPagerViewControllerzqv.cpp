/*
 * Builds the rankings page: a fixed header above a pager whose pinned section is a row of two
 * overlapping tab buttons. The pager's own title bar is hidden but still supplies the selected
 * index, and taps, swipes and the first layout all end in restyleTabs, which sizes and raises the
 * chosen button. Loading the page also starts both rules requests, whose results are kept in
 * geniusAttr and profitAttr. The rules button pushes a kept text at once, or asks again and pushes
 * on the answer. Request callbacks reach the page through a QPointer because they may outlive it.
 */
#include "genius/screens/ranking/OVRINRankPagerViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/ranking/OVRINGeniusProfitRankViewControllerzqv.h"
#include "genius/screens/ranking/OVRINGeniusRankListViewControllerzqv.h"
#include "config/OVRINFrontConfigManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+Snapshot.h"
#include "genius/screens/ranking/RankingMetrics.h"
#include "platform/core/ModelJson.h"
#include "foundation/util/UIImage+PureColor.h"
#include "foundation/util/UIImage+TintColor.h"
#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/OVRINFormViewzqv.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/OVRINAttributeTextModelzqv.h"
#include "ui/popup/OVRINAttributeTextViewControllerzqv.h"
#include "ui/state/UIView+Hud.h"

#include <QJsonObject>

namespace {
// Position of the genius ranking in titleArray and childArray, with the profit ranking at 0. It
// has to change together with the order in handlePagerDatas.
constexpr int kRankGeniusTab = 1;
constexpr double kRankHeaderHeight = 105;
// Before the safe-area adjustment the picture is 25 taller than the header (130 against 105), so
// it runs on behind the top of the tab row.
constexpr double kRankHeaderPictureHeight = 130;
constexpr double kRankBackTop = 20;
constexpr int kRankBackSize = 44;
constexpr double kRankTitleFont = 22;
constexpr int kRankTitleHeight = 30;
constexpr int kRankTitleBelowBack = 10;
constexpr double kRankRulesFont = 13;
constexpr int kRankRulesRight = 22;
constexpr int kRankRulesBottom = 30;
constexpr int kRankRulesHeight = 17;
constexpr int kRankTabRowHeight = 62;
// Height of the tab that is not chosen. Both tabs stand on the bottom of the row, so this one
// starts 62 - 52 = 10 lower than the chosen one.
constexpr int kRankTabLowHeight = 52;
// Each tab is widened by half of this past the middle of the row. On a 390 wide screen both are
// 195 + 6 = 201 wide and share 12 in the centre.
constexpr int kRankTabOverlap = 12;
constexpr double kRankTabFont = 16;
constexpr double kRankTabCorner = 11;
constexpr qint64 kGeniusRulesType = 100;
constexpr qint64 kProfitRulesType = 101;
// Taken off the shorter side of the screen to get the width of a table in the profit rules: 390
// gives 360.
constexpr double kRulesTableInset = 30;
} // namespace

OVRINRankPagerViewControllerzqv::OVRINRankPagerViewControllerzqv() { setHidesBottomBarWhenPushed(true); }

void OVRINRankPagerViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Transcation_Ranking")));
    // A page of its own header: no navigation bar over it.
    setPrefersNavigationBarHidden(true);
    if (platform::NavigationController* nav = navigationController())
        nav->setNavigationBarHidden(true, false);
    const QColor background = OVRINThemeManagerzqv::sharedManager().backgroundColor;
    view()->setBackgroundColor(background);
    // The pager is cleared and moved under the header in this call, and only if it exists by now;
    // nothing here repeats that step later.
    ovrin_setupHeader();
    // The bar is hidden, not removed: its selectedIndex still decides which rules open and which
    // tab is styled first, and its delegate call keeps the buttons in step with the lists.
    if (CategoryTitleView* bar = categoryView()) {
        bar->setDelegate(this);
        bar->setHidden(true);
    }
    // Both texts are fetched ahead of the first tap on the rules button. The null completion means
    // that these answers are only stored and open nothing.
    ovrin_requestGeniusRules(nullptr);
    ovrin_requestProfitRules(nullptr);
}

// Works out the frames once, from the shorter side of the screen and the adjusted header height.
// layoutBelowHeader comes last because it reads the height of the finished header to place the
// pager.
void OVRINRankPagerViewControllerzqv::ovrin_setupHeader() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    const int height = int(ZQHDeviceInfo::safeAreaTopAdapter(kRankHeaderHeight));
    // The picture reaches behind the pinned tab row, whose background is clear.
    m_headerPicture = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_rank_bg")));
    m_headerPicture->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_headerPicture->setClipsToBounds(true);
    m_headerPicture->setGeometry(0, 0, width, int(ZQHDeviceInfo::safeAreaTopAdapter(kRankHeaderPictureHeight)));
    view()->addSubview(m_headerPicture);
    // Sent behind its siblings so that it serves as a backdrop. The pager and its table are made
    // transparent next, otherwise they would cover the part that reaches below the header.
    m_headerPicture->lower();
    if (pager()) {
        pager()->setBackgroundColor(Qt::transparent);
        if (pager()->mainTableView())
            pager()->mainTableView()->setBackgroundColor(Qt::transparent);
    }

    m_rankHeader = new platform::View;
    m_rankHeader->setObjectName(QStringLiteral("rankHeader"));
    m_rankHeader->setGeometry(0, 0, width, height);
    view()->addSubview(m_rankHeader);
    const int barTop = int(ZQHDeviceInfo::safeAreaTopAdapter(kRankBackTop));
    auto* back = new platform::Button;
    back->setObjectName(QStringLiteral("rankBack"));
    back->setImage(qj_imageTintedWithColor(platform::Images::named(QStringLiteral("ovrin_image_back")), theme.themeTextColor));
    back->setGeometry(0, barTop, kRankBackSize, kRankBackSize);
    // The controller is looked up at the tap, not when the button is made, so the button works
    // with whatever controller holds the page by then and does nothing without one.
    back->addAction(platform::ControlEvent::TouchUpInside, [this] {
        if (platform::NavigationController* nav = navigationController())
            nav->popViewController(true);
    });
    m_rankHeader->addSubview(back);
    m_titleLabel = new platform::Label;
    m_titleLabel->setObjectName(QStringLiteral("rankTitle"));
    m_titleLabel->setText(NSLocalizedString(QStringLiteral("Transcation_Ranking")));
    m_titleLabel->setFont(platform::Fonts::bold(kRankTitleFont));
    m_titleLabel->setTextColor(theme.themeTextColor);
    m_titleLabel->setTextAlignment(Qt::AlignCenter);
    const QSize title = m_titleLabel->sizeThatFits(QSize(width, kRankTitleHeight));
    // The title's centre lies 10 below the centre of the back button: 22 + 10 - 15 puts its top 17
    // under barTop. Horizontally it is centred on its measured width.
    m_titleLabel->setGeometry((width - title.width()) / 2, barTop + kRankBackSize / 2 + kRankTitleBelowBack - kRankTitleHeight / 2,
                              title.width(), kRankTitleHeight);
    m_rankHeader->addSubview(m_titleLabel);
    m_rulesButton = new platform::Button(NSLocalizedString(QStringLiteral("Genius_Rules")));
    m_rulesButton->setObjectName(QStringLiteral("rankRules"));
    m_rulesButton->setTitleColor(theme.themeTextColor);
    m_rulesButton->setFont(platform::Fonts::system(kRankRulesFont, platform::FontWeight::Medium));
    m_rulesButton->setImage(qj_imageTintedWithColor(platform::Images::named(QStringLiteral("ovrin_image_in")), theme.themeTextColor));
    m_rulesButton->addAction(platform::ControlEvent::TouchUpInside, [this] { ovrin_rulesAction(); });
    const QSize rules = m_rulesButton->sizeThatFits(QSize());
    // The button is one wider than measured, and the same 1 is taken off its left, so its right
    // edge stays exactly 22 from the screen's edge. Its bottom is 30 above the header's: with an
    // unadjusted height of 105 it spans 58 to 75.
    m_rulesButton->setGeometry(width - kRankRulesRight - rules.width() - 1, height - kRankRulesBottom - kRankRulesHeight,
                               rules.width() + 1, kRankRulesHeight);
    m_rankHeader->addSubview(m_rulesButton);
    qj_horizontalCenterTitleAndImage(m_rulesButton, 1);
    m_rankHeader->raise();
    layoutBelowHeader();
}

// Ties the pager to the sides and bottom of the page and starts it where the header ends. The
// offset is a number read at this moment, not a link to the header, so a later change of the
// header's height needs another call.
void OVRINRankPagerViewControllerzqv::layoutBelowHeader() {
    if (!pager() || !m_rankHeader)
        return;
    const int top = m_rankHeader->height();
    ovrin_remakeLayouts(pager(), [this, top](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(view());
        make.top().equalTo(view()).offset(top);
    });
}

void OVRINRankPagerViewControllerzqv::viewDidAppear(bool animated) {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidAppear(animated);
    if (!selectMaster)
        return;
    // Cleared before the switch, so the jump happens once. If it stayed set, coming back from a
    // pushed rules page would throw the user onto the genius ranking again.
    selectMaster = false;
    selectTab(kRankGeniusTab);
}

// Besides the normal layout pass, restyleTabs calls this directly: the rounding is made for a
// button's current size, and a change of tab changes the heights of both buttons.
void OVRINRankPagerViewControllerzqv::viewDidLayoutSubviews() {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidLayoutSubviews();
    // Both tabs' top corners rounded, at their sizes now.
    for (platform::Button* tab : {m_profitButton.data(), m_geniusButton.data()})
        if (tab)
            qj_addRoundedCorners(tab, platform::Corner::TopLeft | platform::Corner::TopRight, QSizeF(kRankTabCorner, kRankTabCorner));
}

QWidget* OVRINRankPagerViewControllerzqv::viewForPinSectionHeaderInPagerView(PagerView&) { return customCategoryView(); }

// Has to equal the height customCategoryView gives the row, since the chosen tab fills that height
// completely.
double OVRINRankPagerViewControllerzqv::heightForPinSectionHeaderInPagerView(PagerView&) { return kRankTabRowHeight; }

// Makes one tab with a look for each state, so that restyleTabs can change colours and background
// just by setting the selected flag. Size, position and the bold font of the chosen tab are left
// to restyleTabs.
platform::Button* OVRINRankPagerViewControllerzqv::customCategoryButtonWithTitle(const QString& title) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    auto* button = new platform::Button(title);
    button->setTitleColor(theme.lightTitleColor, platform::ControlState::Normal);
    button->setTitleColor(theme.titleColor, platform::ControlState::Selected);
    button->setFont(platform::Fonts::system(kRankTabFont, platform::FontWeight::Semibold));
    // The normal look fades from grey to the page's background; the chosen one is plain.
    const QSize size(width / 2 + kRankTabOverlap / 2, kRankTabRowHeight);
    // The fade is drawn for the full row height and for half the width plus 6, which is 201 x 62
    // on a 390 wide screen.
    button->setBackgroundImage(CommonKit::generateGradientImageWith(QRectF(QPointF(0, 0), size), theme.genius.rankTabFade,
                                                                    theme.backgroundColor, true),
                               platform::ControlState::Normal);
    button->setBackgroundImage(qj_imageWithPureColor(theme.backgroundColor), platform::ControlState::Selected);
    // A pressed tab already takes the plain background of the chosen one.
    button->setBackgroundImage(qj_imageWithPureColor(theme.backgroundColor), platform::ControlState::Highlighted);
    return button;
}

// Later calls hand back the same row, because restyleTabs and the pager's pinned section work on
// one pair of buttons. The pointer turns null if the row is destroyed, and the next call then
// builds a new one.
platform::View* OVRINRankPagerViewControllerzqv::customCategoryView() {
    if (m_customCategoryView)
        return m_customCategoryView;
    const int width = int(qj_shorterSide());
    m_customCategoryView = new platform::View;
    m_customCategoryView->setObjectName(QStringLiteral("rankTabs"));
    m_customCategoryView->setGeometry(0, 0, width, kRankTabRowHeight);
    m_customCategoryView->setBackgroundColor(Qt::transparent);
    m_profitButton = customCategoryButtonWithTitle(NSLocalizedString(QStringLiteral("Home_Profit_Rank")));
    m_profitButton->setObjectName(QStringLiteral("rankProfitTab"));
    m_geniusButton = customCategoryButtonWithTitle(NSLocalizedString(QStringLiteral("Home_Genius_Rank")));
    m_geniusButton->setObjectName(QStringLiteral("rankGeniusTab"));
    ovrin_add(m_customCategoryView, m_geniusButton);
    ovrin_add(m_customCategoryView, m_profitButton);
    m_profitButton->addAction(platform::ControlEvent::TouchUpInside, [this] { selectTab(0); });
    m_geniusButton->addAction(platform::ControlEvent::TouchUpInside, [this] { selectTab(kRankGeniusTab); });
    if (CategoryTitleView* bar = categoryView())
        m_customCategoryView->addSubview(bar);
    // A negative index counts as the first tab here. Passed on unchanged it would be refused by
    // restyleTabs, and neither button would get a layout. The call needs both buttons to exist, so
    // it stands at the end.
    restyleTabs(categoryView() ? std::max(0, categoryView()->selectedIndex()) : 0, false);
    return m_customCategoryView;
}

// Only changes the look and never moves the pager, so the bar's delegate can call it without
// starting another switch, and a repeated call for the same index gives the same result. Any index
// but 0 and 1, or a row that is not built yet, changes nothing.
void OVRINRankPagerViewControllerzqv::restyleTabs(int index, bool animated) {
    if (!m_profitButton || !m_geniusButton || (index != 0 && index != kRankGeniusTab))
        return;
    platform::Button* chosen = index == 0 ? m_profitButton.data() : m_geniusButton.data();
    platform::Button* other = index == 0 ? m_geniusButton.data() : m_profitButton.data();
    chosen->setSelected(true);
    other->setSelected(false);
    chosen->setFont(platform::Fonts::bold(kRankTabFont));
    other->setFont(platform::Fonts::system(kRankTabFont, platform::FontWeight::Semibold));
    // The chosen tab has to lie on top, or its neighbour would cover the 12 they share.
    chosen->raise();
    const int half = int(qj_shorterSide()) / 2;
    // The constraints are remade, not added, because the old height would contradict the new one.
    // For index 0 on a 390 wide screen the profit tab becomes 201 x 62 at the left and the genius
    // tab 201 x 52 at the right.
    ovrin_remakeLayouts(m_profitButton, [this, half, index](platform::ConstraintMaker& make) {
        make.left().bottom().equalTo(m_customCategoryView);
        make.width().equalTo(half + kRankTabOverlap / 2);
        make.height().equalTo(index == 0 ? kRankTabRowHeight : kRankTabLowHeight);
    });
    ovrin_remakeLayouts(m_geniusButton, [this, half, index](platform::ConstraintMaker& make) {
        make.right().bottom().equalTo(m_customCategoryView);
        make.width().equalTo(half + kRankTabOverlap / 2);
        make.height().equalTo(index == kRankGeniusTab ? kRankTabRowHeight : kRankTabLowHeight);
    });
    Q_UNUSED(animated);
    // The new constraints have to be applied before the next call, which rounds the corners by the
    // buttons' actual sizes.
    m_customCategoryView->layoutIfNeeded();
    viewDidLayoutSubviews();
}

// Taps and the selectMaster jump come through here. The base class does the switching and the
// buttons follow, whether or not the hidden bar reports the change to its delegate as well.
void OVRINRankPagerViewControllerzqv::selectTab(int index) {
    OVRINCommonPagerListRefreshViewControllerzqv::selectTab(index);
    restyleTabs(index, true);
}

void OVRINRankPagerViewControllerzqv::didSelectedItemAtIndex(CategoryTitleView&, int index) { restyleTabs(index, true); }

// Titles and pages belong together by position. profitRank, geniusRank, kRankGeniusTab and the
// choice in ovrin_rulesAction all count on profit being first and genius second.
void OVRINRankPagerViewControllerzqv::handlePagerDatas() {
    OVRINCommonPagerListRefreshViewControllerzqv::handlePagerDatas();
    titleArray = {NSLocalizedString(QStringLiteral("Home_Profit_Rank")),
                  NSLocalizedString(QStringLiteral("Home_Genius_Rank"))};
    auto genius = std::make_shared<OVRINGeniusRankListViewControllerzqv>();
    // The page owns this child through childArray, so the child's link back must not own the page
    // in turn.
    genius->weakSuperVC = this;
    childArray = {std::make_shared<OVRINGeniusProfitRankViewControllerzqv>(), genius};
}

// Null until handlePagerDatas has filled the list, and also if the page at this position is of
// another type. The same holds for geniusRank, which needs two entries.
OVRINGeniusProfitRankViewControllerzqv* OVRINRankPagerViewControllerzqv::profitRank() const {
    return childArray.isEmpty() ? nullptr : dynamic_cast<OVRINGeniusProfitRankViewControllerzqv*>(childArray.at(0).get());
}

OVRINGeniusRankListViewControllerzqv* OVRINRankPagerViewControllerzqv::geniusRank() const {
    return childArray.size() < 2 ? nullptr : dynamic_cast<OVRINGeniusRankListViewControllerzqv*>(childArray.at(1).get());
}

// Only a bar that reports index 0 leads to the profit rules, so a page without a bar opens the
// genius rules.
void OVRINRankPagerViewControllerzqv::ovrin_rulesAction() {
    const CategoryTitleView* bar = categoryView();
    if (bar && bar->selectedIndex() == 0)
        ovrin_profitRulesAction();
    else
        ovrin_geniusRulesAction();
}

void OVRINRankPagerViewControllerzqv::ovrin_geniusRulesAction() {
    openRules(&OVRINRankPagerViewControllerzqv::geniusAttr, &OVRINRankPagerViewControllerzqv::ovrin_requestGeniusRules);
}

void OVRINRankPagerViewControllerzqv::ovrin_profitRulesAction() {
    openRules(&OVRINRankPagerViewControllerzqv::profitAttr, &OVRINRankPagerViewControllerzqv::ovrin_requestProfitRules);
}

// Serves both kinds of rules: attr names the member that keeps the text and request the method
// that fills it, so the two must be passed as a matching pair. A kept text is pushed within the
// call; without one, the request runs under a loading HUD and the push is tried when it answers.
void OVRINRankPagerViewControllerzqv::openRules(
    std::optional<platform::AttributedString> OVRINRankPagerViewControllerzqv::*attr,
    void (OVRINRankPagerViewControllerzqv::*request)(std::function<void()>)) {
    QPointer<OVRINRankPagerViewControllerzqv> self(this);
    // Reads the member when it runs, not when it is created, so it finds a text stored in the
    // meantime. If the answer was no list the member is still empty, and the HUD goes away without
    // a page opening.
    auto push = [self, attr] {
        if (!self || !(self->*attr) || !self->navigationController())
            return;
        auto page = std::make_shared<OVRINAttributeTextViewControllerzqv>(NSLocalizedString(QStringLiteral("Genius_Rules")), *(self->*attr));
        page->setHidesBottomBarWhenPushed(true);
        self->navigationController()->pushViewController(page, true);
    };
    if (this->*attr) {
        push();
        return;
    }
    showHUDLoading(view());
    (this->*request)([self, push] {
        if (!self)
            return;
        dismissHUDLoading(self->view());
        push();
    });
}

// The text is stored before the completion runs, because the completion passed by openRules reads
// it. An answer that builds nothing keeps an earlier text and still runs the completion, which
// openRules needs to take its HUD down.
void OVRINRankPagerViewControllerzqv::ovrin_requestGeniusRules(std::function<void()> completion) {
    QPointer<OVRINRankPagerViewControllerzqv> self(this);
    OVRINFrontConfigManagerzqv::sharedManager().ovrin_getResultWithType(
        kGeniusRulesType, [self, completion = std::move(completion)](const QVariant& value) {
            if (!self)
                return;
            if (auto built = geniusRulesText(value))
                self->geniusAttr = std::move(built);
            if (completion)
                completion();
        });
}

// Follows the same order as ovrin_requestGeniusRules, but this text depends on a width: its tables
// are drawn as pictures while it is built, so a kept text keeps the table width of that moment.
void OVRINRankPagerViewControllerzqv::ovrin_requestProfitRules(std::function<void()> completion) {
    QPointer<OVRINRankPagerViewControllerzqv> self(this);
    OVRINFrontConfigManagerzqv::sharedManager().ovrin_getResultWithType(
        kProfitRulesType, [self, completion = std::move(completion)](const QVariant& value) {
            if (!self)
                return;
            if (auto built = profitRulesText(value, qj_shorterSide() - kRulesTableInset))
                self->profitAttr = std::move(built);
            if (completion)
                completion();
        });
}

// Joins the paragraphs in list order and skips elements that are not maps. An empty list gives an
// empty text, not nullopt, so it counts as fetched: openRules then pushes a page with no text and
// does not ask again.
std::optional<platform::AttributedString> OVRINRankPagerViewControllerzqv::geniusRulesText(const QVariant& value) {
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    platform::AttributedString text;
    for (const QVariant& element : value.toList()) {
        if (element.typeId() != QMetaType::QVariantMap)
            continue;
        // Each paragraph gets a fresh model, so that no field carries over from the one before.
        OVRINAttributeTextModelzqv item{};
        platform::readModel(item, QJsonObject::fromVariantMap(element.toMap()));
        text.append(item.attributedString());
    }
    return text;
}

// Builds the sections in list order. A "Table" becomes a picture, or is left out whole if its
// content is no list; any other section gets its title and, when the content is a string, a body,
// each followed by a blank line. Content of another type leaves just the title.
std::optional<platform::AttributedString> OVRINRankPagerViewControllerzqv::profitRulesText(const QVariant& value,
                                                                                            double tableWidth) {
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::AttributedString text;
    for (const QVariant& element : value.toList()) {
        if (element.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap section = element.toMap();
        platform::ParagraphStyle paragraph;
        paragraph.lineSpacing = 3;
        paragraph.alignment = Qt::AlignJustify;
        const QVariant content = section.value(QStringLiteral("content"));
        const QString title = section.value(QStringLiteral("title")).toString();
        if (title == QLatin1String("Table")) {
            if (content.typeId() != QMetaType::QVariantList)
                continue;
            QList<QStringList> rows;
            for (const QVariant& row : content.toList()) {
                // A row that cannot be read as a map, or lacks a key, is not dropped: its cells
                // become empty strings, so the table keeps its number of rows.
                const QVariantMap cells = row.toMap();
                rows.append({cells.value(QStringLiteral("ranking")).toString(), cells.value(QStringLiteral("reward")).toString()});
            }
            // The form is needed only while it is drawn and is gone at the end of this block; the
            // text holds the picture. The bounds are taken from the form, so the table's size in
            // the text does not depend on the picture's pixel count.
            OVRINFormViewzqv form(tableWidth, rows);
            const QImage picture = qj_snapshot(&form);
            text.append(platform::AttributedString::attachment(picture, QRectF(0, 0, form.width(), form.height())));
            continue;
        }
        platform::TextAttributes titleStyle;
        titleStyle.withParagraph(paragraph).withFont(platform::Fonts::system(genius_ranking_metrics::kRankPagerPageTextFont)).withColor(theme.titleColor);
        text.append(title + QStringLiteral("\n\n"), titleStyle);
        if (content.typeId() == QMetaType::QString) {
            platform::TextAttributes bodyStyle;
            bodyStyle.withParagraph(paragraph).withFont(platform::Fonts::system(genius_ranking_metrics::kRankPagerPageTextSize12Font)).withColor(theme.lightTitleColor);
            text.append(content.toString() + QStringLiteral("\n\n"), bodyStyle);
        }
    }
    return text;
}
