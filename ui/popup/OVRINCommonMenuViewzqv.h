#pragma once

// A small floating list of choices over the current page. The menu covers the whole
// screen with a clear view; a tap outside the list closes it, a chosen row runs its item's
// callback and then closes it. The caller places the table (in the navigation view's
// coordinates) before showMenu(). A list reaching past the bottom of the screen is shortened
// to the screen and scrolls, so its lower rows stay reachable.

#include "platform/ui/gesture/GestureRecognizer.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/View.h"
#include "ui/popup/OVRINCommonMenuDataModelzqv.h"

#include <QList>

class OVRINCommonMenuViewzqv : public platform::View,
                               public platform::TableViewDataSource,
                               public platform::TableViewDelegate,
                               public platform::GestureRecognizerDelegate {
    Q_OBJECT
public:
    explicit OVRINCommonMenuViewzqv(const QList<OVRINCommonMenuDataModelzqv::Ptr>& models);

    QList<OVRINCommonMenuDataModelzqv::Ptr> models() const { return m_models; }
    platform::TableView* table() const { return m_table; }
    bool blackStyle() const { return m_blackStyle; }
    void setBlackStyle(bool blackStyle);
    bool klineStyle() const { return m_klineStyle; }
    void setKlineStyle(bool klineStyle);

    // Adds the menu to the top-most navigation view, which holds it while it is shown;
    // nothing when there is none. The page that made the menu owns it and shows it again
    // on each request.
    void showMenu();
    // Takes the menu off its navigation view, back to the page that owns it (a tap outside
    // the list and a chosen row do this).
    void dismissMenu();

    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
    bool gestureShouldBegin(platform::GestureRecognizer& recognizer) override;

private:
    void fitTableToScreen();

    QList<OVRINCommonMenuDataModelzqv::Ptr> m_models;
    platform::TableView* m_table = nullptr;
    bool m_blackStyle = false;
    bool m_klineStyle = false;
};
