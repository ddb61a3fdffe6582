#pragma once

#include "platform/core/LatestRequest.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "user/core/session/OVRINChatImUserInfoModelzqv.h"

// Posted, without object, after the active IM account changed.
inline const QString kMessageChatSwitchAccountNotification = QStringLiteral("kMessageChatSwitchAccountNotification");
// The registered name of the IM account page.
inline const QString kSwitchAccountScreenName = QStringLiteral("OVRINChatSwitchAccountViewControllerzqv");

// The user's IM accounts, one card each: a tap on another account makes it the active
// one; each card renames its account or changes its photo. A refused switch or edit shows
// the server's message and leaves the list as the server has it.
class OVRINChatSwitchAccountViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINChatSwitchAccountViewControllerzqv();

    QList<OVRINChatImUserInfoModelzqv> accounts() const;
    void ovrin_requestAccountList();
    void ovrin_switchAccount(qint64 imUserId);
    void ovrin_editName(qint64 imUserId);
    // Sends the changed fields of the account; the list changes when the server took them.
    void ovrin_updateInfoWithImUserId(const QString& imUserId, const QVariantMap& extra);

    unsigned ovrin_qzr_navigationBarStyle() const override { return 2; }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_editAvatar(qint64 imUserId);
    int indexOf(qint64 imUserId) const;

    // Only the answer to the newest request is shown.
    platform::LatestRequest m_latest;
};
