#include "genius/screens/cells/GeniusFiguresGrid.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "genius/screens/cells/GeniusStyle.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
namespace style = genius_style;
// A long value (an open time) shrinks this far to fit its column.
constexpr double kGridMinimumScale = 0.5;
}

GeniusFiguresGrid::GeniusFiguresGrid(const QStringList& titleKeys, QWidget* parent) : platform::View(parent) {
    Q_ASSERT(titleKeys.size() == 6);
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.lightBackgroundColor);
    setCornerRadius(style::kGridCorner);
    const double column = (qj_shorterSide() - style::kGridColumnsInset) / 3;
    const QFont titleFont = platform::Fonts::system(style::kGridTitleFont);
    const QFont valueFont = CommonKit::ovrin_numberFontWithFontName(QLatin1String(style::kNumberMedium), style::kGridValueFont);
    platform::Label* rowAbove = nullptr;
    for (int row = 0; row < 2; ++row) {
        platform::Label* rowValue = nullptr;
        for (int col = 0; col < 3; ++col) {
            const int index = row * 3 + col;
            platform::Label* title =
                ovrin_createLabelWithText(NSLocalizedString(titleKeys.value(index)), titleFont, theme.lightTitleColor, Qt::AlignCenter);
            platform::Label* value = ovrin_createLabelWithText(QString(), valueFont, theme.titleColor, Qt::AlignCenter);
            for (platform::Label* label : {title, value}) {
                label->setAdjustsFontSizeToFitWidth(true);
                label->setMinimumScaleFactor(kGridMinimumScale);
            }
            value->setObjectName(QStringLiteral("figure%1").arg(index));
            ovrin_add(this, title);
            ovrin_add(this, value);
            m_values[size_t(index)] = value;
            ovrin_makeLayouts(title, [this, col, column, row, rowAbove](platform::ConstraintMaker& make) {
                if (col == 0)
                    make.left().equalTo(this).offset(style::kInset);
                else if (col == 1)
                    make.centerX().equalTo(this);
                else
                    make.right().equalTo(this).offset(-style::kInset);
                make.width().equalTo(column);
                make.height().equalTo(style::kGridTitleHeight);
                if (row == 0)
                    make.top().equalTo(this).offset(style::kGridTitleTop);
                else
                    make.top().equalTo(platform::anchors(rowAbove).bottom).offset(style::kGridRowGap);
            });
            ovrin_makeLayouts(value, [title, row](platform::ConstraintMaker& make) {
                make.left().right().equalTo(title);
                make.height().equalTo(style::kGridValueHeight);
                make.top().equalTo(platform::anchors(title).bottom)
                    .offset(row == 0 ? style::kGridValueGap : style::kGridSecondValueGap);
            });
            rowValue = value;
        }
        rowAbove = rowValue;
    }
    ovrin_makeLayouts(m_values[5], [this](platform::ConstraintMaker& make) {
        make.bottom().equalTo(this).offset(-style::kGridBottom);
    });
}

void GeniusFiguresGrid::setValue(int index, const QString& text) {
    if (index >= 0 && index < 6)
        m_values.at(size_t(index))->setText(text);
}
