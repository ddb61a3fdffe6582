#pragma once

#include "config/OVRINRegionModelzqv.h"
#include "funding/core/identity/IdentityFormRules.h"
#include "funding/core/identity/OVRINIdentitySubmissionModelzqv.h"
#include "funding/core/identity/OVRINTradeDocumentTypeModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/controls/OVRINLabelzqv.h"

#include <QImage>
#include <QPointer>
#include <optional>

namespace platform {
class Button;
class View;
} // namespace platform
class OVRINLabelzqv;
class OVRINOpenRealNameCellzqv;
class OVRINTextFieldView;

// The identity form: legal name, date of birth, document type and number, the document's
// region and the document photos (front and back, and a proof of address or a selfie with
// the document where the region asks for them). The region's rules (minimum age, extra
// photos) come from the server. Submit checks every input in order (the first missing one
// shakes, and from then on every empty field says "Required" under its box until it is
// filled), pushes the personal-data checklist, whose confirmation sends the data for review;
// success pops the stack to its root and shows the submitted alert half a second later.
// The back button and a right back swipe ask first (the leave-identity-form alert).
// Created by its registered name with no arguments; it loads everything itself.
class OVRINOpenRealNameFillViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    enum class RowKind { Name = 0, Birthday = 1, DocumentType = 2, DocumentNumber = 3, Region = 4 };
    enum class PhotoSlot { Front, Back, Address, Selfie };

    OVRINOpenRealNameFillViewControllerzqv();

    platform::TableView::Style tableViewStyle() const override { return platform::TableView::Style::Grouped; }
    bool navigationShouldPopOnBackButton() override;
    bool navigationShouldBeginBackSwipe() override;

    // What the form holds now.
    identity_form::IdentityFormValues values() const;
    int ageLimit() const { return m_ageLimit; }
    const std::optional<QList<OVRINRegionModelzqv>>& regions() const { return m_regions; }
    const QList<OVRINTradeDocumentTypeModelzqv>& documentTypes() const { return m_documentTypes; }
    const OVRINRegionModelzqv& region() const { return m_region; }

    // The stored input of a row, once its cell exists.
    OVRINTextFieldView* inputView(RowKind kind) const;
    platform::Button* slotButton(PhotoSlot slot) const;
    platform::Button* submitButton() const { return m_submitButton; }
    platform::View* footView();

    // The row's picker: the date of birth, the document type sheet, the region sheet.
    void ovrin_showBirthdayPickerView();
    void ovrin_showDocumentTypeSheet();
    void ovrin_showRegionSheet();
    // Applies a region chosen by default or by the user, and fetches its rules.
    void ovrin_handleRegion(const OVRINRegionModelzqv& region);
    // A new minimum age: a date of birth it no longer allows is cleared.
    void setAgeLimit(int ageLimit);
    // The picked birth date, as the picker reports it.
    void setBirthDate(const QDate& date);
    void setDocumentType(const OVRINTradeDocumentTypeModelzqv& type);
    // Rebuilds the photo slots of the footer for the current region rules.
    void ovrin_handleAddressAndSelfie();
    // A slot's tap: pick one image and upload it.
    void ovrin_onSlotAction(PhotoSlot slot);
    void ovrin_onRealInterpreationAction();
    void ovrin_onSubmitAction();
    // Sends the identity data (the checklist page's confirmation).
    void ovrin_submitRequest();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;

private:
    struct Slot {
        QPointer<platform::Button> button;
        QString url;
    };

    void buildViews();
    void loadData();
    platform::View* headView();
    void fillBonusPill();
    void ovrin_requestRegion(const OVRINResponseResultzqv& result);
    void ovrin_requestDocumentTypes(const OVRINResponseResultzqv& result);
    void requestRegionList(bool withHud);
    void chooseDefaultRegion();
    void showRegionText();
    OVRINOpenRealNameCellzqv* makeRowCell(RowKind kind);
    Slot& slot(PhotoSlot which);
    platform::Button* ovrin_createImageButtonWithText(const QString& text, PhotoSlot which);
    QWidget* viewToShake(identity_form::IdentityInput input);
    // After a Submit with inputs missing: "Required" under each empty field's box, none
    // under a filled one.
    void markRequiredRows();
    void showLeaveAlert();
    // The failed overlay over the page, its retry button running `retry`.
    void showLoadFailure(std::function<void()> retry);
    // Fills the answers of a rejected submission the user has not retyped: what the server
    // holds of the submission (with the date of birth, the region and the photos sent), or
    // the account's opening data when it holds nothing.
    void restoreRejectedAnswers();
    // The photos sent, into their slots, once the slots of the region they were sent for
    // are shown; each one shown when its picture has come.
    void ovrin_applySubmittedPhotos();

    QString m_name;
    QString m_birthString;
    QString m_certType;
    QString m_certString;
    QString m_documentId;
    OVRINRegionModelzqv m_region;
    std::optional<QList<OVRINRegionModelzqv>> m_regions;
    QList<OVRINTradeDocumentTypeModelzqv> m_documentTypes;
    int m_ageLimit = identity_form::kDefaultAgeLimit;
    bool m_needAddress = false;
    bool m_needSelfie = false;
    // The region whose rules the slots follow.
    QString m_rulesRegion;
    std::optional<OVRINIdentitySubmissionModelzqv> m_submission;
    QStringList m_pendingPhotos;
    Slot m_slots[4];
    bool m_requiredMarked = false; // a Submit found inputs missing
    QPointer<OVRINTextFieldView> m_inputs[5];
    QPointer<platform::View> m_headView;
    QPointer<platform::View> m_footView;
    QPointer<OVRINLabelzqv> m_bonusPill;
    platform::Button* m_submitButton = nullptr;
    // No rows until their cells are registered (the base set-up already asks for them).
    bool m_rowsRegistered = false;
};
