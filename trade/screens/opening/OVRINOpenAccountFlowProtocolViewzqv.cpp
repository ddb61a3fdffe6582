/*
 * Builds the agreements page as two measured blocks, one set as the table's header view and one as
 * its footer view, so that the table supplies the scrolling. The document titles and addresses
 * come from a list built under the run-time web domain, and they are joined into one label whose
 * links lead to openDocument(). The two buttons call whatever blocks the host has set. Everything
 * is made in the constructor, so the web domain has to be known before the view is created.
 */
#include "trade/screens/opening/OVRINOpenAccountFlowProtocolViewzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/opening/OpeningAgreements.h"
#include "trade/screens/opening/OpeningMetrics.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>
#include <QUrl>

OVRINOpenAccountFlowProtocolViewzqv::OVRINOpenAccountFlowProtocolViewzqv(QWidget* parent) : platform::View(parent) {
    ovrin_setupViews();
}

// Joins the path to the domain held in the settings at the moment of the call, unlike
// dataSource(), which keeps the addresses it first built.
QString OVRINOpenAccountFlowProtocolViewzqv::appendBaseWebUrl(const QString& path) {
    return opening_agreements::joinedAddress(OVRINRunInfozqv::sharedManager().settingModel.webDomain, path);
}

// The list is built on the first call, which ovrin_setupViews() makes, and kept while it is not
// empty. A later change of domain therefore does not alter these addresses or the links already in
// the label. The reference is to a member and lives no longer than the view.
const QList<QPair<QString, QString>>& OVRINOpenAccountFlowProtocolViewzqv::dataSource() {
    if (m_dataSource.isEmpty())
        m_dataSource = opening_agreements::underWebDomain(OVRINRunInfozqv::sharedManager().settingModel.webDomain);
    return m_dataSource;
}

// An empty or invalid address is dropped without a message. Otherwise the URL is encoded twice:
// FullyEncoded turns a space into %20, and toPercentEncoding turns that into %2520. Decoding the
// parameter once gives back a properly encoded URL, and an & in the address arrives as %26 rather
// than ending the parameter.
void OVRINOpenAccountFlowProtocolViewzqv::openDocument(const QString& address) {
    const QUrl url(address);
    if (address.isEmpty() || !url.isValid())
        return;
    // The address travels as one encoded parameter: it cannot add parameters of its own.
    OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/browser?url=") +
                                      QString::fromLatin1(QUrl::toPercentEncoding(url.toString(QUrl::FullyEncoded))),
                                  nullptr);
}

void OVRINOpenAccountFlowProtocolViewzqv::ovrin_setupViews() {
    using namespace opening_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int s = int(qj_shorterSide());
    // This width serves both as the labels' wrapping width and as the width in the constraints.
    // The two must match, or the block would be measured for different line breaks from those it
    // is drawn with.
    const double textWidth = s - 2 * kAgreementInset;
    setBackgroundColor(theme.backgroundColor);
    m_table = new platform::TableView(platform::TableView::Style::Plain);
    m_table->setBackgroundColor(theme.backgroundColor);
    // The inset is at the bottom only, leaving space under the lower block when the page is
    // scrolled to its end.
    m_table->setContentInset(QMarginsF(0, 0, 0, ZQHDeviceInfo::safeAreaTopAdapter(kAgreementTabBar)));
    ovrin_add(this, m_table);
    ovrin_makeLayouts(m_table, [this](platform::ConstraintMaker& make) { make.edges().equalTo(this); });

    // Upper block: heading, introduction, line and the document links.
    auto* upper = new platform::View;
    upper->setBackgroundColor(theme.backgroundColor);
    auto* heading = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Open_Agreement_Title")),
                                              CommonKit::ovrin_numberFontWithFontName(QStringLiteral("FZDHTJW--GB1-0"), kAgreementTitleFont),
                                              theme.titleColor, Qt::AlignLeft);
    heading->setNumberOfLines(0);
    heading->setPreferredMaxLayoutWidth(textWidth);
    auto* intro = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Open_Agreement_SubTitle_1")),
                                            platform::Fonts::system(kAgreementIntroFont), theme.titleColor, Qt::AlignLeft);
    intro->setNumberOfLines(0);
    intro->setPreferredMaxLayoutWidth(textWidth);
    auto* upperLine = new platform::View;
    upperLine->setBackgroundColor(theme.separatorColor_new);
    m_protocolLabel = new platform::Label;
    m_protocolLabel->setObjectName(QStringLiteral("protocolLabel"));
    m_protocolLabel->setNumberOfLines(0);
    m_protocolLabel->setPreferredMaxLayoutWidth(textWidth);
    platform::ParagraphStyle paragraph;
    paragraph.lineSpacing = kAgreementLinksSpacing;
    const platform::TextAttributes linkText = platform::TextAttributes{}
                                                  .withFont(platform::Fonts::system(kAgreementLinksFont, platform::FontWeight::Semibold))
                                                  .withColor(theme.themeAuxiliaryColor)
                                                  .withParagraph(paragraph);
    platform::AttributedString links;
    // Each title carries its own address as the link attribute, and that address is what
    // linkTapped hands on, so the label needs no table of positions. The blank line is added after
    // the last title too, which adds to the measured height.
    for (const auto& [title, address] : dataSource()) {
        links.append(platform::AttributedString(title, platform::TextAttributes(linkText).withLink(address)));
        links.append(platform::AttributedString(QStringLiteral("\n\n"), linkText));
    }
    m_protocolLabel->setAttributedText(links);
    // The pointer turns null when the view is destroyed. The link handler and both button handlers
    // test it before they touch the view.
    QPointer<OVRINOpenAccountFlowProtocolViewzqv> self(this);
    connect(m_protocolLabel, &platform::Label::linkTapped, this, [self](const QString& link) {
        if (self)
            self->openDocument(link);
    });
    for (QWidget* child : {static_cast<QWidget*>(heading), static_cast<QWidget*>(intro), static_cast<QWidget*>(upperLine),
                           static_cast<QWidget*>(m_protocolLabel)})
        ovrin_add(upper, child);
    // The theme's line height is raised to at least one point: 0.5 becomes 1, while 2 stays 2.
    const double hairline = std::max(1.0, theme.separatorHeight);
    ovrin_makeLayouts(heading, [upper, textWidth](platform::ConstraintMaker& make) {
        make.top().equalTo(upper);
        make.left().equalTo(upper).offset(kAgreementInset);
        make.width().equalTo(textWidth);
    });
    ovrin_makeLayouts(intro, [heading](platform::ConstraintMaker& make) {
        make.left().right().equalTo(heading);
        make.top().equalTo(platform::anchors(heading).bottom).offset(kAgreementIntroGap);
    });
    ovrin_makeLayouts(upperLine, [heading, intro, hairline](platform::ConstraintMaker& make) {
        make.left().right().equalTo(heading);
        make.top().equalTo(platform::anchors(intro).bottom).offset(kAgreementLineGap);
        make.height().equalTo(hairline);
    });
    // This completes the vertical chain from the block's top through heading, introduction, line
    // and links to its bottom. Without the bottom constraint the block's height would not follow
    // from its contents.
    ovrin_makeLayouts(m_protocolLabel, [heading, upperLine, upper](platform::ConstraintMaker& make) {
        make.left().right().equalTo(heading);
        make.top().equalTo(platform::anchors(upperLine).bottom).offset(kAgreementLinksGap);
        make.bottom().equalTo(upper).offset(-kAgreementLinksGap);
    });
    // The block is measured at the full width s with its height left open, so a longer translation
    // gives a taller header. This has to come after the children and their constraints are in
    // place.
    upper->setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(upper, s, std::nullopt)));
    m_table->setTableHeaderView(upper);

    // Lower block: line, closing note, Cancel and Accept.
    auto* lower = new platform::View;
    lower->setBackgroundColor(theme.backgroundColor);
    auto* lowerLine = new platform::View;
    lowerLine->setBackgroundColor(theme.separatorColor_new);
    auto* note = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Open_Agreement_SubTitle_2")),
                                           platform::Fonts::system(kAgreementNoteFont, platform::FontWeight::Medium),
                                           theme.subTitleColor, Qt::AlignLeft);
    note->setNumberOfLines(0);
    note->setPreferredMaxLayoutWidth(textWidth);
    m_cancelButton = new platform::Button;
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")));
    m_cancelButton->setTitleColor(theme.lightTitleColor);
    m_cancelButton->setFont(platform::Fonts::system(kAgreementButtonFont, platform::FontWeight::Semibold));
    m_cancelButton->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.agreementCancel);
    m_cancelButton->setCornerRadius(kAgreementButtonRadius);
    m_acceptButton = normalStyle(NSLocalizedString(QStringLiteral("Btn_Accept")));
    m_acceptButton->setObjectName(QStringLiteral("acceptButton"));
    // The block is looked up at the moment of the tap, not copied here, so the host can set or
    // replace it after construction. While it is unset the button does nothing.
    addEvents(m_cancelButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self && self->cancelBlock)
            self->cancelBlock();
    });
    addEvents(m_acceptButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self && self->block)
            self->block();
    });
    for (QWidget* child : {static_cast<QWidget*>(lowerLine), static_cast<QWidget*>(note), static_cast<QWidget*>(m_cancelButton),
                           static_cast<QWidget*>(m_acceptButton)})
        ovrin_add(lower, child);
    ovrin_makeLayouts(lowerLine, [lower, textWidth, hairline](platform::ConstraintMaker& make) {
        make.top().equalTo(lower);
        make.left().equalTo(lower).offset(kAgreementInset);
        make.width().equalTo(textWidth);
        make.height().equalTo(hairline);
    });
    ovrin_makeLayouts(note, [lowerLine](platform::ConstraintMaker& make) {
        make.left().right().equalTo(lowerLine);
        make.top().equalTo(platform::anchors(lowerLine).bottom).offset(kAgreementNoteGap);
    });
    ovrin_makeLayouts(m_cancelButton, [lowerLine, note](platform::ConstraintMaker& make) {
        make.left().equalTo(lowerLine);
        make.width().equalTo(kAgreementCancelWidth);
        make.height().equalTo(kAgreementButtonHeight);
        make.top().equalTo(platform::anchors(note).bottom).offset(kAgreementButtonGap);
    });
    // Accept takes what Cancel and the gap leave of the text width. With a text width of 335, a
    // Cancel width of 100 and a gap of 15, for instance, it gets 220. Its top and height are tied
    // to Cancel, so the two stay in one row.
    ovrin_makeLayouts(m_acceptButton, [this, lowerLine, lower](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_cancelButton).right).offset(kAgreementButtonsGap);
        make.right().equalTo(lowerLine);
        make.top().height().equalTo(m_cancelButton);
        // The offset is negative because it is measured from the block's bottom edge upwards. It
        // also closes the lower block's vertical chain, which the measurement below depends on.
        make.bottom().equalTo(lower).offset(-ZQHDeviceInfo::safeAreaBottomAdapter(0));
    });
    // Measured like the upper block, and given its frame before the table receives it as the
    // footer.
    lower->setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(lower, s, std::nullopt)));
    m_table->setTableFooterView(lower);
}
