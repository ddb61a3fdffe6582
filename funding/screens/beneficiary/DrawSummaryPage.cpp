#include "funding/screens/beneficiary/DrawSummaryPage.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/core/withdraw/OVRINDrawCalcuteModelzqv.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "funding/screens/beneficiary/BeneficiaryMetrics.h"
#include "funding/screens/fundrecords/OVRINDrawAuditResultViewControllerzqv.h"
#include "funding/bases/drawconfirm/OVRINDrawConfirmViewzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/state/UIView+Hud.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

namespace summary_m = funding_beneficiary_metrics;

// The height a wrapping text takes at that width.
int drawSummaryTextHeight(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
}

} // namespace

DrawSummaryPage::DrawSummaryPage(Shape shape)
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Plain), m_shape(std::move(shape)) {}

void DrawSummaryPage::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("Capital_Withdrawal")));
    view()->setBackgroundColor(theme.backgroundColor);
    platform::TableView* table = tableView();
    table->setBackgroundColor(theme.backgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setShowsVerticalScrollIndicator(false);

    const int width = qj_shorterSide() - 2 * summary_m::kDrawSummarySide;
    auto* header = new platform::View;
    header->setBackgroundColor(theme.backgroundColor);
    const QFont headingFont = platform::Fonts::bold(summary_m::kDrawSummaryTitleFont);
    const QFont tipFont = platform::Fonts::system(summary_m::kDrawSummaryTipFont);
    auto* heading = ovrin_createLabelWithText(NSLocalizedString(m_shape.headingKey), headingFont, theme.titleColor,
                                              Qt::AlignLeft);
    heading->setObjectName(QStringLiteral("summaryTitle"));
    heading->setNumberOfLines(0);
    auto* tip =
        ovrin_createLabelWithText(NSLocalizedString(m_shape.tipKey), tipFont, theme.lightTitleColor, Qt::AlignLeft);
    tip->setNumberOfLines(0);
    const int headingHeight = drawSummaryTextHeight(headingFont, heading->text(), width);
    const int tipHeight = drawSummaryTextHeight(tipFont, tip->text(), width);
    heading->setGeometry(summary_m::kDrawSummarySide, summary_m::kDrawSummaryTitleTop, width, headingHeight);
    tip->setGeometry(summary_m::kDrawSummarySide, summary_m::kDrawSummaryTitleTop + headingHeight + summary_m::kDrawSummaryTipGap, width,
                     tipHeight);
    ovrin_add(header, heading);
    ovrin_add(header, tip);
    header->resize(qj_shorterSide(), summary_m::kDrawSummaryTitleTop + headingHeight + summary_m::kDrawSummaryTipGap + tipHeight
                                         + summary_m::kDrawSummaryTipBottom);
    table->setTableHeaderView(header);

    auto* footer = new platform::View;
    footer->setBackgroundColor(theme.backgroundColor);
    m_modifyButton = createButtonWithText(NSLocalizedString(QStringLiteral("WithDraw_Info_Modify")),
                                          theme.lightTitleColor, platform::Fonts::system(summary_m::kDrawSummaryModifyFont));
    m_modifyButton->setObjectName(QStringLiteral("modifyButton"));
    m_modifyButton->setImage(platform::Images::named(QStringLiteral("draw_edit_icon1")));
    if (m_shape.modifyImageGap)
        m_modifyButton->setImagePosition(platform::Button::ImagePosition::Left, *m_shape.modifyImageGap);
    m_modifyButton->setBorderColor(theme.funding.zotaModifyBorder);
    m_modifyButton->setBorderWidth(summary_m::kDrawSummaryModifyBorder);
    m_modifyButton->setCornerRadius(summary_m::kDrawSummaryModifyHeight / 2.0);
    addEvents(m_modifyButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_gotoAuthInputController(); }));
    ovrin_add(footer, m_modifyButton);
    const int modifyWidth = m_modifyButton->sizeHint().width() + summary_m::kDrawSummaryModifyExtra;
    m_modifyButton->setGeometry((qj_shorterSide() - modifyWidth) / 2, summary_m::kDrawSummaryModifyTop, modifyWidth,
                                summary_m::kDrawSummaryModifyHeight);
    footer->resize(qj_shorterSide(), summary_m::kDrawSummaryFooter);
    table->setTableFooterView(footer);

    m_confirmButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
    m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
    addEvents(m_confirmButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onConfirmAction(); }));
    ovrin_add(view(), m_confirmButton);
    ovrin_makeLayouts(m_confirmButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(summary_m::kDrawSummarySide);
        make.right().equalTo(view()).offset(-summary_m::kDrawSummarySide);
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-summary_m::kDrawSummaryBottom);
        make.height().equalTo(summary_m::kDrawSummaryButton);
    });
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(view());
        make.top().equalTo(platform::anchors(view()).safeTop);
        make.bottom().equalTo(platform::anchors(m_confirmButton).top).offset(-summary_m::kDrawSummaryGap);
    });
}

void DrawSummaryPage::showSections(QList<Section> sections) {
    m_shown = std::move(sections);
    if (isViewLoaded())
        tableView()->reloadData();
}

void DrawSummaryPage::ovrin_onConfirmAction() {
    showHUDLoading(view());
    const QString channelId = m_channelModel ? m_channelModel->id : QString();
    OVRINDrawNetServicezqv::ovrin_calcuteDrawOrderWithMoney(
        m_amount, channelId, OVRINModelClass::of<OVRINDrawCalcuteModelzqv>(),
        platform::guarded(this, [this, channelId](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            const auto* preview = result.responseDataAs<OVRINDrawCalcuteModelzqv>();
            if (result.responseCode != 200 || !preview) {
                showHUDMessage(view(), result.responseMessage);
                return;
            }
            OVRINDrawConfirmViewzqv::showWithCalcuteModel(
                *preview, m_amount, channelId, this,
                platform::guarded(this, [this](const QString& withdrawNo) { ovrin_openStatus(withdrawNo); }));
        }));
}

void DrawSummaryPage::ovrin_openStatus(const QString& withdrawNo) {
    platform::NavigationController* nav = navigationController();
    if (!nav)
        return;
    QList<platform::ViewController::Ptr> kept;
    for (const auto& page : nav->viewControllers())
        if (page.get() != this)
            kept.append(page);
    auto status = OVRINDrawAuditResultViewControllerzqv::initWithOrderNO(withdrawNo);
    status->setHidesBottomBarWhenPushed(true);
    kept.append(status);
    nav->setViewControllers(kept, true);
}

int DrawSummaryPage::numberOfSections(platform::TableView&) { return int(m_shown.size()); }

int DrawSummaryPage::numberOfRows(platform::TableView&, int section) {
    return section >= 0 && section < m_shown.size() ? int(m_shown.at(section).rows.size()) : 0;
}

platform::TableViewCell* DrawSummaryPage::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    static const QString identifier = QStringLiteral("DrawSummaryRow");
    if (!table.isCellRegistered(identifier))
        table.registerCell(identifier, [] {
            return OVRINBaseTableViewCellzqv::make<OVRINBaseTableViewCellzqv>(platform::TableViewCell::Style::Value1,
                                                                             identifier);
        });
    platform::TableViewCell* cell = table.dequeueReusableCell(identifier, path);
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->contentView()->setBackgroundColor(theme.backgroundColor);
    cell->textLabel()->setFont(platform::Fonts::system(summary_m::kDrawSummaryRowFont));
    cell->detailTextLabel()->setFont(platform::Fonts::system(summary_m::kDrawSummaryRowFont, platform::FontWeight::Medium));
    QPalette title = cell->textLabel()->palette();
    title.setColor(QPalette::WindowText, theme.subTitleColor);
    cell->textLabel()->setPalette(title);
    QPalette value = cell->detailTextLabel()->palette();
    value.setColor(QPalette::WindowText, theme.titleColor);
    cell->detailTextLabel()->setPalette(value);
    if (path.section >= 0 && path.section < m_shown.size()) {
        const Row row = m_shown.at(path.section).rows.value(path.row);
        cell->textLabel()->setText(NSLocalizedString(row.first));
        cell->detailTextLabel()->setText(row.second);
    }
    return cell;
}

double DrawSummaryPage::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return summary_m::kDrawSummaryRow;
}

double DrawSummaryPage::heightForHeader(platform::TableView&, int) { return summary_m::kDrawSummarySection; }

QWidget* DrawSummaryPage::viewForHeader(platform::TableView&, int section) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* header = new platform::View;
    header->setBackgroundColor(theme.backgroundColor);
    auto* ring = new platform::View;
    ring->setBackgroundColor(theme.backgroundColor);
    ring->setBorderColor(theme.themeMainColor);
    ring->setBorderWidth(summary_m::kDrawSummaryRingBorder);
    ring->setCornerRadius(summary_m::kDrawSummaryRing / 2.0);
    const QString titleKey = section >= 0 && section < m_shown.size() ? m_shown.at(section).titleKey : QString();
    auto* label = ovrin_createLabelWithText(
        NSLocalizedString(titleKey), platform::Fonts::system(summary_m::kDrawSummarySectionFont, platform::FontWeight::Medium),
        theme.titleColor, Qt::AlignLeft);
    ovrin_add(header, ring);
    ovrin_add(header, label);
    ovrin_makeLayouts(ring, [header, &theme](platform::ConstraintMaker& make) {
        make.left().equalTo(header).offset(theme.xPadding);
        make.centerY().equalTo(header);
        make.size().equalTo(QSize(summary_m::kDrawSummaryRing, summary_m::kDrawSummaryRing));
    });
    ovrin_makeLayouts(label, [ring](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(ring).right).offset(summary_m::kDrawSummaryRingGap);
        make.centerY().equalTo(ring);
    });
    return header;
}
