/*
 * Fills the router's class table for sign-in, registration, password and contact pages and for two
 * interceptors, then installs the factory for the sign-in page and passes on to the registration
 * of the Me classes. Nothing is built here except when the factory runs.
 */
#include "user/screens/route/OVRINUserRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "ui/base/KitHooks.h"
#include "user/screens/contact/OVRINBindMobileOrEmailViewControllerzqv.h"
#include "user/screens/contact/OVRINEmailEditViewControllerzqv.h"
#include "user/screens/contact/OVRINPhoneEditViewController.h"
#include "user/screens/contact/OVRINSetPasswordViewControllerzqv.h"
#include "user/core/guards/OVRINLoginInterceptorzqv.h"
#include "user/core/guards/OVRINMobileInterceptorzqv.h"
#include "user/screens/login/OVRINForgetPasswordViewControllerzqv.h"
#include "user/screens/login/OVRINLoginViewControllerzqv.h"
#include "user/screens/login/OVRINRegisterViewControllerzqv.h"
#include "user/screens/me/OVRINMeRegistration.h"

// Each string is the lookup key and is written by hand beside the class. After renaming a class,
// the string has to stay equal to the name its callers look up.
void ovrin_registerUserClasses() {
    OVRINRouterzqv::registerClass<OVRINLoginViewControllerzqv>(QStringLiteral("OVRINLoginViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINRegisterViewControllerzqv>(QStringLiteral("OVRINRegisterViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINForgetPasswordViewControllerzqv>(
        QStringLiteral("OVRINForgetPasswordViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINSetPasswordViewControllerzqv>(QStringLiteral("OVRINSetPasswordViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINBindMobileOrEmailViewControllerzqv>(
        QStringLiteral("OVRINBindMobileOrEmailViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINEmailEditViewControllerzqv>(QStringLiteral("OVRINEmailEditViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINPhoneEditViewController>(QStringLiteral("OVRINPhoneEditViewController"));
    OVRINRouterzqv::registerClass<OVRINLoginInterceptorzqv>(QStringLiteral("OVRINLoginInterceptorzqv"));
    OVRINRouterzqv::registerClass<OVRINMobileInterceptorzqv>(QStringLiteral("OVRINMobileInterceptorzqv"));

    // Runs anew for each sign-in page, so no two calls share a controller. The block is moved into
    // the page before it is returned as a plain controller pointer, which leaves the kit without
    // any need to know the concrete class.
    KitHooks::shared().makeLoginController = [](std::function<void()> deallocBlock) {
        auto login = std::make_shared<OVRINLoginViewControllerzqv>();
        login->setDeallocBlock(std::move(deallocBlock));
        return platform::ViewController::Ptr(login);
    };
    ovrin_registerMeClasses();
}
