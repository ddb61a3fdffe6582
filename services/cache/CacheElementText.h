#pragma once

// One cached list element as the JSON text of its model, and back. Elements are models
// or shared models; a text that holds no model gives none. The text is written straight
// from the model's fields (platform/core/ModelJsonText.h).

#include "platform/core/ModelJson.h"
#include "platform/core/ModelJsonText.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <type_traits>

namespace cache_text {

template <class V>
struct IsSharedModel : std::false_type {};
template <class E>
struct IsSharedModel<std::shared_ptr<E>> : std::true_type {
    using Element = E;
};

template <class Element>
QString elementText(const Element& element) {
    if constexpr (IsSharedModel<Element>::value)
        return element ? platform::modelJsonText(*element) : QStringLiteral("{}");
    else
        return platform::modelJsonText(element);
}

template <class Element>
std::optional<Element> elementFromText(const QString& text) {
    if constexpr (IsSharedModel<Element>::value) {
        using Model = typename IsSharedModel<Element>::Element;
        if (auto model = platform::modelFromJsonText<Model>(text))
            return std::make_shared<Model>(std::move(*model));
        return std::nullopt;
    } else {
        return platform::modelFromJsonText<Element>(text);
    }
}

template <class Element>
QStringList listTexts(const QList<Element>& list) {
    QStringList texts;
    texts.reserve(list.size());
    for (const Element& element : list)
        texts.append(elementText(element));
    return texts;
}

template <class Element>
QList<Element> listFromTexts(const QStringList& texts) {
    QList<Element> list;
    for (const QString& text : texts) {
        if (std::optional<Element> element = elementFromText<Element>(text))
            list.append(std::move(*element));
    }
    return list;
}

} // namespace cache_text
