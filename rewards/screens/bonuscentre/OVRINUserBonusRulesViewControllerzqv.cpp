/*
 * Builds the bonus rules page: a scrolling list of numbered rules over a gradient, under a bar
 * that the page draws itself. The bar starts transparent with white controls; scrollViewDidScroll
 * passes the offset to the bar's handle, which fades the background in and turns the controls
 * black halfway. The page builds the scroll view first and the bar second, so the bar lies on top.
 * rulesModel is read once, during viewDidLoad, so it has to be set before the view loads.
 */
#include "rewards/screens/bonuscentre/OVRINUserBonusRulesViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIImage+TintColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/screens/bonuscentre/OVRINUserBonusHistoryViewControllerzqv.h"
#include "rewards/screens/bonuscentre/RewardsMetrics.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIColor+Alpha.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+GrandientLayer.h"
#include "ui/helpers/UIView+Layout.h"

#include <QGuiApplication>
#include <QScreen>

using namespace rewards_metrics;

namespace {
// Before the safe area adjustment, 20 + 44 = 64: the back button reaches down to the foot of the
// bar, so a change to one of these heights affects the others.
constexpr double kRulesBarHeight = 64, kRulesBackTop = 20, kRulesBackWidth = 31, kRulesBackHeight = 44;
constexpr double kRulesHistoryHeight = 24, kRulesHistoryPadding = 24, kRulesInset = 15, kRulesGap = 12;
} // namespace

// ---- rules view -----------------------------------------------------------------------

OVRINBounsRulesViewzqv::OVRINBounsRulesViewzqv(const std::optional<OVRINBonusRuleModelzqv>& rulesModel) {
    setObjectName(QStringLiteral("bonusRulesView"));
    const double width = qj_shorterSide();
    // The bar floats over the scroll view, so the content starts below it and the first rule is
    // not covered at offset zero.
    const double top = ZQHDeviceInfo::safeAreaTopAdapter(kRulesBarHeight) + kRulesGap;
    platform::Label* previous = nullptr;
    const QStringList texts = rulesModel ? rulesModel->contents() : QStringList();
    int number = 0;
    for (const QString& text : texts) {
        if (text.isEmpty())
            continue;
        // Empty texts are skipped before the count goes up, so "A", "", "B" become "1. A" and "2.
        // B". The text is put in last, so a percent sign followed by a digit inside a rule stays
        // as it is.
        platform::Label* label = ovrin_createLabelWithText(QStringLiteral("%1. %2").arg(++number).arg(text),
                                                           platform::Fonts::system(rewards_metrics::kUserBonusRulesPageLabelFont), Qt::white, Qt::AlignLeft);
        label->setNumberOfLines(0);
        ovrin_add(this, label);
        // The fixed width lets a wrapped label work out its height. previous is captured by value,
        // as the loop moves it on to this label right after.
        ovrin_makeLayouts(label, [previous, top, width](platform::ConstraintMaker& make) {
            make.left().equalTo(kRulesInset);
            make.width().equalTo(width - 2 * kRulesInset);
            if (previous)
                make.top().equalTo(platform::anchors(previous).bottom).offset(kRulesGap);
            else
                make.top().equalTo(top);
        });
        previous = label;
        m_labels.append(label);
    }
    // The last label's bottom ties the chain to the view, so fittingSize below can derive a height
    // from it.
    if (previous)
        ovrin_makeLayouts(previous, [](platform::ConstraintMaker& make) { make.bottom().equalTo(-kRulesInset); });
    const QSize fitted = platform::AutoLayout::fittingSize(this, int(width), std::nullopt);
    // With no rules there is no label to measure, and the height is still at least the space kept
    // for the bar.
    setFrame(QRect(0, 0, int(width), std::max(fitted.height(), int(top))));
}

// ---- bar ------------------------------------------------------------------------------

OVRINUserBonusNavigationViewzqv::OVRINUserBonusNavigationViewzqv() {
    setObjectName(QStringLiteral("bonusRulesBar"));
    ovrin_setupViews();
}

void OVRINUserBonusNavigationViewzqv::ovrin_setupViews() {
    const double width = qj_shorterSide();
    setFrame(QRect(0, 0, int(width), int(ZQHDeviceInfo::safeAreaTopAdapter(kRulesBarHeight))));
    setBackgroundColor(::alpha(OVRINThemeManagerzqv::sharedManager().rewards.rulesNavigation, 0));
    const int backTop = int(ZQHDeviceInfo::safeAreaTopAdapter(kRulesBackTop));
    m_backButton = new platform::Button(this);
    m_backButton->setObjectName(QStringLiteral("rulesBack"));
    m_backButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_back")));
    m_backButton->setFrame(QRect(0, backTop, int(kRulesBackWidth), int(kRulesBackHeight)));
    // The callbacks hold a QPointer and check the bar, the page and its navigation controller in
    // turn, so a tap does nothing if one of them is gone.
    QPointer<OVRINUserBonusNavigationViewzqv> self(this);
    addEvents(m_backButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self && self->m_weakSuperVC && self->m_weakSuperVC->navigationController())
            self->m_weakSuperVC->navigationController()->popViewController(true);
    });
    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Bonus_CashBack")),
                                             platform::Fonts::system(rewards_metrics::kUserBonusRulesPageTitleLabelFont, platform::FontWeight::Medium), Qt::white,
                                             Qt::AlignCenter);
    m_titleLabel->setParent(this);
    m_titleLabel->adjustSize();
    // adjustSize has to come first, since centring uses the label's own size: on a bar 375 wide, a
    // label 101 wide starts at 137.
    m_titleLabel->move(int((width - m_titleLabel->width()) / 2), backTop + int((kRulesBackHeight - m_titleLabel->height()) / 2));
    m_historyB = new platform::Button(this);
    m_historyB->setObjectName(QStringLiteral("rulesHistory"));
    m_historyB->setTitle(NSLocalizedString(QStringLiteral("Bonus_History")));
    m_historyB->setTitleColor(Qt::white);
    m_historyB->setFont(platform::Fonts::system(rewards_metrics::kUserBonusRulesPageHistoryBFont, platform::FontWeight::Medium));
    // Measured after the title and font are set, as both change the hint; the padding leaves 12 on
    // each side of the text.
    const int historyWidth = m_historyB->sizeHint().width() + int(kRulesHistoryPadding);
    m_historyB->setFrame(QRect(int(width - kRulesInset - historyWidth),
                               backTop + int((kRulesBackHeight - kRulesHistoryHeight) / 2), historyWidth,
                               int(kRulesHistoryHeight)));
    m_historyB->setCornerRadius(kRulesHistoryHeight / 2);
    // One physical pixel: at a device pixel ratio of 3 the border is a third of a point. Without a
    // screen the ratio counts as 1.
    m_historyB->setBorderWidth(1.0 / (qApp->primaryScreen() ? qApp->primaryScreen()->devicePixelRatio() : 1.0));
    m_historyB->setBorderColor(Qt::white);
    m_historyB->setClipsToBounds(true);
    addEvents(m_historyB, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self && self->m_weakSuperVC && self->m_weakSuperVC->navigationController())
            self->m_weakSuperVC->navigationController()->pushViewController(std::make_shared<OVRINUserBonusHistoryViewControllerzqv>(), true);
    });
}

void OVRINUserBonusNavigationViewzqv::setTitle(const QString& title) {
    m_titleLabel->setText(title);
    m_titleLabel->adjustSize();
    m_titleLabel->move(int((width() - m_titleLabel->width()) / 2), m_titleLabel->y());
}

void OVRINUserBonusNavigationViewzqv::setBlackStyle(bool blackStyle) {
    // The flag makes handle skip applyDark, so the black set here lasts through scrolling. Passing
    // false only clears the flag, and the colours change at the next handle call.
    m_blackStyle = blackStyle;
    if (!blackStyle)
        return;
    m_backButton->setImage(qj_imageTintedWithColor(platform::Images::named(QStringLiteral("ovrin_image_back")), Qt::black));
    m_titleLabel->setTextColor(Qt::black);
}

void OVRINUserBonusNavigationViewzqv::setHideTitleWhenNormal(bool hide) {
    m_hideTitleWhenNormal = hide;
    if (hide)
        m_titleLabel->setAlpha(0);
}

void OVRINUserBonusNavigationViewzqv::ovrin_hiddenRightButton() { m_historyB->setHidden(true); }

void OVRINUserBonusNavigationViewzqv::applyDark(bool dark) {
    const QImage back = platform::Images::named(QStringLiteral("ovrin_image_back"));
    const QColor colour = dark ? QColor(Qt::black) : QColor(Qt::white);
    m_backButton->setImage(dark ? qj_imageTintedWithColor(back, Qt::black) : back);
    m_titleLabel->setTextColor(colour);
    m_historyB->setTitleColor(colour);
    m_historyB->setBorderColor(colour);
}

void OVRINUserBonusNavigationViewzqv::handle(double offsetY) {
    // With a bar 64 high, an offset of 16 gives 0.25 and white controls, 32 gives 0.5 and black
    // ones, and 96 gives 1.5, which is cut to full opacity below. A list pulled down past its top
    // has a negative offset, which counts as 0.
    double ratio = offsetY / height();
    if (ratio < 0)
        ratio = 0;
    if (!m_blackStyle)
        applyDark(ratio >= 0.5);
    const double alpha = std::min(ratio, 1.0);
    setBackgroundColor(::alpha(OVRINThemeManagerzqv::sharedManager().rewards.rulesNavigation, alpha));
    if (m_hideTitleWhenNormal)
        m_titleLabel->setAlpha(alpha);
}

// ---- page -----------------------------------------------------------------------------

OVRINUserBonusRulesViewControllerzqv::OVRINUserBonusRulesViewControllerzqv() {
    setHidesBottomBarWhenPushed(true);
    // The page draws its own bar; the system one stays hidden while it is on top, also
    // during a back swipe.
    setPrefersNavigationBarHidden(true);
}

void OVRINUserBonusRulesViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
    ovrin_setupNavigationView();
}

void OVRINUserBonusRulesViewControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_gradient = addGradientLayerWithFrame(view(), QRectF(view()->rect()), 1, {0, 0.5, 1},
                                           {palette::kRulesTop, theme.themeAuxiliaryColor, palette::kRulesBottom});
    m_scrollView = new platform::ScrollView(view());
    m_scrollView->setObjectName(QStringLiteral("rulesScroll"));
    // The rules view already leaves room for the bar, so an automatic inset would add to that
    // room.
    m_scrollView->setContentInsetAdjustmentBehavior(platform::ScrollView::ContentInsetAdjustment::Never);
    m_scrollView->setDelegate(this);
    ovrin_makeLayouts(m_scrollView, [](platform::ConstraintMaker& make) { make.edges().equalTo(0); });
    m_ruleView = new OVRINBounsRulesViewzqv(rulesModel);
    m_ruleView->setParent(m_scrollView->contentView());
    // Qt hides a widget when its parent changes, so show has to follow setParent.
    m_ruleView->show();
    m_scrollView->setContentSize(QSizeF(qj_shorterSide(), m_ruleView->height() + kRulesInset));
}

void OVRINUserBonusRulesViewControllerzqv::ovrin_setupNavigationView() {
    m_navigationView = new OVRINUserBonusNavigationViewzqv;
    m_navigationView->setWeakSuperVC(this);
    m_navigationView->setTitle(NSLocalizedString(QStringLiteral("Bonus_Rules")));
    // The button is hidden but still exists, so applyDark can go on colouring it.
    m_navigationView->ovrin_hiddenRightButton();
    m_navigationView->setParent(view());
    m_navigationView->show();
    m_navigationView->raise();
}

void OVRINUserBonusRulesViewControllerzqv::viewDidLayoutSubviews() {
    OVRINBaseViewControllerzqv::viewDidLayoutSubviews();
    // The gradient got its frame when it was created, so each layout pass fits it to the view's
    // current bounds.
    if (m_gradient)
        m_gradient->setFrame(QRectF(view()->rect()));
}

void OVRINUserBonusRulesViewControllerzqv::scrollViewDidScroll(platform::ScrollView& scrollView) {
    // The scroll view gets its delegate before the bar is built, so a scroll reported in between
    // has to be ignored.
    if (m_navigationView)
        m_navigationView->handle(scrollView.contentOffset().y());
}
