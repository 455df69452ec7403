#include "scene/content/TextFitCheck.h"

#include <cmath>
#include <string>

#include "platform/content/ContentChecker.h"
#include "platform/render/TextFit.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIRect.h"
#include "scene/ui/ButtonLabel.h"
#include "scene/ui/LayoutWalk.h"
#include "scene/ui/UILayoutBuilder.h"

namespace scene {

namespace {

// One text as a player sees it in one language.
struct ShownText {
    const UIElementDef& def;
    engine::Rect box;
    const LaidOutElement* badge;  // the round badge it sits on, if any
    std::string words;
    std::string language;  // the table it comes from, or "every language"
};

// A line as the renderer draws it: the size it is fitted to, its width and height.
struct DrawnLine {
    int size = 0;
    int width = 0;
    int height = 0;
};

std::string Pixels(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

float DesignSize(const UIElementDef& def) {
    const float fallback =
        def.kind == UIElementKind::Button ? engine::UIFactory::kButtonFontSize : UILayoutBuilder::kTextSize;
    return def.style.fontSize.value_or(fallback);
}

const LaidOutElement* RoundBadge(const LaidOutElement& element) {
    const LaidOutElement* parent = element.parent;
    return parent && parent->def.style.art == std::string("circle") ? parent : nullptr;
}

// The problem with a line drawn in its box, or empty when it fits.
std::string Misfit(const ShownText& shown, const DrawnLine& line, int designSize) {
    const engine::Rect box = shown.box;
    if (line.size < std::ceil(designSize * kSmallestTextShare))
        return "shrinks to " + std::to_string(line.size) + " px to fit its " + Pixels(box.w) + " px box, below " +
               Pixels(kSmallestTextShare * 100.0f) + " % of its " + std::to_string(designSize) + " px";
    if (line.width > box.w)
        return "is " + std::to_string(line.width) + " px wide and spills out of its " + Pixels(box.w) + " px box";
    if (line.height > box.h)
        return "is " + std::to_string(line.height) + " px high and spills out of its " + Pixels(box.h) + " px box";
    if (shown.badge) {
        // The line's corners, from the badge's centre, must lie inside its circle.
        const engine::Rect round = shown.badge->box;
        const float radius = std::min(round.w, round.h) * 0.5f;
        const float halfWidth = line.width * 0.5f + std::abs(box.x + box.w * 0.5f - (round.x + round.w * 0.5f));
        const float halfHeight = line.height * 0.5f + std::abs(box.y + box.h * 0.5f - (round.y + round.h * 0.5f));
        if (std::hypot(halfWidth, halfHeight) > radius)
            return "is " + std::to_string(line.width) + " x " + std::to_string(line.height) +
                   " px and spills out of the round \"" + shown.badge->def.name + "\" (" + Pixels(radius * 2.0f) +
                   " px across)";
    }
    return {};
}

void CheckShown(const ShownText& shown, engine::TextFit& fit, float textScale,
                std::vector<engine::ContentError>& errors) {
    const int designSize = static_cast<int>(std::lround(DesignSize(shown.def) * textScale));
    DrawnLine line;
    line.size = fit.FittedPixelSize(shown.words, designSize, shown.box.w);
    line.width = fit.Width(shown.words, line.size);
    line.height = fit.LineHeight(line.size);
    const std::string misfit = Misfit(shown, line, designSize);
    if (misfit.empty()) return;
    errors.push_back({shown.def.file, shown.def.line,
                      "\"" + shown.def.name + "\" in " + shown.language + " (\"" + shown.words + "\") " + misfit});
}

// The box a text is drawn in: a text's own, a button's label's inside the button.
engine::Rect TextBox(const LaidOutElement& element) {
    if (element.def.kind != UIElementKind::Button) return element.box;
    return engine::UIRect(ButtonLabelLayout(element.def)).LayoutIn(element.box);
}

}  // namespace

std::vector<engine::ContentError> CheckTextFit(const ScreenContent& screens, engine::TextFit& fit, float textScale) {
    std::vector<engine::ContentError> errors;
    if (!fit.HasFont()) {
        errors.push_back({"ui", 0, "no font to measure the texts with: the game's font (DejaVu Sans) is missing"});
        return errors;
    }
    ForEachLaidOut(screens.layouts, [&](const LaidOutElement& element) {
        const UIElementDef& def = element.def;
        if (def.kind != UIElementKind::Text && def.kind != UIElementKind::Button) return;
        const engine::Rect box = TextBox(element);
        const LaidOutElement* badge = RoundBadge(element);
        if (!def.textEntry) {
            if (!def.text.empty()) CheckShown({def, box, badge, def.text, "every language"}, fit, textScale, errors);
            return;
        }
        for (const engine::LocaleStrings& locale : screens.locales)
            if (const std::string* words = EntryText(locale, *def.textEntry); words && !words->empty())
                CheckShown({def, box, badge, *words, TableFile(locale)}, fit, textScale, errors);
    });
    return errors;
}

void RegisterTextFitCheck(engine::ContentChecker& checker, OperationsRegistrar registerOperations) {
    checker.Register("text fit", [registerOperations](const std::filesystem::path& dir) {
        engine::TextFit fit;
        return CheckTextFit(ScreenContent::Load(dir, registerOperations), fit, 1.0f);
    });
}

}  // namespace scene
