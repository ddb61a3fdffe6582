#include "platform/ui/view/View.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Font.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"
#include "ui/controls/OVRINDashLineViewzqv.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UIButton+Position.h"
#include "ui/input/OVRINNomalInputViewzqv.h"
#include "ui/input/OVRINTextFieldView.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class InputForm : public kittest::KitScreenFixture {};

// A sign-up style form: boxed fields (placeholder, an error line, one being edited),
// labelled inputs (caption while editing, a red underline with its warning), a summary of
// title and value rows under a dashed line, and a submit button that is loading.
TEST_F(InputForm, RendersTheFormAsShown) {
    platform::View* view = screen->view();
    view->setBackgroundColor(Qt::white);

    auto* email = new OVRINTextFieldView;
    view->addSubview(email);
    email->setGeometry(20, 70, 350, 50);
    email->setPlaceholder(QStringLiteral("Email"));

    auto* phone = new OVRINTextFieldView;
    view->addSubview(phone);
    phone->setGeometry(20, 132, 350, 50);
    phone->setText(QStringLiteral("12345"));
    phone->showWarnMessage(QStringLiteral("Please enter a valid phone number"));

    auto* password = new OVRINTextFieldView;
    view->addSubview(password);
    password->setGeometry(20, 194, 350, 50);
    password->setText(QStringLiteral("Secret-1"));

    auto* name = new OVRINNomalInputViewzqv;
    view->addSubview(name);
    name->setGeometry(20, 262, 350, 61);
    name->nameLabel()->setText(QStringLiteral("Full name"));
    name->textField()->setPlaceholder(QStringLiteral("As on your ID"));

    auto* idNumber = new OVRINNomalInputViewzqv;
    view->addSubview(idNumber);
    idNumber->setGeometry(20, 333, 350, 61);
    idNumber->nameLabel()->setText(QStringLiteral("ID number"));
    idNumber->setNameLabelAlwaysShow(true);
    idNumber->showWarnMessage(QStringLiteral("This field is required"));
    idNumber->ovrin_showRedErrorLineAndShake();

    auto* dash = OVRINDashLineViewzqv::dashLineViewWithPqdSettleLineLength(4, 2, Qt::lightGray, Qt::transparent, true);
    view->addSubview(dash);
    dash->setGeometry(20, 410, 350, 1);

    auto* fee = new OVRINTitleValueNewViewzqv(QRect(20, 420, 350, 30), 0);
    view->addSubview(fee);
    fee->setTitle(QStringLiteral("Fee"), QStringLiteral("0.00 USD"));
    auto* total = new OVRINTitleValueNewViewzqv(QRect(20, 456, 350, 44), 1);
    view->addSubview(total);
    total->setTitle(QStringLiteral("Amount received"), QStringLiteral("1,250.00 USD"));

    platform::Button* submit = blackNormalStyle(QStringLiteral("Submit"));
    view->addSubview(submit);
    submit->setGeometry(20, 520, 350, 48);
    startLoading(submit);

    password->field()->becomeFirstResponder();
    name->textField()->becomeFirstResponder();
    settle();

    const QString path = testing_support::testDataDir() + QStringLiteral("/kit2-form.png");
    ASSERT_TRUE(platform::ScreenRender::savePng(window.get(), path));
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    // The red underline of the failed input runs under its field, at scale 2.
    const QRect line = idNumber->lineView()->geometry().translated(idNumber->geometry().topLeft());
    EXPECT_EQ(picture.pixelColor(2 * (line.left() + 100), 2 * line.top()), QColor(Qt::red));
    if (qEnvironmentVariableIsSet("OVRIN_RENDER_DIR"))
        QFile::copy(path, testing_support::renderPath(QStringLiteral("kit2-form.png")));
}

} // namespace
