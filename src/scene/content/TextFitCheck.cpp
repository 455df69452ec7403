#include "scene/content/TextFitCheck.h"

#include <cmath>
#include <map>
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

// An image beside a text (a coin before a price): it must not lie on the text's words.
struct Icon {
    const UIElementDef* def = nullptr;
    engine::Rect box;
};
using IconsBeside = std::map<const UIElementDef*, std::vector<Icon>>;

// One text as a player sees it in one language.
struct ShownText {
    const UIElementDef& def;
    engine::Rect box;
    const LaidOutElement* badge;     // the round badge it sits on, if any
    const std::vector<Icon>* icons;  // the images beside it
    std::string words;
    std::string language;  // the table it comes from, or "every language"
};

// A line as the renderer draws it: the size it is fitted to, its width and height.
struct DrawnLine {
    int size = 0;
    int width = 0;
    int height = 0;
};

constexpr float kIconHeightShare = 2.0f;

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

// Where the renderer draws a line in its box: aligned across, centred down.
engine::Rect LineBox(const ShownText& shown, const DrawnLine& line) {
    const engine::Rect box = shown.box;
    const float width = static_cast<float>(line.width), height = static_cast<float>(line.height);
    float x = box.x + (box.w - width) * 0.5f;
    const engine::TextAlign align = shown.def.style.align.value_or(engine::TextAlign::Center);
    if (align == engine::TextAlign::Left) x = box.x;
    if (align == engine::TextAlign::Right) x = box.x + box.w - width;
    return {x, box.y + (box.h - height) * 0.5f, width, height};
}

std::string CoveringIcon(const ShownText& shown, const DrawnLine& line) {
    if (!shown.icons) return {};
    const engine::Rect words = LineBox(shown, line);
    for (const Icon& icon : *shown.icons)
        if (icon.box.h <= kIconHeightShare * shown.box.h && Overlap(words, icon.box))
            return "lies under \"" + icon.def->name + "\" beside it: its words span " + Pixels(words.x) + " to " +
                   Pixels(words.x + words.w) + " px across, the image " + Pixels(icon.box.x) + " to " +
                   Pixels(icon.box.x + icon.box.w);
    return {};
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
    return CoveringIcon(shown, line);
}

DrawnLine Drawn(const ShownText& shown, engine::TextFit& fit, int designSize) {
    DrawnLine line;
    line.size = fit.FittedPixelSize(shown.words, designSize, shown.box.w);
    line.width = fit.Width(shown.words, line.size);
    line.height = fit.LineHeight(line.size);
    return line;
}

int DesignPixels(const ShownText& shown, float textScale) {
    return static_cast<int>(std::lround(DesignSize(shown.def) * textScale));
}

void Report(const ShownText& shown, const std::string& misfit, std::vector<engine::ContentError>& errors) {
    if (misfit.empty()) return;
    errors.push_back({shown.def.file, shown.def.line,
                      "\"" + shown.def.name + "\" in " + shown.language + " (\"" + shown.words + "\") " + misfit});
}

void CheckShown(const ShownText& shown, engine::TextFit& fit, float textScale,
                std::vector<engine::ContentError>& errors) {
    const int designSize = DesignPixels(shown, textScale);
    Report(shown, Misfit(shown, Drawn(shown, fit, designSize), designSize), errors);
}

// A text the game fills as it plays (a prize, a count) starts empty: beside an icon it is measured
// as a one-digit number, the least it shows, for the icon's sake only.
void CheckFilledBesideIcons(const ShownText& shown, engine::TextFit& fit, float textScale,
                            std::vector<engine::ContentError>& errors) {
    if (!shown.icons) return;
    Report(shown, CoveringIcon(shown, Drawn(shown, fit, DesignPixels(shown, textScale))), errors);
}

// A text the game fills from a content list: every line of the list, in every language, its number
// filled in as the game fills it.
void CheckFills(const ScreenContent& screens, const ShownText& text, engine::TextFit& fit, float textScale,
                std::vector<engine::ContentError>& errors) {
    const auto list = screens.fills.find(text.def.fillsFrom);
    if (list == screens.fills.end()) return;
    for (const auto& [entry, number] : list->second)
        for (const engine::LocaleStrings& locale : screens.locales) {
            const std::string* words = EntryText(locale, entry);
            if (!words || words->empty()) continue;
            std::string line = *words;
            if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, std::to_string(number));
            ShownText shown = text;
            shown.words = line;
            shown.language = TableFile(locale);
            CheckShown(shown, fit, textScale, errors);
        }
}

// The images of each parent (a canvas's top level under none) that have no children: the icons a
// text beside them must keep clear of, when no taller than kIconHeightShare of its box (a backdrop,
// a pattern or rays behind a title are taller); cards and pills hold their texts as children.
IconsBeside ImagesByParent(const std::vector<UILayoutDef>& layouts) {
    IconsBeside icons;
    ForEachLaidOut(layouts, [&icons](const LaidOutElement& element) {
        if (element.def.kind != UIElementKind::Image || !element.def.children.empty()) return;
        icons[element.parent ? &element.parent->def : nullptr].push_back({&element.def, element.box});
    });
    return icons;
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
    const IconsBeside icons = ImagesByParent(screens.layouts);
    ForEachLaidOut(screens.layouts, [&](const LaidOutElement& element) {
        const UIElementDef& def = element.def;
        if (def.kind != UIElementKind::Text && def.kind != UIElementKind::Button) return;
        const engine::Rect box = TextBox(element);
        const LaidOutElement* badge = RoundBadge(element);
        const auto beside = icons.find(element.parent ? &element.parent->def : nullptr);
        const std::vector<Icon>* nearby = beside == icons.end() ? nullptr : &beside->second;
        if (!def.fillsFrom.empty()) {
            CheckFills(screens, {def, box, badge, nearby, "", ""}, fit, textScale, errors);
            return;
        }
        if (!def.textEntry) {
            if (!def.text.empty())
                CheckShown({def, box, badge, nearby, def.text, "every language"}, fit, textScale, errors);
            else
                CheckFilledBesideIcons({def, box, badge, nearby, "0", "every language, filled in as it plays,"}, fit, textScale, errors);
            return;
        }
        for (const engine::LocaleStrings& locale : screens.locales)
            if (const std::string* words = EntryText(locale, *def.textEntry); words && !words->empty())
                CheckShown({def, box, badge, nearby, *words, TableFile(locale)}, fit, textScale, errors);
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
