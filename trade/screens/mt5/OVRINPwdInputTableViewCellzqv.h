#pragma once

#include "ui/list/OVRINBaseTableViewCellzqv.h"

class OVRINPwdInputViewzqv;

// A table row holding one password input, 20 points in from each side.
class OVRINPwdInputTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINPwdInputTableViewCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    // Made on first use.
    OVRINPwdInputViewzqv* pwdInputView();

protected:
    void ovrin_onInitViews() override;

private:
    OVRINPwdInputViewzqv* m_pwdInputView = nullptr;
};
