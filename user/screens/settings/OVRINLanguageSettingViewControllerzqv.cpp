/*
 * Lists the display languages and switches the app to the one picked. Choosing a row changes just
 * m_selectLanguage, the tick and the save button; nothing takes effect until the button is tapped.
 * The save then goes straight to switchLanguage for a signed-out user, or through a server update
 * whose success leads there. switchLanguage sets the language and posts the notification that
 * tells the rest of the app.
 */
#include "user/screens/settings/OVRINLanguageSettingViewControllerzqv.h"

#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"
#include "user/screens/settings/OVRINSettingRowCellzqv.h"
#include "user/screens/settings/SettingsPageMetrics.h"

#include <QLabel>

using namespace settings_page_metrics;

OVRINLanguageSettingViewControllerzqv::OVRINLanguageSettingViewControllerzqv() = default;

void OVRINLanguageSettingViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Setting_Language")));
    m_languages = OVRINLocalizedzqv::languages();
    // The selection starts at the current language, so its row is ticked when the page opens and
    // there is nothing to save yet.
    m_selectLanguage = OVRINLocalizedzqv::sharedInstance().currentLanguage();
    m_saveButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Save")));
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->setEnabled(false);
    addEvents(m_saveButton, platform::ControlEvent::TouchUpInside, [this](platform::Button*) { ovrin_onChangeLanguaeAction(); });
    ovrin_add(view(), m_saveButton);
    // The left margin and the centring together fix the width: the right margin comes out equal to
    // the left one.
    ovrin_makeLayouts(m_saveButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kSaveSide);
        make.centerX().equalTo(view());
        make.height().equalTo(kSaveHeight);
        make.bottom().equalTo(view()).offset(-ZQHDeviceInfo::safeAreaBottomAdapter(kSaveBottom));
    });
    // The list was filled after the base class set up the table, so the rows have to be asked for
    // again.
    tableView()->reloadData();
}

int OVRINLanguageSettingViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_languages.size()); }

double OVRINLanguageSettingViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return kLanguageRowHeight;
}

// Font, colours and selection style are the same for all rows and are set once, when a cell is
// made. Text and tick depend on the row and are set on each call.
platform::TableViewCell* OVRINLanguageSettingViewControllerzqv::cellForRow(platform::TableView& table,
                                                                          const platform::IndexPath& path) {
    const QString identifier = QString::fromLatin1(metaObject()->className());
    platform::TableViewCell* cell = table.dequeueReusableCell(identifier);
    if (!cell) {
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, identifier);
        cell->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::Gray);
        cell->textLabel()->setFont(platform::Fonts::system(kTitleFont));
        settings_rows::setLabelColor(cell->textLabel(), OVRINThemeManagerzqv::sharedManager().titleColor);
    }
    // value() returns an empty map for a row outside the list, which gives a blank title instead
    // of a failed index.
    const QVariantMap language = m_languages.value(path.row);
    cell->textLabel()->setText(language.value(QStringLiteral("name")).toString());
    const bool ticked = language.value(QStringLiteral("code")).toString() == m_selectLanguage;
    // None is set explicitly because a reused cell may still carry the checkmark of the row it
    // showed before.
    cell->setAccessoryType(ticked ? platform::TableViewCell::AccessoryType::Checkmark
                                  : platform::TableViewCell::AccessoryType::None);
    return cell;
}

// The whole table is reloaded because two rows change: the old one loses its tick and the new one
// gains it. The button follows the comparison with the current language, so picking another
// language enables it and going back to the current one disables it again.
void OVRINLanguageSettingViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    m_selectLanguage = m_languages.value(path.row).value(QStringLiteral("code")).toString();
    table.reloadData();
    m_saveButton->setEnabled(m_selectLanguage != OVRINLocalizedzqv::sharedInstance().currentLanguage());
}

// The language is set before the notification is posted, so that observers which rebuild their
// texts already read the new one.
void OVRINLanguageSettingViewControllerzqv::switchLanguage() {
    OVRINLocalizedzqv::sharedInstance().setLanguage(m_selectLanguage);
    platform::NotificationCenter::defaultCenter().post(kAppLanguageChangedNotification);
    OVRINAnalyticszqv::logEvent(QStringLiteral("switch_language"));
}

void OVRINLanguageSettingViewControllerzqv::ovrin_onChangeLanguaeAction() {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        switchLanguage();
        return;
    }
    showHUDLoading(view());
    // The language is the one value filled in here; the arguments after it are passed empty.
    OVRINUserNetServicezqv::updateUserInfoWithLocal(
        m_selectLanguage, std::nullopt, std::nullopt, OVRINModelClass{},
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            // The loading view is removed before the result is looked at, so it goes in both
            // outcomes. After a failure the app's language is unchanged and m_selectLanguage keeps
            // the choice, so the button stays enabled and the user can save again.
            dismissHUDLoading(view());
            if (result.isSuccess())
                switchLanguage();
            else
                showHUDMessage(view(), result.responseMessage);
        }));
}
