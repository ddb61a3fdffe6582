#pragma once

#include "funding/core/identity/OVRINTradeDocumentTypeModelzqv.h"
#include "platform/ui/view/Button.h"
#include "ui/input/OVRINNomalInputViewzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "user/screens/settings/OVRINDrawZotaFillCodeTableViewCellzqv.h"

#include <QPointer>

// The last screen of deleting a live account: name, birth date, identity document and its
// number, a selfie photo and a verification code. After one more confirmation the request
// goes to review; the user stays signed in and is told so by the under-review sheet.
class OVRINWriteOffInfoViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    enum class Row { Name = 0, Birth = 1, Certificate = 2, CardNumber = 3 };
    struct Form {
        QString name, birth, certificate, certificateType, cardNumber, selfieImageUrl, code;
    };

    OVRINWriteOffInfoViewControllerzqv();

    const Form& form() const { return m_form; }
    const QList<OVRINTradeDocumentTypeModelzqv>& documentTypes() const { return m_documentTypes; }
    OVRINNomalInputViewzqv* inputView(Row row) const { return m_inputs[int(row)]; }
    OVRINDrawZotaFillCodeTableViewCellzqv* codeCell() const { return m_codeCell; }
    platform::Button* selfieButton() const { return m_selfieButton; }
    platform::Button* submitButton() const { return m_submitButton; }

    void ovrin_requestDocumentTypes();
    void ovrin_showBirthdayPickerView();
    void ovrin_showDocumentTypeSheet();
    void ovrin_onSelfieButtonAction();
    void ovrin_onSubmitAction();
    void ovrin_writeOff();
    // The picked document type and birth date, as the sheet and the picker report them.
    void setDocumentType(const OVRINTradeDocumentTypeModelzqv& type);
    void setBirth(const QDate& date);
    // The photo of a finished upload: an address on success, else the failure's message.
    void setSelfie(const QImage& image, const QString& address, const QString& message);

    // No rows until the row cells are registered (the base set-up reloads before that).
    int numberOfSections(platform::TableView&) override { return m_rowsRegistered ? 2 : 0; }
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;
    double heightForFooter(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();
    platform::View* headView();
    platform::View* footView();
    platform::TableViewCell* makeInputCell(Row row);

    Form m_form;
    QList<OVRINTradeDocumentTypeModelzqv> m_documentTypes;
    QPointer<OVRINNomalInputViewzqv> m_inputs[4];
    QPointer<OVRINDrawZotaFillCodeTableViewCellzqv> m_codeCell;
    QPointer<platform::View> m_headView;
    QPointer<platform::View> m_footView;
    platform::Button* m_selfieButton = nullptr;
    platform::Button* m_submitButton = nullptr;
    bool m_rowsRegistered = false;
    // A deletion request is on its way.
    bool m_sending = false;
};
