/*
 * Builds the three views a member picker is put together from and leaves the choice of people to
 * the page that owns them. The page passes PickedPerson values in, through setPerson for a row and
 * setMemberList for the bar, and hears back through confirmBlock, textBlock and returnBlock. None
 * of the views changes a tick by itself: after a tap the page has to update the row and the bar.
 * Callbacks that were not set are skipped.
 */
#include "chat/screens/groups/MemberPickerViews.h"

#include "chat/screens/groups/GroupMetrics.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"

using namespace chat_group_metrics;

namespace chat_groups {

namespace {
constexpr int kBarButtonWidth = 88;
constexpr int kBarButtonHeight = 36;
constexpr int kCheck = 22;

QImage pickerPlaceholder() { return platform::Images::named(QStringLiteral("qzr_avatar_default")); }
} // namespace

// With "Ann" and "Lee" the result is "Ann(Lee)". The two-argument arg() fills both places in one
// pass, so a "%2" inside a nickname stays as typed.
QString nicknameWithName(const QString& nickname, const QString& name) {
    // A name the same as the nickname is not written twice.
    return name.isEmpty() || name == nickname ? nickname : QStringLiteral("%1(%2)").arg(nickname, name);
}

// ---- confirm bar ------------------------------------------------------------------------------

MemberConfirmBar::MemberConfirmBar() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("confirmBar"));
    setBackgroundColor(theme.backgroundColor);
    resize(int(qj_shorterSide()), kConfirmBarHeight);
    m_button = new platform::Button(this);
    m_button->setObjectName(QStringLiteral("confirmButton"));
    m_button->setTitle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
    m_button->setTitleColor(theme.themeTextColor);
    m_button->setBackgroundColor(theme.themeAuxiliaryColor, platform::ControlState::Normal);
    m_button->setCornerRadius(kBarButtonHeight / 2.0);
    m_button->addAction(platform::ControlEvent::TouchUpInside, [this] {
        if (m_button->isEnabled() && confirmBlock)
            confirmBlock();
    });
    // Starts the bar with its button disabled. It has to come after the button is made, since
    // setMemberList and the layout it runs both use m_button.
    setMemberList({});
}

void MemberConfirmBar::setMemberList(const QList<PickedPerson>& people) {
    m_people = people;
    m_button->setEnabled(!people.isEmpty());
    m_button->setAlpha(people.isEmpty() ? 0.5 : 1.0);
    // The avatars are made afresh for each list. The old views are deleted and their pointers
    // dropped before the layout below walks m_avatars.
    qDeleteAll(m_avatars);
    m_avatars.clear();
    for (const PickedPerson& person : people) {
        auto* avatar = new platform::ImageView(pickerPlaceholder(), this);
        avatar->setContentMode(platform::ContentMode::ScaleAspectFill);
        avatar->setCornerRadius(kConfirmAvatar / 2.0);
        avatar->setClipsToBounds(true);
        if (!person.photo.isEmpty())
            avatar->setImageUrl(QUrl(person.photo), pickerPlaceholder());
        m_avatars.append(avatar);
    }
    // Called directly because the new avatars have no position yet and m_shown must match the new
    // list on return.
    layoutSubviews();
}

// Places the button first, as its left edge limits the avatars. On a bar 375 wide the button
// starts at 272, so an avatar must end by 264: the seventh runs from 219 to 243 and fits, the
// eighth would end at 277 and is hidden. m_shown is then 7, however many people are ticked.
void MemberConfirmBar::layoutSubviews() {
    platform::View::layoutSubviews();
    const int barHeight = height();
    m_button->setGeometry(width() - kTitleLeft - kBarButtonWidth, (barHeight - kBarButtonHeight) / 2, kBarButtonWidth,
                          kBarButtonHeight);
    m_shown = 0;
    for (int i = 0; i < m_avatars.size(); ++i) {
        const int x = kTitleLeft + i * kConfirmAvatarStep;
        const bool fits = x + kConfirmAvatar <= m_button->x() - kContentGap;
        m_avatars.at(i)->setVisible(fits);
        if (!fits)
            continue;
        m_avatars.at(i)->setGeometry(x, (barHeight - kConfirmAvatar) / 2, kConfirmAvatar, kConfirmAvatar);
        ++m_shown;
    }
}

// ---- selectable row ---------------------------------------------------------------------------

void MemberSelectCell::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    m_avatar = new platform::ImageView(pickerPlaceholder(), contentView());
    m_avatar->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_avatar->setCornerRadius(kListAvatar / 2.0);
    m_avatar->setClipsToBounds(true);
    m_name = new platform::Label(contentView());
    m_name->setObjectName(QStringLiteral("personName"));
    m_name->setFont(platform::Fonts::system(chat_group_metrics::kMemberPickerViewsNameFont));
    m_name->setTextColor(OVRINThemeManagerzqv::sharedManager().titleColor);
    m_check = new platform::ImageView(QImage(), contentView());
}

void MemberSelectCell::layoutSubviews() {
    OVRINBaseTableViewCellzqv::layoutSubviews();
    // A layout pass can come before ovrin_onInitViews has run; the three views are made together,
    // so testing one is enough.
    if (!m_avatar)
        return;
    const int h = height();
    m_avatar->setGeometry(kTitleLeft, (h - kListAvatar) / 2, kListAvatar, kListAvatar);
    m_check->setGeometry(width() - kTitleLeft - kCheck, (h - kCheck) / 2, kCheck, kCheck);
    const int left = kTitleLeft + kListAvatar + 10;
    // On a row 375 wide the tick starts at 338 and the name at 63, which leaves 265 for the name.
    // The lower bound of 0 keeps a very narrow row from asking for a negative width.
    m_name->setGeometry(left, 0, std::max(0, m_check->x() - 10 - left), h);
}

void MemberSelectCell::setPerson(const PickedPerson& person, PickMark mark) {
    // Comes first because the lines below use the views that ovrin_onInitViews creates.
    ovrin_build();
    m_mark = mark;
    // Clears the photo of the person this reused row showed before; someone without a photo keeps
    // the placeholder.
    m_avatar->setImage(pickerPlaceholder());
    if (!person.photo.isEmpty())
        m_avatar->setImageUrl(QUrl(person.photo), pickerPlaceholder());
    m_name->setText(person.text);
    const char* image = mark == PickMark::Ticked  ? "ovrin_image_chat_checkmark1"
                        : mark == PickMark::Fixed ? "ovrin_image_chat_checkmark1_gray"
                                                  : "ovrin_image_chat_checkmark1_unselected";
    m_check->setImage(platform::Images::named(QString::fromLatin1(image)));
}

// ---- search strip -----------------------------------------------------------------------------

MemberSearchStrip::MemberSearchStrip() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    resize(int(qj_shorterSide()), kSearchStripHeight);
    m_field = new platform::TextField(this);
    m_field->setObjectName(QStringLiteral("searchField"));
    m_field->setGeometry(kTitleLeft, (kSearchStripHeight - 34) / 2, width() - 2 * kTitleLeft, 34);
    m_field->setBackgroundColor(kPage);
    // Half of the field's height of 34, which makes its ends round; change the two together.
    m_field->setCornerRadius(17);
    m_field->setFont(platform::Fonts::system(chat_group_metrics::kMemberPickerViewsFieldFont));
    m_field->setPlaceholder(QStringLiteral("ID/Name/Group"));
    m_field->setReturnKeyType(platform::ReturnKeyType::Search);
    auto* icon = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_search_1")));
    icon->resize(34, 34);
    icon->setContentMode(platform::ContentMode::Center);
    m_field->setLeftView(icon);
    m_field->setLeftViewMode(platform::FieldViewMode::Always);
    m_field->addAction(platform::ControlEvent::EditingChanged, [this] {
        if (textBlock)
            textBlock(m_field->text());
    });
    // The administrators picker sets only textBlock, as it filters on every edit, so there the
    // return key calls nothing.
    m_field->addAction(platform::ControlEvent::EditingDidEndOnExit, [this] {
        if (returnBlock)
            returnBlock();
    });
}

} // namespace chat_groups
