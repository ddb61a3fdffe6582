#pragma once

#include "funding/core/withdraw/OVRINDrawAuthInputCellModelzqv.h"
#include "funding/core/payment/OVRINDrawChannelModelzqv.h"
#include "funding/core/withdraw/OVRINDrawInfoModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

namespace platform {
class Button;
}
class OVRINDrawAuthInputCellzqv;

// The EPAY beneficiary form: the rows the user's region needs (identity, names, bank,
// branch or routing code, account number, phone; e-mail, address, date of birth, gender;
// the SMS code). A new record is prefilled from the identity check (document type and
// number, e-mail) and never with a gender the user did not choose. Dates are written as
// "yyyy-MM-dd" and shown as the record holds them. Submit checks the required rows, sends
// the record with the code (add, or update for a record to correct) and goes on to the
// summary; a refusal shows the server's message.
class OVRINDrawAuthInputViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINDrawAuthInputViewControllerzqv();

    void setAmount(const QString& amount) { m_amount = amount; }
    QString amount() const { return m_amount; }
    void setChannelModel(const OVRINDrawChannelModelPtr& channel) { m_channelModel = channel; }
    void setDrawInfoModel(const OVRINDrawInfoModelPtr& record) { m_record = record; }
    OVRINDrawInfoModelPtr drawInfoModel() const { return m_record; }
    void setIsUpdate(bool update) { m_isUpdate = update; }
    bool isUpdate() const { return m_isUpdate; }

    const OVRINDrawAuthSections& sections() const { return m_sections; }
    platform::Button* submitButton() const { return m_submit; }
    // The row's cell once built.
    OVRINDrawAuthInputCellzqv* cellOfType(unsigned rowType) const;

    void ovrin_handleDataSource();
    // A picked date, bank or account type for the row.
    void ovrin_pick(unsigned rowType);
    void ovrin_setPicked(unsigned rowType, const QString& value);
    void ovrin_sendCode();
    // The rows still to fill, by type; empty when the record may be sent.
    QList<unsigned> ovrin_missingRows() const;
    void ovrin_onSubmitAction();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_prefill();

    QString m_amount;
    OVRINDrawChannelModelPtr m_channelModel;
    OVRINDrawInfoModelPtr m_record;
    bool m_isUpdate = false;
    OVRINDrawAuthSections m_sections;
    QHash<unsigned, QPointer<OVRINDrawAuthInputCellzqv>> m_cells;
    platform::Button* m_submit = nullptr;
};
