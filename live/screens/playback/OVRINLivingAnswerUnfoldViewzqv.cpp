/*
 * Shows watch-time rewards as a strip of three items joined by four bars, and as a small badge for
 * the folded state. updateStrip takes a progress record, gives each item its step and fills the
 * bars from the seconds watched. An item turns its step's status into a button state, and a tap on
 * a claimable one goes to the live room currently on screen. Strip and badge each report a fold
 * tap through their own foldBlock.
 */
#include "live/screens/playback/OVRINLivingAnswerUnfoldViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/screens/playback/OVRINLivingViewControllerzqv.h"
#include "live/screens/playback/PlaybackMetrics.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"

#include <QDateTime>
#include <QMouseEvent>

namespace {

constexpr int kRewardBarHeight = 4;
// Centres the bars on the amount labels: 26 + 4 / 2 and 20 + 16 / 2 are both 28.
constexpr int kRewardBarTop = 26;
constexpr int kRewardEdgeBar = 15;
constexpr int kRewardGap = 4;
constexpr int kRewardLabelTop = 20;
constexpr int kRewardLabelHeight = 16;
constexpr int kRewardIcon = 24;
constexpr int kRewardButtonHeight = 17;
constexpr int kRewardButtonGap = 10;
constexpr int kRewardItemWidth = 64;
// Label, gap and button end at 20 + 16 + 10 + 17 = 63, which leaves 6 below the button.
constexpr int kRewardContainerHeight = 69;
constexpr int kRewardSide = 15;
constexpr int kRewardArrow = 20;
constexpr int kRewardBubbleHeight = 18;
// Taken once from a default LiveColours, not from the shared theme manager as the other colours
// are.
const QColor kRewardLink = LiveColours().playbackLink;

// answerTime is in milliseconds. A time still to come gives its clock time and a space, such as
// "14:30 ", ready to stand before the link text; zero or a time already reached gives a null
// string.
QString rewardNowPrefix(double answerTime) {
    const double seconds = answerTime / 1000.0;
    if (seconds <= 0 || double(QDateTime::currentMSecsSinceEpoch()) / 1000.0 >= seconds)
        return QString();
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("H:mm"));
    return formatter.format(QDateTime::fromMSecsSinceEpoch(qint64(answerTime))) + QLatin1Char(' ');
}

} // namespace

// ---- bar ---------------------------------------------------------------------------------

OVRINLivingAnswerProgressViewzqv::OVRINLivingAnswerProgressViewzqv(QWidget* parent) : platform::View(parent) {
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.unfoldTrack);
    m_progressView = new platform::View;
    m_progressView->setBackgroundColor(kRewardLink);
    addSubview(m_progressView);
    m_progressView->setGeometry(0, 0, 0, height());
}

// Testing value <= min first also covers min == max, so the division never sees a zero range. For
// 450 between 300 and 600 the fraction is 0.5, and a bar 41 wide is filled to int(20.5 + 0.5) =
// 21.
void OVRINLivingAnswerProgressViewzqv::updateProgress(double value, double min, double max) {
    if (value <= min)
        m_fraction = 0;
    else if (value >= max)
        m_fraction = 1;
    else
        m_fraction = (value - min) / (max - min);
    m_progressView->setGeometry(0, 0, int(width() * m_fraction + 0.5), height());
}

void OVRINLivingAnswerProgressViewzqv::resizeEvent(QResizeEvent* event) {
    platform::View::resizeEvent(event);
    // The fraction is kept from the last update, so a resize redraws the fill without needing the
    // progress again.
    m_progressView->setGeometry(0, 0, int(width() * m_fraction + 0.5), height());
}

// ---- item --------------------------------------------------------------------------------

OVRINLivingAnswerItemViewzqv::OVRINLivingAnswerItemViewzqv(const QString& amount, const QString& time, bool isAnswer,
                                                           QWidget* parent)
    : platform::View(parent), isAnswer(isAnswer), amount(amount), time(time) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The left inset of 26 keeps the text clear of the 24-wide icon laid over the label's left
    // end.
    m_amountLabel = OVRINLabelzqv::labelWithInset(QMarginsF(26, 0, 4, 0), QString(), Qt::white,
                                                  platform::Fonts::named(QStringLiteral("Roboto-Medium"), live_playback_metrics::kLivingAnswerUnfoldViewAmountLabelFont),
                                                  Qt::AlignLeft | Qt::AlignVCenter);
    m_amountLabel->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.unfoldTrack);
    m_amountLabel->setCornerRadius(8);
    addSubview(m_amountLabel);
    m_imageView = new platform::ImageView(platform::Images::named(
        isAnswer ? QStringLiteral("ovrin_image_answer_gift") : QStringLiteral("ovrin_image_answer_coin")));
    addSubview(m_imageView);
    m_button = new platform::Button;
    m_button->setFont(platform::Fonts::system(live_playback_metrics::kLivingAnswerUnfoldViewButtonFont, platform::FontWeight::Medium));
    m_button->setTitleColor(theme.titleColor);
    // This picture belongs to the disabled state, which ovrin_updateProgressModel sets for a
    // reward already received.
    m_button->setImage(platform::Images::named(QStringLiteral("ovrin_image_answer_complete")), platform::ControlState::Disabled);
    m_button->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control*) { buttonTapped(); });
    addSubview(m_button);
    showAmount();
    m_button->setTitle(time + QStringLiteral("min"));
    resize(kRewardItemWidth, kRewardContainerHeight);
}

void OVRINLivingAnswerItemViewzqv::showAmount() { m_amountLabel->setText(QStringLiteral("+$") + amount); }

void OVRINLivingAnswerItemViewzqv::resizeEvent(QResizeEvent* event) {
    platform::View::resizeEvent(event);
    layoutItem();
}

// Runs on every resize and again after every update, because a new title changes the button's size
// hint.
void OVRINLivingAnswerItemViewzqv::layoutItem() {
    m_amountLabel->setGeometry(0, kRewardLabelTop, width(), kRewardLabelHeight);
    // The icon is taller than the label, so it starts at 20 + (16 - 24) / 2 = 16 and stands out 4
    // above and below.
    m_imageView->setGeometry(0, kRewardLabelTop + (kRewardLabelHeight - kRewardIcon) / 2, kRewardIcon, kRewardIcon);
    // A title wider than the item widens the button evenly on both sides: 80 in an item of 64 puts
    // it at x -8.
    const int buttonWidth = std::max(width(), m_button->sizeHint().width());
    m_button->setGeometry((width() - buttonWidth) / 2, kRewardLabelTop + kRewardLabelHeight + kRewardButtonGap, buttonWidth,
                          kRewardButtonHeight);
}

// Compares a time in milliseconds with the clock; zero counts as already reached.
bool OVRINLivingAnswerItemViewzqv::canAnswer(double answerTime) {
    return answerTime / 1000.0 <= double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

void OVRINLivingAnswerItemViewzqv::ovrin_updateProgressModel(const OVRINLivingRewardProgressModelzqv& progress, int index,
                                                             double answerTime) {
    // Stored before the index check, so buttonTapped sees the newest progress even when this item
    // has no step in it.
    progressModel = progress;
    if (index < 0 || index >= progress.rewardList.size())
        return;
    const OVRINLivingRewardProgressListModelzqv& step = progress.rewardList.at(index);
    const qint64 watched = progress.u_totalWatchTime();
    // The quiz item prefers the cash-back amount of the answer reward, then the question reward.
    // If the result is a null string, it shows its step's own reward like the other items.
    const QString quizAmount =
        !progress.answerRewardCashback.isEmpty() ? progress.answerRewardCashback : progress.questionReward;
    amount = isAnswer && !quizAmount.isNull() ? quizAmount : step.rewardCashBack;
    // This string is both the title's minutes and the argument buttonTapped passes to claim.
    time = QString::number(step.time);
    showAmount();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Watched time is in seconds and the step in minutes: a 5-minute step changes colour at 300,
    // not at 299.
    m_amountLabel->setBackgroundColor(watched < 60 * step.time ? OVRINThemeManagerzqv::sharedManager().live.unfoldTrack
                                                               : theme.themeAuxiliaryColor);
    // The selected flag marks a reward that can be taken, and buttonTapped goes by it. Here the
    // button stays enabled but unselected, so a tap does nothing. A status that matches none of
    // the three branches leaves the button as it was.
    if (step.status == live_reward_status::kUnReceive) {
        m_button->setTitle(time + QStringLiteral("min"));
        m_button->setAttributedTitle({}, platform::ControlState::Selected);
        m_button->setSelected(false);
        m_button->setEnabled(true);
    } else if (step.status == live_reward_status::kCanReceive) {
        m_button->setTitle(QString());
        QString link;
        // The quiz item needs a question reward to show the answer link, with the opening time in
        // front while that is still to come. In all other cases the link is the plain claim text.
        if (isAnswer && !progress.questionReward.isEmpty())
            link = (canAnswer(answerTime) ? QString() : rewardNowPrefix(answerTime))
                   + NSLocalizedString(QStringLiteral("Living_Answer")) + QStringLiteral(">>");
        else
            link = NSLocalizedString(QStringLiteral("Coupons_Status_Receive"));
        const QColor linkColour = kRewardLink;
        platform::TextAttributes attributes = platform::TextAttributes()
                                                  .withFont(platform::Fonts::system(live_playback_metrics::kLivingAnswerUnfoldViewAttributesFont, platform::FontWeight::Medium))
                                                  .withColor(linkColour);
        attributes.underline = true;
        attributes.underlineColor = linkColour;
        // The link is set for the selected state only, so it shows because of the setSelected call
        // that follows.
        m_button->setAttributedTitle(platform::AttributedString(link, attributes), platform::ControlState::Selected);
        m_button->setSelected(true);
        m_button->setEnabled(true);
    } else if (step.status == live_reward_status::kReceived) {
        // With no title and the button disabled, only the completed picture remains, and taps no
        // longer arrive.
        m_button->setTitle(QString());
        m_button->setSelected(false);
        m_button->setEnabled(false);
    }
    layoutItem();
}

void OVRINLivingAnswerItemViewzqv::buttonTapped() {
    if (!m_button->isSelected())
        return;
    // The room is looked up at the tap, so the item keeps no pointer to it. If another screen is
    // current, the cast gives null and the tap is dropped.
    auto* room = qobject_cast<OVRINLivingViewControllerzqv*>(CommonKit::currentViewController());
    if (!room)
        return;
    // This test must match the one that picks the link text, or the button would promise one
    // action and do the other. progressModel is unset until the first update.
    if (isAnswer && progressModel && !progressModel->questionReward.isEmpty())
        room->answer();
    else
        room->claim(time);
}

// ---- strip -------------------------------------------------------------------------------

OVRINLivingAnswerUnfoldViewzqv::OVRINLivingAnswerUnfoldViewzqv(QWidget* parent) : platform::View(parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_container = new platform::View;
    m_container->setBackgroundColor(theme.backgroundColor);
    m_container->setCornerRadius(9);
    m_container->setShadow(platform::Shadow{OVRINThemeManagerzqv::sharedManager().live.answerCardShadow, 1, QPointF(0, 0), 9, {}});
    addSubview(m_container);
    m_leftContainer = new platform::View;
    m_container->addSubview(m_leftContainer);
    m_arrowImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_answer_fold")));
    m_container->addSubview(m_arrowImageView);
    auto* tap = new platform::TapGestureRecognizer(m_arrowImageView);
    connect(tap, &platform::GestureRecognizer::action, this, [this] {
        if (foldBlock)
            foldBlock();
    });
    // One bar before the first item, one in each of the two gaps and one after the last item.
    for (int i = 0; i < 4; ++i) {
        m_bars.append(new OVRINLivingAnswerProgressViewzqv);
        m_leftContainer->addSubview(m_bars.last());
    }
    // Starting values, shown until updateStrip replaces them. Only the third item is the quiz.
    m_items = {new OVRINLivingAnswerItemViewzqv(QStringLiteral("5"), QStringLiteral("5"), false),
               new OVRINLivingAnswerItemViewzqv(QStringLiteral("15"), QStringLiteral("10"), false),
               new OVRINLivingAnswerItemViewzqv(QStringLiteral("?"), QStringLiteral("20"), true)};
    for (OVRINLivingAnswerItemViewzqv* item : std::as_const(m_items))
        m_leftContainer->addSubview(item);
    m_bubbleLabel = new platform::Label(NSLocalizedString(QStringLiteral("Living_Answer_Title")));
    m_bubbleLabel->setFont(platform::Fonts::system(live_playback_metrics::kLivingAnswerUnfoldViewBubbleLabelFont, platform::FontWeight::Medium));
    m_bubbleLabel->setTextColor(Qt::white);
    m_bubbleLabel->setTextAlignment(Qt::AlignCenter);
    m_bubbleLabel->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.unfoldBubble);
    m_bubbleLabel->setCornerRadius(9);
    // Added to the strip and not to the container, because the bubble sits at the strip's top edge
    // while the container is anchored to its bottom.
    addSubview(m_bubbleLabel);
    m_bubbleImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_answer_bubble")));
    addSubview(m_bubbleImageView);
    setBackgroundColor(Qt::transparent);
    resize(int(qj_shorterSide()), kHeight);
    layoutStrip();
}

void OVRINLivingAnswerUnfoldViewzqv::resizeEvent(QResizeEvent* event) {
    platform::View::resizeEvent(event);
    layoutStrip();
}

// At a strip width of 375, w is 345, the arrow starts at 320 and left is 307. The items then start
// at 34, 121 and 224, and the bars at 15, 102, 189 and 292 with widths of 15, 15, 31 and 15.
void OVRINLivingAnswerUnfoldViewzqv::layoutStrip() {
    const int w = width() - 2 * kRewardSide;
    m_container->setGeometry(kRewardSide, height() - kRewardContainerHeight, w, kRewardContainerHeight);
    m_arrowImageView->setGeometry(w - 5 - kRewardArrow, (kRewardContainerHeight - kRewardArrow) / 2, kRewardArrow, kRewardArrow);
    const int left = w - 5 - kRewardArrow - 13;
    m_leftContainer->setGeometry(0, 0, left, kRewardContainerHeight);
    // Bars at both ends; the three items spread between them with bars in the gaps.
    const int firstItem = kRewardEdgeBar + kRewardEdgeBar + kRewardGap;
    const int lastItemEnd = left - kRewardEdgeBar - kRewardGap;
    const int middle = (left - kRewardItemWidth) / 2;
    const int xs[3] = {firstItem, middle, lastItemEnd - kRewardItemWidth};
    for (int i = 0; i < 3; ++i)
        m_items.at(i)->setGeometry(xs[i], 0, kRewardItemWidth, kRewardContainerHeight);
    m_bars.at(0)->setGeometry(kRewardEdgeBar, kRewardBarTop, kRewardEdgeBar, kRewardBarHeight);
    // The bar fills the space between two items less a gap of 4 at each end. On a narrow strip
    // that space can go negative, so the width stops at 0.
    m_bars.at(1)->setGeometry(xs[0] + kRewardItemWidth + kRewardGap, kRewardBarTop,
                              std::max(0, xs[1] - kRewardGap - (xs[0] + kRewardItemWidth + kRewardGap)), kRewardBarHeight);
    m_bars.at(2)->setGeometry(xs[1] + kRewardItemWidth + kRewardGap, kRewardBarTop,
                              std::max(0, xs[2] - kRewardGap - (xs[1] + kRewardItemWidth + kRewardGap)), kRewardBarHeight);
    m_bars.at(3)->setGeometry(left - kRewardEdgeBar, kRewardBarTop, kRewardEdgeBar, kRewardBarHeight);
    const int bubbleWidth = m_bubbleLabel->sizeHint().width() + 24;
    // The 12 is half the icon's width, so the bubble is centred over the third item's picture; the
    // side margin is added because the bubble is placed in the strip and the item in the
    // container.
    const int bubbleCentre = kRewardSide + xs[2] + 12;
    m_bubbleLabel->setGeometry(bubbleCentre - bubbleWidth / 2, 0, bubbleWidth, kRewardBubbleHeight);
    // The pointer is 9 wide, so starting 4 left of the centre puts its middle pixel on it. It
    // hangs directly under the label.
    m_bubbleImageView->setGeometry(bubbleCentre - 4, kRewardBubbleHeight, 9, 5);
}

void OVRINLivingAnswerUnfoldViewzqv::updateStrip(const OVRINLivingRewardProgressModelzqv& progress, double answerTime) {
    // Items, bars and the reads below are fixed at three steps, so any other number hides the
    // strip and leaves its contents unchanged.
    if (progress.rewardList.size() != 3) {
        setHidden(true);
        return;
    }
    // Steps are in minutes and watched time in seconds. With steps of 5, 10 and 20 the limits are
    // 300, 600 and 1200; after 750 seconds the first two bars are full, the third is at 0.25 and
    // the last is empty.
    const double t0 = 60.0 * double(progress.rewardList.at(0).time);
    const double t1 = 60.0 * double(progress.rewardList.at(1).time);
    const double t2 = 60.0 * double(progress.rewardList.at(2).time);
    const double w = double(progress.u_totalWatchTime());
    for (int i = 0; i < 3; ++i)
        m_items.at(i)->ovrin_updateProgressModel(progress, i, answerTime);
    m_bars.at(0)->updateProgress(w, 0, t0);
    m_bars.at(1)->updateProgress(w, t0, t1);
    m_bars.at(2)->updateProgress(w, t1, t2);
    // An empty range makes this bar all or nothing: empty at exactly t2, full once the watched
    // time is past it.
    m_bars.at(3)->updateProgress(w, t2, t2);
    // The bubble announces the quiz, so it is shown only when there is a question reward.
    const bool quiz = !progress.questionReward.isEmpty();
    m_bubbleLabel->setHidden(!quiz);
    m_bubbleImageView->setHidden(!quiz);
}

// ---- badge -------------------------------------------------------------------------------

OVRINLivingAnswerFoldViewzqv::OVRINLivingAnswerFoldViewzqv(QWidget* parent) : platform::View(parent) {
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    setCornerRadius(15);
    setShadow(platform::Shadow{OVRINThemeManagerzqv::sharedManager().live.answerUnfoldShadow, 1, QPointF(0, 0), 15, {}});
    // The badge has a fixed size and its two pictures fixed places, with no layout on resize, so a
    // new size needs new numbers for both.
    resize(65, 46);
    auto* arrow = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_answer_unfold")));
    arrow->setGeometry(6, 13, 20, 20);
    addSubview(arrow);
    auto* gift = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_answer_gift")));
    gift->setGeometry(27, 9, 27, 27);
    addSubview(gift);
}

void OVRINLivingAnswerFoldViewzqv::mouseReleaseEvent(QMouseEvent* event) {
    platform::View::mouseReleaseEvent(event);
    // Acts on a release inside the badge, so a press dragged off it before release does nothing.
    if (rect().contains(event->position().toPoint()) && foldBlock)
        foldBlock();
}
