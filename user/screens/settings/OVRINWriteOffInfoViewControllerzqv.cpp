#include "user/screens/settings/OVRINWriteOffInfoViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/UIView+Border.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/OVRINNomalInputViewzqv.h"
#include "ui/input/UIView+Shake.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINBirthdayPickerSheetzqv.h"
#include "ui/popup/OVRINBottomSheetViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"
#include "user/screens/settings/OVRINDrawZotaFillCodeTableViewCellzqv.h"
#include "user/screens/settings/OVRINWriteOffReviewSheetViewzqv.h"

namespace write_off_form {

constexpr int kWriteOffSide = 20, kWriteOffTitleFont = 24, kWriteOffSubtitleFont = 12, kWriteOffSubtitleGap = 5,
              kWriteOffSubmitSide = 10, kWriteOffSubmitHeight = 36, kWriteOffSubmitCorner = 18, kWriteOffSubmitFont = 16,
              kWriteOffPlaceholderFont = 13, kWriteOffNameLimit = 80, kWriteOffSelfieHeight = 110,
              kWriteOffSelfieSide = 15, kWriteOffSelfieFont = 12, kWriteOffSelfieCorner = 10;
constexpr qint64 kWriteOffInReview = 551;
constexpr const char* kBirthFormat = "yyyy-MM-dd";
const QDate kEarliestBirth(1910, 1, 1);

struct RowText {
    const char* placeholder;
    bool picker;
};
constexpr RowText kWriteOffRows[] = {{"Open_Real_Name_PlaceHolder", false},
                                     {"WithDraw_Auth_Other_BirthDay", true},
                                     {"Open_Real_Certificate_PlaceHolder", true},
                                     {"Open_Real_DocumentId", false}};

QString writeOffCellIdentifier(int section, int row) { return QStringLiteral("identifer-%1-%2").arg(section).arg(row); }

} // namespace write_off_form

using namespace write_off_form;

OVRINWriteOffInfoViewControllerzqv::OVRINWriteOffInfoViewControllerzqv()
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Grouped) {}

void OVRINWriteOffInfoViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
    ovrin_requestDocumentTypes();
}

void OVRINWriteOffInfoViewControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    dataSourceArray() = {int(Row::Name), int(Row::Birth), int(Row::Certificate), int(Row::CardNumber)};
    m_submitButton = new platform::Button;
    m_submitButton->setObjectName(QStringLiteral("submitButton"));
    m_submitButton->setTitle(NSLocalizedString(QStringLiteral("Btn_Submit")));
    m_submitButton->setTitleColor(theme.themeTextColor);
    m_submitButton->setFont(platform::Fonts::system(kWriteOffSubmitFont));
    m_submitButton->setBackgroundColor(theme.themeAuxiliaryColor);
    m_submitButton->setCornerRadius(kWriteOffSubmitCorner);
    m_submitButton->setClipsToBounds(true);
    addEvents(m_submitButton, platform::ControlEvent::TouchUpInside, [this](platform::Button*) { ovrin_onSubmitAction(); });
    ovrin_add(view(), m_submitButton);
    ovrin_makeLayouts(m_submitButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kWriteOffSubmitSide);
        make.right().equalTo(view()).offset(-kWriteOffSubmitSide);
        make.height().equalTo(kWriteOffSubmitHeight);
        make.bottom().equalTo(view()).offset(-ZQHDeviceInfo::safeAreaBottomAdapter(kWriteOffSubmitSide));
    });
    platform::TableView* table = tableView();
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.top().left().right().equalTo(view());
        make.bottom().equalTo(platform::anchors(m_submitButton).top);
    });
    table->setTableHeaderView(headView());
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setEstimatedRowHeight(60);
    table->setRowHeight(platform::TableView::AutomaticDimension);
    for (int row = 0; row < 4; ++row)
        table->registerCell(writeOffCellIdentifier(0, row), [this, row] { return makeInputCell(Row(row)); });
    table->registerCell(QStringLiteral("OVRINDrawZotaFillCodeTableViewCellzqv"), [] {
        auto* cell = new OVRINDrawZotaFillCodeTableViewCellzqv;
        cell->ovrin_build();
        return cell;
    });
    m_rowsRegistered = true;
    table->reloadData();
}

platform::View* OVRINWriteOffInfoViewControllerzqv::headView() {
    if (m_headView)
        return m_headView;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* head = new platform::View;
    head->setBackgroundColor(theme.backgroundColor);
    auto* title = new platform::Label(NSLocalizedString(QStringLiteral("Open_Real_Title")));
    title->setFont(platform::Fonts::system(kWriteOffTitleFont, platform::FontWeight::Medium));
    title->setTextColor(theme.titleColor);
    auto* subtitle = new platform::Label(NSLocalizedString(QStringLiteral("Open_Real_SubTitle")));
    subtitle->setFont(platform::Fonts::system(kWriteOffSubtitleFont));
    subtitle->setTextColor(theme.subTitleColor);
    subtitle->setNumberOfLines(0);
    ovrin_add(head, title);
    ovrin_add(head, subtitle);
    ovrin_makeLayouts(title, [head](platform::ConstraintMaker& make) {
        make.left().top().equalTo(head).offset(kWriteOffSide);
        make.right().equalTo(head).offset(-kWriteOffSide);
    });
    ovrin_makeLayouts(subtitle, [head, title](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(title).bottom).offset(kWriteOffSubtitleGap);
        make.left().right().equalTo(title);
        make.bottom().equalTo(head).offset(-kWriteOffSide);
    });
    const int width = int(qj_shorterSide());
    head->setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(head, width, std::nullopt)));
    m_headView = head;
    return head;
}

platform::View* OVRINWriteOffInfoViewControllerzqv::footView() {
    if (m_footView)
        return m_footView;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    auto* foot = new platform::View;
    m_selfieButton = new platform::Button;
    m_selfieButton->setObjectName(QStringLiteral("selfieButton"));
    m_selfieButton->resize(width - 2 * kWriteOffSelfieSide, kWriteOffSelfieHeight);
    m_selfieButton->setTitle(NSLocalizedString(QStringLiteral("Setting_Write_Off_Selfie_Tip")));
    m_selfieButton->setTitle(QString(), platform::ControlState::Selected);
    m_selfieButton->setFont(platform::Fonts::system(kWriteOffSelfieFont));
    m_selfieButton->setTitleColor(theme.subTitleColor);
    m_selfieButton->setTitleColor(theme.user.selfieTaken, platform::ControlState::Selected);
    QColor dash(Qt::black);
    dash.setAlphaF(0.5);
    makeDashBorder(m_selfieButton, dash, Qt::transparent, kWriteOffSelfieCorner, 1, {4, 2});
    m_selfieButton->setCornerRadius(kWriteOffSelfieCorner);
    m_selfieButton->setClipsToBounds(true);
    addEvents(m_selfieButton, platform::ControlEvent::TouchUpInside,
              [this](platform::Button*) { ovrin_onSelfieButtonAction(); });
    ovrin_add(foot, m_selfieButton);
    ovrin_makeLayouts(m_selfieButton, [foot](platform::ConstraintMaker& make) {
        make.left().equalTo(foot).offset(kWriteOffSelfieSide);
        make.right().equalTo(foot).offset(-kWriteOffSelfieSide);
        make.top().equalTo(foot).offset(kWriteOffSide);
        make.bottom().equalTo(foot).offset(-kWriteOffSide);
        make.height().equalTo(kWriteOffSelfieHeight);
    });
    foot->setFrame(QRect(0, 0, width, kWriteOffSelfieHeight + 2 * kWriteOffSide));
    m_footView = foot;
    return foot;
}

platform::TableViewCell* OVRINWriteOffInfoViewControllerzqv::makeInputCell(Row row) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const RowText& text = kWriteOffRows[int(row)];
    auto* cell = new platform::TableViewCell(platform::TableViewCell::Style::Default,
                                             writeOffCellIdentifier(0, int(row)));
    cell->setObjectName(QStringLiteral("writeOffRow%1").arg(int(row)));
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->contentView()->setBackgroundColor(theme.backgroundColor);
    auto* input = new OVRINNomalInputViewzqv;
    input->setTag(1000);
    platform::TextField* field = input->textField();
    field->setRightView(nullptr);
    field->setSecureTextEntry(false);
    field->setAttributedPlaceholder(platform::AttributedString(
        NSLocalizedString(QLatin1String(text.placeholder)),
        platform::TextAttributes().withFont(platform::Fonts::system(kWriteOffPlaceholderFont)).withColor(theme.subTitleColor)));
    ovrin_add(cell->contentView(), input);
    ovrin_makeLayouts(input, [cell](platform::ConstraintMaker& make) {
        make.left().equalTo(cell->contentView()).offset(kWriteOffSide);
        make.right().equalTo(cell->contentView()).offset(-kWriteOffSide);
        make.top().bottom().equalTo(cell->contentView());
    });
    m_inputs[int(row)] = input;
    switch (row) {
    case Row::Name:
        field->setText(m_form.name);
        input->setTextLengthLimit(kWriteOffNameLimit);
        input->setValueChangedBlock(platform::guarded(this, [this](const QString& value) { m_form.name = value; }));
        break;
    case Row::Birth:
    case Row::Certificate: {
        field->setText(row == Row::Birth ? m_form.birth : m_form.certificate);
        field->setEnabled(false);
        field->setRightView(new platform::ImageView(platform::Images::named(QStringLiteral("qzr_region_triangle"))));
        field->setRightViewMode(platform::FieldViewMode::Always);
        break;
    }
    case Row::CardNumber:
        field->setText(m_form.cardNumber);
        input->setValueChangedBlock(platform::guarded(this, [this](const QString& value) { m_form.cardNumber = value; }));
        break;
    }
    return cell;
}

int OVRINWriteOffInfoViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    return section == 0 ? int(dataSourceArray().size()) : 1;
}

platform::TableViewCell* OVRINWriteOffInfoViewControllerzqv::cellForRow(platform::TableView& table,
                                                                        const platform::IndexPath& path) {
    if (path.section == 0)
        return table.dequeueReusableCell(writeOffCellIdentifier(0, path.row), path);
    if (m_codeCell)
        return m_codeCell;
    auto* cell = qobject_cast<OVRINDrawZotaFillCodeTableViewCellzqv*>(
        table.dequeueReusableCell(QStringLiteral("OVRINDrawZotaFillCodeTableViewCellzqv"), path));
    Q_ASSERT(cell);
    m_codeCell = cell;
    QPointer<OVRINDrawZotaFillCodeTableViewCellzqv> codeCell(cell);
    cell->valueChangedBlock = platform::guarded(this, [this, codeCell] {
        if (codeCell)
            m_form.code = codeCell->code();
    });
    return cell;
}

QWidget* OVRINWriteOffInfoViewControllerzqv::viewForFooter(platform::TableView&, int section) {
    return section == 0 ? footView() : nullptr;
}

double OVRINWriteOffInfoViewControllerzqv::heightForFooter(platform::TableView&, int section) {
    return section == 0 ? footView()->height() : 0;
}

void OVRINWriteOffInfoViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    if (path.section != 0)
        return;
    if (path.row == int(Row::Birth))
        ovrin_showBirthdayPickerView();
    else if (path.row == int(Row::Certificate))
        ovrin_showDocumentTypeSheet();
}

void OVRINWriteOffInfoViewControllerzqv::ovrin_requestDocumentTypes() {
    showHUDLoading(view());
    OVRINUserNetServicezqv::ovrin_getDocumentTypeWithModelClass(
        OVRINModelClass::of<OVRINTradeDocumentTypeModelzqv>(),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
                return;
            if (const auto* list = result.responseDataAs<QList<OVRINTradeDocumentTypeModelzqv>>())
                m_documentTypes = *list;
        }));
}

void OVRINWriteOffInfoViewControllerzqv::ovrin_showDocumentTypeSheet() {
    OVRINBottomSheetViewzqv::Actions actions;
    for (const OVRINTradeDocumentTypeModelzqv& type : std::as_const(m_documentTypes))
        actions.append(OVRINBottomSheetModelzqv::modelWithTitle(
            type.name, platform::guarded(this, [this, type] { setDocumentType(type); })));
    auto* sheet =
        OVRINBottomSheetViewzqv::viewWithTitle(NSLocalizedString(QStringLiteral("Open_Real_Certificate_PlaceHolder")), actions);
    sheet->ovrin_showTextCancelButton();
    sheet->showSheetViewStyleOnParentController(this);
}

void OVRINWriteOffInfoViewControllerzqv::setDocumentType(const OVRINTradeDocumentTypeModelzqv& type) {
    m_form.certificate = type.name;
    m_form.certificateType = type.type;
    if (OVRINNomalInputViewzqv* input = m_inputs[int(Row::Certificate)])
        input->textField()->setText(type.name);
    tableView()->reloadData();
}

void OVRINWriteOffInfoViewControllerzqv::ovrin_showBirthdayPickerView() {
    if (QWidget* focused = view()->focusWidget())
        focused->clearFocus();
    const QDate today = QDate::currentDate();
    QDate selected = QDate::fromString(m_form.birth, QLatin1String(kBirthFormat));
    if (!selected.isValid())
        selected = today;
    auto* sheet = new OVRINBirthdayPickerSheetzqv(kEarliestBirth, today, selected);
    sheet->resultBlock = platform::guarded(this, [this](const QDate& date) { setBirth(date); });
    sheet->showSheetViewStyleOnParentController(this);
}

void OVRINWriteOffInfoViewControllerzqv::setBirth(const QDate& date) {
    m_form.birth = date.toString(QLatin1String(kBirthFormat));
    if (OVRINNomalInputViewzqv* input = m_inputs[int(Row::Birth)])
        input->textField()->setText(m_form.birth);
    tableView()->reloadData();
}

void OVRINWriteOffInfoViewControllerzqv::ovrin_onSelfieButtonAction() {
    OVRINImageUploadHelperzqv::selectAndUploadImageWithType(
        OVRINImageUploadTypeUserIdentity, view(), platform::guarded(this, [this](const QImage&) {
            m_selfieButton->setBackgroundImage(QImage());
            m_selfieButton->setSelected(false);
        }),
        platform::guarded(this, [this](const QImage& image, const QString& address, const QString& message) {
            setSelfie(image, address, message);
        }));
}

void OVRINWriteOffInfoViewControllerzqv::setSelfie(const QImage& image, const QString& address, const QString& message) {
    if (address.isEmpty()) {
        // A failed upload leaves no photo behind, also not an earlier one.
        m_form.selfieImageUrl.clear();
        if (!message.isEmpty())
            showHUDMessage(view(), message);
        return;
    }
    m_selfieButton->setSelected(true);
    m_form.selfieImageUrl = address;
    m_selfieButton->setBackgroundImage(image);
}

void OVRINWriteOffInfoViewControllerzqv::ovrin_onSubmitAction() {
    const auto flag = [this](Row row) {
        if (OVRINNomalInputViewzqv* input = m_inputs[int(row)])
            input->ovrin_showRedErrorLineAndShake();
    };
    if (m_form.name.isEmpty())
        return flag(Row::Name);
    if (m_form.birth.isEmpty())
        return flag(Row::Birth);
    if (m_form.certificateType.isEmpty())
        return flag(Row::Certificate);
    if (m_form.cardNumber.isEmpty())
        return flag(Row::CardNumber);
    if (m_form.selfieImageUrl.isEmpty()) {
        ovrin_shake(m_selfieButton);
        return;
    }
    if (m_form.code.isEmpty()) {
        if (m_codeCell)
            m_codeCell->ovrin_shakeAndShowBottomRedLine();
        return;
    }
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), NSLocalizedString(QStringLiteral("Setting_Write_Off_Final_Tip")), Qt::AlignHCenter,
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Confirm")), 1,
                                              platform::guarded(this, [this] { ovrin_writeOff(); }))});
    alert->showAlertViewStyleOnParentController(this);
}

void OVRINWriteOffInfoViewControllerzqv::ovrin_writeOff() {
    // One request at a time: a second confirmation while one is on its way sends nothing.
    if (m_sending)
        return;
    m_sending = true;
    showHUDLoading(view());
    OVRINUserNetServicezqv::Destruction request;
    request.serverType = QStringLiteral("LIVE");
    request.verificationCode = m_form.code;
    request.type = accountKindText(OVRINUserNetServicezqv::ownCodeKind());
    request.documentType = m_form.certificateType;
    request.idNo = m_form.cardNumber;
    request.img = m_form.selfieImageUrl;
    request.name = m_form.name;
    OVRINUserNetServicezqv::ovrin_destructionWithServerType(
        request, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            m_sending = false;
            dismissHUDLoading(view());
            if (result.isSuccess()) {
                // Under review: the sheet of a deletion under review says so; the user stays
                // signed in and goes back once it is closed.
                QPointer<OVRINWriteOffInfoViewControllerzqv> page(this);
                auto* sheet = new OVRINWriteOffReviewSheetViewzqv;
                sheet->setOnDismissBlock([page] {
                    if (page && page->navigationController())
                        page->navigationController()->popToRootViewController(true);
                });
                sheet->showSheetViewStyleOnParentController(this);
                return;
            }
            if (result.responseCode == kWriteOffInReview) {
                showHUDMessage(view(), NSLocalizedString(QStringLiteral("Setting_Write_Off_In_Review")));
                return;
            }
            // Refused ("withdraw the money first"): the back end's reason, until the user has read it.
            if (!result.responseMessage.isEmpty()) {
                auto* refusal = OVRINAlertViewzqv::viewWithTitle(
                    QString(), result.responseMessage,
                    {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_IKnow")), 1)});
                refusal->showAlertViewStyleOnParentController(this);
            }
        }));
}
