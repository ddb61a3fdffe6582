#include "platform/ui/view/View.h"
#include "config/OVRINThemeManagerzqv.h"
#include "ui/KitScreenFixture.h"
#include "ui/input/OVRINTextFieldAnimationViewzqv.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class FloatingTitle : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        KitScreenFixture::SetUp();
        view = new OVRINTextFieldAnimationViewzqv;
        screen->view()->addSubview(view);
        view->setGeometry(20, 140, 300, 43);
        view->setPlaceHolder(QStringLiteral("Card number"));
        view->setValueChangedBlock([this](const QString& text) { reported.append(text); });
        view->layoutIfNeeded();
        settle();
    }
    QTransform floated() const {
        return QTransform::fromScale(0.8, 0.8) * QTransform::fromTranslate(-0.2 * view->originCenter().x(), -25);
    }

    OVRINTextFieldAnimationViewzqv* view = nullptr;
    QStringList reported;
};

TEST_F(FloatingTitle, RestsOverTheFieldAndFloatsAboveItWhileEdited) {
    // Resting over the field's lower part, as tall as its font's line.
    const QRect title = view->titleLabel()->geometry();
    EXPECT_EQ(QRectF(title).center(), QPointF(150, 32.5));
    EXPECT_EQ(title.width(), 300);
    EXPECT_GE(title.height(), QFontMetricsF(view->titleLabel()->font()).height());
    EXPECT_EQ(view->textField()->geometry(), QRect(0, 15, 300, 25));
    EXPECT_TRUE(view->textField()->placeholder().isEmpty());
    EXPECT_EQ(view->placeHolder(), QStringLiteral("Card number"));

    view->textField()->becomeFirstResponder();
    EXPECT_TRUE(view->isTitleSmallState());
    EXPECT_EQ(view->originCenter(), QPointF(150, 32.5));
    EXPECT_EQ(view->titleLabel()->transform(), floated());
    // The floated title keeps its left edge and sits in the strip above the field.
    const double half = title.height() / 2.0;
    const QRectF shown = view->titleLabel()->transform().mapRect(QRectF(-150, -half, 300, 2 * half)).translated(150, 32.5);
    EXPECT_NEAR(shown.left(), 0, 1e-9);
    EXPECT_NEAR(shown.center().y(), 7.5, 1e-9);
    EXPECT_GE(shown.top(), -1);
    EXPECT_LE(shown.bottom(), 16);

    // Deleting everything while editing keeps it up; leaving the field empty brings it back.
    driver->type(view->textField()->lineEdit(), QStringLiteral("4"));
    driver->key(view->textField()->lineEdit(), Qt::Key_Backspace);
    EXPECT_TRUE(view->isTitleSmallState());
    view->textField()->resignFirstResponder();
    EXPECT_FALSE(view->isTitleSmallState());
    EXPECT_TRUE(view->titleLabel()->transform().isIdentity());

    // Leaving it with text keeps the title up.
    view->textField()->becomeFirstResponder();
    driver->type(view->textField()->lineEdit(), QStringLiteral("42"));
    view->textField()->resignFirstResponder();
    EXPECT_TRUE(view->isTitleSmallState());
    EXPECT_EQ(reported, (QStringList{QStringLiteral("4"), QString(), QStringLiteral("4"), QStringLiteral("42")}));
}

TEST_F(FloatingTitle, TextFromTheModelFloatsTheTitleWithoutReportingAnEdit) {
    view->ovrin_updateTextFildText(QString());
    EXPECT_FALSE(view->isTitleSmallState());

    view->ovrin_updateTextFildText(QStringLiteral("John"));
    EXPECT_TRUE(view->isTitleSmallState());
    EXPECT_FALSE(view->textField()->isEditing());
    EXPECT_EQ(view->textField()->text(), QStringLiteral("John"));

    view->ovrin_updateTextFildText(QString());
    EXPECT_TRUE(view->textField()->text().isEmpty());
    EXPECT_TRUE(view->isTitleSmallState());
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(FloatingTitle, RedLineStaysUntilTheUserEdits) {
    QColor resting = OVRINThemeManagerzqv::sharedManager().titleColor;
    resting.setAlphaF(0.1f);
    EXPECT_EQ(view->bottomLineView()->backgroundColor(), resting);
    view->ovrin_shakeAndShowBottomRedLine();
    EXPECT_EQ(view->bottomLineView()->backgroundColor(), QColor(Qt::red));
    EXPECT_TRUE(view->transform().isIdentity());

    view->textField()->becomeFirstResponder();
    EXPECT_EQ(view->bottomLineView()->backgroundColor(), QColor(Qt::red));
    driver->type(view->textField()->lineEdit(), QStringLiteral("J"));
    EXPECT_EQ(view->bottomLineView()->backgroundColor(), resting);
}

} // namespace
