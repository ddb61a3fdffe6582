#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace platform {

// Finds the widgets of a screen as a person reading it would: by what they are (role),
// by the text they show, by object name. Only widgets shown on screen are found unless
// asked otherwise.
class WidgetFinder {
public:
    enum class Role { Any, Button, Label, TextField, TextView, Switch, Slider, Image, ScrollView };
    enum class Match { Exact, Contains };

    explicit WidgetFinder(QWidget* root, bool shownOnly = true);

    QWidget* find(Role role, const QString& text = QString(), Match match = Match::Exact) const;
    QList<QWidget*> findAll(Role role, const QString& text = QString(), Match match = Match::Exact) const;
    QWidget* findByName(const QString& objectName) const;
    template <class T>
    T* findByName(const QString& objectName) const {
        return qobject_cast<T*>(findByName(objectName));
    }
    // Every text shown below the root, in depth-first order.
    QStringList visibleTexts() const;

    static Role roleOf(const QWidget* widget);
    // The text a widget shows (a label's text, a button's title, a field's content ...).
    static QString textOf(const QWidget* widget);
    // Whether the widget is on screen: visible, not faded out, with some area inside its window.
    static bool isShown(const QWidget* widget);

private:
    QList<QWidget*> candidates() const;

    QWidget* m_root;
    bool m_shownOnly;
};

} // namespace platform
