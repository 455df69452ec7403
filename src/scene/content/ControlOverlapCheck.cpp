#include "scene/content/ControlOverlapCheck.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "platform/content/ContentChecker.h"
#include "platform/ui/UIRect.h"
#include "scene/content/ScreenContent.h"
#include "scene/ui/LayoutWalk.h"

namespace scene {

namespace {

// A button as the check sees it: where it is, when it can be pressed and what it never shows with.
struct Control {
    const UIElementDef* def = nullptr;
    engine::Rect box;
    size_t order = 0;                    // drawing order over every canvas
    const UIElementDef* screen = nullptr;  // the screen on top it belongs to, or none
    std::set<std::string> chain;         // its own name and its parents'
    std::set<std::string> insteadOf;     // what it or a parent shows in place of
};

struct Screen {
    const UIElementDef* def = nullptr;
    size_t order = 0;
};

// Everything the walk finds, in drawing order.
struct Walked {
    std::vector<Control> controls;
    std::vector<Screen> screens;
    std::set<std::string> names;
    std::vector<const UIElementDef*> withInsteadOf;
};

// The layouts in the order the game draws their canvases: by sorting order, ties in file order.
std::vector<UILayoutDef> InDrawingOrder(std::vector<UILayoutDef> layouts) {
    std::stable_sort(layouts.begin(), layouts.end(),
                     [](const UILayoutDef& a, const UILayoutDef& b) { return a.sortingOrder < b.sortingOrder; });
    return layouts;
}

bool FillsTheFrame(engine::Rect box) {
    return box.w >= engine::UIRect::kFrame.w && box.h >= engine::UIRect::kFrame.h;
}

Control ControlOf(const LaidOutElement& element, size_t order) {
    Control control;
    control.def = &element.def;
    control.box = element.box;
    control.order = order;
    for (const LaidOutElement* at = &element; at; at = at->parent) {
        control.chain.insert(at->def.name);
        control.insteadOf.insert(at->def.insteadOf.begin(), at->def.insteadOf.end());
        if (!control.screen && !at->def.back.empty()) control.screen = &at->def;
    }
    return control;
}

Walked Walk(const std::vector<UILayoutDef>& layouts) {
    Walked walked;
    size_t order = 0;
    ForEachLaidOut(layouts, [&](const LaidOutElement& element) {
        const UIElementDef& def = element.def;
        walked.names.insert(def.name);
        if (!def.insteadOf.empty()) walked.withInsteadOf.push_back(&def);
        if (!def.back.empty()) walked.screens.push_back({&def, order});
        if (def.kind == UIElementKind::Button && !FillsTheFrame(element.box))
            walked.controls.push_back(ControlOf(element, order));
        ++order;
    });
    return walked;
}

bool Meets(const std::set<std::string>& names, const std::set<std::string>& chain) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) { return chain.count(name) > 0; });
}

// Both can show at the same time: neither holds the other, and neither shows in place of the other.
bool ShownTogether(const Control& a, const Control& b) {
    return !a.chain.count(b.def->name) && !b.chain.count(a.def->name) && !Meets(a.insteadOf, b.chain) &&
           !Meets(b.insteadOf, a.chain);
}

// The buttons a press can reach while `screen` is on top (none: nothing on top): its own, and the
// ones outside every screen drawn over it.
std::vector<const Control*> Reachable(const Walked& walked, const Screen* screen) {
    std::vector<const Control*> reachable;
    for (const Control& control : walked.controls) {
        const bool own = control.screen == (screen ? screen->def : nullptr);
        const bool over = screen && !control.screen && control.order > screen->order;
        if (own || over) reachable.push_back(&control);
    }
    return reachable;
}

std::string Place(const UIElementDef& def) { return def.file + ":" + std::to_string(def.line); }

void CheckScreen(const Walked& walked, const Screen* screen, std::set<std::pair<std::string, std::string>>& reported,
                 std::vector<engine::ContentError>& errors) {
    const std::vector<const Control*> reachable = Reachable(walked, screen);
    for (size_t i = 0; i < reachable.size(); ++i)
        for (size_t j = i + 1; j < reachable.size(); ++j) {
            const Control& under = *reachable[i];
            const Control& over = *reachable[j];
            if (!Overlap(under.box, over.box) || !ShownTogether(under, over)) continue;
            if (!reported.insert({under.def->name, over.def->name}).second) continue;
            errors.push_back({over.def->file, over.def->line,
                              "the button \"" + over.def->name + "\" overlaps \"" + under.def->name + "\" (" +
                                  Place(*under.def) + ") " +
                                  (screen ? "on \"" + screen->def->name + "\"" : std::string("with nothing on top")) +
                                  ": a press where they meet reaches only one of them"});
        }
}

}  // namespace

std::vector<engine::ContentError> CheckControlOverlaps(const std::vector<UILayoutDef>& layouts) {
    const std::vector<UILayoutDef> drawn = InDrawingOrder(layouts);
    const Walked walked = Walk(drawn);
    std::vector<engine::ContentError> errors;
    for (const UIElementDef* def : walked.withInsteadOf)
        for (const std::string& name : def->insteadOf)
            if (!walked.names.count(name))
                errors.push_back({def->file, def->line,
                                  "\"" + def->name + "\" shows instead of \"" + name + "\", which is no element"});
    std::set<std::pair<std::string, std::string>> reported;
    CheckScreen(walked, nullptr, reported, errors);
    for (const Screen& screen : walked.screens) CheckScreen(walked, &screen, reported, errors);
    return errors;
}

void RegisterControlOverlapCheck(engine::ContentChecker& checker, OperationsRegistrar registerOperations) {
    checker.Register("control overlaps", [registerOperations](const std::filesystem::path& dir) {
        return CheckControlOverlaps(ScreenContent::Load(dir, registerOperations).layouts);
    });
}

}  // namespace scene
