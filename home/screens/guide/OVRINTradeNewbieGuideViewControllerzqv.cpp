#include "home/screens/guide/OVRINTradeNewbieGuideViewControllerzqv.h"

#include "home/screens/guide/OVRINNewbieGuideTextLabelzqv.h"
#include "home/screens/guide/OVRINNewbieGuideToolzqv.h"
#include "platform/ui/view/Button.h"

#include <QPointer>
#include <cmath>

namespace {

constexpr int kPageButtonWidth = 172;
constexpr int kPageButtonHeight = 33;

double s() { return OVRINNewbieGuideToolzqv::scale(); }
// Picks the first value for the 2208 style and the second otherwise, then scales it: v(230, 260)
// at scale 0.5 is 115 or 130.
double v(double a, double b) { return OVRINNewbieGuideToolzqv::value2208(a, b) * s(); }

// Where a bubble goes across the cover.
enum class Across { Centered, CenterOfLeftHalf, LeftEdge, RightEdge };

// Places a bubble of the given size: `offset` is the extra centre offset (unscaled) for
// CenterOfLeftHalf and the scaled edge distance for LeftEdge and RightEdge.
void place(QWidget* bubble, const QSize& size, Across across, double offset, double top, double coverWidth) {
    double x = 0;
    switch (across) {
    case Across::Centered:
        x = (coverWidth - size.width()) / 2;
        break;
    case Across::CenterOfLeftHalf:
        // A quarter of the cover's width is the middle of its left half. A 160-wide bubble with
        // offset 20 on a 414-wide cover gives 103.5 + 20 - 80 = 43.5. Dividing by 2.0 keeps the
        // half point of an odd width.
        x = coverWidth / 4 + offset - size.width() / 2.0;
        break;
    case Across::LeftEdge:
        x = offset;
        break;
    case Across::RightEdge:
        // The offset is the gap left at the right: a 100-wide bubble 6 points from the edge of a
        // 414-wide cover starts at 308.
        x = coverWidth - offset - size.width();
        break;
    }
    // Only the position is rounded, and only here, so callers can pass fractions; the size is used
    // as measured.
    bubble->setGeometry(int(std::round(x)), int(std::round(top)), size.width(), size.height());
}

} // namespace

QZRTradeNewbieGuideCoverView1::QZRTradeNewbieGuideCoverView1(const QRect& frame, QWidget* parent)
    : OVRINNewbieGuideBaseCoverViewzqv(frame, parent) {
    moveSkipToRight();
    const double w = width();
    auto* fund = addBubble(QStringLiteral("Trade_Guide_Fund_Text"));
    // The column width and the centre offset are the same on every screen; the height on the page
    // and the text's font follow the scale.
    place(fund, fund->columnBubble(160), Across::CenterOfLeftHalf, 20, v(230, 260), w);
    auto* refresh = addBubble(QStringLiteral("Trade_Guide_Refresh_Text"));
    place(refresh, refresh->fittedBubble(), Across::RightEdge, 6 * s(), v(230, 260), w);
    auto* next = addBubble(QStringLiteral("Guide_Next_Step_Text"));
    place(next, next->fittedBubble(), Across::Centered, 0, v(500, 600), w);
}

QZRTradeNewbieGuideCoverView2::QZRTradeNewbieGuideCoverView2(const QRect& frame, QWidget* parent)
    : OVRINNewbieGuideBaseCoverViewzqv(frame, parent) {
    moveSkipToRight();
    const double w = width();
    auto* position = addBubble(QStringLiteral("Trade_Guide_Postiton_Text"));
    place(position, position->fittedBubble(), Across::CenterOfLeftHalf, 10, v(135, 150), w);
    auto* product = addBubble(QStringLiteral("Trade_Guide_Product_Text"));
    place(product, product->columnBubble(210), Across::LeftEdge, 15 * s(), v(420, 450), w);
    auto* stops = addBubble(QStringLiteral("Trade_Guide_SL_TP_Text"));
    // Width and right gap are chosen together so that the left edge falls at 15 scaled points,
    // level with the product bubble. On a 414-wide cover at scale 1 the width is 414 - 250 = 164
    // and x is 414 - 235 - 164 = 15. Changing one number without the other moves that edge.
    place(stops, stops->columnBubble(w - 250 * s()), Across::RightEdge, 235 * s(), v(495, 520), w);
    auto* close = addBubble(QStringLiteral("Trade_Guide_Close_Text"));
    place(close, close->fittedBubble(), Across::RightEdge, 6 * s(), v(565, 590), w);
    auto* next = addBubble(QStringLiteral("Guide_Next_Step_Text"));
    place(next, next->fittedBubble(), Across::Centered, 0, v(650, 680), w);
}

QZRTradeNewbieGuideCoverView3::QZRTradeNewbieGuideCoverView3(const QRect& frame, QWidget* parent)
    : OVRINNewbieGuideBaseCoverViewzqv(frame, parent) {
    moveSkipToRight();
    const double w = width();
    auto* pending = addBubble(QStringLiteral("Trade_Guide_Pending_Text"));
    place(pending, pending->fittedBubble(), Across::Centered, 0, v(135, 150), w);
    auto* product = addBubble(QStringLiteral("Trade_Guide_Product_Text"));
    place(product, product->columnBubble(210), Across::LeftEdge, 15 * s(), v(420, 450), w);
    auto* update = addBubble(QStringLiteral("Trade_Guide_Update_Text"));
    // The same pair of numbers as for the stops bubble on the second page, so the left edge is
    // again 15 scaled points in.
    place(update, update->columnBubble(w - 250 * s()), Across::RightEdge, 235 * s(), v(495, 520), w);
    auto* cancel = addBubble(QStringLiteral("Trade_Guide_Cancel_Text"));
    place(cancel, cancel->fittedBubble(), Across::RightEdge, 6 * s(), v(565, 600), w);
    auto* next = addBubble(QStringLiteral("Guide_Next_Step_Text"));
    place(next, next->fittedBubble(), Across::Centered, 0, v(650, 720), w);
}

QZRTradeNewbieGuideCoverView4::QZRTradeNewbieGuideCoverView4(const QRect& frame, QWidget* parent)
    : OVRINNewbieGuideBaseCoverViewzqv(frame, parent) {
    hideSkip();
    const double w = width();
    auto* closed = addBubble(QStringLiteral("Trade_Guide_History_Closed_Text"));
    const QSize closedSize = closed->columnBubble(117);
    // This bubble has to be placed before the next one, whose top is worked out from its geometry.
    place(closed, closedSize, Across::CenterOfLeftHalf, 30, v(155, 185), w);
    auto* fund = addBubble(QStringLiteral("Trade_Guide_History_Fund_Text"));
    // The height is needed first to line up the bottoms: if the closed-deals bubble ends at 215
    // and this one is 80 high, its top goes to 135.
    const QSize fundSize = fund->columnBubble(150);
    // Its bottom level with the closed-deals bubble's.
    place(fund, fundSize, Across::RightEdge, 15 * s(), closed->geometry().bottom() + 1 - fundSize.height(), w);
    auto* product = addBubble(QStringLiteral("Trade_Guide_History_Prodcut_Text"));
    const double widest = w - 30 * s();
    // The text stays on its own lines if it fits and wraps only when wider than the cover less 15
    // scaled points a side. At scale 1 on 414 points the limit is 384: a 300-wide bubble is kept,
    // a 500-wide one becomes a 384-wide column.
    const QSize productSize = product->fittedBubble().width() > widest ? product->columnBubble(widest) : product->fittedBubble();
    place(product, productSize, Across::Centered, 0, v(440, 470), w);

    QPointer<QZRTradeNewbieGuideCoverView4> self(this);
    platform::Button* again = addButton(QStringLiteral("Guide_See_Again_Text"), false, [self] {
        // The block is looked up at the tap, so a tap before it is assigned does nothing.
        if (self && self->againBlock)
            self->againBlock();
    });
    // The bottom gap of 75 scales while the button's size stays fixed: on a 736-high cover at
    // scale 1 the top is 736 - 75 - 33 = 628.
    again->setGeometry(int(std::round((w - kPageButtonWidth) / 2)), int(std::round(height() - 75 * s() - kPageButtonHeight)),
                       kPageButtonWidth, kPageButtonHeight);
    platform::Button* iknow = addButton(QStringLiteral("Btn_IKnow"), true, [self] {
        if (self && self->iknowBlock)
            self->iknowBlock();
    });
    // Placed from the See-again button, so that one needs its geometry first. With it at 628 this
    // one goes to 628 - 13 - 33 = 582, leaving a gap of 13.
    iknow->setGeometry(again->x(), again->y() - 13 - kPageButtonHeight, kPageButtonWidth, kPageButtonHeight);
}

// The page count has to match the number of covers makeCovers returns, since pictures and covers
// are paired by row.
OVRINTradeNewbieGuideViewControllerzqv::OVRINTradeNewbieGuideViewControllerzqv()
    : NewbieGuidePagedScreen(QStringLiteral("trade"), 4) {}

QList<QWidget*> OVRINTradeNewbieGuideViewControllerzqv::makeCovers(const QRect& bounds) {
    const std::function<void()> skip = skipBlock();
    auto* cover1 = new QZRTradeNewbieGuideCoverView1(bounds);
    auto* cover2 = new QZRTradeNewbieGuideCoverView2(bounds);
    auto* cover3 = new QZRTradeNewbieGuideCoverView3(bounds);
    auto* cover4 = new QZRTradeNewbieGuideCoverView4(bounds);
    // The list's type is spelled out because the four pointers have different types and need
    // converting to their common base.
    for (OVRINNewbieGuideBaseCoverViewzqv* cover :
         std::initializer_list<OVRINNewbieGuideBaseCoverViewzqv*>{cover1, cover2, cover3, cover4})
        cover->skipBlock = skip;
    cover4->iknowBlock = skip;
    QPointer<OVRINTradeNewbieGuideViewControllerzqv> self(this);
    // See again returns to the first page in the same screen, without closing it. The guarded
    // pointer makes a tap harmless after the screen is gone.
    cover4->againBlock = [self] {
        if (self)
            self->scrollToPage(0);
    };
    // The order is the page order, as cellForItem picks a cover by its row.
    return {cover1, cover2, cover3, cover4};
}
