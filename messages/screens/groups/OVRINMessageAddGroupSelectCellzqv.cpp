/*
 * Draws one picker row and maps three kinds of model onto the same three views. The model setters
 * each keep a copy, pass photo and text to fill(), then set the mark through setSelectFlag() or
 * setType(). Both of those end in showMark(), and a ticked state also starts flash(), which runs
 * by itself and guards against overlap with m_isAnimating. ovrin_onInitViews() has to run before
 * any setter, because the setters use the views it creates without a null check.
 */
#include "messages/screens/groups/OVRINMessageAddGroupSelectCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "messages/screens/groups/GroupMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Constraint.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>
#include <QVariantAnimation>

namespace row = group_metrics::picker_row;

namespace {
const QString kTicked = QStringLiteral("ovrin_image_chat_checkmark1");
const QString kUnticked = QStringLiteral("ovrin_image_chat_checkmark1_unselected");
const QString kFixed = QStringLiteral("ovrin_image_chat_checkmark1_gray");
} // namespace

void OVRINMessageAddGroupSelectCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(contentView(), theme.backgroundColor);
    m_selectImageView = new platform::ImageView;
    m_selectImageView->setObjectName(QStringLiteral("pickerMark"));
    // Comes after m_selectImageView is created, since showMark() writes to that view. It gives the
    // row an unticked mark until a model arrives.
    showMark(kUnticked);
    m_iconImageView = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_iconImageView->setObjectName(QStringLiteral("pickerAvatar"));
    m_iconImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    // Half the side length turns the square avatar into a circle, and clipping cuts the photo to
    // that shape.
    m_iconImageView->setCornerRadius(row::kAvatar / 2.0);
    m_iconImageView->setClipsToBounds(true);
    m_nameLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(row::kNameFont), theme.titleColor, Qt::AlignLeft);
    m_nameLabel->setObjectName(QStringLiteral("pickerName"));
    for (QWidget* view : std::initializer_list<QWidget*>{m_selectImageView, m_iconImageView, m_nameLabel})
        ovrin_add(contentView(), view);
    ovrin_makeLayouts(m_selectImageView, [](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(row::kMark, row::kMark));
        make.left().equalTo(row::kMarkLeft);
        make.centerY().equalTo(0);
    });
    // The row is chained from left to right: the avatar hangs on the mark's right edge and the
    // name on the avatar's, so a change to the mark's size or inset moves all three.
    ovrin_makeLayouts(m_iconImageView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(row::kAvatar, row::kAvatar));
        make.left().equalTo(platform::anchors(m_selectImageView).right).offset(row::kAvatarGap);
        make.centerY().equalTo(0);
    });
    ovrin_makeLayouts(m_nameLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_iconImageView).right).offset(row::kNameGap);
        // An upper bound, not a fixed edge: a short name keeps its own width, and a long one stops
        // kMarkLeft before the right edge of the row.
        make.right().lessThanOrEqualTo(-row::kMarkLeft);
        make.centerY().equalTo(0);
    });
}

void OVRINMessageAddGroupSelectCellzqv::fill(const QString& photo, const QString& name) {
    m_iconImageView->setImageUrl(QUrl(photo), platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_nameLabel->setText(name);
}

// This is the one setter that fills model(); rows fed by the other two leave it as it was.
void OVRINMessageAddGroupSelectCellzqv::setModel(const OVRINChatListModelzqv& model) {
    m_model = model;
    fill(model.profilePhoto, model.name);
    setSelectFlag(model.u_selectFlag);
}

// Search results carry a type and not a flag, so this path goes through setType() and leaves
// selectFlag() untouched.
void OVRINMessageAddGroupSelectCellzqv::setSearchModel(const OVRINChatSearchListModelzqv& model) {
    m_searchModel = model;
    fill(model.profilePhoto, model.pickerName());
    setType(model.type);
}

void OVRINMessageAddGroupSelectCellzqv::setInfoModel(const OVRINChatGroupMemberInfoModelzqv& model) {
    m_infoModel = model;
    // Nickname "Ann" with name "Ann Lee" gives "Ann(Ann Lee)"; an empty or equal name leaves just
    // "Ann". Both values go into one arg() call, so a "%2" typed inside a nickname is not taken
    // for a placeholder.
    QString text = model.nickname;
    // A name the same as the nickname is not written twice.
    if (!model.name.isEmpty() && model.name != model.nickname)
        text = QStringLiteral("%1(%2)").arg(model.nickname, model.name);
    fill(model.profilePhoto, text);
    setSelectFlag(model.u_selectFlag);
}

// There is no comparison with the earlier flag, so applying true to a row that is already ticked
// flashes it again.
void OVRINMessageAddGroupSelectCellzqv::setSelectFlag(bool selectFlag) {
    m_selectFlag = selectFlag;
    showMark(selectFlag ? kTicked : kUnticked);
    if (selectFlag)
        flash();
}

void OVRINMessageAddGroupSelectCellzqv::setType(qint64 type) {
    m_type = type;
    if (type == 1) {
        showMark(kTicked);
        flash();
    } else {
        showMark(type == 2 ? kFixed : kUnticked);
    }
}

void OVRINMessageAddGroupSelectCellzqv::showMark(const QString& name) {
    m_markName = name;
    m_selectImageView->setImage(platform::Images::named(name));
}

// A second call during a running flash is dropped, so two animations never write the same
// background at once.
void OVRINMessageAddGroupSelectCellzqv::flash() {
    if (m_isAnimating)
        return;
    m_isAnimating = true;
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(QColor(row::kFlashColor));
    // The flash ends on the colour set in ovrin_onInitViews(), which leaves the row looking as it
    // did before.
    animation->setEndValue(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    animation->setDuration(row::kFlashMs);
    animation->setEasingCurve(QEasingCurve::Linear);
    QPointer<OVRINMessageAddGroupSelectCellzqv> self(this);
    connect(animation, &QVariantAnimation::valueChanged, this, [self](const QVariant& value) {
        if (self)
            setOvrin_background(self->contentView(), value.value<QColor>());
    });
    connect(animation, &QVariantAnimation::finished, this, [self] {
        if (self)
            self->m_isAnimating = false;
    });
    // The animation removes itself at its end, so a reused cell does not gather finished ones. If
    // the cell goes first, the animation goes with it as its child.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
