/*
 * Shows a symbol with its live bid and ask above a group of alerts. Each header listens to the
 * quotation socket from construction to destruction, writes the ticks of its own symbol into the
 * model and redraws the price text from there. The edit variant reuses the same setup with a wider
 * left inset and adds a selection mark that a tap toggles. The setters call ovrin_build before
 * they touch a child view, because the constructor creates none.
 */
#include "market/screens/alerts/OVRINQuotationWarningAllSectionHeaderzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/screens/alerts/AlertsMetrics.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

OVRINQuotationWarningAllSectionHeaderzqv::OVRINQuotationWarningAllSectionHeaderzqv(const QString& reuseIdentifier)
    : OVRINBaseTableViewHeaderFooterViewzqv(reuseIdentifier) {
    // Ticks can arrive from here on, before a model is set; the tick handler ignores them until
    // then.
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
}

OVRINQuotationWarningAllSectionHeaderzqv::~OVRINQuotationWarningAllSectionHeaderzqv() {
    // Must match the registration in the constructor, or the socket would keep calling a destroyed
    // header.
    OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this);
}

double OVRINQuotationWarningAllSectionHeaderzqv::symbolLeft() const { return alerts_metrics::kSide; }

void OVRINQuotationWarningAllSectionHeaderzqv::ovrin_setupViews() {
    using namespace alerts_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    m_symbolL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kAllSymbolFont, platform::FontWeight::Medium),
                                          theme.titleColor, Qt::AlignLeft);
    m_symbolL->setObjectName(QStringLiteral("symbolL"));
    m_priceL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kAllPriceFont), theme.subTitleColor,
                                         Qt::AlignRight);
    m_priceL->setObjectName(QStringLiteral("priceL"));
    ovrin_add(this, m_symbolL);
    ovrin_add(this, m_priceL);
    // A virtual call, so the edit variant gets its own inset although this base setup does the
    // layout.
    const double left = symbolLeft();
    ovrin_makeLayouts(m_symbolL, [this, left](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(left);
        make.centerY().equalTo(this);
    });
    ovrin_makeLayouts(m_priceL, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-kSide);
        make.centerY().equalTo(this);
        // Keeps a gap between the two labels when the symbol or the prices are long.
        make.left().greaterThanOrEqualTo(platform::anchors(m_symbolL).right).offset(kSide);
    });
    QPointer<OVRINQuotationWarningAllSectionHeaderzqv> self(this);
    ::addAction(static_cast<QWidget*>(this), [self] {
        if (self)
            self->ovrin_tapAction();
    });
}

// None is only kept: the labels are left as they are and later ticks are ignored until a model
// arrives.
void OVRINQuotationWarningAllSectionHeaderzqv::setModel(const OVRINSymbolModelPtr& model) {
    ovrin_build();
    m_model = model;
    if (!model)
        return;
    m_symbolL->setText(model->symbolCode);
    ovrin_handlePrice();
}

// Rebuilds the whole line from the model, with the words in the subtitle colour and each price in
// the colour of its own rise type. A bid of 1.1050 with no ask yet reads "Bid: 1.1050 Ask: --".
void OVRINQuotationWarningAllSectionHeaderzqv::ovrin_handlePrice() {
    if (!m_model)
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const auto coloured = [](const QColor& colour) { return platform::TextAttributes{}.withColor(colour); };
    // A price not known yet shows as a placeholder, never as a price of 0.
    const QString dashes = QStringLiteral("--");
    platform::AttributedString text;
    text.append(NSLocalizedString(QStringLiteral("Market_Bid")) + QStringLiteral(": "), coloured(theme.subTitleColor));
    text.append((m_model->bid.isEmpty() ? dashes : m_model->bid) + QLatin1Char(' '),
                coloured(OVRINQuotationUtilzqv::colorWithRise(m_model->bidRiseType)));
    text.append(NSLocalizedString(QStringLiteral("Market_Ask")) + QStringLiteral(": "), coloured(theme.subTitleColor));
    text.append(m_model->ask.isEmpty() ? dashes : m_model->ask,
                coloured(OVRINQuotationUtilzqv::colorWithRise(m_model->askRiseType)));
    m_priceL->setAttributedText(text);
}

void OVRINQuotationWarningAllSectionHeaderzqv::ovrin_tapAction() {
    if (tapBlock)
        tapBlock();
}

void OVRINQuotationWarningAllSectionHeaderzqv::ovrin_socket_onReceivedLatestQuotation(
    const OVRINLatestQuotationModelzqv& quotation) {
    // The socket serves many symbols, so ticks for others are dropped here.
    if (!m_model || !quotation.isFor(m_model->symbolCode))
        return;
    // The model is updated first, because the redraw reads the prices and their rise types from
    // it. The change is made through the pointer given to setModel, so other holders of that model
    // see it too.
    m_model->syncAsk(quotation.a, quotation.b);
    ovrin_handlePrice();
}

// ---- edit mode -------------------------------------------------------------------------

double OVRINQuotationWarningAllEditSectionHeaderzqv::symbolLeft() const { return alerts_metrics::kAllEditIndent; }

void OVRINQuotationWarningAllEditSectionHeaderzqv::ovrin_setupViews() {
    using namespace alerts_metrics;
    // The base setup runs first and creates the labels, already placed at this class's inset,
    // which leaves room for the mark.
    OVRINQuotationWarningAllSectionHeaderzqv::ovrin_setupViews();
    m_selectedB = new platform::Button;
    m_selectedB->setObjectName(QStringLiteral("selectedB"));
    m_selectedB->setImage(platform::Images::named(QStringLiteral("ovrin_image_warning_normal")), platform::ControlState::Normal);
    m_selectedB->setImage(platform::Images::named(QStringLiteral("ovrin_image_warning_selected")),
                          platform::ControlState::Selected);
    // The mark lets clicks through to the header, so a tap on it counts like a tap anywhere else
    // on the row.
    m_selectedB->setAttribute(Qt::WA_TransparentForMouseEvents);
    ovrin_add(this, m_selectedB);
    ovrin_makeLayouts(m_selectedB, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kSide);
        make.centerY().equalTo(this);
        make.size().equalTo(QSize(kAllMark, kAllMark));
    });
    QPointer<OVRINQuotationWarningAllEditSectionHeaderzqv> self(this);
    ::addAction(static_cast<QWidget*>(this), [self] {
        if (self)
            self->ovrin_tapAction(nullptr);
    });
}

// Only stores and shows the flag and does not call the block, so the owner can set it while
// filling a header without getting a callback.
void OVRINQuotationWarningAllEditSectionHeaderzqv::setSelectFlag(bool selected) {
    ovrin_build();
    m_selectFlag = selected;
    m_selectedB->setSelected(selected);
}

void OVRINQuotationWarningAllEditSectionHeaderzqv::ovrin_tapAction(const platform::GestureRecognizer*) {
    // The flag is flipped before it is reported, so the block receives the new state: a tap on an
    // unselected group passes true.
    setSelectFlag(!m_selectFlag);
    if (block)
        block(m_selectFlag);
}
