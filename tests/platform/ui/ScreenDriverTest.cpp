#include "ControllerTestSupport.h"

#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/View.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace platform;
using namespace uitest;
using Role = WidgetFinder::Role;

namespace {

class ScreenDriverTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        controller = std::make_shared<ViewController>();
        showRoot(controller);
        View* root = controller->view();
        root->setBackgroundColor(Qt::white);
        title = new QLabel("Deposit amount", root);
        title->setGeometry(20, 100, 200, 30);
        field = new QLineEdit(root);
        field->setGeometry(20, 140, 350, 40);
        submit = new QPushButton("Submit", root);
        submit->setGeometry(20, 200, 350, 44);
        hidden = new QPushButton("Hidden", root);
        hidden->setGeometry(20, 260, 350, 44);
        faded = new View(root);
        faded->setGeometry(20, 320, 350, 44);
        auto* fadedLabel = new QLabel("Faded", faded);
        fadedLabel->setGeometry(0, 0, 100, 20);
        faded->setAlpha(0);
        for (QWidget* w : root->findChildren<QWidget*>())
            w->show();
        hidden->hide();
        driver = std::make_unique<ScreenDriver>(window.get());
    }
    ViewController::Ptr controller;
    QLabel* title = nullptr;
    QLineEdit* field = nullptr;
    QPushButton* submit = nullptr;
    QPushButton* hidden = nullptr;
    View* faded = nullptr;
    std::unique_ptr<ScreenDriver> driver;
};

TEST_F(ScreenDriverTest, FinderFindsShownWidgetsByRoleTextAndName) {
    WidgetFinder finder(window.get());
    EXPECT_EQ(finder.find(Role::Button, "Submit"), submit);
    EXPECT_EQ(finder.find(Role::Label, "Deposit", WidgetFinder::Match::Contains), title);
    EXPECT_EQ(finder.find(Role::Label, "Deposit"), nullptr);
    EXPECT_EQ(finder.find(Role::TextField), field);
    // Hidden and fully transparent widgets are not on screen.
    EXPECT_EQ(finder.find(Role::Button, "Hidden"), nullptr);
    EXPECT_EQ(finder.find(Role::Label, "Faded"), nullptr);
    EXPECT_EQ(WidgetFinder(window.get(), false).find(Role::Button, "Hidden"), hidden);
    submit->setObjectName("submitButton");
    EXPECT_EQ(finder.findByName<QPushButton>("submitButton"), submit);
    const QStringList texts = finder.visibleTexts();
    EXPECT_TRUE(texts.contains("Submit"));
    EXPECT_FALSE(texts.contains("Hidden"));
    // Off the window's area is not on screen either.
    submit->move(20, 900);
    EXPECT_FALSE(WidgetFinder::isShown(submit));
}

TEST_F(ScreenDriverTest, DriverTapsTypesAndKeys) {
    int clicks = 0;
    QObject::connect(submit, &QPushButton::clicked, [&] { ++clicks; });
    driver->tap(submit);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(driver->widgetAt(driver->centerOf(submit)), submit);
    // Nothing happens for a tap beside it.
    driver->tap(QPointF(380, 222));
    EXPECT_EQ(clicks, 1);

    driver->type(field, "12.5");
    EXPECT_EQ(field->text(), "12.5");
    EXPECT_TRUE(field->hasFocus());
    driver->key(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "12.");
}

TEST_F(ScreenDriverTest, DriverScrollsAScrollArea) {
    auto* area = new QScrollArea(controller->view());
    area->setGeometry(0, 400, 390, 300);
    auto* content = new QWidget;
    content->resize(390, 2000);
    area->setWidget(content);
    area->show();
    driver->scroll(area, QPointF(0, 120));
    EXPECT_GT(area->verticalScrollBar()->value(), 0);
    const int down = area->verticalScrollBar()->value();
    driver->scroll(area, QPointF(0, -60));
    EXPECT_LT(area->verticalScrollBar()->value(), down);
}

TEST_F(ScreenDriverTest, RenderWritesAPictureOfTheScreen) {
    auto* red = new View(controller->view());
    red->setBackgroundColor(QColor(255, 0, 0));
    red->setGeometry(0, 600, 390, 100);
    red->show();
    const QString path = QDir(testing_support::testDataDir()).filePath("renders/screen.png");
    ASSERT_TRUE(ScreenRender::savePng(window.get(), path));
    QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(780, 1688));
    EXPECT_EQ(image.pixelColor(200 * 2, 650 * 2), QColor(255, 0, 0));
    EXPECT_EQ(ScreenRender::render(submit, 1.0).size(), submit->size());
    EXPECT_FALSE(ScreenRender::savePng(nullptr, path));
}

} // namespace
