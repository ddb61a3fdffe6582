/*
 * Builds one alert row and fills it from its model: a title, a description under it and a bordered
 * mark to the right of the title. The labels are created and placed during view set-up, and
 * setModel() then changes only their texts and the mark's visibility, not the layout. The edit row
 * differs only in the indent that textLeft() gives to that set-up.
 */
#include "market/screens/alerts/OVRINQuotationWarningAllTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/screens/alerts/AlertsMetrics.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

double OVRINQuotationWarningAllTableViewCellzqv::textLeft() const { return alerts_metrics::kSide; }

double OVRINQuotationWarningAllEditTableViewCellzqv::textLeft() const { return alerts_metrics::kAllEditIndent; }

void OVRINQuotationWarningAllTableViewCellzqv::ovrin_onInitViews() {
    using namespace alerts_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_titleL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kAllTitleFont, platform::FontWeight::Medium),
                                         theme.titleColor, Qt::AlignLeft);
    m_titleL->setObjectName(QStringLiteral("titleL"));
    m_descL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kAllDescFont), theme.subTitleColor,
                                        Qt::AlignLeft);
    m_descL->setObjectName(QStringLiteral("descL"));
    const QString closed = NSLocalizedString(QStringLiteral("Deal_Warning_Closed"));
    const QFont closedFont = platform::Fonts::system(kAllClosedFont);
    m_closeL = ovrin_createLabelWithText(closed, closedFont, theme.subTitleColor, Qt::AlignHCenter);
    m_closeL->setObjectName(QStringLiteral("closeL"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The border is one device pixel: a ratio of 2 gives a width of 0.5. With no primary screen it
    // falls back to 1.
    makeBorder(m_closeL, theme.subTitleColor, screen ? 1.0 / screen->devicePixelRatio() : 1.0, kAllClosedCorner);
    // Rounding up keeps a fraction of a pixel from cutting the text: an advance of 33.2 becomes 34
    // before the extra width is added.
    const double closedWidth = std::ceil(QFontMetricsF(closedFont).horizontalAdvance(closed)) + kAllClosedExtra;
    for (QWidget* child : {static_cast<QWidget*>(m_titleL), static_cast<QWidget*>(m_descL), static_cast<QWidget*>(m_closeL)})
        ovrin_add(contentView(), child);
    // The indent is read once here and captured by value, so an override of textLeft() has to give
    // a fixed number.
    const double left = textLeft();
    ovrin_makeLayouts(m_titleL, [this, left](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(left);
        make.top().equalTo(contentView()).offset(kAllRowTitleTop);
    });
    ovrin_makeLayouts(m_descL, [this, left](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(left);
        make.top().equalTo(platform::anchors(m_titleL).bottom).offset(kAllRowDescGap);
    });
    ovrin_makeLayouts(m_closeL, [this, closedWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_titleL).right).offset(kAllClosedGap);
        make.centerY().equalTo(m_titleL);
        make.height().equalTo(kAllClosedHeight);
        make.width().equalTo(closedWidth);
    });
}

// ovrin_build() runs first because the label pointers are null until the views are set up. A null
// model is stored, and the labels keep what they last showed.
void OVRINQuotationWarningAllTableViewCellzqv::setModel(const OVRINQuotationWarningModelPtr& model) {
    ovrin_build();
    m_model = model;
    if (!model)
        return;
    m_titleL->setText(model->u_description());
    m_descL->setText(model->u_remindDescription());
    m_closeL->setVisible(!model->switchFlag);
}
