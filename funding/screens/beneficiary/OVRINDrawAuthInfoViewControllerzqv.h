#pragma once

#include "funding/core/payment/OVRINDrawChannelModelzqv.h"
#include "funding/core/withdraw/OVRINDrawInfoModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QList>
#include <memory>
#include <utility>

namespace platform {
class Button;
}

// The EPAY beneficiary summary: the saved record read-only, as stored, in two titled
// sections (the identity and the bank account the money is paid to; the contact details),
// with the rows of the user's region. Modify goes back to a form already on the stack, or
// opens one on the same record; Confirm asks for the preview (a refusal shows its message)
// and opens the confirmation sheet, whose withdrawal number opens the withdrawal's status
// page in this page's place.
class OVRINDrawAuthInfoViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    // One row: the title's localisation key and the value text.
    using Row = std::pair<QString, QString>;

    OVRINDrawAuthInfoViewControllerzqv();
    static std::shared_ptr<OVRINDrawAuthInfoViewControllerzqv>
    initDrawModel(const OVRINDrawInfoModelPtr& record, const QString& amount, const OVRINDrawChannelModelPtr& channel);

    OVRINDrawInfoModelPtr drawModel() const { return m_record; }
    QString amount() const { return m_amount; }
    const QList<QList<Row>>& sections() const { return m_sections; }
    platform::Button* confirmButton() const { return m_confirmButton; }
    platform::Button* modifyButton() const { return m_modifyButton; }
    // The value of the row with that title key, empty when the page has no such row.
    QString valueOf(const QString& titleKey) const;
    bool hasRow(const QString& titleKey) const;

    // Shows this record (the form saved it).
    void updateInfoModel(const OVRINDrawInfoModelPtr& record);
    void setupDataSource();
    void ovrin_gotoAuthInputController();
    void ovrin_onConfirmAction();
    // The status page of the new withdrawal, in this page's place.
    void ovrin_openStatus(const QString& withdrawNo);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;
    bool ovrin_qzr_navigationBarHidden() const override { return true; }

private:
    void ovrin_setupViews();

    OVRINDrawInfoModelPtr m_record;
    QString m_amount;
    OVRINDrawChannelModelPtr m_channel;
    QList<QList<Row>> m_sections;
    platform::Button* m_confirmButton = nullptr;
    platform::Button* m_modifyButton = nullptr;
};
