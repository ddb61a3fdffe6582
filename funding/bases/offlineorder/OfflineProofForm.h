#pragma once

#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "ui/controls/SendingButtonHold.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QImage>
#include <QList>
#include <QString>

namespace platform {
class Button;
}
class OVRINTextFieldView;

// What the remittance and the USDT proof forms share: boxed input rows (a title over a
// box; typed, or a time picked on wheels), the receipt upload area with its tip in the
// footer, the submit button, and the editable / read-only decision made once from the
// order's status (1 awaiting payment and 2 under review are editable). Values are texts
// whose null stands for absent (never typed, never given); an emptied box is present.
// Submit marks every row the server would refuse under its box and sends nothing then.
// A report sent carries the key of its Submit, kept until the server has told what became
// of it (sent again meanwhile, the first report goes as it was), and Submit is held off
// from the tap until the answer, and after a report taken while the form goes on, until it
// shows again.
class OfflineProofForm : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    struct Row {
        QString key;        // title and placeholder
        QString* value;     // the page's value the box edits
        bool picksTime;     // a time row: not typed, opens the picker
        QString currency;   // shown at the box's right end when not empty
        QString param;      // the name the server gives the value in its refusals
        int maxLength = 0;  // the most characters the server takes; 0 for no limit
        int moneyDecimals = -1; // an amount with at most these decimals; -1 for a text
    };

    // The receipt address; null until one is uploaded or restored.
    QString imageUrl() const { return m_imageUrl; }
    bool isEditable() const { return m_editable; }
    bool isSubmitSucceed() const { return m_submitSucceed; }
    const OVRINIdempotencyKeyzqv& reportKey() const { return m_reportKey; }
    platform::Button* submitButton() const { return m_submit; }
    platform::Button* footerImageUploadButton() const { return m_upload; }
    // The box of the row, once the row was made.
    OVRINTextFieldView* box(int row) const;

    void ovrin_doUpLoadImageAction();
    // A picture was picked: the old receipt goes before the upload starts.
    void ovrin_didPickImage();
    // The upload ended: a message means it failed and changes nothing here.
    void ovrin_didUpload(const QImage& image, const QString& address, const QString& message);
    void ovrin_onSubmitAction();
    // A picked transfer time.
    void ovrin_pickTime(const QString& text);
    // Marks under its box every row the server would refuse: an empty one ("Required"),
    // one longer than the server takes ("At most 128 characters"), an amount that is no
    // amount, 0 or has too many decimals. What was typed stays.
    // True when no row is refused.
    bool checkRows();
    // A refusal of the server that names a row's value ("name: is too long") is shown
    // under that row's box; true when one did, else the caller tells it as it stands.
    bool showRefusalAtRow(const QString& message);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    OfflineProofForm() = default;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void setImageUrl(const QString& url) { m_imageUrl = url; }
    void markSubmitSucceed() { m_submitSucceed = true; }
    // The key of the report about to be sent (one report per form); Submit is held off
    // until reportAnswered(), and after a report taken until the form shows again.
    QString takeReportKey();
    void reportAnswered(const OVRINResponseResultzqv& result);
    // Applies the editable / read-only decision and reloads.
    void applyEditable(bool editable);
    void reloadRows();

    virtual QString pageTitle() const = 0;
    virtual QList<Row> rows() = 0;
    // Restores the unsent proof and fills the values from the order.
    virtual void prepareValues() = 0;
    // Whether the values allow a report at all (nothing happens otherwise).
    virtual bool valuesPresent() const = 0;
    // Sends the report; the page shows the loading HUD around it.
    virtual void send() = 0;
    // 40-point section header title; empty for none.
    virtual QString sectionTitle() const { return QString(); }
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    double heightForHeader(platform::TableView& table, int section) override;

private:
    void buildFooter();

    QString m_imageUrl;
    bool m_editable = true;
    bool m_submitSucceed = false;
    OVRINIdempotencyKeyzqv m_reportKey;
    SendingButtonHold m_submitHold;
    QList<Row> m_rows;
    QList<platform::TableViewCell*> m_cells;
    platform::Button* m_submit = nullptr;
    platform::Button* m_upload = nullptr;
};
