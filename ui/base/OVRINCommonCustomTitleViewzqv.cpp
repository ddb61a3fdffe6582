#include "ui/base/OVRINCommonCustomTitleViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/base/BaseMetrics.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <algorithm>

OVRINCommonCustomTitleViewzqv::OVRINCommonCustomTitleViewzqv(QWidget* parent) : platform::View(parent) {
    m_titleLabel = new platform::Label;
    m_titleLabel->setFont(platform::Fonts::system(base_metrics::kLeftTitleFont, platform::FontWeight::Medium));
    m_titleLabel->setTextColor(OVRINThemeManagerzqv::sharedManager().titleColor);
    m_titleLabel->setTextAlignment(Qt::AlignLeft);
    m_titleLabel->sizeToFit();
    ovrin_add(this, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(0);
        make.centerY().equalTo(0);
    });
}

void OVRINCommonCustomTitleViewzqv::setString(const QString& string) {
    m_string = string;
    m_titleLabel->setText(string);
    m_titleLabel->invalidateIntrinsicContentSize();
}

void OVRINCommonCustomTitleViewzqv::setAttr(const platform::AttributedString& attr) {
    m_titleLabel->setAttributedText(attr);
    m_titleLabel->invalidateIntrinsicContentSize();
}

void OVRINCommonCustomTitleViewzqv::ovrin_addViewBehindTitle(QWidget* view) {
    if (m_viewBehindTitle && m_viewBehindTitle != view)
        platform::View::removeFromSuperview(m_viewBehindTitle);
    m_viewBehindTitle = view;
    if (!view)
        return;
    const QSize size = view->size();
    ovrin_add(this, view);
    ovrin_makeLayouts(view, [this, size](platform::ConstraintMaker& make) {
        make.size().equalTo(size);
        make.left().equalTo(platform::anchors(m_titleLabel).right).offset(5);
        make.centerY().equalTo(m_titleLabel);
    });
}

QSize OVRINCommonCustomTitleViewzqv::intrinsicContentSize() const {
    const QSizeF screen = platform::DeviceProfile::current().screenSize;
    return QSize(int(std::min(screen.width(), screen.height())), 44);
}
