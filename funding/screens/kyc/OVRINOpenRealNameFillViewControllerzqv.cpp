/*
 * Runs the identity form that a user fills in before account checks: five text and picker rows,
 * plus two to four photo slots whose number depends on the chosen region. The answers live in
 * members of the controller rather than in the cells, so cells, restored answers, pickers and the
 * submitted request all work from the same state. Loading fetches regions and document types,
 * picks a region, then asks for that region's rules, which set the age limit and rebuild the photo
 * footer. After a rejection, the earlier answers and photos are put back once both the lists and
 * the matching rules are there. Submitting checks the values first, then shows a confirmation page
 * whose callback sends the request.
 */
#include "funding/screens/kyc/OVRINOpenRealNameFillViewControllerzqv.h"

#include "surfaces/bases/web/OVRINH5Url.h"
#include "surfaces/bases/web/OVRINWebViewControllerzqv.h"
#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "foundation/util/UIImage+PureColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/screens/kyc/KycHeaderView.h"
#include "funding/screens/kyc/KycMetrics.h"
#include "funding/screens/kyc/OVRINKycQuitAlertzqv.h"
#include "funding/screens/kyc/OVRINKycSuccessAlertzqv.h"
#include "funding/screens/kyc/OVRINOpenRealNameCellzqv.h"
#include "funding/screens/kyc/OVRINOpenRealNameInfoViewControllerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/MainQueue.h"
#include "platform/sdk/SocialPlatforms.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextInput.h"
#include "rewards/core/bonus/OVRINBonusInfoManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/OVRINTextFieldView.h"
#include "ui/input/UIView+Shake.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINBirthdayPickerSheetzqv.h"
#include "ui/popup/OVRINBottomSheetViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserModelzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QJsonObject>

#include <algorithm>

using namespace kyc_metrics;
using identity_form::IdentityInput;

namespace {

// The response code of a document already bound to another account.
constexpr qint64 kKycDocumentBound = 612;
// The wait between starting the pop to the root page and showing the success alert, so the alert
// is not raised in the same moment as the page change.
constexpr std::chrono::milliseconds kKycSubmittedAlertDelay{500};
// Every row of section 1, by row.
constexpr OVRINOpenRealNameFillViewControllerzqv::RowKind kKycSectionOneRows[] = {
    OVRINOpenRealNameFillViewControllerzqv::RowKind::Birthday, OVRINOpenRealNameFillViewControllerzqv::RowKind::DocumentType,
    OVRINOpenRealNameFillViewControllerzqv::RowKind::DocumentNumber, OVRINOpenRealNameFillViewControllerzqv::RowKind::Region};

// Gives each row kind its own reuse identifier, so a name cell is not handed out for a birthday
// row. The kinds have different inputs and handlers, set once in makeRowCell. A kind with the
// value 2 gives "OVRINOpenRealNameCellzqv.2".
QString kycCellIdentifier(OVRINOpenRealNameFillViewControllerzqv::RowKind kind) {
    return QStringLiteral("OVRINOpenRealNameCellzqv.%1").arg(int(kind));
}

// Builds the label used both for showing a tip and for measuring it in heightForFooter. Text, font
// and wrapping must stay the same for both uses, or the reserved footer height no longer fits the
// text shown.
platform::Label* kycTipLabel(const QString& key) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::Label* label =
        ovrin_createLabelWithText(NSLocalizedString(key), platform::Fonts::system(kTipFont), theme.lightTitleColor, Qt::AlignLeft);
    label->setNumberOfLines(0);
    return label;
}

} // namespace

namespace {
// Shows the photo over the whole slot. The picture's own size never widens or lengthens the
// slot (a button grows to its background picture): it is marked as dense as it takes to fit.
void kycShowSlotPhoto(platform::Button* button, const QImage& photo) {
    // QImage shares its pixels until one copy is changed, so setting the ratio below leaves the
    // caller's photo as it was.
    QImage shown = photo;
    // A button that has not been laid out yet has no width. The fallback is the screen's shorter
    // side less both margins, the same margins the slot constraints use.
    const double width = button->width() > 0 ? button->width() : qj_shorterSide() - 2 * kSide;
    const QSizeF natural = photo.deviceIndependentSize();
    // The larger of the two overshoots decides, so the picture fits in both directions, and the
    // floor of 1.0 leaves a small picture alone. With a slot 300 wide, a photo of 3000 by 1000 at
    // pixel ratio 1 overshoots its width 10 times. If the height overshoots less, the pixel ratio
    // becomes 10 and the picture's logical width 300. No pixels are dropped.
    const double ratio = std::max({1.0, natural.width() / std::max(1.0, width), natural.height() / double(kSlotHeight)});
    if (ratio > 1)
        shown.setDevicePixelRatio(photo.devicePixelRatio() * ratio);
    // The selected state carries an empty title and a transparent image, so the caption and the
    // camera icon do not lie over the photo.
    button->setSelected(true);
    button->setBackgroundImage(shown, platform::ControlState::Normal);
}
} // namespace

OVRINOpenRealNameFillViewControllerzqv::OVRINOpenRealNameFillViewControllerzqv()
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Grouped) {}

// ---- loading ------------------------------------------------------------------------------

void OVRINOpenRealNameFillViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    // The default limit holds until the rules of a region arrive. It is set before the views
    // exist, which works because setAgeLimit touches the birthday input only when a stored
    // birthday changes.
    setAgeLimit(identity_form::kDefaultAgeLimit);
    buildViews();
    // Comes after buildViews because the answers to these requests write into the table and
    // replace its footer.
    loadData();
}

void OVRINOpenRealNameFillViewControllerzqv::buildViews() {
    setTitle(QStringLiteral("KYC"));
    // The button is made and placed before the table, since the table's bottom edge is tied to the
    // button's top.
    m_submitButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Submit")));
    m_submitButton->setObjectName(QStringLiteral("submitButton"));
    addEvents(m_submitButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onSubmitAction(); }));
    ovrin_add(view(), m_submitButton);
    ovrin_makeLayouts(m_submitButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kSubmitSide);
        make.right().equalTo(view()).offset(-kSubmitSide);
        make.height().equalTo(kSubmitHeight);
        make.bottom().equalTo(view()).offset(-kFormSubmitBottom);
    });
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("identityForm"));
    // Replaces the table's constraints instead of adding to them, so an earlier bottom edge cannot
    // compete with the one above the submit button.
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(view());
        make.bottom().equalTo(platform::anchors(m_submitButton).top);
    });
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setRowHeight(platform::TableView::AutomaticDimension);
    table->setEstimatedRowHeight(kRowEstimate);
    for (const RowKind kind : {RowKind::Name, RowKind::Birthday, RowKind::DocumentType, RowKind::DocumentNumber, RowKind::Region})
        table->registerCell(kycCellIdentifier(kind), [this, kind]() -> platform::TableViewCell* { return makeRowCell(kind); });
    // Until this is set, numberOfSections reports 0 and the table has no reason to ask for a cell
    // whose identifier is not registered yet. It therefore has to follow the registration loop and
    // come before the reload.
    m_rowsRegistered = true;
    table->setTableHeaderView(headView());
    table->setTableFooterView(footView());
    // The base set-up may have asked for rows before the row cells were registered.
    table->reloadData();
}

// Starts the requests side by side and finishes up once they have all answered. Also serves as the
// retry after a failure, so it may run more than once in the life of the page; answers already
// filled in are kept by restoreRejectedAnswers.
void OVRINOpenRealNameFillViewControllerzqv::loadData() {
    QPointer<QWidget> hudView = view();
    showHUDLoading(hudView);
    // Shared by the callbacks, which run after this method has returned, so it cannot be a local
    // variable. Either of the two list requests can set it, and a later success does not clear it.
    auto failed = std::make_shared<bool>(false);
    OVRINDispatchGroupzqv group;
    // Each enter comes before its request is started and is matched by a leave in the callback. If
    // the enter came later, a quick answer could bring the count to zero before the other requests
    // were counted.
    group.enter();
    OVRINUserNetServicezqv::ovrin_getIdentityRegionListWithModelClass(
        OVRINModelClass::of<OVRINRegionModelzqv>(),
        platform::guarded(this, [this, group, failed](const OVRINResponseResultzqv& result) mutable {
            *failed |= !result.isSuccess();
            // The result is stored before the group is left, so the final step finds it in place.
            // Storing the regions also picks one and starts its rules request, which the group
            // does not count: the rules may arrive before or after the final step.
            ovrin_requestRegion(result);
            group.leave();
        }));
    group.enter();
    OVRINUserNetServicezqv::ovrin_getDocumentTypeWithModelClass(
        OVRINModelClass::of<OVRINTradeDocumentTypeModelzqv>(),
        platform::guarded(this, [this, group, failed](const OVRINResponseResultzqv& result) mutable {
            *failed |= !result.isSuccess();
            ovrin_requestDocumentTypes(result);
            group.leave();
        }));
    // After a rejection, what was sent (its absence leaves the opening data to go by).
    const OVRINKycInfoModelPtr kyc = OVRINTradeAccountManagerzqv::shardManager().kycInfo();
    if (kyc && kyc->status == QLatin1String("REJECTED")) {
        group.enter();
        OVRINUserNetServicezqv::ovrin_getIdentitySubmissionWithModelClass(
            OVRINModelClass::of<OVRINIdentitySubmissionModelzqv>(),
            platform::guarded(this, [this, group](const OVRINResponseResultzqv& result) mutable {
                // A failed or unreadable answer leaves m_submission empty and does not mark the
                // load as failed. The form can still be filled in by hand, so the retry page is
                // kept for the two lists.
                if (const auto* sent = result.responseDataAs<OVRINIdentitySubmissionModelzqv>(); sent && result.isSuccess())
                    m_submission = *sent;
                group.leave();
            }));
    }
    group.notify(platform::guarded(this, [this, hudView, failed] {
        // Needs the regions and document types to turn the stored codes back into entries of those
        // lists, which is why it waits for the whole group.
        restoreRejectedAnswers();
        if (hudView)
            dismissHUDLoading(hudView);
        // Without the regions or the document types the form cannot be completed: say so
        // and offer to load them again.
        if (*failed)
            showLoadFailure([this] { loadData(); });
    }));
}

void OVRINOpenRealNameFillViewControllerzqv::showLoadFailure(std::function<void()> retry) {
    ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::failedConfig(platform::guarded(this, [this, retry] {
                                 // The failure page is taken down before the retry, because the
                                 // retry puts up its own loading display on the same view and may
                                 // end in showing the failure page again.
                                 ovrin_dismissLoadingView(view());
                                 retry();
                             })));
}

// Fetches the region list again when the region row is tapped and no list has been stored. A
// success stores the list and picks a region; it does not open the sheet, which appears on the
// next tap. After a failure m_regions stays unset, so another tap asks again.
void OVRINOpenRealNameFillViewControllerzqv::requestRegionList(bool withHud) {
    QPointer<QWidget> hudView = view();
    if (withHud)
        showHUDLoading(hudView);
    OVRINUserNetServicezqv::ovrin_getIdentityRegionListWithModelClass(
        OVRINModelClass::of<OVRINRegionModelzqv>(), platform::guarded(this, [this, hudView, withHud](const OVRINResponseResultzqv& result) {
            if (withHud && hudView)
                dismissHUDLoading(hudView);
            ovrin_requestRegion(result);
        }));
}

// Stores the regions and keeps two cases apart: m_regions without a value means not loaded, and an
// empty list means loaded but with nothing to offer. ovrin_showRegionSheet depends on the
// difference, asking again in the first case and doing nothing in the second.
void OVRINOpenRealNameFillViewControllerzqv::ovrin_requestRegion(const OVRINResponseResultzqv& result) {
    if (!result.isSuccess())
        return; // the caller shows the page's failed state
    if (const auto* list = result.responseDataAs<QList<OVRINRegionModelzqv>>()) {
        m_regions = *list;
    } else if (result.responseJson().isArray() || !result.hasResponseData()) {
        // An empty list comes back as an empty JSON array.
        m_regions = QList<OVRINRegionModelzqv>();
    } else {
        // Data of an unexpected shape is not taken for an empty list, so the earlier value of
        // m_regions stays and no region is picked.
        return;
    }
    chooseDefaultRegion();
}

// Takes the region whose code matches the signed-in user's, or the first of the list if there is
// no match or no user. With regions A, B and C and a user in B the form opens with B; with a user
// in D it opens with A. Going through ovrin_handleRegion means the default also loads its rules.
void OVRINOpenRealNameFillViewControllerzqv::chooseDefaultRegion() {
    if (!m_regions || m_regions->isEmpty())
        return;
    const auto user = OVRINUserManagerzqv::sharedManager().user();
    const QString code = user ? user->regionCode : QString();
    for (const OVRINRegionModelzqv& region : *m_regions)
        if (region.code == code) {
            ovrin_handleRegion(region);
            // Leaves at the first match, so the fallback below does not replace it and a second
            // rules request is not sent.
            return;
        }
    ovrin_handleRegion(m_regions->first());
}

// A failed or unreadable answer leaves the document types of an earlier load in place.
void OVRINOpenRealNameFillViewControllerzqv::ovrin_requestDocumentTypes(const OVRINResponseResultzqv& result) {
    if (!result.isSuccess())
        return; // the caller shows the page's failed state
    if (const auto* list = result.responseDataAs<QList<OVRINTradeDocumentTypeModelzqv>>())
        m_documentTypes = *list;
}

void OVRINOpenRealNameFillViewControllerzqv::restoreRejectedAnswers() {
    // After a rejection the form opens with what the user sent, so only the faulty answer
    // needs changing.
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    const OVRINKycInfoModelPtr kyc = manager.kycInfo();
    const OVRINTradeOpenAccountInfoModelPtr info = manager.openInfo();
    // The rejected status alone is not enough: there must also be a source for the answers, either
    // the fetched submission or the account information. Otherwise the form stays as it is.
    if (!kyc || kyc->status != QLatin1String("REJECTED") || (!info && !m_submission))
        return;
    // Reads one answer from the submission if it has a value there, and from the account
    // information otherwise. The choice is made per field, so a submission with a name but no
    // document number still takes the number from the account information. Without either, the
    // result is empty.
    const auto sent = [this, &info](QString OVRINIdentitySubmissionModelzqv::*field,
                                    QString OVRINTradeOpenAccountInfoModelzqv::*opened) {
        if (m_submission && !((*m_submission).*field).isEmpty())
            return (*m_submission).*field;
        return info && opened ? (*info).*opened : QString();
    };
    // Fills in blanks only. The user may already have typed while the requests were running, or
    // the load may have been repeated, and those answers must not be overwritten.
    if (m_name.isEmpty())
        m_name = sent(&OVRINIdentitySubmissionModelzqv::name, &OVRINTradeOpenAccountInfoModelzqv::name);
    if (m_documentId.isEmpty())
        m_documentId = sent(&OVRINIdentitySubmissionModelzqv::documentNo, &OVRINTradeOpenAccountInfoModelzqv::documentNo);
    // The stored code is looked up among the loaded types to get the name to show. A code that is
    // no longer in the list leaves both members empty, so the user has to choose a type again.
    if (m_certType.isEmpty()) {
        const QString code = sent(&OVRINIdentitySubmissionModelzqv::documentType, &OVRINTradeOpenAccountInfoModelzqv::documentType);
        for (const OVRINTradeDocumentTypeModelzqv& type : std::as_const(m_documentTypes))
            if (type.type == code) {
                m_certType = type.type;
                m_certString = type.name;
            }
    }
    // The input is null until the table has built that row's cell. Nothing is lost then, because
    // makeRowCell fills a new input from the same member. This holds for the other inputs below
    // too.
    if (OVRINTextFieldView* input = m_inputs[int(RowKind::Name)])
        input->setText(m_name);
    if (OVRINTextFieldView* input = m_inputs[int(RowKind::DocumentNumber)])
        input->setText(m_documentId);
    if (OVRINTextFieldView* input = m_inputs[int(RowKind::DocumentType)])
        input->setText(m_certString);
    if (m_submission) {
        // Text that does not match the format gives an invalid date, and the birthday then stays
        // blank. A restored birthday is tested against the region's age limit when its rules
        // arrive, through setAgeLimit.
        const QDate birth = QDate::fromString(m_submission->birthday, identity_form::kBirthFormat);
        if (m_birthString.isEmpty() && birth.isValid())
            setBirthDate(birth);
        // The photos are set aside rather than placed, because which slots exist depends on rules
        // that may not have arrived yet.
        m_pendingPhotos = m_submission->photos;
        // The region the documents were sent for, with its rules and photo slots.
        if (m_regions && m_region.code != m_submission->region)
            for (const OVRINRegionModelzqv& region : std::as_const(*m_regions))
                if (region.code == m_submission->region)
                    ovrin_handleRegion(region);
        // The submission has been taken over into the members by now. Dropping it keeps a later
        // call from applying it a second time.
        m_submission.reset();
    }
    // Covers the case where the right rules were already in before this method ran. If the region
    // has just been changed above, m_rulesRegion still names another one, the call returns at
    // once, and the rules callback places the photos later.
    ovrin_applySubmittedPhotos();
    if (platform::TableView* table = tableView())
        table->reloadData();
}

// Puts the photos of the rejected submission back into their slots. It is called from two places,
// after the answers are restored and after rules arrive, because either can come last; the first
// call that finds everything ready does the work.
void OVRINOpenRealNameFillViewControllerzqv::ovrin_applySubmittedPhotos() {
    // Having rules is not enough: they must be those of the region now chosen, or the photos would
    // be matched against another region's list of slots.
    if (m_pendingPhotos.isEmpty() || m_rulesRegion.isEmpty() || m_rulesRegion != m_region.code)
        return;
    // The order they were sent in: front, back, then what the region asks for.
    QList<PhotoSlot> order{PhotoSlot::Front, PhotoSlot::Back};
    if (m_needAddress)
        order.append(PhotoSlot::Address);
    if (m_needSelfie)
        order.append(PhotoSlot::Selfie);
    // Photos sent under other rules than the region's now are not put back.
    const QStringList photos = std::exchange(m_pendingPhotos, {});
    if (photos.size() != order.size())
        return;
    for (qsizetype i = 0; i < photos.size(); ++i) {
        const PhotoSlot which = order.at(i);
        // A slot the user has already filled keeps the newer photo.
        if (!slot(which).url.isEmpty())
            continue;
        const QString address = photos.at(i);
        // A photo that cannot be shown again is not sent again either: its slot stays empty.
        OVRINImageUploadHelperzqv::downloadOwnUpload(
            address, platform::guarded(this, [this, which, address](const std::optional<QByteArray>& bytes) {
                const QImage picture = bytes ? QImage::fromData(*bytes) : QImage();
                Slot& s = slot(which);
                // Tested again because the download takes time: the user may have uploaded a photo
                // to this slot meanwhile, and that one wins. Bytes that do not decode to a picture
                // also end here.
                if (picture.isNull() || !s.url.isEmpty() || !s.button)
                    return;
                // Address and picture are set together, so a slot that counts as filled also shows
                // what will be sent.
                s.url = address;
                kycShowSlotPhoto(s.button, picture);
            }));
    }
}

// ---- region and its rules -----------------------------------------------------------------

void OVRINOpenRealNameFillViewControllerzqv::ovrin_handleRegion(const OVRINRegionModelzqv& region) {
    // The region changes at once, its rules only when the request succeeds. In between, the age
    // limit, the required photos and m_rulesRegion still belong to the previous region.
    m_region = region;
    showRegionText();
    if (platform::TableView* table = tableView())
        table->reloadData();
    QPointer<QWidget> hudView = view();
    showHUDLoading(hudView);
    OVRINUserNetServicezqv::ovrin_getPageInfoWithRegion(
        region.code, platform::guarded(this, [this, hudView, asked = region.code](const OVRINResponseResultzqv& result) {
            // Comes before the check for an outdated answer, because the outdated request had put
            // up a loading display too.
            if (hudView)
                dismissHUDLoading(hudView);
            // The rules of a region chosen before the current one are not the current rules.
            if (asked != m_region.code)
                return;
            const QJsonValue data = result.responseJson();
            if (!result.isSuccess() || !data.isObject()) {
                // The previous rules stay; the region's own can be asked for again.
                const OVRINRegionModelzqv asked = m_region;
                // Keeps its own copy of the region, since the retry may run long after this
                // callback has ended.
                showLoadFailure([this, asked] { ovrin_handleRegion(asked); });
                return;
            }
            const QJsonObject info = data.toObject();
            // A missing value falls back to an age limit of 0, and missing flags below mean that
            // the photo is not asked for. Applying the limit may also change a birthday already
            // entered.
            setAgeLimit(info.value(QStringLiteral("adultAge")).toInt(0));
            m_needAddress = info.value(QStringLiteral("provideAddrProof")).toBool(false);
            m_needSelfie = info.value(QStringLiteral("provideSelfieWithID")).toBool(false);
            // Set before the photos are applied, since ovrin_applySubmittedPhotos compares it with
            // the chosen region and would otherwise do nothing.
            m_rulesRegion = asked;
            // The footer is rebuilt first because that creates the address and selfie buttons. A
            // restored photo whose slot has no button is thrown away.
            ovrin_handleAddressAndSelfie();
            ovrin_applySubmittedPhotos();
        }));
}

// Composes the region row from the description and the field's localized name: "France" and
// "Country" give "France (Country) ". The arg call applies to the bracketed part alone, so a
// percent sign in a description is left as it is. Without a region the row is emptied, which lets
// its placeholder show.
void OVRINOpenRealNameFillViewControllerzqv::showRegionText() {
    OVRINTextFieldView* input = m_inputs[int(RowKind::Region)];
    if (!input)
        return;
    // The region's name, then which field it is.
    input->setText(m_region.code.isEmpty()
                       ? QString()
                       : m_region.desc + QStringLiteral(" (%1) ").arg(NSLocalizedString(QStringLiteral("Open_Real_Country"))));
    markRequiredRows();
}

void OVRINOpenRealNameFillViewControllerzqv::setAgeLimit(int ageLimit) {
    m_ageLimit = ageLimit;
    // birthStringKeptUnder decides what is left of the stored birthday under the new limit and
    // today's date. If it comes back unchanged, the input is not touched.
    const QString kept = identity_form::birthStringKeptUnder(m_birthString, ageLimit, QDate::currentDate());
    if (kept == m_birthString)
        return;
    m_birthString = kept;
    if (OVRINTextFieldView* input = m_inputs[int(RowKind::Birthday)])
        input->setText(m_birthString);
}

// ---- pickers ----------------------------------------------------------------------------

void OVRINOpenRealNameFillViewControllerzqv::ovrin_showBirthdayPickerView() {
    platform::TextInput::endEditing(view());
    // Worked out at each opening, since the limit changes with the region and the range also
    // depends on today's date.
    const identity_form::BirthdayPickerRange range =
        identity_form::birthdayPickerRange(m_ageLimit, m_birthString, QDate::currentDate());
    auto* sheet = new OVRINBirthdayPickerSheetzqv(range.minimum, range.maximum, range.preselected);
    sheet->resultBlock = platform::guarded(this, [this](const QDate& date) { setBirthDate(date); });
    sheet->showSheetViewStyleOnParentController(this);
}

// Shared by the picker and the restored answers. The date is kept as text in kBirthFormat, the
// same format used to read a submitted birthday back, so the two directions must stay in step.
void OVRINOpenRealNameFillViewControllerzqv::setBirthDate(const QDate& date) {
    m_birthString = date.toString(identity_form::kBirthFormat);
    if (OVRINTextFieldView* input = m_inputs[int(RowKind::Birthday)])
        input->setText(m_birthString);
    markRequiredRows();
    if (platform::TableView* table = tableView())
        table->reloadData();
}

void OVRINOpenRealNameFillViewControllerzqv::ovrin_showDocumentTypeSheet() {
    OVRINBottomSheetViewzqv::Actions actions;
    // Each action holds a copy of its document type, so a choice still works if the list is
    // replaced by a reload while the sheet is open.
    for (const OVRINTradeDocumentTypeModelzqv& type : std::as_const(m_documentTypes))
        actions.append(OVRINBottomSheetModelzqv::modelWithTitle(
            type.name, platform::guarded(this, [this, type] { setDocumentType(type); })));
    auto* sheet = OVRINBottomSheetViewzqv::viewWithTitle(NSLocalizedString(QStringLiteral("Open_Real_Certificate_PlaceHolder")), actions);
    sheet->ovrin_showTextCancelButton();
    sheet->showSheetViewStyleOnParentController(this);
}

// The name is what the row shows, the type code is what is sent and checked. They must change
// together, or the user would see one document and submit another.
void OVRINOpenRealNameFillViewControllerzqv::setDocumentType(const OVRINTradeDocumentTypeModelzqv& type) {
    m_certString = type.name;
    m_certType = type.type;
    if (OVRINTextFieldView* input = m_inputs[int(RowKind::DocumentType)])
        input->setText(m_certString);
    markRequiredRows();
    if (platform::TableView* table = tableView())
        table->reloadData();
}

void OVRINOpenRealNameFillViewControllerzqv::ovrin_showRegionSheet() {
    // Without a list, the tap is used to fetch one. A list that did load but is empty leaves
    // nothing to choose, so no sheet is opened.
    if (!m_regions) {
        requestRegionList(true);
        return;
    }
    if (m_regions->isEmpty())
        return;
    OVRINBottomSheetViewzqv::Actions actions;
    // The regions are copied into the actions too. Choosing one goes through ovrin_handleRegion,
    // so the rules and photo slots follow the choice.
    for (const OVRINRegionModelzqv& region : std::as_const(*m_regions))
        actions.append(OVRINBottomSheetModelzqv::modelWithTitle(
            region.desc, platform::guarded(this, [this, region] { ovrin_handleRegion(region); })));
    auto* sheet = OVRINBottomSheetViewzqv::viewWithTitle(NSLocalizedString(QStringLiteral("Open_Real_Country")), actions);
    sheet->ovrin_showTextCancelButton();
    sheet->showSheetViewStyleOnParentController(this);
}

// ---- rows -------------------------------------------------------------------------------

OVRINOpenRealNameCellzqv* OVRINOpenRealNameFillViewControllerzqv::makeRowCell(RowKind kind) {
    struct RowText {
        const char* title;
        const char* placeholder;
        bool picker;
    };
    // Indexed by the numeric value of the row kind, so the entries must stay in the order of the
    // RowKind values. The last field tells whether a tap opens a picker or the row is typed into.
    static const RowText texts[] = {
        {"Open_Data_RealName", "Open_Real_Name_PlaceHolder", false},
        {"WithDraw_Auth_Other_BirthDay", "WithDraw_Auth_Other_BirthDay", true},
        {"WithDraw_Auth_Basic_IDType", "Open_Real_Certificate_PlaceHolder", true},
        {"WithDraw_Auth_Basic_IDNumber", "Open_Real_DocumentId", false},
        {"Open_Real_Country", "Open_Real_Country", true},
    };
    const RowText& text = texts[int(kind)];
    auto* cell = new OVRINOpenRealNameCellzqv(NSLocalizedString(QString::fromLatin1(text.title)),
                                              NSLocalizedString(QString::fromLatin1(text.placeholder)), text.picker,
                                              kycCellIdentifier(kind));
    cell->setObjectName(QStringLiteral("identityRow%1").arg(int(kind)));
    OVRINTextFieldView* input = cell->inputView();
    // Makes the input reachable for the methods that write or mark rows. It has to come before the
    // switch, because showRegionText finds the region input through this array.
    m_inputs[int(kind)] = input;
    switch (kind) {
    case RowKind::Name:
        input->setTextLengthLimit(identity_form::kNameLengthLimit);
        // The text is put in before the change handler is attached, so filling a new cell cannot
        // be taken for typing by the user.
        input->setText(m_name);
        input->setValueChangedBlock(platform::guarded(this, [this](const QString& value) {
            m_name = value;
            markRequiredRows();
        }));
        break;
    case RowKind::DocumentNumber:
        input->setText(m_documentId);
        input->setValueChangedBlock(platform::guarded(this, [this](const QString& value) {
            m_documentId = value;
            markRequiredRows();
        }));
        break;
    case RowKind::Birthday:
        input->setText(m_birthString);
        // Picker rows have no change handler: their member is written by the picker's result,
        // which then updates the input.
        cell->onPick = platform::guarded(this, [this] { ovrin_showBirthdayPickerView(); });
        break;
    case RowKind::DocumentType:
        input->setText(m_certString);
        cell->onPick = platform::guarded(this, [this] { ovrin_showDocumentTypeSheet(); });
        break;
    case RowKind::Region:
        showRegionText();
        cell->onPick = platform::guarded(this, [this] { ovrin_showRegionSheet(); });
        break;
    }
    // A cell built after a failed submit would otherwise lack the warning that its empty field
    // should show.
    markRequiredRows();
    return cell;
}

OVRINTextFieldView* OVRINOpenRealNameFillViewControllerzqv::inputView(RowKind kind) const { return m_inputs[int(kind)]; }

int OVRINOpenRealNameFillViewControllerzqv::numberOfSections(platform::TableView&) { return m_rowsRegistered ? 2 : 0; }

int OVRINOpenRealNameFillViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    // The count is taken from the row table, so a row added there is counted as well; its cell
    // must also be registered in buildViews.
    return section == 0 ? 1 : int(std::size(kKycSectionOneRows));
}

platform::TableViewCell* OVRINOpenRealNameFillViewControllerzqv::cellForRow(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    // Section 0 holds the name alone. In section 1 the row number picks from the table, so row 2
    // there is the document number.
    const RowKind kind = path.section == 0 ? RowKind::Name : kKycSectionOneRows[path.row];
    return table.dequeueReusableCell(kycCellIdentifier(kind), path);
}

double OVRINOpenRealNameFillViewControllerzqv::heightForHeader(platform::TableView&, int section) {
    // Section 1 has in effect no header. A tiny height instead of zero is the usual UIKit idiom
    // for grouped tables, where zero can bring back a default height.
    return section == 0 ? kSectionHeader : 0.001;
}

QWidget* OVRINOpenRealNameFillViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    return section == 0 ? new platform::View : nullptr;
}

// Measures the tip texts at the width they will have. On a screen 375 wide the name tip is
// measured at 335 and the region tip at 295, which is narrower because its box has side insets as
// well. The 21 covers the box's top and bottom insets of 10 with one to spare, and kRowBottom is
// counted above and below the box. Changes to the layout in viewForFooter need the same change
// here.
double OVRINOpenRealNameFillViewControllerzqv::heightForFooter(platform::TableView&, int section) {
    const double shorter = qj_shorterSide();
    if (section == 0)
        return kycTipLabel(QStringLiteral("Open_Real_Name_Tip"))->heightForWidth(int(shorter - 40)) + 1;
    return kycTipLabel(QStringLiteral("Open_Real_Country_Tip"))->heightForWidth(int(shorter - 80)) + 21 + 2 * kRowBottom;
}

QWidget* OVRINOpenRealNameFillViewControllerzqv::viewForFooter(platform::TableView&, int section) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* footer = new platform::View;
    if (section == 0) {
        platform::Label* tip = kycTipLabel(QStringLiteral("Open_Real_Name_Tip"));
        ovrin_add(footer, tip);
        ovrin_makeLayouts(tip, [footer](platform::ConstraintMaker& make) {
            make.left().equalTo(footer).offset(kSide);
            make.right().equalTo(footer).offset(-kSide);
            make.top().equalTo(footer);
        });
        return footer;
    }
    // The left inset of 35 is much wider than the right one of 15, which leaves room for the
    // notice image placed over the box.
    OVRINLabelzqv* box = OVRINLabelzqv::labelWithInset(QMarginsF(35, 10, 15, 10), NSLocalizedString(QStringLiteral("Open_Real_Country_Tip")),
                                                       theme.lightTitleColor, platform::Fonts::system(kTipFont), Qt::AlignJustify);
    box->setObjectName(QStringLiteral("regionTip"));
    box->setNumberOfLines(0);
    box->setBackgroundColor(theme.lightBackgroundColor);
    box->setCornerRadius(3);
    auto* notice = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_realname_notice")));
    ovrin_add(footer, box);
    ovrin_add(box, notice);
    ovrin_makeLayouts(box, [footer](platform::ConstraintMaker& make) {
        make.left().equalTo(footer).offset(kSide);
        make.right().equalTo(footer).offset(-kSide);
        make.top().equalTo(footer).offset(kRowBottom);
    });
    ovrin_makeLayouts(notice, [box](platform::ConstraintMaker& make) {
        make.left().equalTo(box).offset(kNoticeLeft);
        make.top().equalTo(box).offset(kNoticeTop);
        make.size().equalTo(QSize(kNoticeWidth, kNoticeHeight));
    });
    return footer;
}

// ---- header -------------------------------------------------------------------------------

platform::View* OVRINOpenRealNameFillViewControllerzqv::headView() {
    if (m_headView)
        return m_headView;
    const int width = view()->width() > 0 ? view()->width() : int(qj_shorterSide());
    // Opened again after a rejection, the form says why the documents were not accepted.
    QString rejection;
    const OVRINKycInfoModelPtr kyc = OVRINTradeAccountManagerzqv::shardManager().kycInfo();
    if (kyc && kyc->status == QLatin1String("REJECTED")) {
        rejection = NSLocalizedString(QStringLiteral("Mine_Kyc_Review_Error"));
        // The reason is added only if something is left after trimming. With the reason " blurred
        // photo " the line ends in ": blurred photo"; a reason of blanks leaves the general
        // message alone.
        if (!kyc->rejectReason.trimmed().isEmpty())
            rejection += QStringLiteral(": ") + kyc->rejectReason.trimmed();
    }
    const kyc_header::KycHeader header = kyc_header::makeKycHeader(
        QStringLiteral("Open_Real_Title"), QStringLiteral("Open_Real_SubTitle"), width, rejection);
    m_headView = header.view;
    m_bonusPill = header.pill;
    // Fills the pill with what is known now, so it is not empty while the bonus is being fetched.
    // The completion below fills it again with the loaded values.
    fillBonusPill();
    if (!OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel())
        OVRINBonusInfoManagerzqv::sharedManager().ovrin_getBonusWithCompletion(platform::guarded(this, [this] { fillBonusPill(); }));
    return header.view;
}

void OVRINOpenRealNameFillViewControllerzqv::fillBonusPill() {
    if (m_bonusPill)
        m_bonusPill->setText(kyc_header::bonusPillText(QStringLiteral(" ")));
}

// ---- photo slots --------------------------------------------------------------------------


OVRINOpenRealNameFillViewControllerzqv::Slot& OVRINOpenRealNameFillViewControllerzqv::slot(PhotoSlot which) {
    return m_slots[int(which)];
}

platform::Button* OVRINOpenRealNameFillViewControllerzqv::slotButton(PhotoSlot which) const {
    return m_slots[int(which)].button;
}

platform::Button* OVRINOpenRealNameFillViewControllerzqv::ovrin_createImageButtonWithText(const QString& text, PhotoSlot which) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* button = new platform::Button;
    button->setObjectName(QStringLiteral("photoSlot%1").arg(int(which)));
    button->setBackgroundColor(theme.lightBackgroundColor);
    // The plain colour serves as the background until a photo takes its place.
    button->setBackgroundImage(qj_imageWithPureColor(theme.lightBackgroundColor), platform::ControlState::Normal);
    button->setFont(platform::Fonts::system(kSlotFont));
    button->setTitleColor(theme.lightTitleColor, platform::ControlState::Normal);
    button->setTitle(text, platform::ControlState::Normal);
    button->setTitle(QString(), platform::ControlState::Selected);
    button->setImage(platform::Images::named(QStringLiteral("ovrin_image_realname_camera")), platform::ControlState::Normal);
    // A transparent pixel rather than no image, so that the selected state has an image of its own
    // and the camera does not show through over the photo.
    QImage clear(1, 1, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    button->setImage(clear, platform::ControlState::Selected);
    button->setImagePosition(platform::Button::ImagePosition::Top, kSlotLabelGap);
    button->setCornerRadius(3);
    addEvents(button, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this, which](platform::Button*) { ovrin_onSlotAction(which); }));
    return button;
}

platform::View* OVRINOpenRealNameFillViewControllerzqv::footView() {
    // Returns the current footer until ovrin_handleAddressAndSelfie clears the pointer. The flags
    // for address and selfie are read during the build, so a change to them shows after a rebuild.
    if (m_footView)
        return m_footView;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* foot = new platform::View;
    foot->setObjectName(QStringLiteral("photoFooter"));
    platform::Label* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("KYC_Upload_Image")),
                                                       platform::Fonts::system(kFooterTitleFont, platform::FontWeight::Semibold),
                                                       theme.titleColor, Qt::AlignLeft);
    platform::Button* sample = createButtonWithText(
        QStringLiteral("%1%2").arg(NSLocalizedString(QStringLiteral("KYC_Example")), QStringLiteral(">>")), theme.themeAuxiliaryColor,
        platform::Fonts::system(kFooterLinkFont, platform::FontWeight::Semibold),
        platform::guarded(this, [this](platform::Button*) { ovrin_onRealInterpreationAction(); }));
    sample->setObjectName(QStringLiteral("sampleLink"));
    platform::Label* tip = kycTipLabel(QStringLiteral("Open_Real_PngTip"));
    ovrin_add(foot, title);
    ovrin_add(foot, sample);
    ovrin_add(foot, tip);
    ovrin_makeLayouts(title, [foot](platform::ConstraintMaker& make) {
        make.left().equalTo(foot).offset(kSide);
        make.top().equalTo(foot).offset(kFooterTitleTop);
    });
    ovrin_makeLayouts(sample, [foot, title](platform::ConstraintMaker& make) {
        make.right().equalTo(foot).offset(-kSide);
        make.centerY().equalTo(title);
    });
    ovrin_makeLayouts(tip, [foot, title](platform::ConstraintMaker& make) {
        make.left().equalTo(foot).offset(kSide);
        make.right().equalTo(foot).offset(-kSide);
        make.top().equalTo(platform::anchors(title).bottom).offset(kFooterTipGap);
    });
    struct SlotText {
        PhotoSlot which;
        const char* key;
        bool shown;
    };
    const SlotText slotTexts[] = {{PhotoSlot::Front, "Open_Real_FrontSide", true},
                              {PhotoSlot::Back, "Open_Real_BackSide", true},
                              {PhotoSlot::Address, "Open_Real_AddressImage", m_needAddress},
                              {PhotoSlot::Selfie, "Open_Real_Selfie", m_needSelfie}};
    // The slots form a chain, each hung below the view before it. Skipped entries do not move the
    // chain on, so with a selfie but no address proof the selfie slot sits directly under the back
    // side, without a gap.
    QWidget* above = tip;
    int gap = kSlotGap;
    for (const SlotText& entry : slotTexts) {
        if (!entry.shown)
            continue;
        // A button is made the first time its slot is shown and used again in later footers, which
        // is how a chosen photo survives a change of region.
        Slot& s = slot(entry.which);
        if (!s.button)
            s.button = ovrin_createImageButtonWithText(NSLocalizedString(QString::fromLatin1(entry.key)), entry.which);
        platform::Button* button = s.button;
        ovrin_add(foot, button);
        // Needed for a reused button, which was hidden when the previous footer was taken apart.
        button->show();
        // A slot kept from the footer before drops its place there (that footer goes
        // later): the new footer is measured with the new places only.
        ovrin_remakeLayouts(button, [foot, above, gap](platform::ConstraintMaker& make) {
            make.left().equalTo(foot).offset(kSide);
            make.right().equalTo(foot).offset(-kSide);
            make.top().equalTo(platform::anchors(above).bottom).offset(gap);
            make.height().equalTo(kSlotHeight);
        });
        above = button;
    }
    // Ties the last slot to the bottom of the footer. This closes the vertical chain from top to
    // bottom, and the fitting size below takes its height from that.
    ovrin_makeLayouts(above, [foot](platform::ConstraintMaker& make) { make.bottom().equalTo(foot).offset(-kSlotBottom); });
    const int width = view()->width() > 0 ? view()->width() : int(qj_shorterSide());
    // The footer gets its full size before the table receives it, with the screen's shorter side
    // as the width while the page has none.
    foot->setGeometry(0, 0, width, platform::AutoLayout::fittingSize(foot, width, std::nullopt).height());
    m_footView = foot;
    return foot;
}

// Rebuilds the photo footer for the flags now in force. The order matters: move the buttons out,
// forget the old footer, take it off the table, then build the new one.
void OVRINOpenRealNameFillViewControllerzqv::ovrin_handleAddressAndSelfie() {
    platform::TableView* table = tableView();
    if (m_footView) {
        // The slot buttons outlive the old footer: they keep their photos and addresses,
        // parked hidden on the page while their slot is not shown.
        for (Slot& s : m_slots)
            if (s.button) {
                // A Qt widget is destroyed together with its parent, so the buttons must leave the
                // old footer before the table lets go of it.
                s.button->setParent(view());
                s.button->hide();
            }
        // Without this, footView would return the old footer with the previous region's slots.
        m_footView = nullptr;
        // The table lets the old footer go.
        table->setTableFooterView(nullptr);
    }
    table->setTableFooterView(footView());
}

void OVRINOpenRealNameFillViewControllerzqv::ovrin_onSlotAction(PhotoSlot which) {
    // The button is held weakly because picking and uploading take time, and the callbacks test
    // whether it still exists.
    QPointer<platform::Button> button = slot(which).button;
    OVRINImageUploadHelperzqv::selectAndUploadImageWithType(
        OVRINImageUploadTypeUserIdentity, view(),
        [button](const QImage&) {
            if (!button)
                return;
            // Once a new picture is chosen, the old one is removed and the caption and camera come
            // back until the upload has ended.
            button->setBackgroundImage(QImage(), platform::ControlState::Normal);
            button->setSelected(false);
        },
        platform::guarded(this, [this, which, button](const QImage& image, const QString& address, const QString& message) {
            Slot& s = slot(which);
            // An address means the upload succeeded. The slot then counts as filled and the photo
            // is shown.
            if (!address.isEmpty()) {
                s.url = address;
                if (button)
                    kycShowSlotPhoto(button, image);
                return;
            }
            // After a failed upload the slot has to count as empty again, so that the check before
            // submitting asks for the photo. The message is shown on the slot itself, if there is
            // one.
            s.url.clear();
            if (button && !message.isEmpty())
                showHUDMessage(button, message);
        }));
}

void OVRINOpenRealNameFillViewControllerzqv::ovrin_onRealInterpreationAction() {
    // The example page depends on the region, and an empty code is passed while none has been
    // chosen.
    const QUrl address(OVRINH5Url::ovrin_certificateUploadDemoUrl(m_region.code.isEmpty() ? QString() : m_region.code));
    platform::ViewController::Ptr page = OVRINWebViewControllerzqv::initWithURL(address, QString());
    if (!page || !navigationController())
        return;
    page->setHidesBottomBarWhenPushed(true);
    navigationController()->pushViewController(page, true);
}

// ---- submission ---------------------------------------------------------------------------

identity_form::IdentityFormValues OVRINOpenRealNameFillViewControllerzqv::values() const {
    identity_form::IdentityFormValues v;
    v.name = m_name;
    v.birthString = m_birthString;
    v.documentId = m_documentId;
    v.certType = m_certType;
    v.countryCode = m_region.code;
    v.frontImageUrl = m_slots[int(PhotoSlot::Front)].url;
    v.backImageUrl = m_slots[int(PhotoSlot::Back)].url;
    v.addressImageUrl = m_slots[int(PhotoSlot::Address)].url;
    v.selfieImageUrl = m_slots[int(PhotoSlot::Selfie)].url;
    v.needAddress = m_needAddress;
    v.needSelfie = m_needSelfie;
    return v;
}

// Finds the view that stands for a missing answer. The result can be null, since a row's cell or a
// slot's button may not have been built yet.
QWidget* OVRINOpenRealNameFillViewControllerzqv::viewToShake(IdentityInput input) {
    switch (input) {
    case IdentityInput::Name:
        return m_inputs[int(RowKind::Name)];
    case IdentityInput::Birthday:
        return m_inputs[int(RowKind::Birthday)];
    case IdentityInput::DocumentNumber:
        return m_inputs[int(RowKind::DocumentNumber)];
    case IdentityInput::DocumentType:
        return m_inputs[int(RowKind::DocumentType)];
    case IdentityInput::Region:
        return m_inputs[int(RowKind::Region)];
    case IdentityInput::FrontPhoto:
        return slotButton(PhotoSlot::Front);
    case IdentityInput::BackPhoto:
        return slotButton(PhotoSlot::Back);
    case IdentityInput::AddressPhoto:
        return slotButton(PhotoSlot::Address);
    case IdentityInput::SelfiePhoto:
        return slotButton(PhotoSlot::Selfie);
    }
    return nullptr;
}

void OVRINOpenRealNameFillViewControllerzqv::markRequiredRows() {
    // Nothing is marked before the first failed submit, so a fresh form does not open full of
    // warnings. From then on the marks follow the answers as they change.
    if (!m_requiredMarked)
        return;
    const identity_form::IdentityFormValues v = values();
    const std::pair<RowKind, bool> rows[] = {{RowKind::Name, v.name.isEmpty()},
                                             {RowKind::Birthday, v.birthString.isEmpty()},
                                             {RowKind::DocumentType, v.certType.isEmpty()},
                                             {RowKind::DocumentNumber, v.documentId.isEmpty()},
                                             {RowKind::Region, v.countryCode.isEmpty()}};
    // Covers the five rows. Photo slots have no such message; a missing photo is pointed out by
    // shaking its slot.
    for (const auto& [kind, empty] : rows) {
        OVRINTextFieldView* input = m_inputs[int(kind)];
        if (!input)
            continue;
        if (empty)
            input->showWarnMessage(NSLocalizedString(QStringLiteral("WithDraw_Auth_Required")));
        else
            input->errorMsgLabel()->setHidden(true);
    }
}

void OVRINOpenRealNameFillViewControllerzqv::ovrin_onSubmitAction() {
    // One missing input is enough to stop. The warnings then appear on all the empty rows, while
    // the shake goes to the first missing input alone.
    if (const std::optional<IdentityInput> missing = identity_form::firstMissingInput(values())) {
        m_requiredMarked = true;
        markRequiredRows();
        // The cast turns a null or unsuitable view into no shake, and the submit is still stopped.
        if (auto* shaken = qobject_cast<platform::View*>(viewToShake(*missing)))
            ovrin_shake(shaken);
        return;
    }
    auto page = std::make_shared<OVRINOpenRealNameInfoViewControllerzqv>();
    page->name = m_name;
    page->cardNumber = m_documentId;
    // The confirmation page does not get the request data, just a callback. The values are read
    // from this form when the user confirms there.
    page->submitBlock = platform::guarded(this, [this] { ovrin_submitRequest(); });
    page->setHidesBottomBarWhenPushed(true);
    if (platform::NavigationController* nav = navigationController())
        nav->pushViewController(page, true);
}

void OVRINOpenRealNameFillViewControllerzqv::ovrin_submitRequest() {
    // The page on top at this moment, normally the confirmation page, carries the loading display
    // and any failure message. Both pointers are weak because that page may be gone when the
    // answer comes.
    QPointer<platform::ViewController> top = CommonKit::currentViewController();
    const identity_form::IdentityFormValues v = values();
    QPointer<QWidget> hudView = top ? top->view() : nullptr;
    showHUDLoading(hudView);
    OVRINUserNetServicezqv::IdentityAudit audit;
    // Turns an empty answer into an absent one, so the request can tell a value that was not given
    // from an empty text.
    const auto given = [](const QString& text) { return text.isEmpty() ? std::nullopt : std::optional<QString>(text); };
    audit.name = given(v.name);
    audit.birthday = given(v.birthString);
    audit.documentNo = given(v.documentId);
    audit.documentType = given(v.certType);
    audit.region = given(v.countryCode);
    audit.photos = identity_form::photoListText(v).split(QLatin1Char(','));
    // Captures the top page and its view but not the form, so the handling of the answer does not
    // depend on the form still being there.
    OVRINUserNetServicezqv::updateIdenfierAuditWithName(audit, OVRINModelClass{}, [top, hudView](const OVRINResponseResultzqv& result) {
        if (result.isSuccess()) {
            OVRINAnalyticszqv::logEvent(QStringLiteral("kyc"));
            SocialPlatforms::shared().logEvent(QStringLiteral("fb_mobile_achievement_unlocked"), {});
            // The account information is refreshed before the pages are left, so the root page can
            // work from the new state. The outcome of the refresh is ignored: the documents were
            // accepted, and the user moves on either way.
            OVRINTradeAccountManagerzqv::shardManager().ovrin_getMTOpenUserInfoOnCompletionBlock([hudView](bool, const QString&) {
                if (hudView)
                    dismissHUDLoading(hudView);
                if (platform::NavigationController* nav = CommonKit::currentNavigationViewController())
                    nav->popToRootViewController(true);
                platform::MainQueue::after(kKycSubmittedAlertDelay, [] {
                    auto* alert = new OVRINKycSuccessAlertzqv;
                    // The current controller is looked up after the delay, so the alert goes to
                    // the page the user has landed on and not to one that was just popped.
                    alert->showAlertViewStyleOnParentController(CommonKit::currentViewController());
                });
            });
            return;
        }
        if (hudView)
            dismissHUDLoading(hudView);
        // This failure has its own alert instead of the passing message below. Confirming it goes
        // back one page, to the form, where another document can be entered.
        if (result.responseCode == kKycDocumentBound) {
            auto* alert = OVRINAlertViewzqv::viewWithTitle(
                QString(), NSLocalizedString(QStringLiteral("ID_Card_Bound_Tip")),
                {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Confirm")), 1, [top] {
                    if (top && top->navigationController())
                        top->navigationController()->popViewController(true);
                })});
            alert->showAlertViewStyleOnParentController(top);
            return;
        }
        // Other failures leave the page open with the server's message on it, so the user can try
        // again without filling in the form anew.
        if (hudView)
            showHUDMessage(hudView, result.responseMessage);
    });
}

// ---- leaving ------------------------------------------------------------------------------

// Neither the back button nor a back swipe leaves the form by itself: both ask first.
bool OVRINOpenRealNameFillViewControllerzqv::navigationShouldPopOnBackButton() {
    showLeaveAlert();
    return false;
}

bool OVRINOpenRealNameFillViewControllerzqv::navigationShouldBeginBackSwipe() {
    showLeaveAlert();
    return false;
}

// Shared by the back button and the swipe. Since both of those report false, the page stays until
// the alert's own choice decides.
void OVRINOpenRealNameFillViewControllerzqv::showLeaveAlert() {
    auto* alert = new OVRINKycQuitAlertzqv;
    alert->showAlertViewStyleOnParentController(this);
}
