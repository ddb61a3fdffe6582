#include "platform/ui/testing/WidgetFinder.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace platform {

WidgetFinder::WidgetFinder(QWidget* root, bool shownOnly) : m_root(root), m_shownOnly(shownOnly) {}

QList<QWidget*> WidgetFinder::candidates() const {
    QList<QWidget*> all;
    if (!m_root)
        return all;
    all.append(m_root);
    all.append(m_root->findChildren<QWidget*>());
    if (!m_shownOnly)
        return all;
    QList<QWidget*> shown;
    for (QWidget* w : std::as_const(all)) {
        if (isShown(w))
            shown.append(w);
    }
    return shown;
}

WidgetFinder::Role WidgetFinder::roleOf(const QWidget* w) {
    if (w->inherits("platform::Switch"))
        return Role::Switch;
    if (w->inherits("QAbstractButton") || w->inherits("platform::Button"))
        return Role::Button;
    if (w->inherits("QLineEdit") || w->inherits("platform::TextField"))
        return Role::TextField;
    if (w->inherits("QTextEdit") || w->inherits("QPlainTextEdit") || w->inherits("platform::TextView"))
        return Role::TextView;
    if (w->inherits("QAbstractSlider") || w->inherits("platform::Slider"))
        return Role::Slider;
    if (w->inherits("platform::ImageView"))
        return Role::Image;
    if (w->inherits("QLabel")) {
        auto* label = static_cast<const QLabel*>(w);
        return label->text().isEmpty() && !label->pixmap().isNull() ? Role::Image : Role::Label;
    }
    if (w->inherits("platform::Label"))
        return Role::Label;
    if (w->inherits("QAbstractScrollArea") || w->inherits("platform::ScrollView"))
        return Role::ScrollView;
    return Role::Any;
}

QString WidgetFinder::textOf(const QWidget* w) {
    if (auto* e = qobject_cast<const QTextEdit*>(w))
        return e->toPlainText();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return e->toPlainText();
    // Labels, buttons and fields of Qt and of our own views name it "text" or "title".
    for (const char* name : {"text", "currentTitle", "title", "plainText"}) {
        const QVariant v = w->property(name);
        if (v.isValid() && v.canConvert<QString>())
            return v.toString();
    }
    return QString();
}

bool WidgetFinder::isShown(const QWidget* w) {
    if (!w->isVisible())
        return false;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QVariant alpha = p->property("alpha");
        if (alpha.isValid() && alpha.toDouble() < 0.01)
            return false;
        if (p->isWindow())
            break;
    }
    const QWidget* top = w->window();
    const QRect inTop(w->mapTo(top, QPoint(0, 0)), w->size());
    return inTop.intersects(top->rect()) && !w->size().isEmpty();
}

QList<QWidget*> WidgetFinder::findAll(Role role, const QString& text, Match match) const {
    QList<QWidget*> found;
    for (QWidget* w : candidates()) {
        if (role != Role::Any && roleOf(w) != role)
            continue;
        if (!text.isNull()) {
            const QString shown = textOf(w);
            if (match == Match::Exact ? shown != text : !shown.contains(text))
                continue;
        }
        found.append(w);
    }
    return found;
}

QWidget* WidgetFinder::find(Role role, const QString& text, Match match) const {
    const QList<QWidget*> found = findAll(role, text, match);
    return found.isEmpty() ? nullptr : found.first();
}

QWidget* WidgetFinder::findByName(const QString& objectName) const {
    for (QWidget* w : candidates()) {
        if (w->objectName() == objectName)
            return w;
    }
    return nullptr;
}

QStringList WidgetFinder::visibleTexts() const {
    QStringList texts;
    for (QWidget* w : candidates()) {
        const QString t = textOf(w);
        if (!t.isEmpty())
            texts.append(t);
    }
    return texts;
}

} // namespace platform
