/*
 * Builds the whole launch screen in viewDidLoad: two lines of text at the bottom, a logo that
 * plays its frames once, and a timer that hands control back to the owner. The texts are laid out
 * from the bottom edge upwards, the brand line hanging on the slogan. The timer runs independently
 * of the animation, so the end of the frames does not trigger the callback.
 */
#include "home/screens/launch/OVRINLaunchViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "home/screens/launch/LaunchMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/image/AnimatedImage.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
constexpr int kLogo = 165;
constexpr double kRise = 60;
constexpr double kDesignSide = 375;
constexpr int kAnimationMs = 1100;
constexpr int kSloganBottom = 50, kSloganHeight = 16, kBrandHeight = 17, kBrandGap = 2;
constexpr double kSloganAlpha = 0.5;
} // namespace

// Keeps the full rise above 375 and shrinks it in proportion below: a side of 414 gives 60, a side
// of 320 gives 60 * 320 / 375 = 51.2. At exactly 375 both branches give 60, so there is no jump.
double OVRINLaunchViewControllerzqv::logoRise(double shorterSide) {
    return shorterSide > kDesignSide ? kRise : kRise * shorterSide / kDesignSide;
}

void OVRINLaunchViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* root = view();
    root->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().home.launchBackground);

    m_label2 = ovrin_createLabelWithText(QStringLiteral("Trade the world's markets with the people who know them."),
                                         platform::Fonts::system(home_launch_metrics::kLaunchPageLabel2Font), theme.themeTextColor, Qt::AlignCenter);
    m_label2->setObjectName(QStringLiteral("launchSlogan"));
    m_label2->setAlpha(kSloganAlpha);
    // Hidden but still needed by the layout: the brand line is pinned to its top, which puts that
    // line's bottom 50 + 16 + 2 = 68 above the screen's edge.
    m_label2->setHidden(true);
    ovrin_add(root, m_label2);
    ovrin_makeLayouts(m_label2, [root](platform::ConstraintMaker& make) {
        make.centerX().equalTo(root);
        make.height().equalTo(kSloganHeight);
        make.bottom().equalTo(root).offset(-kSloganBottom);
    });
    m_label1 = ovrin_createLabelWithText(QStringLiteral("Ovrin - trade together"), platform::Fonts::system(home_launch_metrics::kLaunchPageLabel1Font),
                                         theme.themeTextColor, Qt::AlignCenter);
    m_label1->setObjectName(QStringLiteral("launchBrand"));
    ovrin_add(root, m_label1);
    ovrin_makeLayouts(m_label1, [this, root](platform::ConstraintMaker& make) {
        make.centerX().equalTo(root);
        make.height().equalTo(kBrandHeight);
        make.bottom().equalTo(platform::anchors(m_label2).top).offset(-kBrandGap);
    });

    platform::AnimatedImage frames;
    // The image names count from 1 to kFrames. The frame time is an integer division, 1100 / 40 =
    // 27 ms, so one pass takes 1080 ms and not quite kAnimationMs.
    for (int i = 1; i <= kFrames; ++i) {
        frames.frames.append(platform::Images::named(QStringLiteral("ovrin_image_launch_%1.png").arg(i)));
        frames.durationsMs.append(kAnimationMs / kFrames);
    }
    frames.loopCount = 1;
    // The still picture is the last frame, index 39, the same one on which the single pass ends.
    m_logoImageView = new platform::ImageView(frames.frames.value(kFrames - 1));
    m_logoImageView->setObjectName(QStringLiteral("launchAnimation"));
    ovrin_add(root, m_logoImageView);
    const double rise = logoRise(qj_shorterSide());
    ovrin_makeLayouts(m_logoImageView, [root, rise](platform::ConstraintMaker& make) {
        make.centerX().equalTo(root);
        make.centerY().equalTo(root).offset(-rise);
        make.size().equalTo(QSize(kLogo, kLogo));
    });
    m_logoImageView->setAnimatedImage(frames);
    m_logoImageView->startAnimating();

    // The callback is read when the timer fires, so the owner can set it after the view has
    // loaded, or leave it empty. The guard and the context object keep the timer from reaching a
    // destroyed controller.
    platform::MainQueue::after(kShow, platform::guarded(this, [this] {
                                   if (animateFinishBlock)
                                       animateFinishBlock();
                               }),
                               this);
}
