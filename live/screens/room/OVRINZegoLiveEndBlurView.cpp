/*
 * Covers the room with a blurred, darkened backdrop and a centred column of picture, name, title
 * and time. The constructor only creates empty children; setDetailModel fills them from the
 * record, choosing the wording by the not-started flag as it stands at that moment, and then
 * requests a layout. layoutSubviews measures the texts and stacks them, so a text change needs a
 * new layout pass to get the right heights.
 */
#include "live/screens/room/OVRINZegoLiveEndBlurView.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIImage+TintColor.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "live/screens/room/LiveRoomMetrics.h"
#include "platform/core/Clock.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/VisualEffectView.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"

using namespace live_room_m;

namespace {

// The label may wrap over several lines, and layoutSubviews gives it the height it asks for. It
// has no parent until the caller adds it.
platform::Label* coverLabel(const QFont& font, const QColor& colour) {
    auto* label = new platform::Label;
    label->setFont(font);
    label->setTextColor(colour);
    label->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setNumberOfLines(0);
    return label;
}

} // namespace

// The blur is added first so that the later children lie above it; the darkening view sits inside
// the blur, between it and the texts.
OVRINZegoLiveEndBlurView::OVRINZegoLiveEndBlurView(const QRect& frame) {
    setGeometry(frame);
    m_blur = new platform::VisualEffectView(platform::BlurEffectStyle::Dark);
    addSubview(m_blur);
    m_darken = new platform::View;
    m_darken->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.endDarken);
    m_blur->addSubview(m_darken);

    m_close = new platform::Button;
    m_close->setImage(qj_imageTintedWithColor(platform::Images::named(QStringLiteral("ovrin_image_close_black")), Qt::white));
    // The navigation controller is looked up at the time of the tap, and without one the tap does
    // nothing.
    m_close->addAction(platform::ControlEvent::TouchUpInside, [] {
        if (platform::NavigationController* nav = CommonKit::currentNavigationViewController())
            nav->popViewController(true);
    });
    addSubview(m_close);
    m_avatar = new platform::ImageView;
    m_avatar->setCornerRadius(kCoverAvatar / 2.0);
    m_avatar->setClipsToBounds(true);
    m_avatar->setContentMode(platform::ContentMode::ScaleAspectFit);
    addSubview(m_avatar);
    m_name = coverLabel(platform::Fonts::system(live_room_m::kZegoLiveEndBlurViewNameFont), Qt::white);
    addSubview(m_name);
    m_title = coverLabel(platform::Fonts::system(live_room_m::kZegoLiveEndBlurViewTitleFont, platform::FontWeight::Medium), Qt::white);
    addSubview(m_title);
    m_time = coverLabel(platform::Fonts::system(live_room_m::kZegoLiveEndBlurViewTimeFont), OVRINThemeManagerzqv::sharedManager().live.endTime);
    addSubview(m_time);
}

QString OVRINZegoLiveEndBlurView::notStartedTimeLine(const QString& liveTime) {
    // An empty or missing time reads as 0.
    const qint64 seconds = qint64(liveTime.toDouble() / 1000);
    const QDateTime planned = QDateTime::fromSecsSinceEpoch(seconds);
    return OVRINDateFormatterzqv::commonFormatterWithoutSeconds().format(planned) + QStringLiteral("  ")
           + NSLocalizedString(QStringLiteral("LaunchGuide_Start"));
}

// Both times are in milliseconds; the casts drop any fraction before the duration is formatted.
QString OVRINZegoLiveEndBlurView::durationTimeLine(double startTime, double endTime) {
    return NSLocalizedString(QStringLiteral("Living_Duration")) + QStringLiteral("  ")
           + CommonKit::liveDurationFrom(qint64(startTime), qint64(endTime));
}

// A null model is stored but leaves the texts and picture as they were. An empty picture address
// likewise keeps the current picture. Changing the flag afterwards does not rewrite the texts; the
// record has to be set again for that.
void OVRINZegoLiveEndBlurView::setDetailModel(const OVRINLivingPlaybackModelPtr& model) {
    m_detailModel = model;
    if (!model)
        return;
    if (!model->liveTeacherAvatar.isEmpty())
        m_avatar->setImageUrl(QUrl(model->liveTeacherAvatar));
    m_name->setText(model->liveTeacher);
    m_title->setText(NSLocalizedString(m_notStartFlag ? QStringLiteral("Living_Not_Start")
                                                      : QStringLiteral("Living_Archor_Left")));
    if (m_notStartFlag) {
        m_time->setText(notStartedTimeLine(model->liveTime));
    } else {
        // The duration is never negative: an end before the start is taken as now.
        if (model->startTime > model->endTime)
            model->endTime = double(platform::Clock::nowMs() / 1000 * 1000);
        // Integer division cuts the substituted end down to a whole second, so 1700000000789
        // becomes 1700000000000. Equal start and end times are left alone and give a zero
        // duration.
        m_time->setText(durationTimeLine(model->startTime, model->endTime));
    }
    setNeedsLayout();
}

void OVRINZegoLiveEndBlurView::layoutSubviews() {
    platform::View::layoutSubviews();
    m_blur->setGeometry(rect());
    // The darkening view is a child of the blur, so it takes the blur's own rect, which starts at
    // 0,0.
    m_darken->setGeometry(m_blur->rect());
    const int closeTop = int(ZQHDeviceInfo::safeAreaTopAdapter(kCoverCloseTop));
    m_close->setGeometry(kCoverCloseLeft, closeTop, kCoverClose, kCoverClose);
    m_avatar->setGeometry((width() - kCoverAvatar) / 2, closeTop + kCoverClose + kCoverAvatarTop, kCoverAvatar,
                          kCoverAvatar);
    const int textWidth = width() - 2 * kCoverSideInset;
    int top = m_avatar->geometry().bottom() + 1 + kCoverNameTop;
    // top runs down the column: the gap is added before a label and its height after it. The
    // name's gap is 0 because its distance from the picture is already in top. With top 200, a
    // name 20 high and a title gap of 10, the title starts at 230. A name that wraps pushes the
    // title and time down.
    for (const auto& [label, gap] : {std::pair{m_name, 0}, std::pair{m_title, kCoverTitleTop}, std::pair{m_time, kCoverTimeTop}}) {
        top += gap;
        const int labelHeight = label->sizeThatFits(QSize(textWidth, 0)).height();
        label->setGeometry(kCoverSideInset, top, textWidth, labelHeight);
        top += labelHeight;
    }
}
