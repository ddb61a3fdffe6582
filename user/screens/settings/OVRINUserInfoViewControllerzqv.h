#pragma once

#include "platform/ui/view/View.h"
#include "platform/ui/view/Button.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"
#include "ui/input/OVRINTextFieldView.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/OVRINRowItemzqv.h"

#include <QPointer>

// The signed-in user's profile under a large title: avatar, nickname, legal name (when the
// account-opening data has one), phone, e-mail, region and user ID. The avatar is changed
// here (pick, upload, save), the nickname on its own page, phone and e-mail through the
// bind and change pages. Leaving the page by going back ends the bind reminders for the
// rest of the sign-in.
class OVRINUserInfoViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    enum class Row { Avatar = 0, Nickname = 1, Mobile = 2, Email = 3, Region = 4, UserId = 5, RealName = 6 };

    OVRINUserInfoViewControllerzqv();
    ~OVRINUserInfoViewControllerzqv() override;

    QList<Row> rowKinds() const;
    bool showMobileBadge() const;
    bool showEmailBadge() const;
    void ovrin_onInitDataSource();
    void ovrin_updateUserInfoWithProfilePhoto(const QString& address);

    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void changeAvatar();
    void bindOrChange(bool mobile);

    QList<OVRINTitleValueRowItemzqv> m_rows;
};

// The nickname editor: 2 to 24 characters, letters, digits and spaces of any script; the
// save button is on while the text is new.
class OVRINEditUserNameViewControllerzqv : public OVRINBaseViewControllerzqv, public platform::TextFieldDelegate {
    Q_OBJECT
public:
    explicit OVRINEditUserNameViewControllerzqv(const QString& userName);

    QString userName() const { return m_userName; }
    OVRINTextFieldView* nameTextField() const { return m_nameTextField; }
    platform::Button* checkButton() const { return m_checkButton; }
    // Why the name was refused, below the field; empty while nothing is refused.
    platform::Label* warningLabel() const { return m_warningLabel; }
    void ovrin_onCheckAction();

    bool ovrin_qzr_navigationShadowImageHidden() const override { return false; }
    bool shouldChangeText(platform::TextField& field, const platform::TextChange& change) override;
    bool shouldReturn(platform::TextField& field) override;

protected:
    void viewDidLoad() override;

private:
    void refuse(const QString& warningKey);

    QString m_userName;
    OVRINTextFieldView* m_nameTextField = nullptr;
    platform::Label* m_warningLabel = nullptr;
    platform::Button* m_checkButton = nullptr;
};
