#pragma once

#include "funding/core/withdraw/OVRINDrawAuthInputCellModelzqv.h"
#include "funding/core/payment/OVRINDrawChannelModelzqv.h"
#include "funding/core/withdraw/OVRINDrawInfoModelzqv.h"
#include "funding/core/identity/OVRINTradeDocumentTypeModelzqv.h"
#include "funding/core/withdraw/OVRINDrawZotaInfoModelzqv.h"
#include "platform/ui/list/IndexPath.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QDate>
#include <QHash>
#include <QPointer>
#include <optional>

namespace platform {
class Button;
}
class OVRINDrawAuthInputCellzqv;
class OVRINDrawAuthInputGenderCellzqv;

// The EPAY beneficiary form: the rows the user's region needs (identity, names, bank,
// branch or routing code, account number, phone; e-mail, address, date of birth, gender;
// the SMS code), in three titled sections. It first loads, under the loading overlay, the
// identity document types and, where the region asks for one, the bank account types;
// then the rows are built. A new record is prefilled from the identity check (document
// type by its name, number, e-mail, phone) and never with a gender the user did not
// choose. The phone's calling code comes from the country picker; the SMS code goes to
// the account's registered mobile. Dates are written as "yyyy-MM-dd" and shown as the record holds
// them. Confirm checks the rows in a fixed order and scrolls to and shakes the first one
// that is not right; else it sends the record with the code (add, or update for a record
// to correct) and goes on to the summary; a refusal shows the server's message. Clear,
// once confirmed, starts again from the identity data.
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
    // Whether the reference lists have answered and the rows are built.
    bool isLoaded() const { return m_loaded; }
    // The bank account types offered in the regions that ask for one; none until loaded.
    const std::optional<QList<OVRINDrawZotaAccountTypeModelzqv>>& accountTypes() const { return m_accountTypes; }
    platform::Button* submitButton() const { return m_submit; }
    platform::Button* clearButton() const { return m_clear; }
    // The row's cell once built.
    OVRINDrawAuthInputCellzqv* cellOfType(unsigned rowType) const;
    OVRINDrawAuthInputGenderCellzqv* genderCell() const;
    // The row of that type and where it is in the table (row 0 of section 0 when absent).
    OVRINDrawAuthInputCellModelPtr ovrin_getModelFromDataSource(unsigned rowType) const;
    bool ovrin_hasRow(unsigned rowType) const;
    platform::IndexPath ovrin_getIndexWithType(unsigned rowType) const;
    // The input a rule failing on the row shakes.
    QWidget* ovrin_inputOfType(unsigned rowType) const;
    // The name of a document type as the server lists it, or the code itself.
    QString ovrin_idTypeForDocumentType(const QString& code) const;

    // Loads the document types and (BR, AR) the account types side by side under the
    // loading overlay, then makes the record and builds the rows.
    void ovrin_request();
    void ovrin_handleDataSource();
    // A picked date, bank or account type for the row.
    void ovrin_pick(unsigned rowType);
    void ovrin_setPicked(unsigned rowType, const QString& value);
    // The account-type sheet of the preloaded types; nothing while there are none.
    void ovrin_showBankAccountType();
    // The country picker for the phone's calling code.
    void ovrin_pickCallingCode();
    void ovrin_sendCode();
    // The rows whose rule fails, by type, in the order the rules run; empty when the
    // record may be sent.
    QList<unsigned> ovrin_missingRows() const;
    // Each failing row with why, in the order the rules are checked: "Required" for an
    // empty row, the characters the row takes for one holding others (an emoji in the
    // address).
    QList<std::pair<unsigned, QString>> ovrin_refusedRows() const;
    // The refusal shown under a row after the last Submit, empty for none.
    QString refusalOfRow(unsigned rowType) const { return m_refusals.value(rowType); }
    // Whether the record may be sent; else the first failing row is scrolled to the top
    // and its input shaken.
    bool ovrin_checkInputValid();
    void ovrin_scrollToIndexPathThenShakeWithType(unsigned rowType);
    void ovrin_onSubmitAction();
    // Asks, then starts again with a record made from the identity data.
    void ovrin_onClearAction();
    void ovrin_clear();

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
    void ovrin_handleInfoModel();
    void ovrin_prefill();
    platform::TableViewCell* genderCellForRow(platform::TableView& table, const platform::IndexPath& path);

    QString m_amount;
    OVRINDrawChannelModelPtr m_channelModel;
    OVRINDrawInfoModelPtr m_record;
    bool m_isUpdate = false;
    OVRINDrawAuthSections m_sections;
    QHash<unsigned, QPointer<OVRINDrawAuthInputCellzqv>> m_cells;
    // What Submit refused, by row, shown under the rows until the user changes them.
    QHash<unsigned, QString> m_refusals;
    QDate m_identityBirthday;
    QPointer<OVRINDrawAuthInputGenderCellzqv> m_genderCell;
    QList<OVRINTradeDocumentTypeModelzqv> m_documentTypes;
    std::optional<QList<OVRINDrawZotaAccountTypeModelzqv>> m_accountTypes;
    bool m_loaded = false;
    bool m_loading = false;
    // Rebuilt rows get cells of their own.
    int m_generation = 0;
    platform::Button* m_submit = nullptr;
    platform::Button* m_clear = nullptr;
};
