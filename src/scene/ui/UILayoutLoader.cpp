/*
 * Reads interface layouts from JSON text into UILayoutDef values and gathers problems in a
 * caller's error list instead of stopping at the first. LoadFolder sorts the files and passes each
 * to LoadFile, which calls Parse through a memo; Parse has ElementReader walk the element tree
 * recursively. What one file can show by itself, such as ranges and keys, is checked during that
 * walk. References between elements wait for CheckTogether, which needs all layouts in place,
 * because a button may name a panel from another file. A returned layout may therefore still have
 * errors, and callers must look at the list too.
 */
#include "scene/ui/UILayoutLoader.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "platform/content/ContentFile.h"
#include "platform/content/ContentReader.h"
#include "platform/content/JsonContent.h"
#include "platform/content/ParsedFileMemo.h"
#include "platform/scene/OperationRegistry.h"
#include "scene/ui/ColorText.h"
#include "scene/ui/UIAnimations.h"
#include "scene/ui/UIArt.h"
#include "scene/ui/UIFieldBinder.h"

namespace scene {

namespace {

using Pointer = engine::ContentReader::Pointer;

// Reference pixels a layout may reach beyond the 1280 x 720 frame (for slide-ins from off screen).
constexpr double kFarthest = 4000.0;
// Nesting deeper than this is a mistake in the file, not a design.
constexpr int kDeepest = 16;

// The separator goes in only once `out` holds something, so {"a", "b"} becomes "a, b" and an empty
// list gives an empty text.
std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

// The match is exact, so "Left" gives nothing; ReadStyle turns that into an error.
std::optional<engine::TextAlign> ParseAlign(const std::string& text) {
    if (text == "left") return engine::TextAlign::Left;
    if (text == "center") return engine::TextAlign::Center;
    if (text == "right") return engine::TextAlign::Right;
    return std::nullopt;
}

// Reads the elements of one file; every problem goes to the shared error list.
class ElementReader {
public:
    // The reader and the operations are held by reference and must outlive this object; the file
    // name is its own copy.
    ElementReader(engine::ContentReader& reader, const engine::OperationRegistry& operations, std::string file)
        : reader_(reader), operations_(operations), file_(std::move(file)) {}

    // Calls Read for each entry, and Read calls back here for children. An entry that Read refuses
    // is left out with everything below it, while the others keep their order in the file.
    std::vector<UIElementDef> ReadList(const Pointer& at, int depth) {
        std::vector<UIElementDef> out;
        const nlohmann::json* list = reader_.RequireArray(at);
        if (!list) return out;
        for (size_t i = 0; i < list->size(); ++i)
            if (std::optional<UIElementDef> element = Read(at / i, depth)) out.push_back(std::move(*element));
        return out;
    }

private:
    // Gives nothing only when the entry is no object or has no usable kind. After any other
    // problem it goes on, so one pass reports as many mistakes of an element as it can.
    std::optional<UIElementDef> Read(const Pointer& at, int depth) {
        if (!reader_.RequireObject(at)) return std::nullopt;
        // A new key has to be added here as well as in the method that reads it, or layouts using
        // it are reported as having an unknown key.
        reader_.RejectUnknownKeys(at, {"name",    "kind",   "anchor",  "pivot",     "offset",   "size",     "stretch",
                                       "margins", "style",  "text",    "textEntry", "onClick",  "animator", "bind",
                                       "hidden",  "active", "raycast", "grid",      "children", "note",     "back",
                                       "insteadOf", "fillsFrom"});
        UIElementDef def;
        def.file = file_;
        // File and line are stored in the element because CollectNames and CheckArguments report
        // problems after the reader and its content are gone.
        def.line = reader_.Content().LineOf(at);
        def.name = reader_.GetString(at, "name").value_or("");
        // An absent name skips this check. A name of the wrong type has already become empty
        // through value_or, so it is caught here.
        if (reader_.Find(at / "name") && (def.name.empty() || def.name.find('/') != std::string::npos))
            reader_.Error(at / "name", "\"name\" must be a non-empty name without '/'");
        // The kind comes before the other parts because ReadText, ReadClicks, ReadFlags and
        // ReadBack decide by def.kind what is allowed.
        const std::optional<UIElementKind> kind = ReadKind(at);
        if (!kind) return std::nullopt;
        def.kind = *kind;
        ReadLayout(at, def);
        ReadStyle(at, def);
        ReadText(at, def);
        ReadClicks(at, def);
        ReadAnimator(at, def);
        ReadFlags(at, def);
        ReadGrid(at, def);
        if (reader_.Find(at / "children")) {
            // Top-level elements have depth 0, so an element at depth 16 is still read but its
            // children are refused. This also bounds the recursion between Read and ReadList.
            if (depth >= kDeepest)
                reader_.Error(at / "children", "elements nest deeper than " + std::to_string(kDeepest) + " levels");
            else
                def.children = ReadList(at / "children", depth + 1);
        }
        return def;
    }

    std::optional<UIElementKind> ReadKind(const Pointer& at) {
        const std::optional<std::string> name = reader_.GetString(at, "kind");
        if (!name) return std::nullopt;
        std::optional<UIElementKind> kind = ParseElementKind(*name);
        if (!kind)
            reader_.Error(at / "kind", "\"kind\" must be one of panel, image, text, button (got \"" + *name + "\")");
        return kind;
    }

    // Gives nothing both for an absent key and for a bad value, but only the bad value adds an
    // error, so callers can put value_or behind it. Both limits are allowed values. With limits 0
    // and 1, [0.5, 1.2] is reported and the caller's default is used.
    std::optional<engine::Vec2> ReadPair(const Pointer& at, const std::string& key, double min, double max) {
        const nlohmann::json* value = reader_.Find(at / key);
        if (!value) return std::nullopt;
        // The order of the tests matters: the size means a pair only once the value is known to be
        // an array, and get<double>() throws on anything that is not a number.
        const bool ok = value->is_array() && value->size() == 2 &&
                        std::all_of(value->begin(), value->end(), [&](const nlohmann::json& v) {
                            return v.is_number() && v.get<double>() >= min && v.get<double>() <= max;
                        });
        if (ok) return engine::Vec2{(*value)[0].get<float>(), (*value)[1].get<float>()};
        std::ostringstream message;
        message << "\"" << key << "\" must be two numbers from " << min << " to " << max;
        reader_.Error(at / key, message.str());
        return std::nullopt;
    }

    void ReadLayout(const Pointer& at, UIElementDef& def) {
        engine::UILayout& layout = def.layout;
        layout.anchor = ReadPair(at, "anchor", 0.0, 1.0).value_or(engine::Vec2{0.5f, 0.5f});
        // The anchor must be read first, since it is the default pivot: with "anchor": [1, 0] and
        // no pivot, the pivot is (1, 0) too.
        layout.pivot = ReadPair(at, "pivot", 0.0, 1.0).value_or(layout.anchor);
        layout.offset = ReadPair(at, "offset", -kFarthest, kFarthest).value_or(engine::Vec2{});
        layout.stretch = reader_.GetBool(at, "stretch", false).value_or(false);
        // A size that is present but malformed was already reported by ReadPair. The second test
        // looks for the key itself, so that only a truly absent size gets the "needs" message, and
        // only without stretch.
        if (const std::optional<engine::Vec2> size = ReadPair(at, "size", 0.0, kFarthest))
            layout.size = *size;
        else if (!layout.stretch && !reader_.Find(at / "size"))
            reader_.Error(at, "element \"" + def.name + "\" needs \"size\" (or \"stretch\": true)");
        ReadMargins(at, layout);
    }

    // Works on all four values or none: one bad entry leaves the layout's margins as they were.
    // Negative margins are allowed, down to -4000.
    void ReadMargins(const Pointer& at, engine::UILayout& layout) {
        const nlohmann::json* value = reader_.Find(at / "margins");
        if (!value) return;
        const bool ok = value->is_array() && value->size() == 4 &&
                        std::all_of(value->begin(), value->end(), [](const nlohmann::json& v) {
                            return v.is_number() && std::abs(v.get<double>()) <= kFarthest;
                        });
        if (!ok) {
            reader_.Error(at / "margins", "\"margins\" must be four numbers [left, top, right, bottom]");
            return;
        }
        // The order in the file is left, top, right, bottom, and it is carried over position by
        // position.
        layout.margins = {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(),
                          (*value)[3].get<float>()};
    }

    // A container that places its children in rows of cells.
    void ReadGrid(const Pointer& element, UIElementDef& def) {
        // Without the key def.grid stays unset, which is how an element without a grid is told
        // from one with default values.
        if (!reader_.Find(element / "grid")) return;
        const Pointer at = element / "grid";
        if (!reader_.RequireObject(at) || !reader_.RequireFields(at, {"cell", "columns"})) return;
        reader_.RejectUnknownKeys(at, {"cell", "spacing", "columns"});
        UIGridDef grid;
        // A bad cell or spacing is reported by ReadPair and the default from UIGridDef stays.
        // Cells start at 1 pixel, so they can't be empty, while spacing may be 0.
        grid.cell = ReadPair(at, "cell", 1.0, kFarthest).value_or(grid.cell);
        grid.spacing = ReadPair(at, "spacing", 0.0, kFarthest).value_or(grid.spacing);
        grid.columns = static_cast<int>(reader_.GetInt(at, "columns", 1, 100).value_or(grid.columns));
        def.grid = grid;
    }

    // An absent or empty colour counts as unset without an error here; a text that ParseColorText
    // refuses is reported and also leaves the colour unset.
    std::optional<engine::Color> ReadColor(const Pointer& at, const std::string& key) {
        const std::optional<std::string> text = reader_.GetString(at, key, std::string());
        if (!text || text->empty()) return std::nullopt;
        std::optional<engine::Color> color = ParseColorText(*text);
        if (!color) reader_.Error(at / key, "\"" + key + "\" must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return color;
    }

    void ReadStyle(const Pointer& element, UIElementDef& def) {
        if (!reader_.Find(element / "style")) return;
        const Pointer at = element / "style";
        if (!reader_.RequireObject(at)) return;
        reader_.RejectUnknownKeys(at, {"color", "textColor", "fontSize", "align", "art", "radius", "border",
                                       "borderWidth", "preserveAspect"});
        UIStyle& style = def.style;
        style.color = ReadColor(at, "color");
        style.textColor = ReadColor(at, "textColor");
        style.border = ReadColor(at, "border");
        // The size is assigned only when the key is there, so that otherwise the optional stays
        // empty and the kind's default applies. Radius and borderWidth are plain numbers, for
        // which 0 already means none.
        if (reader_.Find(at / "fontSize"))
            style.fontSize = static_cast<float>(*reader_.GetNumber(at, "fontSize", 6, 200, 24));
        style.radius = static_cast<float>(*reader_.GetNumber(at, "radius", 0, 1000, 0));
        style.borderWidth = static_cast<float>(*reader_.GetNumber(at, "borderWidth", 0, 100, 0));
        style.preserveAspect = *reader_.GetBool(at, "preserveAspect", false);
        // An empty text leaves the alignment unset. An unknown one is reported and leaves it unset
        // as well, because ParseAlign's empty result is stored before the test.
        if (const std::optional<std::string> align = reader_.GetString(at, "align", std::string());
            align && !align->empty()) {
            style.align = ParseAlign(*align);
            if (!style.align) reader_.Error(at / "align", "\"align\" must be one of left, center, right");
        }
        // Only names that UIArt knows reach style.art; for others the error lists the known icons,
        // so the layout's writer can pick one.
        if (const std::optional<std::string> art = reader_.GetString(at, "art", std::string()); art && !art->empty()) {
            if (UIArt::IsIcon(*art))
                style.art = *art;
            else
                reader_.Error(at / "art", "unknown art \"" + *art + "\" (known: " + Joined(UIArt::IconNames()) + ")");
        }
    }

    // On panels and images each of the two keys gets its own error and neither value is stored. An
    // entry id is at most 1,000,000,000, which fits a 32-bit int, so the narrowing cast loses
    // nothing.
    void ReadText(const Pointer& at, UIElementDef& def) {
        const bool wordy = def.kind == UIElementKind::Text || def.kind == UIElementKind::Button;
        for (const char* key : {"text", "textEntry"})
            if (!wordy && reader_.Find(at / key))
                reader_.Error(at / key, std::string("\"") + key + "\" is only for text and button elements");
        if (!wordy) return;
        def.text = reader_.GetString(at, "text", std::string()).value_or("");
        if (reader_.Find(at / "textEntry"))
            if (const std::optional<int64_t> id = reader_.GetInt(at, "textEntry", 1, 1'000'000'000))
                def.textEntry = static_cast<int>(*id);
    }

    // A button must have calls, and other kinds must not. Both a missing "onClick" and an empty
    // list are errors for a button.
    void ReadClicks(const Pointer& at, UIElementDef& def) {
        const bool button = def.kind == UIElementKind::Button;
        if (!reader_.Find(at / "onClick")) {
            if (button) reader_.Error(at, "button \"" + def.name + "\" needs \"onClick\"");
            return;
        }
        if (!button) {
            reader_.Error(at / "onClick", "\"onClick\" is only for buttons");
            return;
        }
        const nlohmann::json* calls = reader_.RequireArray(at / "onClick");
        if (!calls) return;
        if (calls->empty()) reader_.Error(at / "onClick", "button \"" + def.name + "\" calls nothing");
        for (size_t i = 0; i < calls->size(); ++i) ReadCall(at / "onClick" / i, def);
    }

    // Only calls to registered operations are kept in def.onClick. The argument is stored
    // unchecked, because the element it names may be read later; CheckArguments looks it up.
    void ReadCall(const Pointer& at, UIElementDef& def) {
        if (!reader_.RequireObject(at)) return;
        reader_.RejectUnknownKeys(at, {"call", "arg"});
        UICall call;
        // This is the line of the single call, not of the button, so a wrong argument in a long
        // list is reported where it stands.
        call.line = reader_.Content().LineOf(at);
        call.operation = reader_.GetString(at, "call").value_or("");
        call.argument = reader_.GetString(at, "arg", std::string()).value_or("");
        if (call.operation.empty()) return;
        if (!operations_.Has(call.operation)) {
            reader_.Error(at / "call",
                          "button \"" + def.name + "\" calls unknown operation \"" + call.operation + "\"");
            return;
        }
        def.onClick.push_back(std::move(call));
    }

    // Afterwards def.animator is either empty or one of the presets, since an unknown name is
    // cleared once it is reported.
    void ReadAnimator(const Pointer& at, UIElementDef& def) {
        def.animator = reader_.GetString(at, "animator", std::string()).value_or("");
        const auto& presets = UIAnimations::Names();
        if (!def.animator.empty() && std::find(presets.begin(), presets.end(), def.animator) == presets.end()) {
            reader_.Error(at / "animator",
                          "unknown animator \"" + def.animator + "\" (known: " + Joined(presets) + ")");
            def.animator.clear();
        }
    }

    void ReadFlags(const Pointer& at, UIElementDef& def) {
        def.active = *reader_.GetBool(at, "active", true);
        // Assigned only when the key is present, so an element that says nothing about raycast
        // stays distinguishable from one that sets it to false.
        if (reader_.Find(at / "raycast")) def.raycast = reader_.GetBool(at, "raycast", false);
        if (reader_.Find(at / "hidden")) {
            def.hidden = *reader_.GetBool(at, "hidden", false);
            if (def.kind != UIElementKind::Panel)
                reader_.Error(at / "hidden", "\"hidden\" is only for panels (use \"active\": false)");
        }
        // The note's text is dropped; the read matters only for what the reader reports about it.
        if (reader_.Find(at / "note")) reader_.GetString(at, "note");
        ReadBack(at, def);
        ReadInsteadOf(at, def);
        ReadFillsFrom(at, def);
        // This return ends the method for elements without "bind", so any further flag has to be
        // read above it.
        if (!reader_.Find(at / "bind")) return;
        const nlohmann::json* names = reader_.RequireArray(at / "bind");
        if (!names) return;
        for (size_t i = 0; i < names->size(); ++i) {
            // A bad entry is reported at its own index and skipped; the good names around it are
            // still taken.
            if ((*names)[i].is_string() && !(*names)[i].get<std::string>().empty())
                def.bind.push_back((*names)[i].get<std::string>());
            else
                reader_.Error(at / "bind" / i, "\"bind\" must list names");
        }
    }

    // "back": one button's name, or a list of them (the first that can be pressed counts).
    void ReadBack(const Pointer& at, UIElementDef& def) {
        // The line is kept for CheckArguments, which later tests that each name belongs to a
        // button. A "back" on another kind is reported, but its names are still read and so still
        // checked.
        if (!reader_.Find(at / "back")) return;
        def.backLine = reader_.Content().LineOf(at / "back");
        if (def.kind != UIElementKind::Panel) reader_.Error(at / "back", "\"back\" is only for panels");
        def.back = ReadNames(at / "back", "\"back\" must name a button or list buttons");
    }

    // "insteadOf": the elements this one shows in place of, never beside (one name or a list).
    void ReadInsteadOf(const Pointer& at, UIElementDef& def) {
        if (!reader_.Find(at / "insteadOf")) return;
        def.insteadOf = ReadNames(at / "insteadOf", "\"insteadOf\" must name an element or list elements");
    }

    // "fillsFrom": the content list the game fills a text from, for the text-fit check to measure.
    void ReadFillsFrom(const Pointer& at, UIElementDef& def) {
        // A wrong value is reported yet stays in the element. The message spells out the accepted
        // word, so it has to change together with kFillsFromMissions.
        if (!reader_.Find(at / "fillsFrom")) return;
        def.fillsFrom = reader_.GetString(at, "fillsFrom").value_or("");
        if (def.fillsFrom != kFillsFromMissions) reader_.Error(at / "fillsFrom", "\"fillsFrom\" must be \"missions\"");
    }

    // A name or a list of names; anything else is an error.
    std::vector<std::string> ReadNames(const Pointer& at, const std::string& wrong) {
        const nlohmann::json* value = reader_.Find(at);
        // Wrapping a lone value lets one loop serve both forms: "closeButton" becomes
        // ["closeButton"], and a lone 5 becomes [5] and fails the string test. An empty list gives
        // no names and no error.
        const nlohmann::json list = value->is_array() ? *value : nlohmann::json::array({*value});
        std::vector<std::string> names;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].is_string() && !list[i].get<std::string>().empty())
                names.push_back(list[i].get<std::string>());
            else
                reader_.Error(at, wrong);
        }
        return names;
    }

    engine::ContentReader& reader_;
    const engine::OperationRegistry& operations_;
    std::string file_;
};

// The operations whose argument names an element, and the kind that element must be.
const std::map<std::string, UIElementKind>& NamedArguments() {
    // Built once, on the first call. CheckArguments tests the arguments of these operations only;
    // an operation that takes an element's name needs an entry here to be covered.
    static const std::map<std::string, UIElementKind> table{
        {"UIManager._ShowCanvas", UIElementKind::Panel},
        {"UIManager._HideCanvas", UIElementKind::Panel},
        {"UIManager._ShowAnimCanvas", UIElementKind::Panel},
        {"UIManager._HideAnimCanvas", UIElementKind::Panel},
        {"GameManager.PanelOn", UIElementKind::Panel},
        {"GameManager.PanelOff", UIElementKind::Panel},
        {"UIManager._ChangeIndexTitleText", UIElementKind::Text},
    };
    return table;
}

// Where a name was first used. `def` is null for a canvas, and otherwise points into the layouts
// being checked, so those vectors must not change while the map is in use.
struct Placed {
    const UIElementDef* def = nullptr;
    std::string file;
    int line = 0;
};

// Names and bound names of all elements, and the canvas names put in beforehand, share one map, so
// a bound name may not repeat another element's name either.
void CollectNames(const std::vector<UIElementDef>& elements, std::map<std::string, Placed>& names,
                  std::vector<engine::ContentError>& errors) {
    for (const UIElementDef& def : elements) {
        std::vector<std::string> own{def.name};
        own.insert(own.end(), def.bind.begin(), def.bind.end());
        for (const std::string& name : own) {
            if (name.empty()) continue;
            // emplace keeps the existing entry, so the first user owns the name. If "score" stands
            // at hud.json:12 and again at shop.json:30, the error is placed at shop.json:30 and
            // points to hud.json:12.
            auto [it, fresh] = names.emplace(name, Placed{&def, def.file, def.line});
            if (!fresh)
                errors.push_back({def.file, def.line,
                                  "name \"" + name + "\" is already used at " + it->second.file + ":" +
                                      std::to_string(it->second.line)});
        }
        CollectNames(def.children, names, errors);
    }
}

// Needs the finished map from CollectNames; run earlier, it would report names that simply had not
// been collected yet.
void CheckArguments(const std::vector<UIElementDef>& elements, const std::map<std::string, Placed>& names,
                    std::vector<engine::ContentError>& errors) {
    for (const UIElementDef& def : elements) {
        for (const UICall& call : def.onClick) {
            auto rule = NamedArguments().find(call.operation);
            if (rule == NamedArguments().end()) continue;
            auto target = names.find(call.argument);
            // Passes only if the name exists, belongs to an element and has the right kind.
            // PanelOn with a button's name fails on the kind, and with a canvas name it fails on
            // the null `def`.
            if (target != names.end() && target->second.def && target->second.def->kind == rule->second) continue;
            errors.push_back({def.file, call.line,
                              "\"" + call.operation + "\" needs the name of a " + ElementKindName(rule->second) +
                                  ", and \"" + call.argument + "\" is none"});
        }
        for (const std::string& back : def.back) {
            auto target = names.find(back);
            if (target != names.end() && target->second.def && target->second.def->kind == UIElementKind::Button)
                continue;
            errors.push_back({def.file, def.backLine, "\"back\" of \"" + def.name + "\" needs the name of a button, and \"" +
                                                          back + "\" is none"});
        }
        CheckArguments(def.children, names, errors);
    }
}

}  // namespace

// Gives nothing when the text can't be parsed or its root is no object. In other cases a layout
// comes back, with any problems added to `errors`, so having a value does not mean it was free of
// mistakes.
std::optional<UILayoutDef> UILayoutLoader::Parse(std::string_view text, const std::string& file,
                                                 const engine::OperationRegistry& operations,
                                                 std::vector<engine::ContentError>& errors) {
    std::optional<engine::JsonContent> content = engine::JsonContent::Parse(text, file, errors);
    if (!content) return std::nullopt;
    engine::ContentReader reader(*content, errors);
    const Pointer root;
    if (!reader.RequireObject(root)) return std::nullopt;
    reader.RejectUnknownKeys(root, {"formatVersion", "canvas", "sortingOrder", "elements", "note"});
    // The result is not used to stop, so the rest of the file is read and reported whatever the
    // version.
    reader.CheckFormatVersion(kFormatVersion);
    UILayoutDef layout;
    layout.file = file;
    layout.canvas = reader.GetString(root, "canvas").value_or("");
    layout.sortingOrder = static_cast<int>(*reader.GetInt(root, "sortingOrder", -1000, 1000, 0));
    // The reader objects live only for this call. The layout holds its own strings and line
    // numbers, so it can be kept after the parsed content is gone.
    ElementReader elements(reader, operations, file);
    layout.elements = elements.ReadList(root / "elements", 0);
    return layout;
}

std::optional<UILayoutDef> UILayoutLoader::LoadFile(const std::filesystem::path& file,
                                                    const engine::OperationRegistry& operations,
                                                    std::vector<engine::ContentError>& errors) {
    // The content check and the game read every layout; a layout reads the same while its text and
    // the operations its buttons may call are the same.
    static engine::ParsedFileMemo<std::optional<UILayoutDef>> memo;
    // The registered names are part of the memo's key, because the same text can pass or fail
    // depending on them. The line break after each name keeps lists apart: "ab", "c" and "a", "bc"
    // would otherwise both read "abc".
    std::string operationNames;
    for (const std::string& name : operations.Names()) operationNames.append(name).append(1, '\n');
    // The outer optional says whether the memo delivered a result, the inner one whether Parse
    // produced a layout. Parse reports into the list the memo hands it, not directly into
    // `errors`.
    std::optional<std::optional<UILayoutDef>> read =
        memo.Load(file, operationNames, errors, [&](std::string_view text, std::vector<engine::ContentError>& found) {
            return Parse(text, file.string(), operations, found);
        });
    // Both kinds of absence become one empty result for the caller.
    return read ? std::move(*read) : std::nullopt;
}

std::vector<UILayoutDef> UILayoutLoader::LoadFolder(const std::filesystem::path& folder,
                                                    const engine::OperationRegistry& operations,
                                                    std::vector<engine::ContentError>& errors) {
    std::vector<UILayoutDef> layouts;
    std::error_code failure;
    // The overload with an error code returns false instead of throwing, so a missing folder ends
    // as one entry in the list and an empty result.
    if (!std::filesystem::is_directory(folder, failure)) {
        errors.push_back({folder.string(), 0, "the layout folder is missing"});
        return layouts;
    }
    std::vector<std::filesystem::path> files;
    // Looks at this folder only, not at subfolders, and compares the extension exactly, so
    // "hud.JSON" is passed over.
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no guaranteed order. Sorting fixes the order of the layouts and
    // errors, and with it which file counts as the first user of a repeated name.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files)
        if (std::optional<UILayoutDef> layout = LoadFile(file, operations, errors))
            layouts.push_back(std::move(*layout));
    // Runs even when some files gave no layout, so one unreadable file can bring further errors
    // about buttons elsewhere that name its panels.
    CheckTogether(layouts, folder.string(), errors);
    return layouts;
}

// The three passes must stay in this order: canvas names, then element names, then the references,
// which may point forward to a later layout.
void UILayoutLoader::CheckTogether(const std::vector<UILayoutDef>& layouts, const std::string& where,
                                   std::vector<engine::ContentError>& errors) {
    std::map<std::string, Placed> names;
    for (const UILayoutDef& layout : layouts) {
        if (layout.canvas.empty()) continue;
        // A layout records no line for its canvas, so 1 stands in when an element's name collides
        // with it. The null pointer marks the entry as no element, which makes CheckArguments
        // refuse it as a target.
        auto [it, fresh] = names.emplace(layout.canvas, Placed{nullptr, layout.file, 1});
        if (!fresh)
            errors.push_back(
                {layout.file, 0, "canvas name \"" + layout.canvas + "\" is already used at " + it->second.file});
    }
    for (const UILayoutDef& layout : layouts) CollectNames(layout.elements, names, errors);
    for (const UILayoutDef& layout : layouts) CheckArguments(layout.elements, names, errors);
    UIFieldBinder::Check(layouts, where, errors);
}

}  // namespace scene
