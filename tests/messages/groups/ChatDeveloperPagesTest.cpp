#include "chat/screens/groups/ChatGroupsRegistration.h"
#include "chat/screens/groups/OVRINChatGroupSettingViewControllerzqv.h"
#include "messages/screens/developer/OVRINAudioViewControllerzqv.h"
#include "messages/screens/developer/OVRINChatContactsViewControllerzqv.h"
#include "messages/screens/developer/OVRINChatTitleViewzqv.h"
#include "messages/screens/page/OVRINMessageCategoryTitleViewzqv.h"
#include "messages/screens/page/OVRINMessagePagerViewControllerzqv.h"
#include "messages/bases/centre/OVRINMessageSearchViewzqv.h"
#include "platform/ui/view/Button.h"
#include "messages/screens/route/MessageRegistration.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/list/TableView.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

TEST(ChatDeveloperPages, AreRegisteredOnlyInADeveloperBuild) {
    ovrin_registerMessageClasses();
    const auto& registry = platform::TypeRegistry::shared();
#ifdef OVRIN_DEVELOPER_BUILD
    EXPECT_TRUE(registry.contains("OVRINAudioViewControllerzqv"));
    EXPECT_TRUE(registry.contains("OVRINChatContactsViewControllerzqv"));
#else
    EXPECT_FALSE(registry.contains("OVRINAudioViewControllerzqv"));
    EXPECT_FALSE(registry.contains("OVRINChatContactsViewControllerzqv"));
#endif
}

namespace {
// The developer menu shown in a window, at the root of its navigation.
struct ShownDeveloperMenu {
    ShownDeveloperMenu() {
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
    }
    platform::Window window;
    std::shared_ptr<OVRINAudioViewControllerzqv> menu = std::make_shared<OVRINAudioViewControllerzqv>();
    std::shared_ptr<platform::NavigationController> navigation = std::make_shared<platform::NavigationController>(menu);
};
} // namespace

TEST(ChatDeveloperPages, MenuOpensTheSampleContactsWhoseLastSectionIsTheHashOne) {
    ShownDeveloperMenu shown;
    const auto& menu = shown.menu;
    const auto& navigation = shown.navigation;
    ASSERT_TRUE(testing_support::spinUntil([&] { return menu->isViewLoaded(); }));
    EXPECT_EQ(menu->titles(), QStringList({"通讯录", "群设置", "消息页面"}));
    EXPECT_EQ(menu->tableView()->numberOfRows(0), 3);
    menu->openRow(0);
    ASSERT_TRUE(testing_support::spinUntil([&] { return navigation->viewControllers().size() == 2; }));
    auto* contacts = dynamic_cast<OVRINChatContactsViewControllerzqv*>(navigation->topViewController());
    ASSERT_TRUE(contacts);
    ASSERT_TRUE(testing_support::spinUntil([&] { return contacts->isViewLoaded() && !contacts->sections().isEmpty(); }));
    QStringList titles;
    for (const auto& section : contacts->sections()) {
        titles.append(section.sectionTitle);
        EXPECT_EQ(section.list.size(), 2);
    }
    EXPECT_EQ(titles, QStringList({"A", "B", "C", "D", "#"}));
    EXPECT_EQ(contacts->sections().last().list, QStringList({"123", "456"}));
    EXPECT_EQ(contacts->tableView()->numberOfSections(), 5);
}

TEST(ChatDeveloperPages, TheMenuOpensGroupSettingsWithoutAGroupAndTheMessageCentre) {
    ovrin_registerChatGroupClasses();
    ShownDeveloperMenu shown;
    const auto& menu = shown.menu;
    const auto& navigation = shown.navigation;
    ASSERT_TRUE(testing_support::spinUntil([&] { return menu->isViewLoaded(); }));
    menu->openRow(1);
    ASSERT_TRUE(testing_support::spinUntil([&] { return navigation->viewControllers().size() == 2; }));
    auto* settings = dynamic_cast<OVRINChatGroupSettingViewControllerzqv*>(navigation->topViewController());
    ASSERT_TRUE(settings);
    ASSERT_TRUE(testing_support::spinUntil([&] { return settings->isViewLoaded(); }));
    EXPECT_EQ(settings->model.groupId, 0) << "no group set";
    navigation->popViewController(false);
    ASSERT_TRUE(testing_support::spinUntil([&] { return navigation->viewControllers().size() == 1; }));
    menu->openRow(2);
    ASSERT_TRUE(testing_support::spinUntil([&] { return navigation->viewControllers().size() == 2; }));
    EXPECT_TRUE(dynamic_cast<OVRINMessagePagerViewControllerzqv*>(navigation->topViewController()));
}

TEST(ChatDeveloperPages, TheTitleBarSearchesOnlyWithTextAndCancels) {
    struct Recorder : QZRChatTitleViewDelegate {
        int cancels = 0;
        QStringList searched;
        void ovrin_cancelBtnClicked() override { ++cancels; }
        void searchText(const QString& text) override { searched.append(text); }
    } recorder;
    OVRINChatTitleViewzqv bar(QRect(0, 0, 390, 49));
    bar.delegate = &recorder;
    EXPECT_EQ(bar.searchView()->frame(), QRect(12, 12, 311, 25));
    EXPECT_EQ(bar.cancelButton()->frame(), QRect(338, 12, 40, 25));
    EXPECT_EQ(bar.cancelButton()->title(platform::ControlState::Normal).value_or(QString()), QStringLiteral("取消"));
    platform::TextField& field = *bar.searchView()->field();
    EXPECT_TRUE(bar.shouldReturn(field)) << "an empty return is taken";
    EXPECT_TRUE(recorder.searched.isEmpty());
    field.setText(QStringLiteral("gold"));
    EXPECT_TRUE(bar.shouldReturn(field));
    EXPECT_EQ(recorder.searched, QStringList({"gold"}));
    bar.cancelButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_EQ(recorder.cancels, 1);
}
