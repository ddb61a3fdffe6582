// The popup menu: its width, taps inside and outside the list, choosing rows, the compact
// style, and a list taller than the screen.

#include "../KitScreenFixture.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/popup/OVRINCommonMenuCellzqv.h"
#include "ui/popup/OVRINCommonMenuTextCellzqv.h"
#include "ui/popup/OVRINCommonMenuViewzqv.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class CommonMenu : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        kittest::KitScreenFixture::SetUp();
        navigation = std::make_shared<platform::NavigationController>(std::make_shared<platform::ViewController>());
        showRoot(navigation);
    }
    void TearDown() override {
        menu.reset();
        kittest::KitScreenFixture::TearDown();
    }
    static QList<OVRINCommonMenuDataModelzqv::Ptr> items(int count, QStringList* ran, const QString& prefix = "Item ") {
        QList<OVRINCommonMenuDataModelzqv::Ptr> list;
        for (int i = 0; i < count; ++i)
            list << OVRINCommonMenuDataModelzqv::modelWithTitle(prefix + QString::number(i), QImage(), [ran, i] {
                if (ran)
                    *ran << QString::number(i);
            });
        return list;
    }
    OVRINCommonMenuViewzqv* make(const QList<OVRINCommonMenuDataModelzqv::Ptr>& models) {
        menu = std::make_unique<OVRINCommonMenuViewzqv>(models);
        return menu.get();
    }
    bool onScreen() const { return menu && menu->parentWidget() && menu->isVisible(); }

    std::shared_ptr<platform::NavigationController> navigation;
    std::unique_ptr<OVRINCommonMenuViewzqv> menu;
};

} // namespace

TEST_F(CommonMenu, ShortTitlesGiveTheNarrowestListAndLongOnesAreCapped) {
    EXPECT_EQ(make(items(3, nullptr))->table()->width(), 133);
    EXPECT_EQ(make(items(3, nullptr))->table()->height(), 3 * 54);
    const double s = std::min(window->width(), window->height());
    EXPECT_EQ(make(items(1, nullptr, QString(200, QChar('W'))))->table()->width(), int(s - 100));
}

TEST_F(CommonMenu, TapOutsideClosesAndTapOnTheBorderDoesNot) {
    QStringList ran;
    OVRINCommonMenuViewzqv* m = make(items(2, &ran));
    m->table()->move(100, 200);
    m->showMenu();
    settle();
    ASSERT_TRUE(onScreen());
    const QRect frame = m->table()->geometry();
    driver->tap(m->mapTo(window.get(), QPointF(frame.right() + 0.5, frame.bottom() + 0.5)));
    settle();
    EXPECT_TRUE(onScreen());
    driver->tap(m->mapTo(window.get(), QPointF(20, 700)));
    settle();
    EXPECT_FALSE(onScreen());
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(CommonMenu, ChoosingARowRunsItsCallbackWhileTheMenuIsStillUpThenCloses) {
    bool upDuringCallback = false;
    OVRINCommonMenuViewzqv* m = make(items(3, nullptr));
    m->models()[1]->block = [&] { upDuringCallback = onScreen(); };
    m->models()[2]->block = nullptr;
    m->table()->move(120, 200);
    m->showMenu();
    settle();
    driver->tap(m->table()->cellForRow(platform::IndexPath(0, 1)));
    settle();
    EXPECT_TRUE(upDuringCallback);
    EXPECT_FALSE(onScreen());

    m->showMenu();
    settle();
    ASSERT_TRUE(onScreen());
    driver->tap(m->table()->cellForRow(platform::IndexPath(0, 2)));
    settle();
    EXPECT_FALSE(onScreen());
}

TEST_F(CommonMenu, RowsOverTheNavigationBarTakeTheTapEvenAfterTheScreenIsLaidOutAgain) {
    QStringList ran;
    OVRINCommonMenuViewzqv* m = make(items(3, &ran));
    m->table()->move(240, 30);   // the first row lies over the bar
    m->showMenu();
    settle();
    navigation->view()->resize(navigation->view()->size() + QSize(0, 1));
    navigation->view()->resize(navigation->view()->size() - QSize(0, 1));
    settle();
    platform::TableViewCell* first = m->table()->cellForRow(platform::IndexPath(0, 0));
    ASSERT_NE(first, nullptr);
    const QWidget* bar = navigation->navigationBar();
    ASSERT_TRUE(QRect(bar->mapTo(window.get(), QPoint(0, 0)), bar->size())
                    .contains(first->mapTo(window.get(), first->rect().center())));
    driver->tap(first);
    settle();
    EXPECT_EQ(ran, QStringList{"0"});
}

TEST_F(CommonMenu, AListTallerThanTheScreenEndsAtTheEdgeAndScrollsToItsLastRow) {
    QStringList ran;
    OVRINCommonMenuViewzqv* m = make(items(30, &ran));
    m->table()->move(10, 100);
    m->showMenu();
    settle();
    ASSERT_TRUE(onScreen());
    EXPECT_EQ(m->table()->geometry().bottom() + 1, m->height());
    EXPECT_TRUE(m->table()->isScrollEnabled());

    m->table()->scrollToRow(platform::IndexPath(0, 29), platform::TableView::ScrollPosition::Bottom, false);
    settle();
    platform::TableViewCell* last = m->table()->cellForRow(platform::IndexPath(0, 29));
    ASSERT_NE(last, nullptr);
    driver->tap(last);
    settle();
    EXPECT_EQ(ran, QStringList{"29"});

    OVRINCommonMenuViewzqv* small = make(items(3, nullptr));
    small->showMenu();
    settle();
    EXPECT_FALSE(small->table()->isScrollEnabled());
    EXPECT_EQ(small->table()->height(), 3 * 54);
}

TEST_F(CommonMenu, CompactStyleKeepsTheRowChosenLastInTheTitleColour) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    OVRINCommonMenuViewzqv* m = make(items(3, nullptr));
    m->setKlineStyle(true);
    m->table()->setFrame(QRect(50, 100, 80, 90));
    m->showMenu();
    settle();
    driver->tap(m->table()->cellForRow(platform::IndexPath(0, 1)));
    settle();
    EXPECT_FALSE(onScreen());

    m->showMenu();
    settle();
    for (int row = 0; row < 3; ++row) {
        auto* cell = qobject_cast<OVRINCommonMenuTextCellzqv*>(m->table()->cellForRow(platform::IndexPath(0, row)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->titleLabel()->textColor(), row == 1 ? theme.titleColor : theme.lightTitleColor) << row;
    }
}

TEST_F(CommonMenu, AvatarRowsShowTheAvatarAndDot) {
    auto withAvatar = OVRINCommonMenuDataModelzqv::modelWithTitle("Account", QImage(), nullptr);
    withAvatar->avatarUrl = "http://127.0.0.1:9/avatar.png";
    auto plain = OVRINCommonMenuDataModelzqv::modelWithTitle("Groups", QImage(), nullptr);
    OVRINCommonMenuViewzqv* m = make({withAvatar, plain});
    m->showMenu();
    settle();
    auto* first = qobject_cast<OVRINCommonMenuCellzqv*>(m->table()->cellForRow(platform::IndexPath(0, 0)));
    auto* second = qobject_cast<OVRINCommonMenuCellzqv*>(m->table()->cellForRow(platform::IndexPath(0, 1)));
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->avatarImageView()->isHidden());
    EXPECT_FALSE(first->dotView()->isHidden());
    EXPECT_TRUE(second->avatarImageView()->isHidden());
    EXPECT_TRUE(second->dotView()->isHidden());
}
