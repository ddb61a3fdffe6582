/*
 * Builds the landscape bar and refreshes it from two separate inputs, the live symbol and the
 * day's detail. The price columns are placed once, leftwards from the close button, while the
 * symbol area on the left is measured again at each symbol update because its texts change width.
 * The last symbol and detail are both kept, so they may arrive in either order: the change line
 * needs the bid from one and the previous close from the other. A new detail therefore runs the
 * symbol update again.
 */
#include "market/screens/symbol/OVRINNewHorizonDetailHeaderViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Addition.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/bases/widgets/LivePrices.h"
#include "market/screens/symbol/SymbolPanelMetrics.h"
#include "market/screens/symbol/SymbolPriceChange.h"

#include <algorithm>
#include "platform/core/DeviceProfile.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"

#include <QPointer>

namespace {

constexpr int kHorizonHeaderHeight = 44;
constexpr int kHorizonCellHeight = 19;
constexpr int kHorizonPriceWidth = 60;

struct HorizonColumn {
    const char* upperKey;
    const char* lowerKey;
};

// The order fixes the cell numbers: column c fills m_cells[2c] with its upper title and m_cells[2c
// + 1] with its lower one. The update methods write to cells by number, so reordering the columns
// means changing them too.
constexpr HorizonColumn kHorizonColumns[] = {{"Deal_Today_Open", "Deal_Yesterday_Close"},
                                             {"Deal_Setting_Max", "Deal_Setting_Min"},
                                             {"Market_Bid", "Market_Ask"}};

QString horizonTitle(const char* key) { return NSLocalizedString(QLatin1String(key)) + QStringLiteral(":"); }

} // namespace

int horizonLeftInset() {
    // The largest of the three wins, so 20 is the floor; values of 20, 64 and 44 would give 64.
    return std::max({20, int(ZQHDeviceInfo::safeAreaTopAdapter(20)), int(platform::DeviceProfile::current().safeArea.left())});
}

OVRINNewHorizonDetailHeaderAlignLabelViewzqv::OVRINNewHorizonDetailHeaderAlignLabelViewzqv(const QString& title,
                                                                                           int titleWidth, QWidget* parent)
    : platform::View(parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QFont font = platform::Fonts::system(symbol_font_metrics::kNewHorizonDetailHeaderViewFont);
    // Title, a gap of 5 and a fixed price width: a title width of 42 makes the cell 107 wide, with
    // the price starting at 47. Longer prices do not widen the cell.
    resize(titleWidth + 5 + kHorizonPriceWidth, kHorizonCellHeight);
    m_titleL = new platform::Label(title, this);
    m_titleL->setFont(font);
    m_titleL->setTextColor(theme.subTitleColor);
    m_titleL->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_titleL->setFrame(QRect(0, 0, titleWidth, kHorizonCellHeight));
    m_priceL = new platform::Label(this);
    m_priceL->setFont(font);
    m_priceL->setTextColor(theme.titleColor);
    m_priceL->setFrame(QRect(titleWidth + 5, 0, kHorizonPriceWidth, kHorizonCellHeight));
}

// m_canChange has to be set before the views are built, since the setup reads it to hide the icon
// and to decide whether taps are connected.
OVRINNewHorizonDetailHeaderViewzqv::OVRINNewHorizonDetailHeaderViewzqv(bool canChange) : m_canChange(canChange) {
    ovrin_setupViews();
}

void OVRINNewHorizonDetailHeaderViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Taking the longer side keeps the layout independent of the orientation in which the bar is
    // built.
    const int width = int(qj_longerSide());
    setFrame(QRect(0, 0, width, kHorizonHeaderHeight));
    setBackgroundColor(Qt::white);

    m_titleL = new platform::Label(this);
    m_titleL->setObjectName(QStringLiteral("titleL"));
    m_titleL->setFont(platform::Fonts::system(symbol_font_metrics::kNewHorizonDetailHeaderViewTitleLFont, platform::FontWeight::Medium));
    m_titleL->setTextColor(theme.titleColor);
    m_changeImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_change")), this);
    m_changeImageView->setHidden(!m_canChange);
    m_descL = new platform::Label(this);
    m_descL->setObjectName(QStringLiteral("descL"));
    m_descL->setFont(platform::Fonts::system(symbol_font_metrics::kNewHorizonDetailHeaderViewDescLFont));
    m_descL->setTextColor(theme.subTitleColor);
    m_currentPriceL = new platform::Label(this);
    m_currentPriceL->setObjectName(QStringLiteral("currentPriceL"));
    m_currentPriceL->setFont(platform::Fonts::system(symbol_font_metrics::kNewHorizonDetailHeaderViewCurrentPriceLFont, platform::FontWeight::Medium));
    m_offsetL = new platform::Label(this);
    m_offsetL->setObjectName(QStringLiteral("offsetL"));
    m_offsetL->setFont(platform::Fonts::system(symbol_font_metrics::kNewHorizonDetailHeaderViewOffsetLFont));

    QPointer<OVRINNewHorizonDetailHeaderViewzqv> self(this);
    if (m_canChange) {
        for (QWidget* area : {static_cast<QWidget*>(m_titleL), static_cast<QWidget*>(m_changeImageView),
                              static_cast<QWidget*>(m_descL)}) {
            // Lets the label or icon receive mouse events itself instead of passing them to the
            // widget behind it. changeBlock is looked up at the time of the tap, so it can be
            // assigned after construction, and leaving it empty is allowed.
            area->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            ::addAction(area, [self] {
                if (self && self->changeBlock)
                    self->changeBlock();
            });
        }
    }

    m_closeB = new platform::Button(this);
    m_closeB->setObjectName(QStringLiteral("closeB"));
    m_closeB->setImage(platform::Images::named(QStringLiteral("ovrin_image_close")));
    // With a width of 812 and a bottom inset of 34, the button starts at 812 - 34 - 44 = 734, and
    // the last price column ends 25 points before it, at 709.
    const int closeX = width - int(ZQHDeviceInfo::safeAreaBottomAdapter(0)) - kHorizonHeaderHeight;
    m_closeB->setFrame(QRect(closeX, 0, kHorizonHeaderHeight, kHorizonHeaderHeight));
    addEvents(m_closeB, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self && self->closeBlock)
            self->closeBlock();
    });

    int right = closeX - 25;
    const QFont measure = platform::Fonts::system(symbol_font_metrics::kNewHorizonDetailHeaderViewMeasureFont);
    // Runs from the last column to the first because only the right edge is known. With right at
    // 709 and a cell 107 wide, the cell starts at 602 and the next column ends at 709 - 107 - 15 =
    // 587.
    for (int column = 2; column >= 0; --column) {
        const QString upper = horizonTitle(kHorizonColumns[column].upperKey);
        const QString lower = horizonTitle(kHorizonColumns[column].lowerKey);
        const QString longer = upper.size() > lower.size() ? upper : lower;
        // Both cells of a column share this width, which lines up their prices as well. The
        // measured width is rounded up with one point to spare: 40.2 becomes 42.
        const int titleWidth = int(std::ceil(boundingRectWithfont(longer, measure, QSizeF(1000, kHorizonCellHeight)).width())) + 1;
        auto* top = new OVRINNewHorizonDetailHeaderAlignLabelViewzqv(upper, titleWidth, this);
        auto* bottom = new OVRINNewHorizonDetailHeaderAlignLabelViewzqv(lower, titleWidth, this);
        top->move(right - top->width(), 3);
        // The lower cell starts at 44 - 3 - 19 = 22, exactly where the upper one ends (3 + 19), so
        // the rows touch without overlapping.
        bottom->move(right - bottom->width(), kHorizonHeaderHeight - 3 - kHorizonCellHeight);
        m_cells[column * 2] = top;
        m_cells[column * 2 + 1] = bottom;
        right -= top->width() + 15;
    }
    // Gives the symbol area its first frames while the texts are still empty; it has to come after
    // the labels and the icon are created.
    placeSymbolArea();
}

// Places the left part from the measured texts. With left 44, a title 60 wide and the icon shown,
// the icon spans 112 to 126. A description 50 wide is stretched to 82 to reach the icon's right
// edge, and the prices start at 126 + 15 = 141. A description 100 wide pushes them to 159 instead.
void OVRINNewHorizonDetailHeaderViewzqv::placeSymbolArea() {
    const int left = horizonLeftInset();
    const int titleWidth = m_titleL->sizeThatFits(QSize(300, 20)).width();
    m_titleL->setFrame(QRect(left, 4, titleWidth, 20));
    const int iconRight = m_canChange ? left + titleWidth + 8 + 14 : left + titleWidth;
    m_changeImageView->setFrame(m_canChange ? QRect(left + titleWidth + 8, 7, 14, 14) : QRect(left + titleWidth, 14, 0, 0));
    const int descWidth = qMax(iconRight - left, m_descL->sizeThatFits(QSize(300, 16)).width());
    m_descL->setFrame(QRect(left, 24, descWidth, 16));
    const int priceX = qMax(iconRight, left + descWidth) + 15;
    m_currentPriceL->setFrame(QRect(priceX, 4, 160, 20));
    m_offsetL->setFrame(QRect(priceX, 24, 160, 16));
}

void OVRINNewHorizonDetailHeaderViewzqv::ovrin_updateSymbolModel(const OVRINSymbolModelPtr& symbol, qint64 priceScale) {
    // A null symbol is stored too, so later details no longer trigger a refresh, while the texts
    // already shown stay as they are.
    m_symbolModel = symbol;
    if (!symbol)
        return;
    m_titleL->setText(symbol->symbolCode);
    m_descL->setText(symbol->desc);
    m_currentPriceL->setText(symbol->bid);
    // Must follow the text changes above, because it measures the code and the description.
    placeSymbolArea();
    const QString close = m_symbolDetail ? m_symbolDetail->c : QString();
    // Without a detail the close is empty and the flag tells the calculation so. The larger price
    // scale is used, which is why ovrin_updateSymbolDetail can pass 0: with a symbol scale of 5,
    // max(0, 5) keeps 5.
    const SymbolPriceChange figures = SymbolPriceChange::of(symbol->bid, close, m_symbolDetail.has_value(),
                                                            std::max(priceScale, symbol->priceScale));
    // The large bid and the change line take the colour of the move against the previous close.
    // The bid and ask cells below use the symbol's own rise types, so the same bid can appear in
    // two colours.
    const QColor color = live_prices::colour(OVRINQuotationUtilzqv::colorWithRise(figures.rise));
    m_currentPriceL->setTextColor(color);
    m_offsetL->setTextColor(color);
    QString change = figures.change;
    QString percent = figures.percent;
    // Plus signs are dropped and minus signs stay: "+1.2" and "+0.35" are shown as "1.2 0.35%".
    change.remove(QLatin1Char('+'));
    percent.remove(QLatin1Char('+'));
    m_offsetL->setText(QStringLiteral("%1 %2%").arg(change, percent));
    m_cells[4]->setPrice(symbol->bid);
    m_cells[4]->setTextColor(live_prices::colour(OVRINQuotationUtilzqv::colorWithRise(symbol->bidRiseType)));
    m_cells[5]->setPrice(symbol->ask);
    m_cells[5]->setTextColor(live_prices::colour(OVRINQuotationUtilzqv::colorWithRise(symbol->askRiseType)));
}

// Null forgets the stored close without touching the cells; the change line reacts at the next
// symbol update. Otherwise the detail is copied, so the caller's object need not outlive the call.
void OVRINNewHorizonDetailHeaderViewzqv::ovrin_updateSymbolDetail(const OVRINSymbolDetailModelzqv* detail) {
    if (!detail) {
        m_symbolDetail.reset();
        return;
    }
    m_symbolDetail = *detail;
    m_cells[0]->setPrice(detail->o);
    m_cells[1]->setPrice(detail->c);
    m_cells[2]->setPrice(detail->h);
    m_cells[3]->setPrice(detail->l);
    // The change line follows the new close at once, as the portrait header's does.
    if (m_symbolModel)
        ovrin_updateSymbolModel(m_symbolModel, 0);
}
