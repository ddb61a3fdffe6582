/*
 * Wraps a single password input in a table row. The input is created the first time something asks
 * for it, whether that is the row's own setup or an outside caller, and both get the same object.
 */
#include "trade/screens/mt5/OVRINPwdInputTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "trade/screens/mt5/Mt5Metrics.h"
#include "trade/screens/mt5/OVRINPwdInputViewzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

OVRINPwdInputTableViewCellzqv::OVRINPwdInputTableViewCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

OVRINPwdInputViewzqv* OVRINPwdInputTableViewCellzqv::pwdInputView() {
    if (m_pwdInputView)
        return m_pwdInputView;
    m_pwdInputView = new OVRINPwdInputViewzqv;
    // Replaces the login placeholder that the input's own constructor has set, so this has to come
    // after the construction.
    m_pwdInputView->textField()->setAttributedPlaceholder(platform::AttributedString(
        NSLocalizedString(QStringLiteral("Pwd_Edit_Old_PlaceHolder")),
        platform::TextAttributes{}
            .withFont(platform::Fonts::system(mt5_metrics::kPwdPlaceholderFont))
            .withColor(OVRINThemeManagerzqv::sharedManager().subTitleColor)));
    return m_pwdInputView;
}

void OVRINPwdInputTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    setSelectionStyle(SelectionStyle::None);
    OVRINPwdInputViewzqv* input = pwdInputView();
    ovrin_add(contentView(), input);
    // Tied to all four edges, the input takes its height from the row. The right offset is
    // negative because moving inward from that edge means moving left.
    ovrin_makeLayouts(input, [this](platform::ConstraintMaker& make) {
        make.top().bottom().equalTo(contentView());
        make.left().equalTo(contentView()).offset(mt5_metrics::kPwdInset);
        make.right().equalTo(contentView()).offset(-mt5_metrics::kPwdInset);
    });
}
