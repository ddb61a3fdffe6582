/*
 * Shows the account types as rows of a bottom sheet and hands back the tapped one. The sheet is
 * its own table's data source and delegate: `handle` stores the list and the current code and
 * reloads, and `cellForRow` marks rows by comparing codes. The mark therefore comes from
 * `m_currentType` and not from the table's own selection, which a tap leaves unchanged. A tap
 * copies the entry, starts the dismissal and reports from its callback.
 */
#include "funding/screens/beneficiary/OVRINDrawZotaAccountTypeSheetViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace {
namespace account_type_metrics {
// Below the header the sheet has 307.5 - 61.5 = 246 left, which is four full rows of 54 (216) and
// 30 of a fifth; longer lists have to scroll.
constexpr double kTypeSheetHeight = 307.5, kTypeHeader = 61.5, kTypeCorner = 20;
constexpr int kTypePillWidth = 262, kTypePillHeight = 44, kTypeTextWidth = 240, kTypeTitleFont = 18, kTypeTextFont = 17;
} // namespace account_type_metrics
using namespace account_type_metrics;
} // namespace

void OVRINDrawZotaAccountTypeTableViewCellzqv::ovrin_onInitViews() {
    setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    m_bgView = new platform::View;
    m_bgView->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().funding.zotaTypeSheet);
    // Half of the height of 44 gives a radius of 22, so both ends of the pill are full half
    // circles.
    m_bgView->setCornerRadius(kTypePillHeight / 2.0);
    m_bgView->setHidden(true);
    m_textLable = ovrin_createLabelWithText(QString(), platform::Fonts::system(kTypeTextFont),
                                            OVRINThemeManagerzqv::sharedManager().funding.zotaTypeText, Qt::AlignCenter);
    m_textLable->setObjectName(QStringLiteral("textLable"));
    // The pill is added before the label so that it lies behind the text.
    ovrin_add(contentView(), m_bgView);
    ovrin_add(contentView(), m_textLable);
    ovrin_makeLayouts(m_bgView, [this](platform::ConstraintMaker& make) {
        make.center().equalTo(contentView());
        make.size().equalTo(QSize(kTypePillWidth, kTypePillHeight));
    });
    ovrin_makeLayouts(m_textLable, [this](platform::ConstraintMaker& make) {
        make.center().equalTo(m_bgView);
        // At most 240 of the pill's 262 goes to the text, which leaves at least 11 free on either
        // side.
        make.width().lessThanOrEqualTo(kTypeTextWidth);
    });
}

void OVRINDrawZotaAccountTypeTableViewCellzqv::setType(const OVRINDrawZotaAccountTypeModelzqv& type) {
    m_type = type;
    m_textLable->setText(type.accountTypeDesc);
}

// Sets both the pill and the text colour in either state, because a reused cell may still carry
// the mark of the row it showed before.
void OVRINDrawZotaAccountTypeTableViewCellzqv::selectCell(bool selected) {
    m_bgView->setHidden(!selected);
    m_textLable->setTextColor(selected ? OVRINThemeManagerzqv::sharedManager().titleColor : OVRINThemeManagerzqv::sharedManager().funding.zotaTypeText);
}

// Reads the mark from the pill itself, so no second flag has to be kept in step with `selectCell`.
bool OVRINDrawZotaAccountTypeTableViewCellzqv::isMarked() const { return !m_bgView->isHidden(); }

OVRINDrawZotaAccountTypeSheetViewzqv::OVRINDrawZotaAccountTypeSheetViewzqv() {
    // Has to come before `setupViews`, which takes the sheet's width() for its geometry.
    adaptWidth();
    setupViews();
}

void OVRINDrawZotaAccountTypeSheetViewzqv::setupViews() {
    setBackgroundColor(Qt::white);
    m_table = new platform::TableView(platform::TableView::Style::Plain);
    m_table->setObjectName(QStringLiteral("accountTypeTable"));
    m_table->setBackgroundColor(Qt::white);
    m_table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_table->setTableFooterView(new platform::View);
    ovrin_registeCellWithClass<OVRINDrawZotaAccountTypeTableViewCellzqv>(m_table);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    ovrin_add(this, m_table);
    ovrin_makeLayouts(m_table, [this](platform::ConstraintMaker& make) { make.edges().equalTo(this); });
    // The height is rounded to a whole number: 307.5 + 0.5 becomes 308.
    setGeometry(0, 0, width(), int(kTypeSheetHeight + 0.5));
}

void OVRINDrawZotaAccountTypeSheetViewzqv::layoutSubviews() {
    OVRINBaseAlertSheetViewzqv::layoutSubviews();
    // Applied again at every layout pass so that the rounding follows the current size of the
    // sheet.
    qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(kTypeCorner, kTypeCorner));
}

void OVRINDrawZotaAccountTypeSheetViewzqv::handle(const QList<OVRINDrawZotaAccountTypeModelzqv>& types,
                                                  const QString& currentType) {
    // The list and the code are both replaced before the reload, since each row reads them
    // together.
    m_datasource = types;
    m_currentType = currentType.isNull() ? QString(QLatin1String("")) : currentType;
    m_table->reloadData();
}

int OVRINDrawZotaAccountTypeSheetViewzqv::numberOfRows(platform::TableView&, int) {
    return int(m_datasource.size());
}

platform::TableViewCell* OVRINDrawZotaAccountTypeSheetViewzqv::cellForRow(platform::TableView& table,
                                                                          const platform::IndexPath& path) {
    // The cast holds because this class is the one registered under its own cell id in
    // `setupViews`.
    auto* cell = static_cast<OVRINDrawZotaAccountTypeTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINDrawZotaAccountTypeTableViewCellzqv>(), path));
    if (path.row >= 0 && path.row < m_datasource.size()) {
        const OVRINDrawZotaAccountTypeModelzqv& type = m_datasource.at(path.row);
        cell->setType(type);
        // The check for an empty code comes first; without it, an entry whose own code is empty
        // would be marked although nothing has been chosen.
        cell->selectCell(!m_currentType.isEmpty() && m_currentType == type.accountType);
    }
    return cell;
}

void OVRINDrawZotaAccountTypeSheetViewzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    // The entry is copied here, so replacing the list during the dismissal can't change what is
    // reported. An out-of-range row leaves it unset, and the sheet then closes without a report.
    std::optional<OVRINDrawZotaAccountTypeModelzqv> chosen;
    if (path.row >= 0 && path.row < m_datasource.size())
        chosen = m_datasource.at(path.row);
    // The sheet may be destroyed by the time the dismissal calls back, so the callback tests this
    // pointer before it touches `accountTypeBlock`.
    QPointer<OVRINDrawZotaAccountTypeSheetViewzqv> self(this);
    doDismissAlertAndSheetView([self, chosen] {
        if (self && chosen && self->accountTypeBlock)
            self->accountTypeBlock(*chosen);
    });
}

double OVRINDrawZotaAccountTypeSheetViewzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINDrawZotaAccountTypeTableViewCellzqv::rowHeight();
}

double OVRINDrawZotaAccountTypeSheetViewzqv::heightForHeader(platform::TableView&, int) { return kTypeHeader; }

QWidget* OVRINDrawZotaAccountTypeSheetViewzqv::viewForHeader(platform::TableView&, int) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* header = new platform::View;
    header->setBackgroundColor(Qt::white);
    auto* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Withdrawal_Bank_Account_Type_Desc")),
                                            platform::Fonts::system(kTypeTitleFont, platform::FontWeight::Medium),
                                            theme.titleColor, Qt::AlignCenter);
    auto* line = new platform::View;
    line->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().funding.hairline);
    ovrin_add(header, title);
    ovrin_add(header, line);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // One device pixel: a ratio of 2 gives 0.5 and a ratio of 3 about 0.33. Without a screen the
    // line is 1 thick.
    const double hairline = 1.0 / (screen ? screen->devicePixelRatio() : 1.0);
    ovrin_makeLayouts(title, [header](platform::ConstraintMaker& make) { make.center().equalTo(header); });
    ovrin_makeLayouts(line, [header, hairline](platform::ConstraintMaker& make) {
        make.left().right().equalTo(header);
        // The line starts at 61.5 - 0.5 = 61, so at a ratio of 2 it ends exactly on the header's
        // lower edge.
        make.top().equalTo(header).offset(kTypeHeader - 0.5);
        make.height().equalTo(hairline);
    });
    return header;
}
