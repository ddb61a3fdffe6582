/*
 * Runs a proof form as a table of boxed inputs, with a receipt upload in the footer and a submit
 * button pinned below. Subclasses describe the rows, and each row points at a string the page
 * owns; typing and the time picker write through that pointer, and reloads copy the string back
 * into the box. Submitting validates the rows first, then the page's own condition, then the
 * receipt, and only then calls the subclass's send(). That send() is expected to bracket its
 * request with takeReportKey() and reportAnswered(), which hold and free the button.
 */
#include "funding/bases/offlineorder/OfflineProofForm.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/core/payment/DepositAmounts.h"
#include "funding/bases/offlineorder/DatePickerSheet.h"
#include "funding/bases/offlineorder/RemitMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/OVRINTextFieldView.h"
#include "ui/input/UIView+Shake.h"
#include "ui/state/UIView+Hud.h"

#include <QDate>
#include <QRegularExpression>

using namespace remit_metrics;

namespace {
// The time picker offers nothing before 1 January of this year at 00:00; didSelectRow() builds
// that limit.
constexpr qint64 kProofEarliestYear = 2021;
}

// The order of steps matters here. Rows and cell slots must exist before the table asks for them,
// and the submit button must exist before the table is laid out, because the table's bottom hangs
// on the button's top. prepareValues() comes last so that an override may already call
// applyEditable() or reloadRows(), which use the button, the table and the cell slots without null
// checks.
void OfflineProofForm::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(pageTitle());
    m_rows = rows();
    // One empty slot per row keeps m_cells as long as m_rows, so one index serves both lists.
    // cellForRow() fills a slot the first time its row is asked for.
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_cells.append(nullptr);
    m_submit = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Submit")));
    m_submit->setObjectName(QStringLiteral("submitButton"));
    m_submitHold.setButton(m_submit);
    addEvents(m_submit, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onSubmitAction(); }));
    ovrin_add(view(), m_submit);
    ovrin_makeLayouts(m_submit, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kFormSide);
        make.right().equalTo(view()).offset(-kFormSide);
        make.height().equalTo(kButtonHeight);
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-kSubmitBottom);
    });
    platform::TableView* table = tableView();
    table->setBackgroundColor(theme.lightBackgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setEstimatedRowHeight(kFormEstimated);
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(view());
        make.bottom().equalTo(platform::anchors(m_submit).top).offset(-kTableSubmitGap);
    });
    buildFooter();
    prepareValues();
}

void OfflineProofForm::buildFooter() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* footer = new platform::View;
    footer->setBackgroundColor(theme.backgroundColor);
    m_upload = new platform::Button;
    m_upload->setObjectName(QStringLiteral("footerImageUploadButton"));
    m_upload->setTitle(NSLocalizedString(QStringLiteral("Remit_UserInfo_UploadCredentials")));
    // The selected state has an empty title, so selecting the button once a receipt is in place
    // takes the caption off the picture.
    m_upload->setTitle(QString(), platform::ControlState::Selected);
    m_upload->setTitleColor(theme.lightTitleColor);
    m_upload->setFont(platform::Fonts::system(kUploadTitleFont));
    m_upload->setImage(platform::Images::named(QStringLiteral("ovrin_image_realname_camera")));
    m_upload->setImagePosition(platform::Button::ImagePosition::Top, kUploadImageGap);
    m_upload->setBackgroundColor(theme.lightBackgroundColor);
    m_upload->setCornerRadius(kButtonCorner);
    m_upload->setClipsToBounds(true);
    addEvents(m_upload, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_doUpLoadImageAction(); }));
    auto* tip = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Remit_UserInfo_Tips")),
                                          platform::Fonts::system(kUploadTipFont), theme.lightTitleColor, Qt::AlignLeft);
    tip->setObjectName(QStringLiteral("footerTipLabel"));
    tip->setNumberOfLines(0);
    ovrin_add(footer, m_upload);
    ovrin_add(footer, tip);
    // The upload area gets a fixed width from the screen's shorter side less both margins: 375
    // gives 375 - 2 * 15 = 345.
    const double width = qj_shorterSide() - 2 * kFormSide;
    ovrin_makeLayouts(m_upload, [footer, width](platform::ConstraintMaker& make) {
        make.top().equalTo(footer);
        make.left().equalTo(footer).offset(kFormSide);
        make.width().equalTo(width);
        make.height().equalTo(kUploadHeight);
    });
    ovrin_makeLayouts(tip, [this, footer](platform::ConstraintMaker& make) {
        make.left().equalTo(footer).offset(kFormSide);
        make.right().equalTo(footer).offset(-kFormSide);
        make.top().equalTo(platform::anchors(m_upload).bottom).offset(kUploadTipGap);
        make.bottom().equalTo(footer).offset(-kUploadTipBottom);
    });
    // The footer is sized by hand. With the present metrics it is 173 + 12 + 20 + 40 = 245 high;
    // the tip starts at 185 and ends 20 above the bottom, which leaves it the 40.
    footer->resize(int(qj_shorterSide()), kUploadHeight + kUploadTipGap + kUploadTipBottom + 40);
    tableView()->setTableFooterView(footer);
}

// Read-only works in layers: the table stops taking touches, Submit is hidden, and m_editable is
// tested again in didSelectRow() and ovrin_doUpLoadImageAction(), which are entry points of their
// own.
void OfflineProofForm::applyEditable(bool editable) {
    m_editable = editable;
    tableView()->setUserInteractionEnabled(editable);
    m_submit->setHidden(!editable);
    reloadRows();
}

// Copies the page's strings into the boxes already made, then reloads the table. Call it after
// changing a value from code, since a box does not watch its string.
void OfflineProofForm::reloadRows() {
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        if (auto* box = this->box(int(i)))
            box->setText(m_rows.at(i).value->isNull() ? QString() : *m_rows.at(i).value);
    }
    tableView()->reloadData();
}

// Gives null for an index out of range and for a row whose cell has not been made yet, so callers
// must test the result. The lookup goes by type and relies on each cell holding a single
// OVRINTextFieldView.
OVRINTextFieldView* OfflineProofForm::box(int row) const {
    if (row < 0 || row >= m_cells.size() || !m_cells.at(row))
        return nullptr;
    return m_cells.at(row)->findChild<OVRINTextFieldView*>();
}

int OfflineProofForm::numberOfSections(platform::TableView&) { return 1; }
int OfflineProofForm::numberOfRows(platform::TableView&, int) { return int(m_rows.size()); }

// Builds the row's cell on first use and afterwards returns the same one, so the box and any
// warning it shows belong to that row alone. The value is written into the box on every call, for
// new and kept cells alike.
platform::TableViewCell* OfflineProofForm::cellForRow(platform::TableView&, const platform::IndexPath& path) {
    const Row& row = m_rows.at(path.row);
    platform::TableViewCell* cell = m_cells.at(path.row);
    if (!cell) {
        // Each row is made once and kept.
        const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Default,
                                           QStringLiteral("identifer-%1").arg(path.row));
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        cell->contentView()->setBackgroundColor(theme.backgroundColor);
        auto* title = ovrin_createLabelWithText(NSLocalizedString(row.key), platform::Fonts::system(kFormTitleFont),
                                                theme.titleColor, Qt::AlignLeft);
        auto* box = new OVRINTextFieldView;
        box->setObjectName(row.key);
        box->setPlaceholder(NSLocalizedString(row.key));
        if (!row.currency.isEmpty()) {
            auto* currency = ovrin_createLabelWithText(row.currency,
                                                       platform::Fonts::system(kFormTitleFont, platform::FontWeight::Medium),
                                                       theme.titleColor, Qt::AlignCenter);
            currency->setContentsMargins(kCurrencyInset, 0, kCurrencyInset, 0);
            box->field()->setRightView(currency);
            box->field()->setRightViewMode(platform::FieldViewMode::Always);
        }
        // A time row's field is disabled and gets no change handler; its value arrives through
        // ovrin_pickTime() instead.
        if (row.picksTime) {
            box->field()->setEnabled(false);
            auto* arrow = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_realname_triangle_down")));
            arrow->setFixedSize(kArrowWidth, kFormBoxHeight);
            arrow->setContentMode(platform::ContentMode::Center);
            box->field()->setRightView(arrow);
            box->field()->setRightViewMode(platform::FieldViewMode::Always);
        } else {
            // The handler copies the pointer, not the Row reference, which would dangle if m_rows
            // were rebuilt. The string it points at must live as long as the box does.
            QString* value = row.value;
            box->setValueChangedBlock([value](const QString& text) { *value = text; });
        }
        ovrin_add(cell->contentView(), title);
        ovrin_add(cell->contentView(), box);
        ovrin_makeLayouts(title, [cell](platform::ConstraintMaker& make) {
            make.left().equalTo(cell->contentView()).offset(kFormSide);
            make.right().equalTo(cell->contentView()).offset(-kFormSide);
            make.top().equalTo(cell->contentView()).offset(kFormGap);
        });
        ovrin_makeLayouts(box, [cell, title](platform::ConstraintMaker& make) {
            make.left().right().equalTo(title);
            make.top().equalTo(platform::anchors(title).bottom).offset(kFormGap);
            make.height().equalTo(kFormBoxHeight);
            make.bottom().equalTo(cell->contentView()).offset(-kFormGap);
        });
        m_cells[path.row] = cell;
    }
    if (auto* field = cell->findChild<OVRINTextFieldView*>())
        field->setText(row.value->isNull() ? QString() : *row.value);
    return cell;
}

double OfflineProofForm::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

// Tests the same title as viewForHeader(), so a form without a title gets neither a header view
// nor an empty 40-point gap.
double OfflineProofForm::heightForHeader(platform::TableView&, int) {
    return sectionTitle().isEmpty() ? 0 : kHeaderHeight;
}

QWidget* OfflineProofForm::viewForHeader(platform::TableView&, int) {
    if (sectionTitle().isEmpty())
        return nullptr;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* header = new platform::View;
    header->setBackgroundColor(theme.backgroundColor);
    auto* label = ovrin_createLabelWithText(sectionTitle(), platform::Fonts::system(kHeaderFont, platform::FontWeight::Bold),
                                            theme.titleColor, Qt::AlignLeft);
    ovrin_add(header, label);
    const double padding = theme.xPadding;
    ovrin_makeLayouts(label, [header, padding](platform::ConstraintMaker& make) {
        make.left().equalTo(header).offset(padding);
        make.centerY().equalTo(header);
    });
    return header;
}

// The row is deselected before the checks, so a tap on a typed row or a read-only form leaves no
// highlight behind. Only an editable time row goes on to the picker, which opens at the present
// moment and has no upper limit.
void OfflineProofForm::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    if (!m_editable || path.row < 0 || path.row >= m_rows.size() || !m_rows.at(path.row).picksTime)
        return;
    DatePickerSheet::showOn(this,
                            {.kind = DatePickerSheet::Kind::DateAndTime,
                             .preselected = QDateTime::currentDateTime(),
                             .earliest = QDateTime(QDate(int(kProofEarliestYear), 1, 1), QTime(0, 0)),
                             .latest = std::nullopt},
                            platform::guarded(this, [this](const QDateTime&, const QString& text) { ovrin_pickTime(text); }));
}

// Writes the picked text into every row marked picksTime, so a form with two such rows would show
// the same time in both. The reload is what brings the text into the boxes.
void OfflineProofForm::ovrin_pickTime(const QString& text) {
    for (const Row& row : std::as_const(m_rows))
        if (row.picksTime)
            *row.value = text;
    reloadRows();
}

void OfflineProofForm::ovrin_doUpLoadImageAction() {
    if (!m_editable)
        return;
    // The first callback runs ovrin_didPickImage() and the second ovrin_didUpload(); between the
    // two the form has no receipt.
    OVRINImageUploadHelperzqv::selectAndUploadImageWithType(
        OVRINImageUploadTypeFeedBack, view(), platform::guarded(this, [this](const QImage&) { ovrin_didPickImage(); }),
        platform::guarded(this, [this](const QImage& image, const QString& address, const QString& message) {
            ovrin_didUpload(image, address, message);
        }));
}

// Clearing the address at once means Submit cannot send the former receipt while the new picture
// uploads. If that upload fails the address stays null, and the next Submit shakes the upload
// area.
void OfflineProofForm::ovrin_didPickImage() {
    m_upload->setBackgroundImage(QImage());
    m_upload->setSelected(false);
    m_imageUrl = QString();
}

// Picture and address are set together and only on success, so a picture shown here stands for an
// uploaded receipt. A missing address counts as failure even when no message came.
void OfflineProofForm::ovrin_didUpload(const QImage& image, const QString& address, const QString& message) {
    if (!message.isEmpty() || address.isEmpty())
        return;
    m_upload->setBackgroundImage(image);
    m_upload->setSelected(!image.isNull());
    m_imageUrl = address;
}

namespace {

// Why the back end would refuse the amount, empty when it takes it.
QString amountRefusal(const QString& text, int decimals) {
    // Leading zeros are eaten outside the groups, but one digit is always left for the first:
    // "007.50" gives "7" and "50", "000" gives "0". Signs, grouping commas, "5." and ".5" do not
    // match.
    static const QRegularExpression shape(QStringLiteral("^0*([0-9]+)(\\.([0-9]+))?$"));
    const QRegularExpressionMatch match = shape.match(text.trimmed());
    if (!match.hasMatch())
        return NSLocalizedString(QStringLiteral("Remit_Field_NotAmount"));
    // Decimals are counted as written, trailing zeros included: with 2 allowed, "1.500" has three
    // and is refused.
    if (match.capturedLength(3) > decimals)
        return NSLocalizedString(QStringLiteral("Remit_Field_Decimals")).arg(decimals);
    // More whole digits than the largest amount has: too large, however long.
    if (match.capturedLength(1) > qsizetype(qstrlen(remit_limits::kMostAmount)))
        return NSLocalizedString(QStringLiteral("Remit_Field_AtMost")).arg(remit_limits::kMostAmount);
    if (!deposit_amounts::isPositive(text.trimmed()))
        return NSLocalizedString(QStringLiteral("Remit_Field_AboveZero"));
    // The length test above lets any ten-digit number through, since the limit 1000000000 has ten
    // digits itself. This comparison catches the rest, such as 1000000000.01 or 2000000000.
    if (deposit_amounts::compare(text.trimmed(), remit_limits::kMostAmount) > 0)
        return NSLocalizedString(QStringLiteral("Remit_Field_AtMost")).arg(remit_limits::kMostAmount);
    return QString();
}

} // namespace

// Goes through all rows without stopping at the first refusal, so the user sees every problem at
// once. Each row gets one reason, tried in the order empty, too long, bad amount.
bool OfflineProofForm::checkRows() {
    bool passes = true;
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row& row = m_rows.at(i);
        const QString text = row.value && !row.value->isNull() ? *row.value : QString();
        QString why;
        // Blanks alone count as empty, but the length test uses the text untrimmed: with a limit
        // of 128, 126 letters and three spaces make 129 and are refused.
        if (text.trimmed().isEmpty())
            why = NSLocalizedString(QStringLiteral("WithDraw_Auth_Required"));
        else if (row.maxLength > 0 && text.size() > row.maxLength)
            why = NSLocalizedString(QStringLiteral("Remit_Field_TooLong")).arg(row.maxLength);
        else if (row.moneyDecimals >= 0)
            why = amountRefusal(text, row.moneyDecimals);
        if (why.isEmpty())
            continue;
        passes = false;
        if (OVRINTextFieldView* field = box(i))
            field->showWarnMessage(why);
    }
    return passes;
}

// Splits the message at its first colon: "name: is too long" gives the parameter "name" and the
// reason "Is too long". A message with no colon, or one that starts with it, names no row. False
// is also returned when the matching row has no box yet, so the caller must then show the message
// itself.
bool OfflineProofForm::showRefusalAtRow(const QString& message) {
    const qsizetype colon = message.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    const QString param = message.left(colon).trimmed();
    QString why = message.mid(colon + 1).trimmed();
    if (!why.isEmpty())
        why[0] = why.at(0).toUpper();
    for (int i = 0; i < m_rows.size(); ++i) {
        // Rows without a parameter name can never be matched. The comparison is exact, upper and
        // lower case included.
        if (m_rows.at(i).param.isEmpty() || m_rows.at(i).param != param)
            continue;
        OVRINTextFieldView* field = box(i);
        if (!field)
            return false;
        // The server's limit, when the form knows it, is the clearer reason.
        if (m_rows.at(i).maxLength > 0 && m_rows.at(i).value && m_rows.at(i).value->size() > m_rows.at(i).maxLength)
            why = NSLocalizedString(QStringLiteral("Remit_Field_TooLong")).arg(m_rows.at(i).maxLength);
        field->showWarnMessage(why);
        return true;
    }
    return false;
}

// The checks run from cheap and silent to visible. checkRows() comes before valuesPresent(), so
// the rows are marked even when the page would not allow a report. A tap turned away here leaves
// Submit usable, because the button is held only in takeReportKey().
void OfflineProofForm::ovrin_onSubmitAction() {
    // One report at a time: Submit is held off from the tap.
    if (m_reportKey.isWaiting() || m_submitHold.isHeld())
        return;
    if (!checkRows() || !valuesPresent())
        return;
    if (m_imageUrl.isEmpty()) {
        ovrin_shake(m_upload);
        return;
    }
    send();
}

// Call this once the report is really going out. The hold it starts lasts until reportAnswered(),
// so every way a request can end, failure included, must lead there.
QString OfflineProofForm::takeReportKey() {
    m_submitHold.hold();
    return m_reportKey.take();
}

// The key learns the answer first, then the button follows it. After a failure Submit is free at
// once for another try; after success it stays held until viewWillAppear() runs again.
void OfflineProofForm::reportAnswered(const OVRINResponseResultzqv& result) {
    m_reportKey.answered(result);
    if (result.isSuccess())
        m_submitHold.holdUntilBack();
    else
        m_submitHold.release();
}

void OfflineProofForm::viewWillAppear(bool animated) {
    OVRINBaseTableViewControllerzqv::viewWillAppear(animated);
    m_submitHold.pageAppears();
}
