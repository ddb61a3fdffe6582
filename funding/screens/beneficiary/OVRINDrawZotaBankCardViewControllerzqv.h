#pragma once

#include "funding/core/withdraw/OVRINDrawAuthInputCellModelzqv.h"
#include "funding/core/payment/OVRINDrawChannelModelzqv.h"
#include "funding/core/withdraw/OVRINDrawZotaInfoModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QHash>
#include <QPointer>

namespace platform {
class Button;
}
class OVRINDrawAuthInputCellzqv;

// The ZOTA bank account form: the holder, bank and account number, in Japan also the
// name in katakana, account type and branch, in India the IFSC code; then the SMS code.
// Submit is enabled exactly while the record may be sent; it saves the account (update
// for a record given by the opener, else add) with only the fields of the user's region,
// and then opens a summary that loads the saved account. A refusal shows its message.
class OVRINDrawZotaBankCardViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINDrawZotaBankCardViewControllerzqv();

    // Set before the page loads; a record makes the page change it rather than add one.
    void setInfoModel(const OVRINDrawZotaInfoModelPtr& record);
    OVRINDrawZotaInfoModelPtr infoModel() const { return m_infoModel; }
    void setAmount(const QString& amount) { m_amount = amount; }
    QString amount() const { return m_amount; }
    void setChannelModel(const OVRINDrawChannelModelPtr& channel) { m_channelModel = channel; }
    OVRINDrawChannelModelPtr channelModel() const { return m_channelModel; }
    bool isModify() const { return m_isModify; }
    OVRINDrawZotaBankModelzqv bankModel() const { return m_bankModel; }
    QList<OVRINDrawZotaAccountTypeModelzqv> accoutTypes() const { return m_accoutTypes; }
    QString accountType() const { return m_accountType; }
    platform::Button* submitButton() const { return m_submitButton; }
    const OVRINDrawAuthSections& sections() const { return m_sections; }

    void ovrin_requestAccountType();
    void ovrin_handleDataSource();
    bool ovrin_submitStatus() const;
    void ovrin_handleSubmitStatus();
    void ovrin_submitAction();
    void ovrin_sendCode();
    // A tap on a picker row: the bank picker, or the account-type sheet.
    void ovrin_pick(unsigned zotaRowType);
    OVRINDrawAuthInputCellModelPtr ovrin_getModelFromDataSource(unsigned zotaRowType) const;
    // The cell shown for the row, or none when it is not on screen.
    OVRINDrawAuthInputCellzqv* ovrin_getCellWithType(unsigned zotaRowType) const;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_showChosen(unsigned zotaRowType, const QString& value);

    OVRINDrawZotaInfoModelPtr m_infoModel;
    QString m_amount;
    OVRINDrawChannelModelPtr m_channelModel;
    bool m_isJapan = false;
    bool m_isIndia = false;
    bool m_isModify = false;
    OVRINDrawZotaBankModelzqv m_bankModel;
    QList<OVRINDrawZotaAccountTypeModelzqv> m_accoutTypes;
    QString m_accountType;
    OVRINDrawAuthSections m_sections;
    QHash<unsigned, QPointer<OVRINDrawAuthInputCellzqv>> m_cells;
    platform::Button* m_submitButton = nullptr;
};
