/*
 * Shows a styled text in a scroll view that fills the page. The constructor only stores the title
 * and text; the views are made in viewDidLoad, so scrollView and textLabel return null until then.
 * Inside the scroll view the label is placed by hand, from its measured height.
 */
#include "ui/popup/OVRINAttributeTextViewControllerzqv.h"

#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <algorithm>

OVRINAttributeTextViewControllerzqv::OVRINAttributeTextViewControllerzqv(const QString& title,
                                                                         const platform::AttributedString& attr)
    : m_titleText(title), m_attr(attr) {}

void OVRINAttributeTextViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
}

void OVRINAttributeTextViewControllerzqv::ovrin_setupViews() {
    navigationItem()->setTitle(m_titleText);
    m_scrollView = new platform::ScrollView;
    ovrin_add(view(), m_scrollView);
    ovrin_makeLayouts(m_scrollView, [this](platform::ConstraintMaker& make) { make.edges().equalTo(view()); });

    const double s = qj_shorterSide();
    m_label = new platform::Label;
    m_label->setNumberOfLines(0);
    m_label->setAttributedText(m_attr);
    // The width is fixed and the height left open, so the fitted height is that of the whole
    // wrapped text. At a side of 375 the text is 345 wide, and a fitted height of 600 makes the
    // content 630 high.
    const QSize fitted = m_label->sizeThatFits(QSize(int(s - 30), QWIDGETSIZE_MAX));
    m_label->setGeometry(15, 15, int(s - 30), fitted.height());
    m_scrollView->contentView()->addSubview(m_label);
    // 15 points above and below the text.
    m_scrollView->setContentSize(QSizeF(s, fitted.height() + 30));
}
