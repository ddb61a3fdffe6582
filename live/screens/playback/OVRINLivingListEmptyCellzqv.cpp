/*
 * Shows a fixed-size picture centred in the row with a one-line text below it. The static itemSize
 * gives the list the row's size without a cell, and the layout step places both views from the
 * content view's actual bounds.
 */
#include "live/screens/playback/OVRINLivingListEmptyCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/screens/playback/PlaybackMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

#include <cmath>

namespace {
constexpr int kEmptyPictureWidth = 123;
constexpr int kEmptyPictureHeight = 116;
constexpr int kEmptyLabelGap = 8;
constexpr int kEmptyLabelHeight = 20;
constexpr double kEmptyProportion = 1.9534883499145508;
} // namespace

// With a shorter side of 375 the width is 345 and the height 345 / 1.9535 + 40 = 216.6, rounded up
// to 217.
QSize OVRINLivingListEmptyCellzqv::itemSize() {
    const double width = qj_shorterSide() - 30;
    return QSize(int(width), int(std::ceil(width / kEmptyProportion + 40)));
}

void OVRINLivingListEmptyCellzqv::ovrin_onInitViews() {
    // Row and content view are both cleared so that the list's own background shows through.
    setBackgroundColor(Qt::transparent);
    contentView()->setBackgroundColor(Qt::transparent);
    m_emptyImageV = new platform::ImageView;
    m_emptyImageV->setContentMode(platform::ContentMode::ScaleAspectFit);
    m_emptyImageV->setImage(platform::Images::named(QStringLiteral("qzr_load_nodata")));
    contentView()->addSubview(m_emptyImageV);
    m_emptyL = new platform::Label(NSLocalizedString(QStringLiteral("Load_Tip_Empty")));
    m_emptyL->setFont(platform::Fonts::system(live_playback_metrics::kLivingListEmptyCellEmptyLFont));
    m_emptyL->setTextColor(OVRINThemeManagerzqv::sharedManager().subTitleColor);
    m_emptyL->setTextAlignment(Qt::AlignCenter);
    contentView()->addSubview(m_emptyL);
}

void OVRINLivingListEmptyCellzqv::ovrin_pqd_onLayoutSuviews() {
    const QRect bounds = contentView()->rect();
    // The picture alone is centred; the label hangs below it. In a row 217 high the picture starts
    // at 50 and the label at 50 + 116 + 8 = 174, ending at 194.
    const int top = (bounds.height() - kEmptyPictureHeight) / 2;
    m_emptyImageV->setGeometry((bounds.width() - kEmptyPictureWidth) / 2, top, kEmptyPictureWidth, kEmptyPictureHeight);
    m_emptyL->setGeometry(0, top + kEmptyPictureHeight + kEmptyLabelGap, bounds.width(), kEmptyLabelHeight);
}
