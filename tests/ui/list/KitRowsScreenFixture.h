#pragma once

// A list screen over the local back end's kit rows (45 at start, asked 20 a page), as the
// first page of a navigation stack, with one back end for the whole test suite.

#include "../KitScreenFixture.h"

#include "foundation/network/OVRINNetworkHooks.h"
#include "platform/ui/controller/NavigationController.h"
#include "support/SandboxFixture.h"
#include "ui/state/OVRINPageLoadViewzqv.h"
#include "ui/state/UIView+PageLoad.h"

#include <gtest/gtest.h>
#include <memory>

namespace kittest {

template <class Screen>
class KitRowsScreenFixture : public KitScreenFixture {
protected:
    static void SetUpTestSuite() {
        s_sandbox = new testing_support::SandboxFixture(QStringList{QStringLiteral("--no-market")});
        ASSERT_TRUE(s_sandbox->start()) << s_sandbox->errorOutput().toStdString();
    }
    static void TearDownTestSuite() {
        delete s_sandbox;
        s_sandbox = nullptr;
    }
    void SetUp() override {
        KitScreenFixture::SetUp();
        ASSERT_TRUE(s_sandbox->reset());
        s_sandbox->clearHttpFaults();
        setList(45, 0);
        OVRINNetworkHooks::shared() = OVRINNetworkHooks{};
        const QString domain = s_sandbox->frontDomain();
        OVRINNetworkHooks::shared().frontDomain = [domain] { return domain; };
        list = std::make_shared<Screen>();
        showRoot(std::make_shared<platform::NavigationController>(list));
    }
    void TearDown() override {
        s_sandbox->clearHttpFaults();
        OVRINNetworkHooks::shared() = OVRINNetworkHooks{};
        list.reset();
        KitScreenFixture::TearDown();
    }
    // The back end's list: its length, and a code other than 0 refusing every request.
    void setList(int total, int failCode, const QString& failMsg = QString()) {
        s_sandbox->control("POST", QStringLiteral("api/kit"),
                           {{"total", total}, {"failCode", failCode}, {"failMsg", failMsg}});
    }
    OVRINPageLoadViewzqv* overlay() { return ovrin_attachedPageLoadView(list->tableView()); }

    static inline testing_support::SandboxFixture* s_sandbox = nullptr;
    std::shared_ptr<Screen> list;
};

} // namespace kittest
