/*
 * Builds a pop-up of fixed width whose height follows its texts. The constructor stores the two
 * texts and the callback, then setupViews stacks title, subtitle and two buttons from the top
 * down, each placed from the measured height of what is above it. Both buttons dismiss through the
 * base class, and the view button also hands it the callback to run.
 */
#include "live/screens/playback/OVRINLivingAnswerPopupzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/screens/playback/PlaybackMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"

namespace {
// Leaves 315 - 2 * 20 = 275 for the texts and buttons.
constexpr int kAnswerPopupSide = 20;
constexpr int kAnswerPopupButtonHeight = 42;
} // namespace

// The texts are read once, while the views are built, so changing time or cashback later does not
// change the labels. viewAnswerBlock is read at the tap, so a later change to it does count.
OVRINLivingAnswerPopupzqv::OVRINLivingAnswerPopupzqv(const QString& time, const QString& cashBack,
                                                     std::function<void()> viewAnswerBlock)
    : time(time), cashback(cashBack), viewAnswerBlock(std::move(viewAnswerBlock)) {
    setupViews();
}

// The fixed width as a share of the shorter screen side: 315 on a side of 375 gives 0.84.
double OVRINLivingAnswerPopupzqv::widthAdaptePercent() const { return double(kWidth) / qj_shorterSide(); }

void OVRINLivingAnswerPopupzqv::setupViews() {
    adaptWidth();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(Qt::transparent);
    m_container = new platform::View;
    m_container->setBackgroundColor(theme.backgroundColor);
    m_container->setCornerRadius(13);
    // The picture starts in the square top corners and needs the clipping to follow the rounded
    // ones.
    m_container->setClipsToBounds(true);
    addSubview(m_container);
    m_backgroudImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_answer_bg")));
    m_backgroudImageView->setGeometry(0, 0, kWidth, 144);
    m_container->addSubview(m_backgroudImageView);
    const int textWidth = kWidth - 2 * kAnswerPopupSide;

    m_titleLabel = new platform::Label(NSLocalizedString(QStringLiteral("Living_Answer_Title")));
    m_titleLabel->setFont(platform::Fonts::system(live_playback_metrics::kLivingAnswerPopupTitleLabelFont, platform::FontWeight::Bold));
    m_titleLabel->setTextColor(theme.titleColor);
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setLineBreakMode(platform::LineBreakMode::WordWrap);
    // Measured at the fixed text width with no height limit, so a translation that wraps to more
    // lines pushes everything below it down.
    const int titleHeight = m_titleLabel->sizeThatFits(QSize(textWidth, QWIDGETSIZE_MAX)).height();
    m_titleLabel->setGeometry(kAnswerPopupSide, 33, textWidth, titleHeight);
    m_container->addSubview(m_titleLabel);

    const QString a = NSLocalizedString(QStringLiteral("Living_Answer_Another_Minutes")).replace(QStringLiteral("%@"), time);
    const QString m = QStringLiteral("$") + cashback + QLatin1Char(' ') + NSLocalizedString(QStringLiteral("Bonus_CashBack"));
    const QString b = NSLocalizedString(QStringLiteral("Living_Answer_All_Correct"));
    const QFont font = platform::Fonts::system(live_playback_metrics::kLivingAnswerPopupFont, platform::FontWeight::Medium);
    const platform::TextAttributes plain = platform::TextAttributes().withFont(font).withColor(theme.subTitleColor);
    platform::AttributedString text(a + QStringLiteral(","), plain);
    // The amount has its own colour, so the sentence is split at the placeholder instead of being
    // filled in. For "Get %@ now" at is 4: "Get " comes before the amount, and mid(6), past the
    // two placeholder characters, gives " now". Without a placeholder the whole sentence comes
    // first and the amount ends the text.
    const qsizetype at = b.indexOf(QStringLiteral("%@"));
    text.append(at < 0 ? b : b.left(at), plain);
    text.append(m, platform::TextAttributes().withFont(font).withColor(theme.themeAuxiliaryColor));
    if (at >= 0)
        text.append(b.mid(at + 2), plain);
    m_subtitleLabel = new platform::Label;
    m_subtitleLabel->setNumberOfLines(0);
    m_subtitleLabel->setLineBreakMode(platform::LineBreakMode::WordWrap);
    m_subtitleLabel->setAttributedText(text);
    // With a title 24 high and a subtitle 40 high, the subtitle starts at 93, the keep button at
    // 163 and the view button at 220, and the pop-up is 282 high.
    const int subtitleTop = 33 + titleHeight + 36;
    const int subtitleHeight = m_subtitleLabel->sizeThatFits(QSize(textWidth, QWIDGETSIZE_MAX)).height();
    m_subtitleLabel->setGeometry(kAnswerPopupSide, subtitleTop, textWidth, subtitleHeight);
    m_container->addSubview(m_subtitleLabel);

    m_keepButton = normalStyle(NSLocalizedString(QStringLiteral("Living_Answer_Keep_Watching")));
    m_keepButton->setFont(platform::Fonts::system(live_playback_metrics::kLivingAnswerPopupKeepButtonFont, platform::FontWeight::Semibold));
    const int keepTop = subtitleTop + subtitleHeight + 30;
    m_keepButton->setGeometry(kAnswerPopupSide, keepTop, textWidth, kAnswerPopupButtonHeight);
    m_keepButton->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control*) { doDismissAlertAndSheetView(); });
    m_container->addSubview(m_keepButton);

    m_viewButton = new platform::Button;
    m_viewButton->setTitle(NSLocalizedString(QStringLiteral("Living_Answer_View_All")));
    m_viewButton->setTitleColor(theme.themeAuxiliaryColor);
    m_viewButton->setFont(platform::Fonts::system(live_playback_metrics::kLivingAnswerPopupViewButtonFont, platform::FontWeight::Semibold));
    m_viewButton->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.answerPopupButton);
    // The separator height may be less than 1; the border is kept at 1 or more.
    m_viewButton->setBorder(std::max(1.0, theme.separatorHeight), theme.themeAuxiliaryColor);
    m_viewButton->setCornerRadius(4);
    const int viewTop = keepTop + kAnswerPopupButtonHeight + 15;
    m_viewButton->setGeometry(kAnswerPopupSide, viewTop, textWidth, kAnswerPopupButtonHeight);
    m_viewButton->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control*) {
        // The callback is copied before the dismissal starts, so the completion depends on its own
        // copy and not on the pop-up still being there. An empty callback is skipped.
        std::function<void()> block = viewAnswerBlock;
        doDismissAlertAndSheetView([block] {
            if (block)
                block();
        });
    });
    m_container->addSubview(m_viewButton);

    const int height = viewTop + kAnswerPopupButtonHeight + 20;
    m_container->setGeometry(0, 0, kWidth, height);
    // The pop-up and its container get the same size, so the transparent background shows only at
    // the rounded corners.
    resize(kWidth, height);
}
