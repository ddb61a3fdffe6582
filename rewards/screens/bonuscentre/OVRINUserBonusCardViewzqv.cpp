/*
 * Shows the user's bonus as three blocks: a card that exchanges bonus, a card with the month's
 * figures and a horizontal strip of recommended tasks. The two cards are fed through setModel(),
 * while the strip loads its own list on construction and again after a successful claim. Exchange
 * and claim follow one pattern: refuse while an earlier request waits, take a key, show a loading
 * overlay on the page, send, then hand the answer to the key. Callbacks hold guarded pointers to
 * the view and to the page separately, since either may be gone when the answer arrives.
 */
#include "rewards/screens/bonuscentre/OVRINUserBonusCardViewzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/image/Images.h"
#include "rewards/core/bonus/OVRINUserBonusNetServicezqv.h"
#include "rewards/screens/bonuscentre/OVRINUserBonusAlertzqv.h"
#include "rewards/screens/bonuscentre/OVRINUserBonusViewControllerzqv.h"
#include "rewards/screens/bonuscentre/RewardsMetrics.h"
#include "rewards/core/coupons/OVRINCouponsNetServicezqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"

#include <QRegularExpression>

using namespace rewards_metrics;

namespace {

// A text read as a number is above 0; missing or non-numeric text counts as 0.
bool bonusCardPositive(const QString& text) {
    // Accepts an optional plus sign, digits with at most one point, and blanks around them. So
    // "+12.5", "7." and ".5" match, while "-5" and "1e3" do not and count as not positive. The
    // group leaves out the sign and the blanks.
    static const QRegularExpression number(QStringLiteral("^\\s*\\+?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return false;
    // One digit other than 0 proves the value is above 0: "0.00" gives false, "0.01" gives true.
    // As nothing is converted to a floating-point number, neither a very long nor a very small
    // amount can overflow or be rounded away.
    for (const QChar c : match.captured(1))
        if (c.isDigit() && c != QLatin1Char('0'))
            return true;
    return false;
}

} // namespace

// ---- exchange card --------------------------------------------------------------------

OVRINUserBonusCardViewzqv::OVRINUserBonusCardViewzqv() {
    setObjectName(QStringLiteral("bonusExchangeCard"));
    ovrin_setupViews();
    // Needs the labels and the button from the set-up. With no model yet it shows a zero amount
    // and a count of 0 and leaves the button disabled.
    handleData();
}

void OVRINUserBonusCardViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    m_titleL = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Bonus_Current_Redeemed")),
                                         platform::Fonts::system(rewards_metrics::kUserBonusCardViewTitleLFont, platform::FontWeight::Bold), theme.themeMainColor,
                                         Qt::AlignCenter);
    m_amountL = ovrin_createLabelWithText(QString(), platform::Fonts::system(rewards_metrics::kUserBonusCardViewAmountLFont, platform::FontWeight::Bold),
                                          theme.increasePriceColor, Qt::AlignCenter);
    m_amountL->setObjectName(QStringLiteral("exchangeAmount"));
    m_exchangeB = blackNormalStyle(NSLocalizedString(QStringLiteral("Bonus_Exchange")));
    m_exchangeB->setObjectName(QStringLiteral("exchangeButton"));
    // Half the height as the radius gives the button fully round ends; the height constraint below
    // uses the same constant, so the two stay in step.
    setCorner(m_exchangeB, card::kButtonHeight / 2);
    m_timeL = ovrin_createLabelWithText(QString(), platform::Fonts::system(rewards_metrics::kUserBonusCardViewTimeLFont), theme.lightTitleColor, Qt::AlignCenter);
    m_timeL->setObjectName(QStringLiteral("exchangeCount"));
    for (QWidget* view : std::initializer_list<QWidget*>{m_titleL, m_amountL, m_exchangeB, m_timeL})
        ovrin_add(this, view);
    ovrin_makeLayouts(m_titleL, [](platform::ConstraintMaker& make) {
        make.top().equalTo(card::kTitleTop);
        make.centerX().equalTo(0);
        // The title is centred, so a limit on its left edge keeps the same distance on the right
        // as well.
        make.left().greaterThanOrEqualTo(card::kTitleSide);
    });
    ovrin_makeLayouts(m_amountL, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_titleL).bottom).offset(card::kAmountGap);
        make.centerX().equalTo(0);
    });
    ovrin_makeLayouts(m_exchangeB, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_amountL).bottom).offset(card::kButtonGap);
        make.centerX().equalTo(0);
        make.width().equalTo(card::kButtonWidth);
        make.height().equalTo(card::kButtonHeight);
    });
    ovrin_makeLayouts(m_timeL, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_exchangeB).bottom).offset(card::kCountGap);
        make.centerX().equalTo(0);
        // Ends the vertical chain at the card's bottom edge, which lets the content decide the
        // card's height.
        make.bottom().equalTo(0);
    });
    QPointer<OVRINUserBonusCardViewzqv> self(this);
    addEvents(m_exchangeB, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->exchangeRequest();
    });
}

void OVRINUserBonusCardViewzqv::setModel(const std::optional<OVRINUserBonusModelzqv>& model) {
    // An empty model is stored too and resets the card to zero with the button off, unlike the
    // month card, which ignores one.
    m_model = model;
    handleData();
}

void OVRINUserBonusCardViewzqv::setWeakSuperVC(OVRINUserBonusViewControllerzqv* page) { m_weakSuperVC = page; }

// Derives everything the card shows from m_model and m_exchangeKey, so it has to run after a
// change to either of them.
void OVRINUserBonusCardViewzqv::handleData() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QString convertible = m_model ? m_model->convertibleBonus : QString();
    m_amountL->setText(OVRINQuotationUtilzqv::currencyString(m_model ? convertible : QStringLiteral("0")));
    const QString count = m_model && !m_model->exchangeRestCount.isEmpty() ? m_model->exchangeRestCount : QStringLiteral("0");
    // The count is put into the translated line before styling: a template "%@ left" with a count
    // of 3 would read "3 left". The whole line gets the light colour first, then the count alone
    // the darker title colour, so the order of the two steps matters.
    const QString line = NSLocalizedString(QStringLiteral("Bonus_Redeemed_Times")).replace(QStringLiteral("%@"), count);
    platform::AttributedString text(line, platform::TextAttributes().withFont(platform::Fonts::system(rewards_metrics::kUserBonusCardViewTextFont)).withColor(theme.lightTitleColor));
    ovrin_changeWithText(text, count, platform::TextAttributes().withFont(platform::Fonts::system(rewards_metrics::kUserBonusCardViewTextFont)).withColor(theme.titleColor));
    m_timeL->setAttributedText(text);
    // The button needs a model, no exchange under way, a convertible bonus above 0 and at least
    // one exchange left. A bonus of "12.50" with a rest count of "0" therefore keeps it disabled,
    // as does an empty text in either field.
    m_exchangeB->setEnabled(m_model && !m_exchangeKey.isWaiting() && bonusCardPositive(m_model->convertibleBonus)
                            && bonusCardPositive(m_model->exchangeRestCount));
}

void OVRINUserBonusCardViewzqv::exchangeRequest() {
    // Guards the request itself and not just the button, so a second call while one is waiting
    // sends nothing.
    if (m_exchangeKey.isWaiting())
        return;
    const QString key = m_exchangeKey.take();
    // Switched off directly, as the figures have not changed and handleData() need not run until
    // the answer is in.
    m_exchangeB->setEnabled(false);
    // Without a page the exchange is still sent, just with no loading overlay.
    QWidget* overlay = m_weakSuperVC ? m_weakSuperVC->view() : nullptr;
    if (overlay)
        showHUDLoading(overlay);
    QPointer<OVRINUserBonusCardViewzqv> self(this);
    QPointer<OVRINUserBonusViewControllerzqv> page(m_weakSuperVC);
    OVRINUserBonusNetServicezqv::ovrin_exchangeBonusWithModelClass(
        OVRINModelClass::of<OVRINUserBonusModelzqv>(),
        [self, page](const OVRINResponseResultzqv& result) {
            if (self) {
                // The key must learn of the answer before handleData(), which asks isWaiting(); in
                // the other order the button would stay disabled after the answer.
                self->m_exchangeKey.answered(result);
                self->handleData();
            }
            // The new balance is not read from this result: on success the page is asked for the
            // bonus information, and this callback leaves the overlay up. On any other outcome it
            // takes the overlay down. The page is handled even if the card itself is gone.
            if (result.isSuccess() && page)
                page->requetBonusInfo(std::nullopt);
            else if (page)
                dismissHUDLoading(page->view());
        },
        key);
}

// ---- month card -----------------------------------------------------------------------

OVRINUserBonusTypeCardViewzqv::OVRINUserBonusTypeCardViewzqv() {
    using namespace month_card;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("bonusMonthCard"));
    setBackgroundColor(theme.lightBackgroundColor);
    setCorner(this, kCorner);
    const QFont caption = platform::Fonts::system(rewards_metrics::kUserBonusCardViewCaptionFont);
    const QFont value = platform::Fonts::system(rewards_metrics::kUserBonusCardViewValueFont, platform::FontWeight::Medium);
    platform::Label* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Bonus_My_Got")), caption,
                                                       theme.titleColor, Qt::AlignLeft);
    m_bonusL = ovrin_createLabelWithText(QString(), value, theme.titleColor, Qt::AlignRight);
    m_bonusL->setObjectName(QStringLiteral("monthBonus"));
    platform::Label* lotsTitle = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Bonus_Transcations_In_Month")),
                                                           caption, theme.titleColor, Qt::AlignLeft);
    m_lotsL = ovrin_createLabelWithText(QString(), value, theme.titleColor, Qt::AlignRight);
    m_lotsL->setObjectName(QStringLiteral("monthLots"));
    m_detailB = new platform::Button;
    m_detailB->setObjectName(QStringLiteral("monthDetail"));
    m_detailB->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_arrow")));
    // Shared by the button's handler and the card's own tap handler; both end in
    // ovrin_detailAction().
    QPointer<OVRINUserBonusTypeCardViewzqv> self(this);
    m_detailB->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_detailAction();
    });
    // The chevron stands for the whole row: a tap anywhere on the card opens the alert too.
    ::addAction(static_cast<QWidget*>(this), [self] {
        if (self)
            self->ovrin_detailAction();
    });
    for (QWidget* view : std::initializer_list<QWidget*>{title, m_bonusL, lotsTitle, m_lotsL, m_detailB})
        ovrin_add(this, view);
    ovrin_makeLayouts(title, [](platform::ConstraintMaker& make) {
        make.top().equalTo(kTitleTop);
        make.left().equalTo(kTitleLeft);
    });
    ovrin_makeLayouts(m_bonusL, [title](platform::ConstraintMaker& make) {
        make.right().equalTo(-kAmountRight);
        make.centerY().equalTo(title);
    });
    ovrin_makeLayouts(lotsTitle, [title](platform::ConstraintMaker& make) {
        make.left().equalTo(title);
        make.top().equalTo(platform::anchors(title).bottom).offset(kRowGap);
        // The two captions fix the card's height between them. The values on the right and the
        // chevron only align to what is there and add nothing to it.
        make.bottom().equalTo(-kBottom);
    });
    ovrin_makeLayouts(m_lotsL, [this, lotsTitle](platform::ConstraintMaker& make) {
        make.right().equalTo(m_bonusL);
        make.centerY().equalTo(lotsTitle);
    });
    ovrin_makeLayouts(m_detailB, [](platform::ConstraintMaker& make) {
        make.width().height().equalTo(kDetail);
        make.right().equalTo(-kDetailRight);
        make.centerY().equalTo(0);
    });
    // Shown until the first real model arrives, since setModel() skips an empty one and would
    // leave the labels blank.
    m_bonusL->setText(OVRINQuotationUtilzqv::currencyString(QStringLiteral("0")));
    m_lotsL->setText(QStringLiteral("0"));
}

void OVRINUserBonusTypeCardViewzqv::setModel(const std::optional<OVRINUserBonusModelzqv>& model) {
    // An empty model keeps the last figures on screen, and the last m_model with them, so the
    // detail alert stays available.
    if (!model)
        return;
    // Kept whole, because the alert also shows the exchanged equity, which has no label on this
    // card.
    m_model = model;
    m_bonusL->setText(OVRINQuotationUtilzqv::currencyString(model->myBonus.isEmpty() ? QStringLiteral("0") : model->myBonus));
    m_lotsL->setText(model->cumulativeHandMonth.isEmpty() ? QStringLiteral("0") : model->cumulativeHandMonth);
}

OVRINUserBonusAlertzqv* OVRINUserBonusTypeCardViewzqv::ovrin_detailAction() {
    // The alert needs both the bonus and the rules, so a tap before both are present does nothing
    // and the method returns null.
    if (!m_model || !m_rulesModel)
        return nullptr;
    // The alert holds its own copies of the two models, so a later setModel() does not change a
    // sheet that is already open.
    auto* alert = new OVRINUserBonusAlertzqv(*m_model, *m_rulesModel);
    alert->showSheetViewStyleOnParentController(m_weakSuperVC);
    return alert;
}

// ---- task cell ------------------------------------------------------------------------

QSizeF OVRINUserBonusTaskGridViewzqv::itemSize() {
    // Up to 374 the width is a constant; above that it is a third of what remains after taking off
    // 50. A side of 375 gives 325 / 3, about 108.3, and 410 gives exactly 120. Being static, it
    // can be asked before any cell exists.
    const double s = qj_shorterSide();
    if (s <= 374)
        return QSizeF(task::kNarrowWidth, task::kHeight);
    return QSizeF((s - 50) / 3, task::kHeight);
}

void OVRINUserBonusTaskGridViewzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    makeBorder(this, palette::kTaskBorder, 0.5, task::kCorner);
    m_imageView = new platform::ImageView(this);
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_titleL = ovrin_createLabelWithText(QString(), platform::Fonts::system(rewards_metrics::kUserBonusCardViewTitleLSize13Font), theme.titleColor, Qt::AlignCenter);
    m_titleL->setNumberOfLines(0);
    // The name may wrap freely, but its height is capped below, so a long one is also allowed to
    // shrink, down to kNameSmallestScale.
    m_titleL->setAdjustsFontSizeToFitWidth(true);
    m_titleL->setMinimumScaleFactor(task::kNameSmallestScale);
    m_statusL = ovrin_createLabelWithText(QString(), platform::Fonts::system(rewards_metrics::kUserBonusCardViewStatusLFont, platform::FontWeight::Medium),
                                          palette::kTaskBadgeText, Qt::AlignCenter);
    // The badge has a fixed width, so a longer status text shrinks to fit instead of widening it.
    m_statusL->setAdjustsFontSizeToFitWidth(true);
    m_statusL->setBackgroundColor(palette::kTaskBadgeBackground);
    setCorner(m_statusL, task::kBadgeHeight / 2);
    ovrin_add(contentView(), m_imageView);
    // Added after the picture because the two overlap: of siblings, the later one is drawn on top.
    ovrin_add(contentView(), m_titleL);
    ovrin_add(contentView(), m_statusL);
    ovrin_makeLayouts(m_imageView, [](platform::ConstraintMaker& make) {
        make.top().equalTo(0);
        make.centerX().equalTo(0);
        make.width().height().equalTo(task::kImage);
    });
    // Over the foot of the picture, growing upward no further than the foot.
    ovrin_makeLayouts(m_titleL, [this](platform::ConstraintMaker& make) {
        make.width().equalTo(m_imageView);
        make.centerX().equalTo(0);
        make.bottom().equalTo(m_imageView);
        make.height().lessThanOrEqualTo(task::kNameFoot);
    });
    ovrin_makeLayouts(m_statusL, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_imageView).bottom).offset(task::kBadgeGap);
        make.centerX().equalTo(0);
        make.width().equalTo(task::kBadgeWidth);
        make.height().equalTo(task::kBadgeHeight);
    });
}

void OVRINUserBonusTaskGridViewzqv::setModel(const std::optional<OVRINBonusTaskModelzqv>& model) {
    // Without a task the cell is left exactly as it was, earlier content included.
    if (!model)
        return;
    // Makes sure the subviews exist before they are filled. The strip's cell factory has already
    // called it, so this relies on a repeated call not building them twice.
    ovrin_build();
    m_model = model;
    if (!model->icon.isEmpty())
        m_imageView->setImageUrl(QUrl(model->icon));
    else
        m_imageView->setImage(QImage());
    m_titleL->setText(model->name);
    // Text and both colours are set on each fill, so nothing of a reused cell's former status
    // stays; the badge colours from the set-up hold only until then.
    m_statusL->setText(model->statusText());
    m_statusL->setTextColor(model->statusTextColor());
    m_statusL->setBackgroundColor(model->statusBackgroudColor());
}

// ---- task strip -----------------------------------------------------------------------

OVRINUserBonusTaskViewzqv::OVRINUserBonusTaskViewzqv() {
    setObjectName(QStringLiteral("bonusTaskStrip"));
    auto* layout = new platform::CollectionFlowLayout;
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Horizontal);
    // Worked out once, when the strip is built; nothing here updates it afterwards.
    layout->setItemSize(OVRINUserBonusTaskGridViewzqv::itemSize());
    layout->setMinimumLineSpacing(task::kSpacing);
    layout->setMinimumInteritemSpacing(task::kSpacing);
    // The same inset as the title's left edge, so the first task lines up under the title.
    layout->setSectionInset(QMarginsF(centre::kInset, 0, centre::kInset, 0));
    m_collectionView = new platform::CollectionView(layout, this);
    m_collectionView->setObjectName(QStringLiteral("bonusTasks"));
    m_collectionView->setShowsHorizontalScrollIndicator(false);
    m_collectionView->registerCell(cellID<OVRINUserBonusTaskGridViewzqv>(), [] {
        auto* cell = new OVRINUserBonusTaskGridViewzqv;
        cell->ovrin_build();
        return cell;
    });
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    platform::Label* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Bonus_Recommended_Task_Title")),
                                                       platform::Fonts::system(rewards_metrics::kUserBonusCardViewTitleFont, platform::FontWeight::Bold),
                                                       theme.titleColor, Qt::AlignLeft);
    title->setObjectName(QStringLiteral("bonusTasksTitle"));
    ovrin_add(this, title);
    ovrin_makeLayouts(title, [](platform::ConstraintMaker& make) {
        make.top().equalTo(0);
        make.left().equalTo(centre::kInset);
    });
    ovrin_makeLayouts(m_collectionView, [title](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(0);
        make.top().equalTo(platform::anchors(title).bottom).offset(task::kSpacing);
        // As high as a single item, so the tasks stay in one row and scroll sideways.
        make.height().equalTo(task::kHeight);
    });
    // Stays hidden until a list with at least one task has come in. The request is last because
    // its answer reloads the collection view.
    setHidden(true);
    requestTasks();
}

void OVRINUserBonusTaskViewzqv::requestTasks() {
    QPointer<OVRINUserBonusTaskViewzqv> self(this);
    OVRINUserBonusNetServicezqv::ovrin_bonusRecommandTaskWithModelClass(
        OVRINModelClass::of<OVRINBonusTaskModelzqv>(), [self](const OVRINResponseResultzqv& result) {
            if (!self)
                return;
            // A successful answer without a readable list empties the strip, while a failed one
            // keeps the tasks already shown. The list is copied, so the response's data is not
            // needed after the callback.
            if (result.isSuccess()) {
                const auto* tasks = result.responseDataAs<QList<OVRINBonusTaskModelzqv>>();
                self->m_tasks = tasks ? *tasks : QList<OVRINBonusTaskModelzqv>();
            }
            // Runs after success and failure alike. The list has to be in place before
            // reloadData(), which leads back to numberOfItems() and cellForItem(), and the signal
            // comes last so that listeners find visibility and content settled.
            self->setHidden(self->m_tasks.isEmpty());
            self->m_collectionView->reloadData();
            emit self->tasksChanged();
        });
}

int OVRINUserBonusTaskViewzqv::numberOfItems(platform::CollectionView&, int) { return int(m_tasks.size()); }

platform::CollectionViewCell* OVRINUserBonusTaskViewzqv::cellForItem(platform::CollectionView& view,
                                                                     const platform::IndexPath& path) {
    // The cast gives null for a cell of another type, and the index check covers a path that no
    // longer fits the current list.
    auto* cell = qobject_cast<OVRINUserBonusTaskGridViewzqv*>(
        view.dequeueReusableCell(cellID<OVRINUserBonusTaskGridViewzqv>(), path));
    if (cell && path.item() >= 0 && path.item() < m_tasks.size())
        cell->setModel(m_tasks.at(path.item()));
    return cell;
}

void OVRINUserBonusTaskViewzqv::didSelectItem(platform::CollectionView&, const platform::IndexPath& path) {
    selectTask(path.item());
}

void OVRINUserBonusTaskViewzqv::selectTask(int index) {
    // The index may come from a direct call or from before a reload; with three tasks only 0 to 2
    // pass.
    if (index < 0 || index >= m_tasks.size())
        return;
    // A copy, so the task stays valid here even if m_tasks is replaced in the meantime.
    const OVRINBonusTaskModelzqv task = m_tasks.at(index);
    using Type = OVRINBonusTaskModelzqv::StatusType;
    // An open task just leads to its address and takes no key, so it works even while a claim is
    // waiting.
    if (task.statusType() == Type::Open) {
        OVRINRouterzqv::openURLString(task.url, m_weakSuperViewController);
        return;
    }
    // What is left is the claim; a task in any other state ignores the tap.
    if (task.statusType() != Type::Claimable)
        return;
    // One claim at a time, with the key of the tap (the same for a claim sent again after no answer).
    if (m_claimKey.isWaiting())
        return;
    // The key is taken for this task's id, but the waiting check above covers the whole strip:
    // while one task's claim is under way, a tap on another claimable task is dropped.
    const QString key = m_claimKey.take(task.id);
    QPointer<platform::ViewController> page(m_weakSuperViewController);
    if (page)
        showHUDLoading(page->view());
    QPointer<OVRINUserBonusTaskViewzqv> self(this);
    OVRINCouponsNetServicezqv::ovrin_getRedPacketWithId(task.id, [self, page](const OVRINResponseResultzqv& result) {
        // Done for success and failure alike, and before the reload below.
        if (self)
            self->m_claimKey.answered(result);
        if (page) {
            // The loading overlay goes first, as the success message appears on the same view.
            dismissHUDLoading(page->view());
            if (result.isSuccess())
                showHUDSuccess(page->view(), NSLocalizedString(QStringLiteral("Coupons_Receive_Success")));
        }
        // The claimed task is not changed locally; the list is fetched again, so its new state
        // comes from the service. If the strip is gone, the page still gets its message and the
        // reload is skipped.
        if (self && result.isSuccess())
            self->requestTasks();
    }, key);
}
