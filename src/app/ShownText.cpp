/*
 * Turns an object name into the single line of text its label shows, or into an error that says
 * why there is none. TargetLocator picks the object. A Text on that object decides the answer by
 * itself; without one, the descendants are searched and exactly one shown label has to turn up.
 */
#include "app/ShownText.h"

#include "app/TargetLocator.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

#include <vector>

namespace {
bool IsShownLabel(const Text* text)
{
    return text && text->enabled() && TargetLocator::IsShown(text->gameObject());
}

void CollectShownLabels(const GameObject& object, std::vector<const Text*>& out)
{
    // A child whose own label is disabled is still searched, because objects below it can be shown
    // in their own right.
    for (const GameObject* child : object.children()) {
        if (const Text* text = child->GetComponent<Text>(); IsShownLabel(text)) out.push_back(text);
        CollectShownLabels(*child, out);
    }
}

std::string OneLine(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The \r of a \r\n pair is dropped so that the pair gives one mark, not two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n' || text[i] == '\r')
            out += "\\n";
        else
            out += text[i];
    }
    return out;
}
} // namespace

ShownText::Result ShownText::Of(const Engine& engine, const std::string& name)
{
    std::string error;
    int shown = 0;
    GameObject* object = TargetLocator::Find(engine, name, error, &shown);
    if (!object) return {{}, error};
    // stdout keeps the text alone; which of the same-named objects was read goes to the log.
    if (shown > 1)
        EngineLog::Info("text " + name + ": " + std::to_string(shown) + " shown objects have this name; read " +
                        TargetLocator::Path(*object));
    if (const Text* own = object->GetComponent<Text>()) {
        // A disabled label ends the request here; labels inside the object are not tried.
        if (!own->enabled()) return {{}, "'" + name + "' is hidden"};
        return {OneLine(own->PlainText()), {}};
    }
    std::vector<const Text*> inside;
    CollectShownLabels(*object, inside);
    if (inside.empty()) return {{}, "'" + name + "' shows no text"};
    if (inside.size() > 1) {
        std::string names;
        for (const Text* text : inside) names += (names.empty() ? "" : ", ") + text->gameObject().name;
        return {{},
                "'" + name + "' holds " + std::to_string(inside.size()) + " shown texts (" + names +
                    "); name one of them"};
    }
    return {OneLine(inside.front()->PlainText()), {}};
}
