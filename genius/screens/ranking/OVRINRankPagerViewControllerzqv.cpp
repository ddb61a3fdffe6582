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
#include "platform/ui/controller/BarButtonItem.h"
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
constexpr int kRankGeniusTab = 1;
constexpr qint64 kGeniusRulesType = 100;
constexpr qint64 kProfitRulesType = 101;
constexpr double kRulesTableInset = 30;
} // namespace

OVRINRankPagerViewControllerzqv::OVRINRankPagerViewControllerzqv() { setHidesBottomBarWhenPushed(true); }

void OVRINRankPagerViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Ranking_Title")));
    const QColor background = OVRINThemeManagerzqv::sharedManager().backgroundColor;
    view()->setBackgroundColor(background);
    if (CategoryTitleView* bar = categoryView())
        bar->setBackgroundColor(background);
    navigationItem()->setRightBarButtonItem(
        new platform::BarButtonItem(NSLocalizedString(QStringLiteral("Genius_Rules")), [this] { ovrin_rulesAction(); }));
    ovrin_requestGeniusRules(nullptr);
    ovrin_requestProfitRules(nullptr);
}

void OVRINRankPagerViewControllerzqv::viewDidAppear(bool animated) {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidAppear(animated);
    if (!selectMaster)
        return;
    selectMaster = false;
    selectTab(kRankGeniusTab);
}

void OVRINRankPagerViewControllerzqv::viewDidLayoutSubviews() {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidLayoutSubviews();
    // The tabs start below the navigation bar the page runs under.
    const int top = safeAreaInsets().top();
    if (!pager() || top == m_pagerTop)
        return;
    m_pagerTop = top;
    ovrin_remakeLayouts(pager(), [this, top](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(view());
        make.top().equalTo(view()).offset(top);
    });
}

void OVRINRankPagerViewControllerzqv::handlePagerDatas() {
    OVRINCommonPagerListRefreshViewControllerzqv::handlePagerDatas();
    titleArray = {NSLocalizedString(QStringLiteral("Home_Profit_Rank")),
                  NSLocalizedString(QStringLiteral("Home_Genius_Rank"))};
    auto genius = std::make_shared<OVRINGeniusRankListViewControllerzqv>();
    genius->weakSuperVC = this;
    childArray = {std::make_shared<OVRINGeniusProfitRankViewControllerzqv>(), genius};
}

OVRINGeniusProfitRankViewControllerzqv* OVRINRankPagerViewControllerzqv::profitRank() const {
    return childArray.isEmpty() ? nullptr : dynamic_cast<OVRINGeniusProfitRankViewControllerzqv*>(childArray.at(0).get());
}

OVRINGeniusRankListViewControllerzqv* OVRINRankPagerViewControllerzqv::geniusRank() const {
    return childArray.size() < 2 ? nullptr : dynamic_cast<OVRINGeniusRankListViewControllerzqv*>(childArray.at(1).get());
}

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

void OVRINRankPagerViewControllerzqv::openRules(
    std::optional<platform::AttributedString> OVRINRankPagerViewControllerzqv::*attr,
    void (OVRINRankPagerViewControllerzqv::*request)(std::function<void()>)) {
    QPointer<OVRINRankPagerViewControllerzqv> self(this);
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

std::optional<platform::AttributedString> OVRINRankPagerViewControllerzqv::geniusRulesText(const QVariant& value) {
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    platform::AttributedString text;
    for (const QVariant& element : value.toList()) {
        if (element.typeId() != QMetaType::QVariantMap)
            continue;
        OVRINAttributeTextModelzqv item{};
        platform::readModel(item, QJsonObject::fromVariantMap(element.toMap()));
        text.append(item.attributedString());
    }
    return text;
}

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
                const QVariantMap cells = row.toMap();
                rows.append({cells.value(QStringLiteral("ranking")).toString(), cells.value(QStringLiteral("reward")).toString()});
            }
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
