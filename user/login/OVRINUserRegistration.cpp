#include "user/login/OVRINUserRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "ui/base/KitHooks.h"
#include "user/account/OVRINBindMobileOrEmailViewControllerzqv.h"
#include "user/account/OVRINEmailEditViewControllerzqv.h"
#include "user/account/OVRINPhoneEditViewController.h"
#include "user/account/OVRINSetPasswordViewControllerzqv.h"
#include "user/guards/OVRINLoginInterceptorzqv.h"
#include "user/guards/OVRINMobileInterceptorzqv.h"
#include "user/login/OVRINForgetPasswordViewControllerzqv.h"
#include "user/login/OVRINLoginViewControllerzqv.h"
#include "user/login/OVRINRegisterViewControllerzqv.h"
#include "user/me/OVRINMeRegistration.h"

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

    KitHooks::shared().makeLoginController = [](std::function<void()> deallocBlock) {
        auto login = std::make_shared<OVRINLoginViewControllerzqv>();
        login->setDeallocBlock(std::move(deallocBlock));
        return platform::ViewController::Ptr(login);
    };
    ovrin_registerMeClasses();
}
