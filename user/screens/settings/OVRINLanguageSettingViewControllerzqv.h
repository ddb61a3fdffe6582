#pragma once

#include "platform/ui/view/Button.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QString>
#include <QVariantMap>

// Posted (no object) after the app's language was switched; the shell rebuilds the app in
// the new language and shows the settings page again.
inline const QString kAppLanguageChangedNotification = QStringLiteral("kAppLanguageChangedNotification");

// The app's display languages, the saved one ticked. Saving a signed-in user's choice
// stores it on the server first; the app switches only once the server agreed.
class OVRINLanguageSettingViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINLanguageSettingViewControllerzqv();

    QString selectLanguage() const { return m_selectLanguage; }
    platform::Button* saveButton() const { return m_saveButton; }
    const QList<QVariantMap>& languages() const { return m_languages; }
    void ovrin_onChangeLanguaeAction();

    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void switchLanguage();

    QList<QVariantMap> m_languages;
    QString m_selectLanguage;
    platform::Button* m_saveButton = nullptr;
};
