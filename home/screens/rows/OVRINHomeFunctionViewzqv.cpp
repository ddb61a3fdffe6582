/*
 * Stacks an icon over a centred title and turns a tap into a call of the block its owner has set.
 * The constructor fixes the icon's place and gives the title a first layout; setImageUrl() then
 * fills both and lays the title out again, because its distance from the icon depends on how tall
 * the text turns out.
 */
#include "home/screens/rows/OVRINHomeFunctionViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "home/screens/rows/HomeRowsMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>
#include <QUrl>

#include <algorithm>

using namespace home_rows;

OVRINHomeFunctionViewzqv::OVRINHomeFunctionViewzqv(QWidget* parent) : platform::View(parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    m_imageV = new platform::ImageView;
    m_imageV->setObjectName(QStringLiteral("functionIcon"));
    m_imageV->setContentMode(platform::ContentMode::ScaleAspectFit);
    ovrin_add(this, m_imageV);
    ovrin_makeLayouts(m_imageV, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().equalTo(this).offset(kFunctionIconTop);
        make.size().equalTo(QSize(kFunctionIcon, kFunctionIcon));
    });
    m_titleL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kFunctionFont), theme.titleColor,
                                         Qt::AlignHCenter | Qt::AlignTop);
    m_titleL->setObjectName(QStringLiteral("functionTitle"));
    m_titleL->setNumberOfLines(2);
    ovrin_add(this, m_titleL);
    ovrin_makeLayouts(m_titleL, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_imageV).bottom).offset(kFunctionTitleGap);
        make.left().equalTo(this).offset(kFunctionTitleSide);
        make.right().equalTo(this).offset(-kFunctionTitleSide);
        make.height().greaterThanOrEqualTo(kFunctionTitleMinHeight);
    });
    QPointer<OVRINHomeFunctionViewzqv> self(this);
    ::addAction(static_cast<QWidget*>(this), [self] {
        // The block is looked up at the moment of the tap, so the owner can set it after
        // construction; while it is empty a tap does nothing.
        if (self && self->block)
            self->block();
    });
}

void OVRINHomeFunctionViewzqv::setImageUrl(const QString& imageUrl, const QString& text) {
    m_imageV->setImageUrl(QUrl(imageUrl));
    // The text has to be in place before heightForWidth() measures it below.
    m_titleL->setText(text);
    // Two lines of a tall font would pass the bottom of the entry: the title moves up instead.
    const int width = int(qj_shorterSide() / kFunctionColumns) - 2 * kFunctionTitleSide;
    // The lower edge the title would reach with the full gap, measured at the width the grid
    // column leaves after both side margins.
    const int bottom = kFunctionIconTop + kFunctionIcon + kFunctionTitleGap + m_titleL->heightForWidth(width);
    // The overrun is taken out of the gap. If the title would end at 103 in a line of 100, the gap
    // shrinks by 3; a title that fits keeps the full gap, and the clamp stops the gap at zero so
    // that the title is not pulled over the icon.
    const int gap = kFunctionTitleGap - std::clamp(bottom - kFunctionLineHeight, 0, kFunctionTitleGap);
    // The gap is worked out anew for each text, so a shorter title set later gets the full
    // distance back.
    ovrin_remakeLayouts(m_titleL, [this, gap](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_imageV).bottom).offset(gap);
        make.left().equalTo(this).offset(kFunctionTitleSide);
        make.right().equalTo(this).offset(-kFunctionTitleSide);
        make.height().greaterThanOrEqualTo(kFunctionTitleMinHeight);
    });
}
