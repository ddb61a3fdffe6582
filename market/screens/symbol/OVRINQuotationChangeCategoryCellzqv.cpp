/*
 * Shows one category as a chip and tells the host how large to make it. Both setters copy the
 * given model, write the same label and end in showSelection, so the last one called decides what
 * is seen, while each keeps its copy in its own field. The views are made in ovrin_onInitViews,
 * which has to run before either setter, as they use the label unchecked.
 */
#include "market/screens/symbol/OVRINQuotationChangeCategoryCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Addition.h"
#include "market/screens/symbol/SymbolPanelMetrics.h"
#include "platform/ui/view/Font.h"

#include <limits>

namespace chip_m = category_chip_metrics;

namespace {

double categoryNameWidth(const OVRINCategorySymbolModelzqv& model) {
    // The font must stay the same as the title label's, or the measured width no longer fits the
    // drawn name. The unlimited width keeps a long name on one line.
    return boundingRectWithfont(model.categoryName, platform::Fonts::system(chip_m::kFont, platform::FontWeight::Medium),
                                QSizeF(std::numeric_limits<double>::max(), chip_m::kHeight))
        .width();
}

} // namespace

void OVRINQuotationChangeCategoryCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_titleL = new platform::Label(this);
    m_titleL->setObjectName(QStringLiteral("titleL"));
    m_titleL->setFont(platform::Fonts::system(chip_m::kFont, platform::FontWeight::Medium));
    m_titleL->setTextColor(theme.titleColor);
    m_titleL->setTextAlignment(Qt::AlignCenter);
    m_dotView = new platform::View(this);
    m_dotView->setObjectName(QStringLiteral("dotView"));
    m_dotView->setBackgroundColor(theme.themeAuxiliaryColor);
    m_dotView->setCornerRadius(chip_m::kDotRadius);
    m_dotView->setClipsToBounds(true);
}

void OVRINQuotationChangeCategoryCellzqv::layoutSubviews() {
    OVRINBaseCollectionViewCellzqv::layoutSubviews();
    // Covers a layout pass that comes before ovrin_onInitViews; the dot is made together with the
    // label, so one check does for both.
    if (!m_titleL)
        return;
    m_titleL->setFrame(QRect(0, 0, width(), chip_m::kTitleHeight));
    m_dotView->setFrame(QRect((width() - chip_m::kDot) / 2, height() - chip_m::kDot, chip_m::kDot, chip_m::kDot));
}

void OVRINQuotationChangeCategoryCellzqv::showSelection(bool selected) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_titleL->setTextColor(selected ? theme.titleColor : theme.subTitleColor);
    m_dotView->setHidden(!selected);
}

void OVRINQuotationChangeCategoryCellzqv::setNormalModel(const OVRINCategorySymbolModelzqv* model) {
    if (!model)
        return;
    m_normalModel = *model;
    m_titleL->setText(model->categoryName);
    showSelection(model->selectFlag);
}

void OVRINQuotationChangeCategoryCellzqv::setModel(const OVRINCategorySymbolModelzqv* model) {
    if (!model)
        return;
    m_model = *model;
    // A selected category named Forex with 12 symbols reads Forex(12); unselected it reads Forex.
    m_titleL->setText(model->selectFlag ? QStringLiteral("%1(%2)").arg(model->categoryName).arg(model->symbolList.size())
                                        : model->categoryName);
    showSelection(model->selectFlag);
}

QSizeF OVRINQuotationChangeCategoryCellzqv::ovrin_calculateNormalSizeWithModel(const OVRINCategorySymbolModelzqv& model) {
    return QSizeF(categoryNameWidth(model) + chip_m::kPlainExtra, chip_m::kHeight);
}

QSizeF OVRINQuotationChangeCategoryCellzqv::ovrin_calculateSizeWithModel(const OVRINCategorySymbolModelzqv& model) {
    // selectFlag plays no part, so a chip keeps its width when selection adds the count: a name 40
    // wide gives 65 by 24 either way.
    return QSizeF(categoryNameWidth(model) + chip_m::kCountingExtra, chip_m::kHeight);
}
