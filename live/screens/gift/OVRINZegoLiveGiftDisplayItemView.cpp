/*
 * Runs one gift banner from picture load to exit. setModel() finds the gift and starts the load,
 * showLoaded() measures the parts and parks the banner left of the edge, and animationBegin()
 * slides it in. The single-shot timer then holds it for m_delay until animationEnd() fades it and
 * finish() resets the view and calls animationEndedBlock. handleAppend() cuts into this path to
 * redraw the count and lengthen the stay. The owning view reads m_state to decide whether a banner
 * can take a new gift or count up, so the steps must keep it current.
 */
#include "live/screens/gift/OVRINZegoLiveGiftDisplayItemView.h"

#include "config/OVRINBundleExzqv.h"
#include "live/screens/chatlist/LiveChatMetrics.h"
#include "live/core/manager/OVRINLivingManagerzqv.h"
#include "live/screens/gift/GiftMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/ImageLoader.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

#include <QFontMetricsF>
#include <QTimer>
#include <QUrl>

using namespace live_chat_m;

namespace {
QFont giftCountFont() { return platform::Fonts::named(QStringLiteral("Montserrat-BoldItalic"), kGiftCountFont); }
// The label and the width measurement in showLoaded() both take their font from here; a different
// font in either place would make the text box too narrow or too wide.
QFont giftTitleFont() { return platform::Fonts::system(live_gift_metrics::kZegoLiveGiftDisplayItemViewGiftTitleFont, platform::FontWeight::Medium); }
QFont giftSubtitleFont() { return platform::Fonts::system(live_gift_metrics::kZegoLiveGiftDisplayItemViewGiftSubtitleFont); }
} // namespace

OVRINZegoLiveGiftDisplayItemView::OVRINZegoLiveGiftDisplayItemView() {
    // A provisional size: the owner uses this width to park the view off screen before any gift
    // has been measured.
    resize(kGiftImageSide, kGiftItemHeight);
    m_translucentBackgroudView = new platform::View;
    m_translucentBackgroudView->setBackgroundColor(bubbleColour());
    m_translucentBackgroudView->setCornerRadius(kGiftRadius);
    addSubview(m_translucentBackgroudView);
    m_titleLabel = new platform::Label;
    m_titleLabel->setFont(giftTitleFont());
    m_titleLabel->setTextColor(Qt::white);
    m_titleLabel->setLineBreakMode(platform::LineBreakMode::TruncateTail);
    addSubview(m_titleLabel);
    m_subtitleLabel = new platform::Label;
    m_subtitleLabel->setFont(giftSubtitleFont());
    m_subtitleLabel->setTextColor(Qt::white);
    m_subtitleLabel->setLineBreakMode(platform::LineBreakMode::TruncateTail);
    addSubview(m_subtitleLabel);
    m_giftImageView = new platform::ImageView;
    m_giftImageView->setContentMode(platform::ContentMode::ScaleAspectFit);
    addSubview(m_giftImageView);
    m_countLabel = new platform::Label;
    m_countLabel->setFont(giftCountFont());
    m_countLabel->setTextColor(Qt::white);
    m_countLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addSubview(m_countLabel);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { animationEnd(); });
}

// Builds two runs because the cross and the number have different fonts; a count of 12 gives "×
// 12", with the space belonging to the number's run.
platform::AttributedString OVRINZegoLiveGiftDisplayItemView::countAttributedText(qint64 count) {
    platform::AttributedString text(
        QStringLiteral("×"),
        platform::TextAttributes().withFont(platform::Fonts::system(kGiftCrossFont, platform::FontWeight::Semibold))
            .withColor(Qt::white));
    text.append(QStringLiteral(" ") + QString::number(count),
                platform::TextAttributes().withFont(giftCountFont()).withColor(Qt::white));
    return text;
}

QString OVRINZegoLiveGiftDisplayItemView::countText() const { return m_countLabel->text(); }

void OVRINZegoLiveGiftDisplayItemView::setModel(const Entry& entry) {
    Q_ASSERT(entry);
    m_model = entry;
    m_titleLabel->setText(entry->displayNickname());
    // The entry carries only the gift type; name, picture and display time come from the living
    // manager's list, which may not have that type.
    const std::optional<OVRINZegoLiveGiftModel> gift =
        OVRINLivingManagerzqv::sharedManager().getGiftWithType(entry->u_giftType());
    const qint64 count = entry->u_giftCount();
    // A relative address such as "gifts/a.png" parses as a valid QUrl but has no scheme, which is
    // why the scheme is tested as well.
    const QUrl icon(gift ? gift->icon : QString());
    if (!gift || gift->icon.isEmpty() || !icon.isValid() || icon.scheme().isEmpty()) {
        // Nothing to show: the slot goes to the next gift.
        m_state = GiftBannerState::Leaving;
        // Finishing is put off to the next event loop pass because the owner calls setModel() from
        // inside its own slot filling, and finish() calls back into that. Until then the state is
        // Leaving, so the slot is neither refilled nor counted up.
        QTimer::singleShot(0, this, [this] { finish(); });
        return;
    }
    m_subtitleLabel->setText(NSLocalizedString(QStringLiteral("Living_Sent_Gifts")).replace(QStringLiteral("%@"), gift->name));
    // Held until the picture is there; a failed load still lets the banner in.
    m_state = GiftBannerState::Entering;
    // displayTime is in seconds: 3 becomes 3000 ms, and a negative value becomes 0.
    const std::chrono::milliseconds display = std::chrono::seconds(std::max<qint64>(0, gift->displayTime));
    m_load = platform::ImageLoader::shared().load(
        icon, platform::guarded(this, [this, display, count](const platform::ImageLoadResult& result) {
            showLoaded(result.image.firstFrame(), display, count);
        }));
}

// Turns the loaded picture into a laid-out banner. All widths must be known before placeParts()
// runs, since it works only from the stored widths and the view's own width.
void OVRINZegoLiveGiftDisplayItemView::showLoaded(const QImage& image, std::chrono::milliseconds displayTime, qint64 count) {
    m_giftImageView->setImage(image);
    const double title = QFontMetricsF(giftTitleFont()).horizontalAdvance(m_titleLabel->text());
    const double subtitle = QFontMetricsF(giftSubtitleFont()).horizontalAdvance(m_subtitleLabel->text());
    // The wider of the two lines sets the width for both, up to kGiftTextMaxWidth, beyond which
    // the labels cut off the tail. Rounding up (120.3 to 121) keeps the last character from being
    // cut for a fraction of a pixel.
    m_textWidth = int(std::ceil(std::min<double>(std::max(title, subtitle), kGiftTextMaxWidth)));
    // A picture that did not load, or has no height, keeps the square width.
    m_imageWidth = image.isNull() || image.height() <= 0
                       ? kGiftImageSide
                       : int(std::ceil(double(image.width()) / image.height() * kGiftImageSide));
    // Must be set before animationBegin(), whose completion starts the timer with it.
    m_delay = displayTime;
    m_countLabel->setAttributedText(countAttributedText(count));
    m_countLabelWidth = m_countLabel->intrinsicContentSize().width();
    const int width = kGiftTextLeft + m_textWidth + kGiftImageGap + m_imageWidth + kGiftImageGap + m_countLabelWidth
                      + kGiftCountRight;
    // At x = -width the right edge touches the parent's left edge, so the slide starts just out of
    // view.
    setGeometry(-width, y(), width, kGiftItemHeight);
    placeParts();
    animationBegin();
}

// Places the count and picture from the right edge and the text from the left. Both showLoaded()
// and updateCount() rely on it, so a new part must be added here and to the width sum in
// showLoaded().
void OVRINZegoLiveGiftDisplayItemView::placeParts() {
    const int w = width();
    m_translucentBackgroudView->setGeometry(0, 0, w, kGiftItemHeight);
    m_titleLabel->setGeometry(kGiftTextLeft, kGiftTitleTop, m_textWidth, kGiftTitleHeight);
    m_subtitleLabel->setGeometry(kGiftTextLeft, kGiftTitleTop + kGiftTitleHeight + kGiftSubtitleGap, m_textWidth,
                                 kGiftSubtitleHeight);
    const int countLeft = w - kGiftCountRight - m_countLabelWidth;
    m_countLabel->setGeometry(countLeft, 0, m_countLabelWidth, kGiftItemHeight);
    m_giftImageView->setGeometry(countLeft - kGiftImageGap - m_imageWidth, (kGiftItemHeight - kGiftImageSide) / 2,
                                 m_imageWidth, kGiftImageSide);
}

void OVRINZegoLiveGiftDisplayItemView::animationBegin() {
    m_state = GiftBannerState::Entering;
    platform::Animator::with(int(kGiftSlideIn.count()))
        .frame(this, QRect(0, y(), width(), height()))
        .curve(QEasingCurve::InOutQuad)
        .completion(platform::guarded(this, [this](bool) {
            // The banner may already have moved on to Leaving when the slide reports its end; it
            // must not be set back to Shown then.
            if (m_state != GiftBannerState::Entering)
                return;
            m_state = GiftBannerState::Shown;
            restartTimer();
        }))
        .start();
}

// Restarts the stopwatch together with the timer, because handleAppend() reads it to learn how
// much of m_delay has been used.
void OVRINZegoLiveGiftDisplayItemView::restartTimer() {
    m_timer->stop();
    m_startTime.start();
    m_timer->start(m_delay);
}

void OVRINZegoLiveGiftDisplayItemView::animationEnd() {
    // Set before the fade starts, so that a matching gift arriving during the fade gets a queue
    // entry of its own.
    m_state = GiftBannerState::Leaving;
    platform::Animator::with(int(kGiftFadeOut.count()))
        .alpha(this, 0)
        .curve(QEasingCurve::Linear)
        .completion(platform::guarded(this, [this](bool) { finish(); }))
        .start();
}

void OVRINZegoLiveGiftDisplayItemView::finish() {
    // Idle, position and opacity are all restored before the callback, because the callback may
    // fill this same view with the next gift. Resetting afterwards would overwrite that gift's
    // state, and without the alpha reset it would stay invisible after the fade.
    m_state = GiftBannerState::Idle;
    setGeometry(-width(), y(), width(), height());
    setAlpha(1);
    if (animationEndedBlock)
        animationEndedBlock();
}

void OVRINZegoLiveGiftDisplayItemView::handleAppend() {
    updateCount();
    // The stay left over, plus two seconds; measured from the last start of the stay.
    const std::chrono::milliseconds passed = m_startTime.isValid() ? std::chrono::milliseconds(m_startTime.elapsed()) : m_delay;
    // With a 5 s stay of which 3 s have passed, the new stay is 2 + 2 = 4 s. It has to be worked
    // out before restartTimer(), which resets the stopwatch.
    m_delay = std::max(m_delay - passed, std::chrono::milliseconds(0)) + kGiftAppendStay;
    restartTimer();
}

void OVRINZegoLiveGiftDisplayItemView::updateCount() {
    const qint64 count = m_model ? m_model->u_giftCount() : 0;
    if (count < 1) {
        m_countLabel->setText(QString());
        return;
    }
    m_countLabel->setAttributedText(countAttributedText(count));
    const int measured = m_countLabel->intrinsicContentSize().width();
    // The banner grows to the right.
    setGeometry(x(), y(), width() + measured - m_countLabelWidth, height());
    // Replaced only after the old value has served to work out the growth. A 300 wide banner whose
    // count goes from 40 to 52 becomes 312 wide, so the count and picture keep their left edges.
    m_countLabelWidth = measured;
    placeParts();
    animationAppend();
}

// Enlarges the count to one and a half times its size, then returns it to the identity transform;
// the label's geometry is not touched.
void OVRINZegoLiveGiftDisplayItemView::animationAppend() {
    // Views are drawn transformed about their centre.
    const QTransform grown = QTransform::fromScale(1.5, 1.5);
    platform::Animator::with(int(kGiftPop.count()))
        .transform(m_countLabel, grown)
        .completion(platform::guarded(this, [this](bool) {
            platform::Animator::with(int(kGiftPop.count())).transform(m_countLabel, QTransform()).start();
        }))
        .start();
}
