/*
 * Lays out a row of three text columns with a thin upright line after the first and the second.
 * Both constructors build the subviews at once; the texts are left empty for the caller to set
 * through the label accessors, and setGray picks the background. Column widths derive from the
 * shorter screen side, not from the frame of the row.
 */
#include "genius/screens/traderecords/OVRINGeniusTranscationDataNewCellViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "genius/screens/traderecords/RecordsStyle.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
namespace style = records_style;
constexpr double kRowSpan = 50;
// The title takes one quarter and each of the two values three eighths. As 0.25 + 2 * 0.375 = 1, a
// change to one share needs a change to the other.
constexpr double kTitleShare = 0.25;
constexpr double kValueShare = 0.375;
} // namespace

OVRINGeniusTranscationDataNewCellViewzqv::OVRINGeniusTranscationDataNewCellViewzqv(QWidget* parent) : platform::View(parent) {
    ovrin_setupViews();
}

OVRINGeniusTranscationDataNewCellViewzqv::OVRINGeniusTranscationDataNewCellViewzqv(const QRect& frame, QWidget* parent)
    : platform::View(parent) {
    setFrame(frame);
    ovrin_setupViews();
}

// Building the subviews sets no background, so a row gets one from here only when this is called.
void OVRINGeniusTranscationDataNewCellViewzqv::setGray(bool gray) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(gray ? theme.lightBackgroundColor : theme.backgroundColor);
}

void OVRINGeniusTranscationDataNewCellViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // A shorter side of 375 leaves 325: 81.25 for the title and 121.875 for each value.
    const double span = qj_shorterSide() - kRowSpan;
    const QColor valueColor = style::kValueColor;
    m_titleL = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kRowFont, platform::FontWeight::Medium),
                                         theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_titleL->setObjectName(QStringLiteral("titleL"));
    m_titleL->setNumberOfLines(0);
    ovrin_add(this, m_titleL);
    ovrin_makeLayouts(m_titleL, [this, span](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kInset);
        make.width().equalTo(span * kTitleShare);
        make.centerY().equalTo(this);
    });
    m_descL0 = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kRowFont), valueColor, Qt::AlignCenter);
    m_descL0->setObjectName(QStringLiteral("descL0"));
    m_descL0->setNumberOfLines(0);
    ovrin_add(this, m_descL0);
    ovrin_makeLayouts(m_descL0, [this, span](platform::ConstraintMaker& make) {
        make.width().equalTo(span * kValueShare);
        // Centred on the row rather than placed after the title, so the middle column holds its
        // place when the title width changes.
        make.centerX().equalTo(this);
        make.centerY().equalTo(m_titleL);
    });
    m_descL1 = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kRowFont), valueColor,
                                         Qt::AlignRight | Qt::AlignVCenter);
    m_descL1->setObjectName(QStringLiteral("descL1"));
    m_descL1->setNumberOfLines(0);
    ovrin_add(this, m_descL1);
    ovrin_makeLayouts(m_descL1, [this](platform::ConstraintMaker& make) {
        make.width().centerY().equalTo(m_descL0);
        make.right().equalTo(this).offset(-style::kInset);
    });
    const QColor lineColor = style::kLineColor;
    for (QPointer<platform::View>* line : {&m_line1, &m_line2}) {
        *line = new platform::View;
        (*line)->setBackgroundColor(lineColor);
        ovrin_add(this, *line);
        // The pointer being filled tells which line this is: the first stands at the right edge of
        // the title, the second at that of the middle value.
        QWidget* after = line == &m_line1 ? static_cast<QWidget*>(m_titleL) : static_cast<QWidget*>(m_descL0);
        ovrin_makeLayouts(*line, [this, after](platform::ConstraintMaker& make) {
            // Full height, so the lines of rows stacked without a gap join into one.
            make.top().bottom().equalTo(this);
            make.width().equalTo(style::kHairline);
            make.left().equalTo(platform::anchors(after).right);
        });
    }
}
