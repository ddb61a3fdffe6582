#pragma once

#include "ui/list/OVRINBaseTableViewControllerzqv.h"

class OVRINPwdInputViewzqv;
class OVRINTransitionButtonzqv;

// Changes the MT5 password of the live account: the current password (at least the
// shortest password, at most 16 characters), a new one that obeys the MT5 rule and its
// confirmation. The first failed check is shown under its field and nothing is sent; the
// server's refusal marks the current password (604) or the new one (any other code).
class OVRINMT5PwdChangeViewController : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINMT5PwdChangeViewController();

    OVRINPwdInputViewzqv* originInputView() const { return m_originInputView; }
    OVRINPwdInputViewzqv* pwdNewInputView() const { return m_pwdNewInputView; }
    OVRINPwdInputViewzqv* confirmInputView() const { return m_confirmInputView; }
    OVRINTransitionButtonzqv* nextButton();
    platform::View* headView();

    void ovrin_onNextAction();
    static bool ovrin_checkIsVaildPwdFormat(const QString& password);
    static QString ovrin_reuseidentiferWithIndex(int index) { return QStringLiteral("idenfier-%1").arg(index); }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    OVRINPwdInputViewzqv* m_originInputView = nullptr;
    OVRINPwdInputViewzqv* m_pwdNewInputView = nullptr;
    OVRINPwdInputViewzqv* m_confirmInputView = nullptr;
    OVRINTransitionButtonzqv* m_nextButton = nullptr;
    platform::View* m_headView = nullptr;
};
