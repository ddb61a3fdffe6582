/*
 * Builds the top of the activity page: safety tip, logo, title, a two-column grid of deposit tiers
 * ending in the custom amount tile, and an information line. The info model decides between first
 * deposit and limited-time texts, and only a first deposit starts a clock, either for a transfer
 * offer or for the extra cashback. A tap on a tile goes through ovrin_handleItemViews, which keeps
 * one tier selected and reports its index through selectBlock. Both clocks rewrite the information
 * line and end by calling countDownEndBlock. The views find tiles again by tag, so tile order and
 * m_models must stay in step.
 */
#include "funding/screens/activity/OVRINFirstDepositHeaderViewzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "surfaces/bases/web/OVRINH5Url.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "funding/bases/firstdeposit/ActivityMetrics.h"
#include "funding/screens/activity/OVRINFirstDepositCustomAmountViewzqv.h"
#include "funding/screens/activity/OVRINFirstDepositStarterCreditViewzqv.h"
#include "funding/core/payment/DepositAmounts.h"
#include "funding/core/payment/DepositText.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Constraint.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>
#include <QTimer>
#include <cmath>

using namespace activity_metrics;

namespace {

// Takes milliseconds since 1970 as text and gives day and short month. The text is read as a
// double, so a value with a decimal part or exponent is accepted; text that is no number counts as
// 0, the start of 1970.
QString headerDate(const QString& milliseconds) {
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("dd MMM"));
    return formatter.ovrin_stringFromDate(QDateTime::fromMSecsSinceEpoch(qint64(milliseconds.toDouble())));
}

// Pads each part to two digits: 1, 2 and 3 give 01:02:03. Two is a minimum, so 100 hours give
// 100:00:00, which is nine characters; code that replaces the clock inside a text must not assume
// eight.
QString headerClock(qint64 hours, qint64 minutes, qint64 seconds) {
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

} // namespace

OVRINFirstDepositHeaderViewzqv*
OVRINFirstDepositHeaderViewzqv::ovrin_viewWithInfoModel(const OVRINActivityDepositInfoModelPtr& info) {
    return new OVRINFirstDepositHeaderViewzqv(info);
}

// A null info is replaced by an empty model, because the methods below dereference m_infoModel
// without checking it. The clocks are started before the views exist, and the size is measured
// last, when all constraints are in place.
OVRINFirstDepositHeaderViewzqv::OVRINFirstDepositHeaderViewzqv(const OVRINActivityDepositInfoModelPtr& info)
    : m_infoModel(info ? info : std::make_shared<OVRINActivityDepositInfoModelzqv>()) {
    m_models = m_infoModel->u_depositBonus();
    if (m_infoModel->firstDeposit) {
        // A visible transfer offer takes precedence over the cashback countdown, so the
        // constructor starts one of the two clocks at most. The remaining time arrives in
        // milliseconds and is divided down to seconds: 90000 becomes 90. A missing activity record
        // is read as a default one.
        const OVRINTransferInfoModelPtr transfer = m_infoModel->ovrin_transferInfoModel;
        if (transfer && !transfer->ovrin_hidden())
            startTransferCountdown();
        else
            setExpiredTime(m_infoModel->firstDepositActivityInfo.value_or(OVRINFirstDepositActivityInfoModelzqv{})
                               .extraCashbackRemainingTime
                           / 1000.0);
    }
    m_historyModel = m_infoModel->u_depositHistory();
    ovrin_setupViews();
    const int width = int(qj_shorterSide());
    // The width is fixed and the height left open, so the height comes from the constraints,
    // including a title wrapped over several lines. This happens once; a later text change does
    // not resize the header here.
    const QSize fitting = platform::AutoLayout::fittingSize(this, width, std::nullopt);
    setGeometry(0, 0, width, fitting.height());
}

// A timer exists only if its accessor was called, hence the checks. Going through timer() or
// transferTimer() here would create one just to stop it.
OVRINFirstDepositHeaderViewzqv::~OVRINFirstDepositHeaderViewzqv() {
    if (m_timer)
        m_timer->invalidate();
    if (m_transferTimer)
        m_transferTimer->invalidate();
}

// The cap comes from a different place for each activity kind: the model's maximum cash bonus for
// a first deposit, the limited-time record's limit otherwise. Missing values fall back to a null
// string or a default record.
QString OVRINFirstDepositHeaderViewzqv::bonusCapText(const OVRINActivityDepositInfoModelzqv& info) {
    const QString cap =
        info.firstDeposit
            ? info.u_maxCashBonus().value_or(QString())
            : info.limitedTimeActivityInfo.value_or(OVRINLimitedTimeActivityInfoModelzqv{}).cashBonusLimit;
    return OVRINQuotationUtilzqv::currencyString(qj_decimalNumberString(cap));
}

// Every occurrence of the marker in the server's description is replaced by the cap as currency
// text. A description without the marker is returned unchanged, and the cap is then not worked
// out.
QString OVRINFirstDepositHeaderViewzqv::titleText(const OVRINActivityDepositInfoModelzqv& info) {
    static const QString marker = QStringLiteral("#{bonusCap}");
    QString title = info.u_description;
    if (title.contains(marker))
        title.replace(marker, bonusCapText(info));
    return title;
}

// Creates and adds the views, then chains them from top to bottom: tip, logo, title, grid,
// information line, white strip. The strip is tied to the bottom of the header, which closes the
// chain and lets the constructor measure a height. The grid and the information text are filled
// last because they need m_contentView and m_bottomTextLabel.
void OVRINFirstDepositHeaderViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    auto* background = new platform::ImageView(platform::Images::named(QStringLiteral("first_deposit_bg")));
    background->setContentMode(platform::ContentMode::ScaleAspectFill);
    background->setClipsToBounds(true);
    auto* tip = new platform::View;
    tip->setObjectName(QStringLiteral("safeTip"));
    tip->setCornerRadius(kHeaderTipCorner);
    tip->setBorder(1.0 / devicePixelRatioF(), Qt::white);
    auto* shield = new platform::ImageView(platform::Images::named(QStringLiteral("first_deposit_safe_shield")));
    // Line breaks in the translated tip become spaces, so the text wraps only where the width
    // requires it.
    platform::Label* tipLabel = ovrin_createLabelWithText(
        NSLocalizedString(QStringLiteral("Activity_Deposit_Safe_Tip")).replace(QLatin1Char('\n'), QLatin1Char(' ')),
        platform::Fonts::system(kHeaderTipFont), kHeaderTip, Qt::AlignLeft);
    tipLabel->setNumberOfLines(0);
    ::addAction(static_cast<QWidget*>(tip), [] { OVRINRouterzqv::openURLString(OVRINH5Url::tradixUrl(), nullptr); });
    auto* logo = new platform::ImageView(platform::Images::named(QStringLiteral("first_deposit_logo")));
    m_titleLabel = ovrin_createLabelWithText(titleText(*m_infoModel),
                                             platform::Fonts::system(kHeaderTitleFont, platform::FontWeight::Semibold),
                                             Qt::white, Qt::AlignCenter);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setNumberOfLines(0);
    m_contentView = new platform::View;
    m_bottomTextLabel =
        ovrin_createLabelWithText(QString(), platform::Fonts::system(kHeaderInfoFont), Qt::white, Qt::AlignLeft);
    m_bottomTextLabel->setObjectName(QStringLiteral("bottomTextLabel"));
    m_bottomTextLabel->setNumberOfLines(0);
    m_bottomImageView = new platform::ImageView(platform::Images::named(QStringLiteral("first_deposit_limit")));
    m_bottomImageView->setTintColor(Qt::white);
    auto* strip = new platform::View;
    strip->setBackgroundColor(Qt::white);

    for (QWidget* child : {static_cast<QWidget*>(background), static_cast<QWidget*>(tip), static_cast<QWidget*>(logo),
                           static_cast<QWidget*>(m_titleLabel), static_cast<QWidget*>(m_contentView),
                           static_cast<QWidget*>(m_bottomTextLabel), static_cast<QWidget*>(m_bottomImageView),
                           static_cast<QWidget*>(strip)})
        ovrin_add(this, child);
    ovrin_add(tip, shield);
    ovrin_add(tip, tipLabel);

    const int side = int(qj_shorterSide());
    ovrin_makeLayouts(background, [this, side](platform::ConstraintMaker& make) {
        make.edges().equalTo(this);
        make.width().equalTo(side);
    });
    // The picture fills whatever height the content needs; its own height is no wish.
    platform::setContentHuggingPriority(background, platform::LayoutAxis::Vertical, 1);
    // Together with the low hugging priority this keeps the picture's natural height from
    // stretching the header or resisting a smaller one.
    platform::setContentCompressionResistancePriority(background, platform::LayoutAxis::Vertical, 1);
    // Centred, with a minimum left margin and no fixed size: the tip takes its height from the
    // label inside it, and the margin on the left also limits the right because of the centring.
    ovrin_makeLayouts(tip, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(this).offset(kHeaderTipTop);
        make.centerX().equalTo(this);
        make.left().greaterThanOrEqualTo(this).offset(kSide);
    });
    ovrin_makeLayouts(shield, [tip](platform::ConstraintMaker& make) {
        make.left().equalTo(tip).offset(kHeaderTipInset);
        make.centerY().equalTo(tip);
        make.size().equalTo(QSize(kHeaderShield, kHeaderShield));
    });
    // Tied to the tip at the top, right and bottom and to the shield on the left, so a label of
    // several lines makes the tip taller.
    ovrin_makeLayouts(tipLabel, [tip, shield](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(shield).right).offset(2);
        make.right().equalTo(tip).offset(-8);
        make.top().equalTo(tip).offset(2.5);
        make.bottom().equalTo(tip).offset(-2.5);
    });
    ovrin_makeLayouts(logo, [this, tip](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().equalTo(platform::anchors(tip).bottom).offset(kHeaderLogoGap);
        make.size().equalTo(QSize(kHeaderLogo, kHeaderLogo));
    });
    ovrin_makeLayouts(m_titleLabel, [this, logo](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(logo).bottom).offset(kHeaderTitleGap);
        // Full width, so that a title of several lines is measured as it wraps.
        make.left().equalTo(this).offset(kSide);
        make.right().equalTo(this).offset(-kSide);
    });
    ovrin_makeLayouts(m_contentView, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kHeaderGridGap);
    });
    ovrin_makeLayouts(m_bottomTextLabel, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_contentView).bottom).offset(kHeaderInfoGap);
        make.left().equalTo(this).offset(kHeaderInfoLeft);
        make.right().equalTo(this).offset(-kSide);
    });
    ovrin_makeLayouts(m_bottomImageView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kSide);
        make.centerY().equalTo(m_bottomTextLabel);
        make.size().equalTo(QSize(kHeaderInfoIcon, kHeaderInfoIcon));
    });
    // Touches both the information line and the bottom of the header. Without either tie the
    // fitting height would no longer follow from the content.
    ovrin_makeLayouts(strip, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(this);
        make.top().equalTo(platform::anchors(m_bottomTextLabel).bottom).offset(kHeaderStripGap);
        make.height().equalTo(kHeaderStripHeight);
    });
    // The rounding depends on the final size, which is not known yet, so it is applied in the
    // layout callback and again whenever the strip is laid out.
    strip->setLayoutCallback([](platform::View* view) {
        qj_addRoundedCorners(view, platform::Corner::TopLeft, QSizeF(kHeaderStripCorner, kHeaderStripCorner));
    });
    buildGrid();
    buildInformationLine();
    // The line is built and kept up to date, but not shown.
    m_bottomTextLabel->setAlpha(0);
    // Transparent views keep their place in the layout, so the header's height still includes the
    // information line.
    m_bottomImageView->setAlpha(0);
}

// Places the tiers in two columns, left for even indexes and right for odd ones, and puts the
// custom amount tile in the next free place.
void OVRINFirstDepositHeaderViewzqv::buildGrid() {
    // The 45 taken off the screen width is shared out before halving: a side of 375 gives tiles
    // 165 wide. The value is cut to a whole number when the size is set.
    const double w = (qj_shorterSide() - 45) / 2;
    QPointer<OVRINFirstDepositHeaderViewzqv> self(this);
    QWidget* previous = nullptr;
    for (qsizetype i = 0; i < m_models.size(); ++i) {
        auto* tile = new OVRINFirstDepositStarterCreditViewzqv;
        // Tags run from kTileTagBase upwards in model order, and tiles() and ovrin_handleItemViews
        // look the tiles up by them. The range should stay clear of other tags below this view,
        // such as the one the custom tile gives its input cell.
        tile->setTag(kTileTagBase + int(i));
        tile->setObjectName(QStringLiteral("tierTile%1").arg(i));
        const qint64 index = i;
        // The block carries the index, not the tile, and a QPointer to the header, so a call after
        // the header is gone does nothing.
        tile->selectBlock = [self, index] {
            if (self)
                self->ovrin_handleItemViews(index);
        };
        tile->setModel(m_models.at(i));
        ovrin_add(m_contentView, tile);
        const bool even = i % 2 == 0;
        QWidget* above = previous;
        ovrin_makeLayouts(tile, [this, even, above, w](platform::ConstraintMaker& make) {
            make.size().equalTo(QSize(int(w), kHeaderTileHeight));
            // An even tile opens a row: it hangs below the previous tile, the right one of the row
            // above, or at the top when it is the first. An odd tile lines its top up with the
            // previous tile. So tile 2 goes below tile 1, and tile 3 goes beside tile 2.
            if (even) {
                make.left().equalTo(m_contentView).offset(kSide);
                if (above)
                    make.top().equalTo(platform::anchors(above).bottom).offset(kHeaderTileRowGap);
                else
                    make.top().equalTo(m_contentView);
            } else {
                make.right().equalTo(m_contentView).offset(-kSide);
                make.top().equalTo(above);
            }
        });
        previous = tile;
    }
    m_customAmountView = new OVRINFirstDepositCustomAmountViewzqv;
    m_customAmountView->setObjectName(QStringLiteral("customAmountView"));
    ovrin_add(m_contentView, m_customAmountView);
    // An odd number of tiers leaves the right half of the last row free. With 5 tiers the custom
    // tile goes beside the fifth, with 4 it opens a third row on the left, and with none it stands
    // at the top left.
    const bool afterOdd = m_models.size() % 2 == 1;
    QWidget* last = previous;
    ovrin_makeLayouts(m_customAmountView, [this, afterOdd, last, w](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(int(w), kHeaderTileHeight));
        if (afterOdd) {
            make.right().equalTo(m_contentView).offset(-kSide);
            make.top().equalTo(last);
        } else {
            make.left().equalTo(m_contentView).offset(kSide);
            if (last)
                make.top().equalTo(platform::anchors(last).bottom).offset(kHeaderTileRowGap);
            else
                make.top().equalTo(m_contentView);
        }
        // The custom tile is always the last one, so its bottom sets the height of the content
        // view; everything below the grid is positioned from there.
        make.bottom().equalTo(m_contentView);
    });
    m_contentView->setLayoutCallback([](platform::View* view) {
        qj_addRoundedCorners(view, platform::Corner::Top, QSizeF(kHeaderGridCorner, kHeaderGridCorner));
    });
}

void OVRINFirstDepositHeaderViewzqv::buildInformationLine() {
    // A start of -1 means that the line has no clock in it; ovrin_countdownTick then counts on but
    // leaves the text alone.
    m_timeStart = -1;
    m_timeLength = 0;
    if (!m_infoModel->firstDeposit) {
        const OVRINLimitedTimeActivityInfoModelzqv limited =
            m_infoModel->limitedTimeActivityInfo.value_or(OVRINLimitedTimeActivityInfoModelzqv{});
        QString line = deposit_text::format(NSLocalizedString(QStringLiteral("Activity_Deposit_Max_Bonus")),
                                            {OVRINQuotationUtilzqv::currencyString(limited.cashBonusLimit)});
        line += QLatin1Char('\n');
        // The second line shows what is left of the bonus, the limit less what was acquired: 100
        // and 30 give 70.
        line += deposit_text::format(NSLocalizedString(QStringLiteral("Activity_Deposit_Current_Bonus")),
                                     {OVRINQuotationUtilzqv::currencyString(
                                         decimal::subtract(limited.cashBonusLimit, limited.acquiredCashBonus))});
        // The period is added only if both ends are known, so no half range can appear.
        if (!limited.startTime.isEmpty() && !limited.endTime.isEmpty())
            line += QStringLiteral("\n%1 %2-%3")
                        .arg(NSLocalizedString(QStringLiteral("Activity_Deposit_Time_Limit")),
                             headerDate(limited.startTime), headerDate(limited.endTime));
        m_bottomTextLabel->setText(line);
        return;
    }
    QString line = NSLocalizedString(QStringLiteral("First_Deposit_Tip"));
    if (m_expiredTime > 0) {
        line += QLatin1Char('\n') + NSLocalizedString(QStringLiteral("First_Deposit_Double")) + QLatin1Char('\n');
        // Remembers where the clock stands and how long it is, so a tick can replace just those
        // characters. The zeros are a placeholder until the first tick. The position is the length
        // of the text before it, so it holds for any translation.
        m_timeStart = int(line.size());
        line += QStringLiteral("00:00:00");
        m_timeLength = 8;
    }
    m_bottomTextLabel->setText(line);
}

// Looks the tiles up by tag in model order and skips any that are not found. The const_cast is
// there because viewWithTag is called on a non-const view; nothing is changed.
QList<OVRINFirstDepositStarterCreditViewzqv*> OVRINFirstDepositHeaderViewzqv::tiles() const {
    QList<OVRINFirstDepositStarterCreditViewzqv*> out;
    for (int i = 0; i < m_models.size(); ++i)
        if (auto* tile = qobject_cast<OVRINFirstDepositStarterCreditViewzqv*>(
                const_cast<OVRINFirstDepositHeaderViewzqv*>(this)->viewWithTag(kTileTagBase + i)))
            out.append(tile);
    return out;
}

// Selects a tier as if it had been tapped. The amounts are compared by deposit_amounts::compare
// and not as plain text. The first match wins.
void OVRINFirstDepositHeaderViewzqv::selectAmount(const QString& amount) {
    const QList<OVRINFirstDepositStarterCreditViewzqv*> all = tiles();
    if (all.isEmpty())
        return;
    // The first tile is the fallback, so an amount that matches no tier still ends in a selection.
    // Without any tiles nothing is selected or reported.
    OVRINFirstDepositStarterCreditViewzqv* chosen = all.first();
    for (OVRINFirstDepositStarterCreditViewzqv* tile : all) {
        if (tile->model() && deposit_amounts::compare(tile->model()->money, amount) == 0) {
            chosen = tile;
            break;
        }
    }
    chosen->setSelected(true);
    // Runs the tile's own block, which leads to ovrin_handleItemViews; that deselects the other
    // tiles and reports the index to the owner.
    if (chosen->selectBlock)
        chosen->selectBlock();
}

// Clears the tier tiles only. selectBlock is not called from here, so the owner is not told.
void OVRINFirstDepositHeaderViewzqv::unselectAll() {
    for (OVRINFirstDepositStarterCreditViewzqv* tile : tiles())
        tile->setSelected(false);
}

// Goes through all tiers so that exactly the given index ends up selected. selectBlock runs in the
// middle of the loop, when tiles after the chosen one may still look selected. The custom amount
// tile is not reached by this loop.
void OVRINFirstDepositHeaderViewzqv::ovrin_handleItemViews(qint64 index) {
    for (int i = 0; i < m_models.size(); ++i) {
        auto* tile = qobject_cast<OVRINFirstDepositStarterCreditViewzqv*>(viewWithTag(kTileTagBase + i));
        if (!tile)
            continue;
        if (i == index) {
            tile->setSelected(true);
            if (selectBlock)
                selectBlock(index);
        } else {
            tile->setSelected(false);
        }
    }
}

// Created on first use and then kept, so pausing and starting again work on the same timer. It
// repeats, and its handler checks that the header still exists.
platform::Timer& OVRINFirstDepositHeaderViewzqv::timer() {
    if (!m_timer) {
        QPointer<OVRINFirstDepositHeaderViewzqv> self(this);
        m_timer = std::make_unique<platform::Timer>(kCountdownTick, true, this, [self] {
            if (self)
                self->ovrin_countdownTick();
        });
    }
    return *m_timer;
}

// Built the same way as timer(), but it drives ovrin_transferTick and has its own running flag, so
// either clock can stop without the other.
platform::Timer& OVRINFirstDepositHeaderViewzqv::transferTimer() {
    if (!m_transferTimer) {
        QPointer<OVRINFirstDepositHeaderViewzqv> self(this);
        m_transferTimer = std::make_unique<platform::Timer>(kCountdownTick, true, this, [self] {
            if (self)
                self->ovrin_transferTick();
        });
    }
    return *m_transferTimer;
}

void OVRINFirstDepositHeaderViewzqv::startCountdown() {
    // The timer's own first tick comes one interval later; the extra tick below fills in the clock
    // without that wait. It also takes a second off, so a countdown of 3661 seconds first shows
    // 01:01:00.
    timer().start();
    m_timerStarted = true;
    // The first tick on the next turn of the loop, once the views exist.
    QPointer<OVRINFirstDepositHeaderViewzqv> self(this);
    QTimer::singleShot(0, this, [self] {
        // The countdown may have ended between the call and this turn of the loop, so its state is
        // checked again.
        if (self && self->countdownRunning())
            self->ovrin_countdownTick();
    });
}

// Follows startCountdown: the timer first, then one early tick from the event loop, since the
// constructor gets here before the label is created.
void OVRINFirstDepositHeaderViewzqv::startTransferCountdown() {
    transferTimer().start();
    m_transferStarted = true;
    QPointer<OVRINFirstDepositHeaderViewzqv> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->transferRunning())
            self->ovrin_transferTick();
    });
}

// Takes seconds. Zero or less is stored but starts nothing, and a clock that is already running
// then ends on its next tick.
void OVRINFirstDepositHeaderViewzqv::setExpiredTime(double seconds) {
    m_expiredTime = seconds;
    if (seconds > 0)
        startCountdown();
}

// Splits the remaining seconds by cutting, not rounding: 3725.9 gives 1 hour, then 125.9 left for
// 2 minutes, then 5 seconds, so 01:02:05. Hours are not limited to a day.
QString OVRINFirstDepositHeaderViewzqv::timeString() const {
    const double t = m_expiredTime;
    const qint64 hours = qint64(std::trunc(t / 3600));
    const qint64 minutes = qint64(std::trunc((t - 3600.0 * double(hours)) / 60));
    const qint64 seconds = qint64(std::trunc(t - 3600.0 * double(hours) - 60.0 * double(minutes)));
    return headerClock(hours, minutes, seconds);
}

void OVRINFirstDepositHeaderViewzqv::ovrin_countdownTick() {
    // Checked before counting down, so zero is shown for a full tick: with 1 second left this tick
    // shows 00:00:00 and the next one stops the clock and calls countDownEndBlock.
    if (m_expiredTime <= 0) {
        if (m_timer)
            m_timer->pause();
        m_timerStarted = false;
        if (countDownEndBlock)
            countDownEndBlock();
        return;
    }
    // Each tick counts as one second and the real clock is not consulted, so the value is only as
    // exact as the timer.
    m_expiredTime -= 1;
    if (!m_bottomTextLabel || m_timeStart < 0)
        return;
    QString line = m_bottomTextLabel->text();
    const QString time = timeString();
    // Replaces the old clock and then stores the new position and length. The length can change,
    // for example from 100:00:00 to 99:59:59, and a stale one would remove a wrong number of
    // characters on the next tick.
    line.replace(m_timeStart, m_timeLength, time);
    m_timeStart = int(line.indexOf(time));
    m_timeLength = int(time.size());
    m_bottomTextLabel->setText(line);
}

// The transfer offer is read from the model anew on each tick, so an offer that was removed or has
// become hidden ends the countdown here.
void OVRINFirstDepositHeaderViewzqv::ovrin_transferTick() {
    const OVRINTransferInfoModelPtr transfer = m_infoModel->ovrin_transferInfoModel;
    if (!transfer || transfer->ovrin_hidden()) {
        if (m_transferTimer)
            m_transferTimer->pause();
        m_transferStarted = false;
        if (countDownEndBlock)
            countDownEndBlock();
        return;
    }
    // The remaining time is kept in milliseconds in the shared offer itself, not in this view. Any
    // other holder of the same object sees it shrink, and a second countdown on it would make it
    // run twice as fast.
    transfer->nextTime -= 1000;
    handleBototmInfoLabelText();
}

// Rebuilds the whole line from the offer's text each time, unlike the cashback countdown, which
// patches the text in place. Without an offer the line and its icon are hidden, and nothing here
// shows them again.
void OVRINFirstDepositHeaderViewzqv::handleBototmInfoLabelText() {
    const OVRINTransferInfoModelPtr transfer = m_infoModel->ovrin_transferInfoModel;
    if (!m_bottomTextLabel)
        return;
    if (!transfer) {
        m_bottomTextLabel->hide();
        m_bottomImageView->hide();
        return;
    }
    // Whole seconds by integer division: a nextTime of 3725999 gives 3725 and thus 01:02:05.
    const qint64 s = transfer->nextTime / 1000;
    const qint64 hours = s / 3600;
    const qint64 minutes = (s - 3600 * hours) / 60;
    const QString time = headerClock(hours, minutes, s - 3600 * hours - 60 * minutes);
    QString line = transfer->ovrin_string();
    // Has to be asked before the replacement, which removes the placeholder. Without one there is
    // no clock to colour.
    const bool timed = line.contains(OVRINTransferInfoModel::ovrin_time_placeholder());
    line.replace(OVRINTransferInfoModel::ovrin_time_placeholder(), time);
    platform::AttributedString text(line);
    if (timed) {
        // The position is searched in the finished line because the clock may be longer or shorter
        // than the placeholder it replaced. Only those characters get the countdown colour.
        const qsizetype at = line.indexOf(time);
        text.addAttributes(platform::TextAttributes().withColor(kHeaderCountdown),
                           int(at), int(time.size()));
    }
    m_bottomTextLabel->setAttributedText(text);
}
