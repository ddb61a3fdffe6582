#pragma once

#include "funding/core/payment/OVRINDrawChannelModelzqv.h"
#include "funding/core/withdraw/OVRINDrawZotaInfoModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QList>
#include <utility>

namespace platform {
class Button;
}

// The ZOTA account summary: the saved bank account (the rows of the user's region, the
// number in full) before a withdrawal. Without a record given it loads the saved one once.
// Change goes back to a form already on the stack, or opens one on this record; Confirm
// asks for the preview (a refusal shows its message) and opens the confirmation sheet,
// whose withdrawal number opens the withdrawal's status page in this page's place.
class OVRINDrawZotaInfoViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINDrawZotaInfoViewControllerzqv();

    void setInfoModel(const OVRINDrawZotaInfoModelPtr& record) { m_infoModel = record; }
    OVRINDrawZotaInfoModelPtr infoModel() const { return m_infoModel; }
    void setAmount(const QString& amount) { m_amount = amount; }
    QString amount() const { return m_amount; }
    void setChannelModel(const OVRINDrawChannelModelPtr& channel) { m_channelModel = channel; }

    // The rows shown: localised title and value.
    QList<std::pair<QString, QString>> rows() const { return m_rows; }
    platform::Button* confirmButton() const { return m_confirmButton; }
    platform::Button* modifyButton() const { return m_modifyButton; }

    void ovrin_setupDataSource();
    void ovrin_request();
    void ovrin_gotoAuthInputController();
    void ovrin_onConfirmAction();
    void ovrin_openStatus(const QString& withdrawNo);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();

    QString m_amount;
    OVRINDrawZotaInfoModelPtr m_infoModel;
    OVRINDrawChannelModelPtr m_channelModel;
    QList<std::pair<QString, QString>> m_rows;
    bool m_built = false;
    platform::Button* m_confirmButton = nullptr;
    platform::Button* m_modifyButton = nullptr;
};
