#include "market/core/warnings/PriceAlerts.h"

#include "config/ConfigNotifications.h"
#include "market/core/usertopic/UserTopic.h"
#include "market/core/warnings/OVRINQuotationWarningNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

std::unique_ptr<PriceAlerts>& priceAlertsSlot() {
    static std::unique_ptr<PriceAlerts> alerts;
    return alerts;
}

QString keyOfGroup(const OVRINQuotationWarningAllModelPtr& group) { return group ? group->u_symbolCode() : QString(); }

// Takes a list answer for the state while it is wanted and the user who asked is still signed in.
template <class Model>
void takeAlertList(LiveList<Model>& state, const LiveRead& read, const QString& userId, const OVRINResponseResultzqv& result) {
    const auto* rows = result.isSuccess() ? result.responseDataAs<QList<Model>>() : nullptr;
    const bool ok = result.isSuccess();
    if (ok && read.wanted() && userId == OVRINUserManagerzqv::sharedManager().signedInUserId()) {
        QList<Model> kept;
        for (const Model& row : rows ? *rows : QList<Model>{})
            if (row)
                kept.append(row);
        state.replace(kept);
    }
    read.finish(ok);
}

} // namespace

PriceAlerts& PriceAlerts::shared() {
    auto& slot = priceAlertsSlot();
    if (!slot)
        slot.reset(new PriceAlerts);
    return *slot;
}

void PriceAlerts::resetShared() { priceAlertsSlot().reset(); }

PriceAlerts::PriceAlerts() {
    // What is held is the user's who was signed in: another sign-in or a sign-out empties it.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kUserLoginStateChangeNotification, platform::guarded(this, [this](const platform::Notification&) { clear(); }));
}

LiveList<OVRINQuotationWarningModelPtr>& PriceAlerts::ofSymbol(const QString& symbolCode) {
    if (LiveList<OVRINQuotationWarningModelPtr>* made = m_bySymbol.value(symbolCode))
        return *made;
    auto* made = new LiveList<OVRINQuotationWarningModelPtr>(
        &PriceAlerts::keyOfAlert,
        [this, symbolCode](LiveRead read) {
            const QString userId = OVRINUserManagerzqv::sharedManager().signedInUserId();
            if (userId.isEmpty()) {
                m_bySymbol.value(symbolCode)->replace({});
                read.finish(true);
                return;
            }
            OVRINQuotationWarningNetServicezqv::ovrin_warningsListWithModelClass<OVRINQuotationWarningModelPtr>(
                symbolCode, platform::guarded(this, [this, symbolCode, read, userId](const OVRINResponseResultzqv& result) {
                    takeAlertList(*m_bySymbol.value(symbolCode), read, userId, result);
                }));
        },
        this);
    m_bySymbol.insert(symbolCode, made);
    made->followLink(UserTopic::shared().link());
    return *made;
}

LiveList<OVRINQuotationWarningAllModelPtr>& PriceAlerts::groups(const QString& categoryCode) {
    const QString category = categoryCode.isNull() ? QStringLiteral("") : categoryCode;
    if (LiveList<OVRINQuotationWarningAllModelPtr>* made = m_groups.value(category))
        return *made;
    auto* made = new LiveList<OVRINQuotationWarningAllModelPtr>(
        &keyOfGroup,
        [this, category](LiveRead read) {
            const QString userId = OVRINUserManagerzqv::sharedManager().signedInUserId();
            if (userId.isEmpty()) {
                m_groups.value(category)->replace({});
                read.finish(true);
                return;
            }
            OVRINQuotationWarningNetServicezqv::ovrin_allWarningsWithModelClass<OVRINQuotationWarningAllModelPtr>(
                category, platform::guarded(this, [this, category, read, userId](const OVRINResponseResultzqv& result) {
                    takeAlertList(*m_groups.value(category), read, userId, result);
                }));
        },
        this);
    m_groups.insert(category, made);
    made->followLink(UserTopic::shared().link());
    return *made;
}

QList<LiveState*> PriceAlerts::states() const {
    QList<LiveState*> all;
    for (LiveList<OVRINQuotationWarningModelPtr>* list : m_bySymbol)
        all.append(list);
    for (LiveList<OVRINQuotationWarningAllModelPtr>* list : m_groups)
        all.append(list);
    return all;
}

bool PriceAlerts::holds(const QString& alertId) const {
    for (LiveList<OVRINQuotationWarningModelPtr>* list : m_bySymbol)
        if (list->holds(alertId))
            return true;
    for (LiveList<OVRINQuotationWarningAllModelPtr>* list : m_groups)
        for (const OVRINQuotationWarningAllModelPtr& group : list->items())
            for (const OVRINQuotationWarningModelPtr& alert : group->u_marketAlarmList())
                if (alert && alert->id == alertId)
                    return true;
    return false;
}

void PriceAlerts::forEachHeld(const QString& alertId, const std::function<void(OVRINQuotationWarningModelzqv&)>& change) {
    for (LiveList<OVRINQuotationWarningModelPtr>* list : std::as_const(m_bySymbol)) {
        if (const OVRINQuotationWarningModelPtr held = list->find(alertId)) {
            change(*held);
            list->touch();
        }
    }
    for (LiveList<OVRINQuotationWarningAllModelPtr>* list : std::as_const(m_groups)) {
        bool touched = false;
        for (const OVRINQuotationWarningAllModelPtr& group : list->items())
            for (const OVRINQuotationWarningModelPtr& alert : group->u_marketAlarmList())
                if (alert && alert->id == alertId) {
                    change(*alert);
                    touched = true;
                }
        if (touched)
            list->touch();
    }
}

void PriceAlerts::afterOwnChange(const OVRINResponseResultzqv& result, const Done& done) {
    // Whatever the answer, the server's alerts are read again where they are shown.
    for (LiveState* state : states())
        if (state->isAsked())
            state->refresh(RefreshCause::OwnAction);
    if (done)
        done(result);
}

void PriceAlerts::add(const OVRINQuotationWarningModelzqv& alert, Done done) {
    OVRINQuotationWarningNetServicezqv::ovrin_newWarningWithRemindType(
        alert.u_alarmType(), alert.u_compareOperator(), alert.u_direction(), alert.price, alert.symbolCode,
        platform::guarded(this, [this, done = std::move(done)](const OVRINResponseResultzqv& result) { afterOwnChange(result, done); }));
}

void PriceAlerts::change(const OVRINQuotationWarningModelzqv& alert, Done done) {
    const OVRINQuotationWarningModelzqv sent = alert;
    OVRINQuotationWarningNetServicezqv::ovrin_changeWarningWithRemindType(
        alert.u_alarmType(), alert.u_compareOperator(), alert.u_direction(), alert.id, alert.price, alert.symbolCode,
        alert.switchFlag, platform::guarded(this, [this, sent, done = std::move(done)](const OVRINResponseResultzqv& result) {
            if (result.isSuccess())
                forEachHeld(sent.id, [&](OVRINQuotationWarningModelzqv& held) {
                    held.alarmType = sent.alarmType;
                    held.compareOperator = sent.compareOperator;
                    held.direction = sent.direction;
                    held.price = sent.price;
                    held.switchFlag = sent.switchFlag;
                });
            afterOwnChange(result, done);
        }));
}

void PriceAlerts::setSwitch(const QString& alertId, bool on, Done done) {
    OVRINQuotationWarningNetServicezqv::ovrin_updateWarningSwitchWithWarningId(
        alertId, on, platform::guarded(this, [this, alertId, on, done = std::move(done)](const OVRINResponseResultzqv& result) {
            if (result.isSuccess())
                forEachHeld(alertId, [on](OVRINQuotationWarningModelzqv& held) { held.switchFlag = on; });
            afterOwnChange(result, done);
        }));
}

void PriceAlerts::remove(const QStringList& alertIds, Done done) {
    OVRINQuotationWarningNetServicezqv::ovrin_deleteWarningWithIds(
        alertIds, platform::guarded(this, [this, alertIds, done = std::move(done)](const OVRINResponseResultzqv& result) {
            if (result.isSuccess()) {
                for (LiveList<OVRINQuotationWarningModelPtr>* list : std::as_const(m_bySymbol))
                    for (const QString& id : alertIds)
                        list->remove(id);
                for (LiveList<OVRINQuotationWarningAllModelPtr>* list : std::as_const(m_groups)) {
                    QList<OVRINQuotationWarningAllModelPtr> kept;
                    for (const OVRINQuotationWarningAllModelPtr& group : list->items()) {
                        QList<OVRINQuotationWarningModelPtr> alerts;
                        for (const OVRINQuotationWarningModelPtr& alert : group->u_marketAlarmList())
                            if (alert && !alertIds.contains(alert->id))
                                alerts.append(alert);
                        // A group whose every alert went leaves with them.
                        if (alerts.isEmpty() && !group->u_marketAlarmList().isEmpty())
                            continue;
                        group->setU_marketAlarmList(alerts);
                        kept.append(group);
                    }
                    list->replace(kept);
                }
            }
            afterOwnChange(result, done);
        }));
}

void PriceAlerts::readFiring(const QString& alertId, const OVRINModelClass& modelClass, Done done) {
    OVRINQuotationWarningNetServicezqv::warningDetail(modelClass, alertId, std::move(done));
}

void PriceAlerts::serverChanged(const QString& alertId) {
    Q_UNUSED(alertId);
    for (LiveState* state : states())
        state->serverChanged();
}

void PriceAlerts::clear() {
    for (LiveState* state : states())
        state->clear();
}

void ovrin_installPriceAlertHooks() {
    PriceAlerts::shared();
    UserTopic::shared().handlers().alertsChanged = [](const user_topic::AlertsChanged& changed) {
        PriceAlerts::shared().serverChanged(changed.alertId);
    };
}
