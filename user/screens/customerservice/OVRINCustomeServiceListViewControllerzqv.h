#pragma once

#include "services/router/OVRINRouteParameters.h"
#include "config/OVRINServiceModelzqv.h"
#include "platform/core/LatestRequest.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "user/core/agent/OVRINUserAgentInfoModelzqv.h"

// One contact channel: its icon, name, text and, when it pays a reward, a "+$" pill.
class OVRINServiceListTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double serviceRowHeight() { return 68; }

    const OVRINServiceModelzqv& serviceModel() const { return m_serviceModel; }
    void setServiceModel(const OVRINServiceModelzqv& model);
    platform::ImageView* iconImageView() const { return m_iconImageView; }
    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* infoLabel() const { return m_infoLabel; }
    OVRINLabelzqv* rewardView() const { return m_rewardView; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINServiceModelzqv m_serviceModel;
    platform::ImageView* m_iconImageView = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_infoLabel = nullptr;
    OVRINLabelzqv* m_rewardView = nullptr;
};

// The ways to reach customer service, one row per channel type in three groups: the
// account manager and the official group; live chat, phone and mail; the messaging apps.
// In general mode the channels are the back end's; in agent mode (a manager given) the
// manager's own.
class OVRINCustomeServiceListViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINCustomeServiceListViewControllerzqv();

    bool hiddenGroupFlag() const { return m_hiddenGroupFlag; }
    void setHiddenGroupFlag(bool hidden) { m_hiddenGroupFlag = hidden; }
    OVRIN_ROUTE_PARAMETERS(OVRINCustomeServiceListViewControllerzqv, OVRIN_FIELD_KEY(m_hiddenGroupFlag, "hiddenGroup"))

    // Set before the view loads: agent mode.
    void setUserAgentInfo(const OVRINUserAgentInfoModelPtr& info) { m_userAgentInfo = info; }
    const OVRINUserAgentInfoModelPtr& userAgentInfo() const { return m_userAgentInfo; }

    const QList<QList<OVRINServiceModelzqv>>& serviceListArray() const { return m_serviceListArray; }
    // The sections from the channels: display texts on copies, then the three orders.
    static QList<QList<OVRINServiceModelzqv>> ovrin_reOrderDatasource(const QList<OVRINServiceModelzqv>& channels,
                                                                     bool hiddenGroup);
    // Opens the channel as its type says.
    void openChannel(const OVRINServiceModelzqv& channel);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_getService();
    void showServiceAlert(const QString& textKey);

    bool m_hiddenGroupFlag = false;
    OVRINUserAgentInfoModelPtr m_userAgentInfo;
    QList<QList<OVRINServiceModelzqv>> m_serviceListArray;
    // Only the answer to the newest request is shown.
    platform::LatestRequest m_latest;
};
