#include "home/core/queue/OVRINHomeAlertManagerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "foundation/network/OVRINCommonNetService.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "market/core/util/OVRINSymbolManagerzqv.h"
#include "platform/core/Clock.h"
#include "platform/core/MainQueue.h"
#include "platform/core/UserDefaults.h"
#include "platform/sdk/LocalNotifier.h"
#include "platform/sdk/SystemSettings.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <cmath>

namespace {

std::unique_ptr<OVRINHomeAlertManagerzqv>& instance() {
    static std::unique_ptr<OVRINHomeAlertManagerzqv> manager;
    return manager;
}

QString& appVersionOverride() {
    static QString version;
    return version;
}

QString appVersion() { return appVersionOverride().isEmpty() ? ZQHDeviceInfo::appVersion() : appVersionOverride(); }

QString signedInUserId() { return OVRINUserManagerzqv::sharedManager().signedInUserId(); }

bool shownBefore(const QString& identifier) { return platform::UserDefaults::standard().boolean(identifier); }

void markShown(const QString& identifier) { platform::UserDefaults::standard().set(identifier, true); }

// "1st Jan" of a millisecond time text.
QString periodDate(const QString& milliseconds) {
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("dd MMM"));
    return formatter.ovrin_stringFromDate(QDateTime::fromMSecsSinceEpoch(milliseconds.toLongLong()));
}

} // namespace

OVRINHomeAlertManagerzqv& OVRINHomeAlertManagerzqv::sharedManager() {
    std::unique_ptr<OVRINHomeAlertManagerzqv>& manager = instance();
    if (!manager)
        manager.reset(new OVRINHomeAlertManagerzqv);
    return *manager;
}

void OVRINHomeAlertManagerzqv::resetSharedManager() { instance().reset(new OVRINHomeAlertManagerzqv); }

void OVRINHomeAlertManagerzqv::setAppVersion(const QString& version) { appVersionOverride() = version; }

platform::ViewController* OVRINHomeAlertManagerzqv::parentViewController() {
    if (!m_parentResolved || !m_parent) {
        m_parent = OVRINRouterzqv::currentViewController();
        m_parentResolved = true;
    }
    return m_parent;
}

void OVRINHomeAlertManagerzqv::checkAll() {
    for (HomeAlertCheck type : {HomeAlertCheck::Update, HomeAlertCheck::Notification, HomeAlertCheck::Genius,
                                HomeAlertCheck::Profit})
        check(type);
}

void OVRINHomeAlertManagerzqv::check(HomeAlertCheck type) {
    auto body = [this, type](Done done) {
        switch (type) {
        case HomeAlertCheck::Update:
            checkUpdate(std::move(done));
            return;
        case HomeAlertCheck::Notification:
            ovrin_checkNotification(std::move(done));
            return;
        case HomeAlertCheck::Genius:
            checkGenius(std::move(done));
            return;
        case HomeAlertCheck::Profit:
            checkProfit(std::move(done));
            return;
        }
        done();
    };
    m_checkQueue.addOperation(std::make_shared<OVRINPreLoadWaitOperationzqv>(whileAlive(std::move(body))));
}

void OVRINHomeAlertManagerzqv::addDisplayStep(std::function<void(Done done)> show) {
    m_queue.addOperation(std::make_shared<OVRINPreLoadWaitOperationzqv>(whileAlive(std::move(show))));
}

// ---- update --------------------------------------------------------------------------------

void OVRINHomeAlertManagerzqv::checkUpdate(Done done) {
    OVRINCommonNetService::checkVersionUpdateWithModelClass(
        OVRINModelClass::of<OVRINVersionModelzqv>(), whileAlive([this, done](const OVRINResponseResultzqv& result) {
            const auto* model = result.responseDataAs<OVRINVersionModelzqv>();
            if (result.isSuccess() && model) {
                const OVRINVersionModelzqv version = *model;
                const QString own = appVersion();
                for (bool forced : {true, false}) {
                    const QString& limit = forced ? version.minVersion : version.currentVersion;
                    if (!ovrin_compareOldVersion(own, limit))
                        continue;
                    addDisplayStep([this, version, forced](Done shown) {
                        HomeAlertPresenter* show = HomeAlertPresenter::shared();
                        if (!show || !show->showVersionAlert(parentViewController(), version, forced, shown))
                            shown();
                    });
                }
            }
            done();
        }));
}

// ---- notification reminder -----------------------------------------------------------------

void OVRINHomeAlertManagerzqv::ovrin_checkNotification(Done done) {
    const QVariantMap record = platform::UserDefaults::standard().map(kNotificationInfoKey);
    const double stamp = record.value(QStringLiteral("timeStamp")).toString().toDouble();
    const int count = record.value(QStringLiteral("count")).toString().toInt();
    const double now = double(platform::Clock::nowMs()) / 1000.0;
    if (now - stamp <= std::ldexp(60.0, count)) {
        done();
        return;
    }
    addDisplayStep([this, now, count, done](Done shown) {
        LocalNotifier::shared().getNotificationSettings(whileAlive([this, now, count, shown](NotificationAuthorization status) {
            platform::MainQueue::async(whileAlive([this, now, count, shown, status] {
                auto& defaults = platform::UserDefaults::standard();
                if (status != NotificationAuthorization::Denied) {
                    defaults.remove(kNotificationInfoKey);
                    shown();
                    return;
                }
                HomeAlertPresenter* show = HomeAlertPresenter::shared();
                auto answered = [now, count, shown](ReminderAnswer answer) {
                    if (answer == ReminderAnswer::Cancel) {
                        platform::UserDefaults::standard().set(
                            kNotificationInfoKey,
                            QVariantMap{{QStringLiteral("timeStamp"), QString::asprintf("%f", now)},
                                        {QStringLiteral("count"), QString::asprintf("%d", count + 1)}});
                    } else if (answer == ReminderAnswer::Confirm && SystemSettings::canOpenAppSettings()) {
                        SystemSettings::openAppSettings();
                    }
                    shown();
                };
                if (!show || !show->showNotificationReminder(parentViewController(), answered))
                    shown();
            }));
        }));
        // The next check runs while the system's answer is on its way.
        done();
    });
}

// ---- genius and profit ---------------------------------------------------------------------

void OVRINHomeAlertManagerzqv::checkGenius(Done done) {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        done();
        return;
    }
    OVRINGeniusNetServicezqv::geniusEjectWithModelClass(
        OVRINModelClass::of<OVRINGeniusEjectModelzqv>(), whileAlive([this, done](const OVRINResponseResultzqv& result) {
            const auto* model = result.responseDataAs<OVRINGeniusEjectModelzqv>();
            if (result.isSuccess() && model && (model->isMonthMaster() || model->isWeekMaster())) {
                const QString identifier = model->showOnceIdentifier(signedInUserId());
                if (!shownBefore(identifier)) {
                    const bool monthly = model->isMonthMaster();
                    GeniusAlertContent content;
                    content.monthly = monthly;
                    content.period = QStringLiteral("%1 %2 %3").arg(
                        periodDate(monthly ? model->monthStartTime : model->weekStartTime), OVRINSymbolManagerzqv::dashes(),
                        periodDate(monthly ? model->monthEndTime : model->weekEndTime));
                    content.rank = QString::number(monthly ? model->monthRanking : model->weekRanking);
                    content.limitLots = model->volume;
                    addDisplayStep([this, content, identifier](Done shown) {
                        HomeAlertPresenter* show = HomeAlertPresenter::shared();
                        if (!show || !show->showGeniusAlert(parentViewController(), content, shown)) {
                            shown();
                            return;
                        }
                        markShown(identifier);
                    });
                }
            }
            done();
        }));
}

void OVRINHomeAlertManagerzqv::checkProfit(Done done) {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        done();
        return;
    }
    OVRINGeniusNetServicezqv::ovrin_getProfitRankingPopupWithModelClass(
        OVRINModelClass::of<OVRINProfitBecomeModelzqv>(), whileAlive([this, done](const OVRINResponseResultzqv& result) {
            const auto* model = result.responseDataAs<OVRINProfitBecomeModelzqv>();
            if (result.isSuccess() && model && model->inRankingList) {
                const OVRINProfitBecomeModelzqv profit = *model;
                const QString identifier =
                    profit.showOnceIdentifier(signedInUserId(), platform::Clock::now().date().year());
                if (!shownBefore(identifier)) {
                    addDisplayStep([this, profit, identifier](Done shown) {
                        HomeAlertPresenter* show = HomeAlertPresenter::shared();
                        if (!show || !show->showProfitAlert(parentViewController(), profit, shown)) {
                            shown();
                            return;
                        }
                        markShown(identifier);
                    });
                }
            }
            done();
        }));
}
