/*
 * Builds a title line with a counter above a single row of picture slots, and sets its own size as
 * soon as it is constructed. The grid holds the pictures, and each change it reports rewrites the
 * counter. A page that embeds the view can read its height right after creating it.
 */
#include "user/screens/customerservice/OVRINUserAgentImageViewzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/PictureGrid.h"

namespace agent_images {

constexpr int kAgentImageTop = 12, kAgentImageFont = 12, kAgentImageTitleFont = 13, kAgentImageGap = 8,
              kAgentSlotExtraWidth = 15, kAgentSlotExtraHeight = 20, kAgentSlotCorner = 6;
constexpr double kAgentSlotInset = 4.5;
const QColor kAgentImageGrey = UserColours().agentGrey;
const QColor kAgentSlotBackground = UserColours().agentField;

} // namespace agent_images

using namespace agent_images;

// The constraints must exist before the height can be measured, so the views are set up first. The
// width used here is the full shorter side, and a page may give the view another width through its
// own constraints.
OVRINUserAgentImageViewzqv::OVRINUserAgentImageViewzqv() {
    ovrin_setupViews();
    const QSize size = platform::AutoLayout::fittingSize(this, int(qj_shorterSide()), std::nullopt);
    setGeometry(0, 0, int(qj_shorterSide()), size.height());
}

void OVRINUserAgentImageViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    const double padding = theme.xPadding;
    const QColor grey = kAgentImageGrey;
    const QString photo = NSLocalizedString(QStringLiteral("User_Agent_Photo"));
    // Both parts are filled in by one arg call, so a percent sign in the first translation is not
    // taken for a placeholder.
    const QString line = QStringLiteral("%1(%2)").arg(photo, NSLocalizedString(QStringLiteral("User_Agent_Optional")));
    platform::AttributedString title(line, platform::TextAttributes().withFont(platform::Fonts::system(kAgentImageFont)).withColor(grey));
    // The smaller grey style covers the whole line first, then the part before the bracket is
    // overridden. The range can start at 0 because the line begins with that text:
    // "Photo(Optional)" would restyle its first 5 characters.
    title.addAttributes(
        platform::TextAttributes().withFont(platform::Fonts::system(kAgentImageTitleFont)).withColor(theme.titleColor), 0,
        int(photo.size()));
    auto* titleLabel = new platform::Label;
    titleLabel->setAttributedText(title);
    m_imageNumLabel = new platform::Label(QStringLiteral("0/%1").arg(kMaxImages));
    m_imageNumLabel->setObjectName(QStringLiteral("imageNumLabel"));
    m_imageNumLabel->setFont(platform::Fonts::system(kAgentImageFont));
    m_imageNumLabel->setTextColor(grey);
    m_imageNumLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const double s = qj_shorterSide();
    // With a shorter side of 375 and a padding of 15, w is (375 - 60 - 60) / 3 = 85, so a slot is
    // 100 by 105. Three slots take 300 of the grid's 315 points, the side insets another 9, and 6
    // remain for the gaps.
    const double w = (s - 4 * padding - 60) / 3;
    const QSize slot(int(w + kAgentSlotExtraWidth), int(w + kAgentSlotExtraHeight));
    m_pictureGrid = new kit::PictureGrid({.maxPictures = kMaxImages,
                                          .itemSize = slot,
                                          .sectionInset = QMarginsF(kAgentSlotInset, 0, kAgentSlotInset, 0)});
    m_pictureGrid->setObjectName(QStringLiteral("agentPictureSlots"));
    m_pictureGrid->setBackgroundColor(kAgentSlotBackground);
    m_pictureGrid->setCornerRadius(kAgentSlotCorner);
    m_pictureGrid->setClipsToBounds(true);
    // The page on top is looked up at each call, since it can change after this view is built. If
    // there is none, the view offers itself.
    m_pictureGrid->pickerSender = [this]() -> QWidget* {
        platform::ViewController* top = OVRINRouterzqv::currentViewController();
        return top ? static_cast<QWidget*>(top->view()) : static_cast<QWidget*>(this);
    };
    // Counts the entries in the grid, so pictures already on the server and newly picked ones both
    // add to the number.
    m_pictureGrid->imagesChanged = [this] {
        m_imageNumLabel->setText(QStringLiteral("%1/%2").arg(m_pictureGrid->images().size()).arg(kMaxImages));
    };

    for (QWidget* child : std::initializer_list<QWidget*>{titleLabel, m_imageNumLabel, m_pictureGrid})
        ovrin_add(this, child);
    ovrin_makeLayouts(titleLabel, [this, padding](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(padding);
        make.top().equalTo(this).offset(kAgentImageTop);
    });
    ovrin_makeLayouts(m_imageNumLabel, [this, titleLabel, padding](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-padding);
        make.centerY().equalTo(titleLabel);
    });
    // The grid is exactly one slot high, which keeps it to one row. Its fixed width and the two
    // side margins together ask for a view of s - 2 * padding, 345 points in the example above.
    // The bottom constraint lets the constructor measure the height.
    ovrin_makeLayouts(m_pictureGrid, [this, titleLabel, padding, s, slot](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(padding);
        make.right().equalTo(this).offset(-padding);
        make.width().equalTo(s - 4 * padding);
        make.height().equalTo(slot.height());
        make.top().equalTo(platform::anchors(titleLabel).bottom).offset(kAgentImageGap);
        make.bottom().equalTo(this);
    });
}
