/*
 * Makes the row's input on first request, gives it the placeholder and pins it into the content
 * view.
 */
#include "ui/input/OVRINNomalInputTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/InputMetrics.h"

OVRINNomalInputViewzqv* OVRINNomalInputTableViewCellzqv::normalInputView() {
    // Later calls return the same view, so what a screen sets on it before or after the row is
    // laid out reaches the input on display.
    if (!m_normalInputView) {
        m_normalInputView = new OVRINNomalInputViewzqv;
        platform::TextAttributes attributes;
        attributes.withFont(platform::Fonts::system(input_metrics::kPlaceholderFont))
            .withColor(OVRINThemeManagerzqv::sharedManager().subTitleColor);
        m_normalInputView->textField()->setAttributedPlaceholder(
            toAttrWith(NSLocalizedString(QStringLiteral("Pwd_Edit_Old_PlaceHolder")), attributes));
    }
    return m_normalInputView;
}

void OVRINNomalInputTableViewCellzqv::ovrin_onInitViews() {
    OVRINNomalInputViewzqv* input = normalInputView();
    ovrin_add(contentView(), input);
    ovrin_makeLayouts(input, [this](platform::ConstraintMaker& make) {
        make.top().bottom().equalTo(contentView());
        make.left().equalTo(contentView()).offset(20);
        // Offsets run to the right, so the right inset is negative: in a content view 320 points
        // wide the input spans 20 to 300.
        make.right().equalTo(contentView()).offset(-20);
    });
    setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
}
