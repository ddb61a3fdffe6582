/*
 * Shows who receives a group send and keeps the view's own frame in step with what it shows. The
 * constructor fills both labels and then measures them; a tap runs toggleFold, which flips the
 * line limit, rebuilds the box text, measures again and then calls updateBlock. The text has to be
 * set before fitHeight, since the view's height comes from the labels' measured sizes.
 */
#include "messages/screens/groups/OVRINMessageGroupSendHeaderViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "messages/screens/groups/GroupMetrics.h"
#include "messages/screens/groups/GroupSendReceivers.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+Common.h"

#include <QPointer>

namespace gs = group_metrics::group_send;

OVRINMessageGroupSendHeaderViewzqv::OVRINMessageGroupSendHeaderViewzqv(const QList<OVRINChatListModelzqv>& models, QWidget* parent)
    : platform::View(parent), m_models(models) {
    setObjectName(QStringLiteral("groupSendHeader"));
    m_titleLabel = new platform::Label(this);
    m_titleLabel->setObjectName(QStringLiteral("groupSendCount"));
    m_titleLabel->setFont(platform::Fonts::system(gs::kFont));
    m_titleLabel->setTextColor(QColor(gs::kTextColor));
    m_titleLabel->setNumberOfLines(0);
    QString title = NSLocalizedString(QStringLiteral("Message_Group_Send_Tip"));
    // Both placeholder styles are replaced, so a translation may use %@ or %ld; with 3 models
    // either one becomes 3.
    m_titleLabel->setText(title.replace(QStringLiteral("%@"), QString::number(models.size()))
                              .replace(QStringLiteral("%ld"), QString::number(models.size())));
    m_receiverLabel = new platform::Label(this);
    m_receiverLabel->setObjectName(QStringLiteral("groupSendNames"));
    m_receiverLabel->setFont(group_send_receivers::receiverFont());
    m_receiverLabel->setTextColor(QColor(gs::kTextColor));
    m_receiverLabel->setEdgeInsets(QMarginsF(gs::kBoxInsets, gs::kBoxInsets, gs::kBoxInsets, gs::kBoxInsets));
    m_receiverLabel->setBorderColor(QColor(gs::kBorderColor));
    m_receiverLabel->setBorderWidth(0.5);
    m_receiverLabel->setCornerRadius(8);
    m_receiverLabel->setNumberOfLines(gs::kFolded);
    m_receiverLabel->setLineBreakMode(platform::LineBreakMode::TruncateTail);
    m_receiverLabel->setUserInteractionEnabled(true);
    auto* tap = new platform::TapGestureRecognizer(m_receiverLabel);
    QPointer<OVRINMessageGroupSendHeaderViewzqv> self(this);
    connect(tap, &platform::GestureRecognizer::action, this, [self] {
        if (self)
            self->toggleFold();
    });
    setReceiverText(group_send_receivers::joinedNames(models));
    fitHeight();
}

// Keeps the plain text so that toggleFold can pass it through boxText again. The result depends on
// m_unfolded, so that flag has to be current before this call.
void OVRINMessageGroupSendHeaderViewzqv::setReceiverText(const QString& text) {
    m_receiverText = text;
    m_receiverLabel->setAttributedText(group_send_receivers::boxText(text, m_unfolded, QColor(gs::kTextColor)));
}

void OVRINMessageGroupSendHeaderViewzqv::toggleFold() {
    // The label's line limit decides the new state: at kFolded the flag becomes true and the limit
    // kUnfolded, otherwise the reverse.
    m_unfolded = m_receiverLabel->numberOfLines() == gs::kFolded;
    m_receiverLabel->setNumberOfLines(m_unfolded ? gs::kUnfolded : gs::kFolded);
    setReceiverText(m_receiverText);
    fitHeight();
    // Called after fitHeight so the owner finds the new frame already in place; it may be left
    // unset.
    if (updateBlock)
        updateBlock();
}

int OVRINMessageGroupSendHeaderViewzqv::fitHeight() {
    const int width = int(qj_shorterSide());
    const int inner = width - 2 * gs::kHeaderSide;
    // The title is measured first because its wrapped height decides where the box starts. With a
    // title of 20 and a box of 60 the result is kHeaderSide + 20 + kBoxGap + 60 + kBoxBottom.
    const int titleHeight = m_titleLabel->sizeThatFits(QSize(inner, 0)).height();
    m_titleLabel->setFrame(QRect(gs::kHeaderSide, gs::kHeaderSide, inner, titleHeight));
    const int boxHeight = m_receiverLabel->sizeThatFits(QSize(inner, 0)).height();
    m_receiverLabel->setFrame(QRect(gs::kHeaderSide, gs::kHeaderSide + titleHeight + gs::kBoxGap, inner, boxHeight));
    const int height = gs::kHeaderSide + titleHeight + gs::kBoxGap + boxHeight + gs::kBoxBottom;
    setFrame(QRect(0, 0, width, height));
    return height;
}
