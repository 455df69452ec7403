/*
 * Turns one JSON entry into an AnimalDef, section by section: identity, runner values, goods, then
 * look. Read drives the sections, which all fill the same def and put in a filler value where a
 * field fails. Success is not passed back by the sections; problems go to the shared error list,
 * and Read compares its length before and after to decide whether the entry is kept. Named choices
 * go through ReadChoice and colours through ReadColor, which also apply the defaults of optional
 * keys.
 */
#include "scene/animals/AnimalEntryReader.h"

#include <algorithm>

#include "platform/core/Quoted.h"
#include "scene/animals/AnimalNames.h"
#include "scene/animals/EnumNames.h"

namespace scene {
namespace {

using engine::Quoted;

// "#RRGGBB" to a colour; anything else is nothing.
std::optional<engine::Color> ParseHexColor(const std::string& text) {
    // Exactly six digits must follow the '#', so "#FFF" and forms with an alpha pair are refused
    // and rgb cannot outgrow 24 bits.
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    uint32_t rgb = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        // Each digit moves the earlier ones up by four bits: "#FF8000" runs 15, 255, 4088, 65408,
        // 1046528, 16744448, which is 0xFF8000.
        rgb = rgb * 16 + static_cast<uint32_t>(digit);
    }
    return engine::Color::FromHex(rgb);
}

engine::Color Darker(engine::Color c) { return {c.r * 0.62f, c.g * 0.62f, c.b * 0.62f, c.a}; }

}  // namespace

AnimalEntryReader::AnimalEntryReader(engine::ContentReader& reader, std::vector<engine::ContentError>& errors,
                                     Pointer at)
    : reader_(reader), errors_(errors), at_(std::move(at)) {}

std::optional<AnimalDef> AnimalEntryReader::Read() {
    // The list may already hold problems from elsewhere, so the test at the end is whether it
    // grew, not whether it is empty.
    const std::size_t before = errors_.size();
    if (!reader_.RequireObject(at_)) return std::nullopt;
    reader_.RejectUnknownKeys(at_, {"name", "displayName", "animalType", "animalGroup", "unlockCost", "ability",
                                    "destroyer", "speed", "jump", "goods", "look"});
    AnimalDef def;
    def.line = reader_.Content().LineOf(at_);
    ReadIdentity(def);
    ReadRunner(def);
    ReadGoods(def);
    ReadLook(def.look);
    // All sections run before this test, so one pass can report several problems of an entry. It
    // also keeps filler values from leaving with a def whose errors were reported.
    if (errors_.size() != before) return std::nullopt;
    return def;
}

void AnimalEntryReader::ReadIdentity(AnimalDef& def) {
    def.name = reader_.GetString(at_, "name").value_or("");
    if (reader_.Find(at_ / "name") && def.name.empty()) reader_.Error(at_ / "name", "\"name\" must not be empty");
    def.displayName = reader_.GetString(at_, "displayName").value_or("");
    if (reader_.Find(at_ / "displayName") && def.displayName.empty())
        reader_.Error(at_ / "displayName", "\"displayName\" must not be empty");
    const auto type = reader_.GetString(at_, "animalType");
    if (type) {
        const auto value = AnimalValueOf(*type);
        if (!value) reader_.Error(at_ / "animalType", "unknown animal " + Quoted(*type));
        // The filler 0 lies outside the roster's 1 to 86; the error just added makes Read drop the
        // entry.
        def.animalType = value.value_or(0);
    }
    def.animalGroup = static_cast<int>(reader_.GetInt(at_, "animalGroup", 0, kAnimalGroupCount - 1).value_or(0));
    def.unlockCost = static_cast<int>(reader_.GetInt(at_, "unlockCost", 0, kMaxCost).value_or(0));
}

void AnimalEntryReader::ReadRunner(AnimalDef& def) {
    def.ability = ReadChoice<game::Player::MyCharacter>(at_, "ability", kAbilityNames);
    def.destroyer = ReadChoice<DestroyerKind>(at_, "destroyer", kDestroyerNames, DestroyerKind::None);
    // Only a smash switches the pig's destroyer on, and a smash breaks nothing without one.
    const bool smashes = def.ability == game::Player::MyCharacter::Pig;
    // The two tests tie ability and destroyer together in both directions: "Pig" with "Goat" or
    // "None" fails here, "Chicken" with "Pig" fails below, and "Chicken" with "Goat" passes both.
    if (smashes && def.destroyer != DestroyerKind::Pig)
        reader_.Error(at_ / "ability", "an animal with the ability \"Pig\" smashes and needs \"destroyer\": \"Pig\"");
    if (!smashes && def.destroyer == DestroyerKind::Pig)
        reader_.Error(at_ / "destroyer",
                      "a pig destroyer is only switched on by a smash: it needs the ability \"Pig\"");
    def.speed = static_cast<float>(reader_.GetNumber(at_, "speed", kMinSpeed, kMaxSpeed).value_or(kMinSpeed));
    def.jump = static_cast<float>(reader_.GetNumber(at_, "jump", kMinJump, kMaxJump).value_or(kMinJump));
}

void AnimalEntryReader::ReadGoods(AnimalDef& def) {
    const Pointer at = at_ / "goods";
    if (!reader_.RequireFields(at_, {"goods"}) || !reader_.RequireObject(at)) return;
    reader_.RejectUnknownKeys(at, {"normal", "gold"});
    // Gold is read even when normal failed, so problems in both items show up in one run.
    if (auto normal = ReadGoodsItem(at / "normal")) def.normalGoods = *normal;
    if (auto gold = ReadGoodsItem(at / "gold")) def.goldGoods = *gold;
}

std::optional<GoodsDef> AnimalEntryReader::ReadGoodsItem(const Pointer& at) {
    if (!reader_.Find(at)) {
        // A missing key has no place of its own in the document, so the error points at the
        // enclosing object and names the last part of the path, such as "gold".
        reader_.Error(at.parent_pointer(), "missing key " + Quoted(at.back()));
        return std::nullopt;
    }
    if (!reader_.RequireObject(at)) return std::nullopt;
    reader_.RejectUnknownKeys(at, {"name", "shape", "color"});
    GoodsDef goods;
    goods.name = reader_.GetString(at, "name").value_or("");
    goods.shape = ReadChoice<GoodsShape>(at, "shape", kGoodsShapeNames);
    goods.color = ReadColor(at, "color").value_or(engine::Color{});
    return goods;
}

void AnimalEntryReader::ReadLook(AnimalLook& look) {
    const Pointer at = at_ / "look";
    if (!reader_.RequireFields(at_, {"look"}) || !reader_.RequireObject(at)) return;
    reader_.RejectUnknownKeys(
        at, {"body", "size", "coat", "bodyColor", "bellyColor", "accentColor", "headColor", "limbColor", "patternColor",
             "accessoryColor", "ears", "horns", "face", "tail", "pattern", "eyes", "accessories", "alpha"});
    look.body = ReadChoice<BodyShape>(at, "body", kBodyShapeNames);
    look.size = static_cast<float>(reader_.GetNumber(at, "size", 0.6, 1.15, 1.0).value_or(1.0));
    look.coat = ReadChoice<Coat>(at, "coat", kCoatNames, Coat::Plain);
    look.alpha = static_cast<float>(reader_.GetNumber(at, "alpha", 0.3, 1.0, 1.0).value_or(1.0));
    // Colours that are left out take their default from the body colour, so bodyColor has to be
    // read before the head, limb and pattern colours.
    ReadLookColors(at, look);
    ReadLookParts(at, look);
    ReadAccessories(at, look);
}

void AnimalEntryReader::ReadLookColors(const Pointer& at, AnimalLook& look) {
    look.bodyColor = ReadColor(at, "bodyColor").value_or(engine::Color{});
    look.bellyColor = ReadColor(at, "bellyColor").value_or(engine::Color{});
    look.accentColor = ReadColor(at, "accentColor").value_or(engine::Color{});
    look.headColor = ReadColor(at, "headColor", look.bodyColor).value_or(look.bodyColor);
    look.limbColor = ReadColor(at, "limbColor", look.bodyColor).value_or(look.bodyColor);
    // The default marking colour is the body colour with each channel times 0.62, so 0.5 becomes
    // 0.31; alpha is kept.
    look.patternColor = ReadColor(at, "patternColor", Darker(look.bodyColor)).value_or(look.bodyColor);
    const engine::Color red = engine::Color::FromHex(0xE53935);
    look.accessoryColor = ReadColor(at, "accessoryColor", red).value_or(red);
}

void AnimalEntryReader::ReadLookParts(const Pointer& at, AnimalLook& look) {
    // Unlike coat, none of these choices passes a fallback, so no default name is handed on for a
    // key that is left out.
    look.ears = ReadChoice<EarKind>(at, "ears", kEarNames);
    look.horns = ReadChoice<HornKind>(at, "horns", kHornNames);
    look.face = ReadChoice<FaceKind>(at, "face", kFaceNames);
    look.tail = ReadChoice<TailKind>(at, "tail", kTailNames);
    look.pattern = ReadChoice<PatternKind>(at, "pattern", kPatternNames);
    look.eyes = ReadChoice<EyeKind>(at, "eyes", kEyeNames);
}

void AnimalEntryReader::ReadAccessories(const Pointer& at, AnimalLook& look) {
    const Pointer listAt = at / "accessories";
    if (!reader_.RequireFields(at, {"accessories"})) return;
    const nlohmann::json* list = reader_.RequireArray(listAt);
    if (!list) return;
    // Five pass and six are reported, but the loop still runs over the whole list to find bad
    // names and repeats in it.
    if (list->size() > static_cast<std::size_t>(kMaxAccessories))
        reader_.Error(listAt, "at most " + std::to_string(kMaxAccessories) + " accessories");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& item = (*list)[i];
        // The type is tested first because get<std::string>() throws on other types. An item such
        // as 7 becomes an empty name, which is not in the table, and the message shows it through
        // dump().
        const auto name = item.is_string() ? item.get<std::string>() : std::string();
        const auto accessory = EnumFromName<Accessory>(kAccessoryNames, name);
        if (!accessory) {
            reader_.Error(listAt / i, "unknown accessory " + Quoted(item.is_string() ? name : item.dump()) +
                                          " (allowed: " + JoinEnumNames(kAccessoryNames) + ")");
            continue;
        }
        // Has sees only the items pushed so far, so in "hat", "bow", "hat" the error lands on the
        // third. Pushing in list order keeps the drawing order.
        if (look.Has(*accessory)) reader_.Error(listAt / i, "accessory " + Quoted(name) + " is listed twice");
        look.accessories.push_back(*accessory);
    }
}

std::optional<engine::Color> AnimalEntryReader::ReadColor(const Pointer& object, const std::string& key,
                                                          std::optional<engine::Color> fallback) {
    const auto text = reader_.GetString(object, key, fallback ? std::optional<std::string>("") : std::nullopt);
    if (!text) return std::nullopt;
    // Empty text alone does not prove the key is absent, since content could hold an empty string.
    // Find tells the two apart: an absent key gets the fallback, a written empty string goes on to
    // the parser and is reported.
    if (fallback && text->empty() && !reader_.Find(object / key)) return fallback;
    const auto color = ParseHexColor(*text);
    if (!color) reader_.Error(object / key, Quoted(key) + " must be a colour like \"#A1B2C3\"");
    return color;
}

// Reads a name and maps it to the enum value at the same index of the table. A fallback travels as
// its name, so Coat::Plain goes in as "plain" and comes back as value 0. On failure the result is
// the fallback, or value 0 without one, which must therefore exist in each enum used here.
template <typename E, std::size_t N>
E AnimalEntryReader::ReadChoice(const Pointer& object, const std::string& key,
                                const std::array<std::string_view, N>& names, std::optional<E> fallback) {
    const auto text = reader_.GetString(
        object, key, fallback ? std::optional<std::string>(EnumName(names, *fallback)) : std::nullopt);
    if (!text) return fallback.value_or(static_cast<E>(0));
    const auto value = EnumFromName<E>(names, *text);
    if (value) return *value;
    reader_.Error(object / key,
                  Quoted(key) + " must be one of " + JoinEnumNames(names) + " (found " + Quoted(*text) + ")");
    return fallback.value_or(static_cast<E>(0));
}

}  // namespace scene
