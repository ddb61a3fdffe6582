#include "messages/developer/OVRINAudioViewControllerzqv.h"
#include "messages/developer/OVRINChatContactsViewControllerzqv.h"
#include "messages/page/MessageRegistration.h"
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

TEST(ChatDeveloperPages, MenuOpensTheSampleContactsWhoseLastSectionIsTheHashOne) {
    platform::Window window;
    auto menu = std::make_shared<OVRINAudioViewControllerzqv>();
    auto navigation = std::make_shared<platform::NavigationController>(menu);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    testing_support::spinFor(5);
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
