/*
 * Turns a recorded session into one line of JSON and back. Writing starts in ToText, which builds
 * each part with its own helper, and Write puts the result on disk; reading goes from Read through
 * a size-limited load into Parse, then FromJson and its per-part readers. The helpers reject a bad
 * value by throwing a FieldError, which ToText and Parse catch and turn into the error text for
 * the caller. Frames and inputs are positional arrays, so the writing and reading helpers must
 * agree on the order of their parts.
 */
#include "app/ReplayFile.h"

#include <cfloat>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/ReplayFields.h"
#include "platform/core/BoundedFile.h"
#include "platform/core/PrivateFile.h"

namespace app {

namespace {

using nlohmann::json;
using namespace replay_fields;

// The numbers the file's enumerations may hold (new keys go last, so the last one bounds them).
constexpr int64_t kLastKey = static_cast<int64_t>(engine::Key::GamepadRight);
constexpr int64_t kLastEvent = static_cast<int64_t>(engine::AppEvent::Quit);

// A number a float holds: beyond its range it would become infinity, which JSON cannot write back.
float Float(const json& value, const std::string& field) {
    // The range is checked on the double, before the cast, because casting a value beyond float
    // range is undefined. 1e39 is finite as a double but above FLT_MAX (about 3.4e38), so it is
    // refused; a number written as an integer passes too.
    if (value.is_number()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && std::fabs(d) <= FLT_MAX) return static_cast<float>(d);
    }
    throw FieldError{field, "must be a number within float range, found " + Shown(value)};
}

int IntValue(const json& value, const std::string& field) {
    // Using int's own limits as the bounds means the cast cannot lose anything: 2147483648 is
    // refused, not wrapped.
    return static_cast<int>(Integer(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), field));
}

// The JSON library writes NaN and infinity as null, which Float would refuse on reading. Throwing
// here reports the problem while the session is being written.
void RequireWritable(float number, const std::string& field) {
    if (!std::isfinite(number)) throw FieldError{field, "holds " + std::to_string(number) + ", which JSON cannot hold"};
}

json SaveToJson(const std::vector<engine::PrefEntry>& save) {
    json out = json::array();
    for (size_t i = 0; i < save.size(); ++i) {
        const engine::PrefEntry& e = save[i];
        json entry{{"key", e.key}, {"type", static_cast<int>(e.type)}};
        // Only the member matching the type is written, under the same key for each type, so the
        // reader must know the type before it can read the value.
        if (e.type == engine::PrefEntry::Type::Int) entry["value"] = e.intValue;
        if (e.type == engine::PrefEntry::Type::Float) {
            RequireWritable(e.floatValue, Indexed("save", i) + ".value");
            entry["value"] = e.floatValue;
        }
        if (e.type == engine::PrefEntry::Type::String) entry["value"] = e.stringValue;
        out.push_back(std::move(entry));
    }
    return out;
}

engine::PrefEntry SaveEntryFromJson(const json& in, const std::string& field) {
    if (!in.is_object()) throw FieldError{field, "must be an object, found " + Shown(in)};
    engine::PrefEntry e;
    e.key = Text(Member(in, "key", field + ".key"), field + ".key");
    // The number is bounded before it becomes an enumerator; this relies on Int being the first
    // type and String the last.
    e.type = static_cast<engine::PrefEntry::Type>(
        Integer(Member(in, "type", field + ".type"), static_cast<int64_t>(engine::PrefEntry::Type::Int),
                static_cast<int64_t>(engine::PrefEntry::Type::String), field + ".type"));
    const std::string valueField = field + ".value";
    const json& value = Member(in, "value", valueField);
    if (e.type == engine::PrefEntry::Type::Int) e.intValue = IntValue(value, valueField);
    if (e.type == engine::PrefEntry::Type::Float) e.floatValue = Float(value, valueField);
    if (e.type == engine::PrefEntry::Type::String) e.stringValue = Text(value, valueField);
    return e;
}

std::vector<engine::PrefEntry> SaveFromJson(const json& in) {
    std::vector<engine::PrefEntry> save;
    // List runs in the loop condition, so a value that is not an array is refused before the first
    // index, and an empty array simply gives an empty save.
    for (size_t i = 0; i < List(in, "save").size(); ++i) save.push_back(SaveEntryFromJson(in[i], Indexed("save", i)));
    return save;
}

std::vector<std::string> LinesFromJson(const json& in, const std::string& field) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < List(in, field).size(); ++i) lines.push_back(Text(in[i], Indexed(field, i)));
    return lines;
}

// A frame is a small array: [delta, inputs, events, repeat], inputs as [kind, x, y, key]; a run of
// equal frames with nothing in them (every headless frame without a window) is one entry.
json FrameToJson(const ReplayFrame& frame, const std::string& field) {
    RequireWritable(frame.delta, field + ".delta");
    json inputs = json::array();
    for (const engine::InputWrite& i : frame.inputs) {
        RequireWritable(i.position.x, field + ".inputs");
        RequireWritable(i.position.y, field + ".inputs");
        inputs.push_back({static_cast<int>(i.kind), i.position.x, i.position.y, static_cast<int>(i.key)});
    }
    json events = json::array();
    for (engine::AppEvent e : frame.events) events.push_back(static_cast<int>(e));
    // FrameFromJson reads these by position, and ToText adds to the repeat at index 3, so a change
    // of order must be made in all three places.
    return json::array({frame.delta, std::move(inputs), std::move(events), frame.repeat});
}

bool Empty(const ReplayFrame& frame) { return frame.inputs.empty() && frame.events.empty(); }

engine::InputWrite InputFromJson(const json& in, const std::string& field) {
    // The length is checked first because indexing a const JSON array past its end is undefined.
    Tuple(in, 4, field);
    const auto kind = Integer(in[0], static_cast<int64_t>(engine::InputWrite::Kind::PointerDown),
                              static_cast<int64_t>(engine::InputWrite::Kind::KeyUp), field + ".kind");
    return {static_cast<engine::InputWrite::Kind>(kind),
            {Float(in[1], field + ".x"), Float(in[2], field + ".y")},
            static_cast<engine::Key>(Integer(in[3], 0, kLastKey, field + ".key"))};
}

FieldError TooLong(const std::string& field) {
    return {field, "makes the session longer than " + std::to_string(ReplayFile::kMostFrames) + " frames"};
}

// `framesSoFar` is how many frames the entries before this one hold.
ReplayFrame FrameFromJson(const json& in, const std::string& field, size_t framesSoFar) {
    Tuple(in, 4, field);
    ReplayFrame frame;
    frame.delta = Float(in[0], field + ".delta");
    const json& inputs = List(in[1], field + ".inputs");
    for (size_t i = 0; i < inputs.size(); ++i)
        frame.inputs.push_back(InputFromJson(inputs[i], Indexed(field + ".inputs", i)));
    const json& events = List(in[2], field + ".events");
    for (size_t i = 0; i < events.size(); ++i)
        frame.events.push_back(
            static_cast<engine::AppEvent>(Integer(events[i], 0, kLastEvent, Indexed(field + ".events", i))));
    frame.repeat = static_cast<size_t>(Unsigned(in[3], ReplayFile::kMostFrames, field + ".repeat"));
    // Playback takes one off the repeat when it starts an entry, so a zero would wrap around to a
    // huge count.
    if (frame.repeat == 0) throw FieldError{field + ".repeat", "must be at least 1"};
    // Compared by subtraction against what is left. The total so far never passes kMostFrames, as
    // each accepted entry was held to the same test, so this cannot wrap. With 9,999,990 frames
    // before it, a repeat of 10 is accepted and 11 is refused.
    if (frame.repeat > ReplayFile::kMostFrames - framesSoFar) throw TooLong(field + ".repeat");
    return frame;
}

std::vector<ReplayFrame> FramesFromJson(const json& in) {
    std::vector<ReplayFrame> frames;
    // Counts frames, not entries, so that the session limit holds even when a few entries with
    // large repeats make up the whole file.
    size_t count = 0;
    for (size_t i = 0; i < List(in, "frames").size(); ++i) {
        frames.push_back(FrameFromJson(in[i], Indexed("frames", i), count));
        count += frames.back().repeat;
    }
    return frames;
}

ReplayFile FromJson(const json& in) {
    if (!in.is_object() || !in.contains("format"))
        throw FieldError{"format", "missing; the file is JSON but not a replay"};
    const json& format = in.at("format");
    // Checked before the other fields, so a file of another format is refused for that and not for
    // some field it lacks. The number must be written as an integer: 1.0 is refused here, though
    // Unsigned and Integer accept it.
    if (!format.is_number_integer() || format.get<int64_t>() != ReplayFile::kFormat)
        throw FieldError{"format", "this game plays replays of format " + std::to_string(ReplayFile::kFormat) +
                                       ", the file is of format " + Shown(format)};
    ReplayFile replay;
    replay.contentVersion = Text(Member(in, "contentVersion", "contentVersion"), "contentVersion");
    replay.seed = Unsigned(Member(in, "seed", "seed"), std::numeric_limits<uint64_t>::max(), "seed");
    replay.headless = Flag(Member(in, "headless", "headless"), "headless");
    replay.autoplay = Flag(Member(in, "autoplay", "autoplay"), "autoplay");
    replay.scriptName = Text(Member(in, "scriptName", "scriptName"), "scriptName");
    replay.scriptText = Text(Member(in, "scriptText", "scriptText"), "scriptText");
    replay.startTime = Text(Member(in, "startTime", "startTime"), "startTime");
    replay.save = SaveFromJson(Member(in, "save", "save"));
    replay.startLog = LinesFromJson(Member(in, "startLog", "startLog"), "startLog");
    replay.frames = FramesFromJson(Member(in, "frames", "frames"));
    // Written only by a daily run's recording; older files have none.
    if (in.contains("startsDailyRun")) replay.startsDailyRun = Flag(in.at("startsDailyRun"), "startsDailyRun");
    return replay;
}

std::string Refusal(const std::string& path, const std::string& what) { return "replay:" + path + ": " + what; }

}  // namespace

size_t ReplayFile::FrameCount() const {
    size_t count = 0;
    // Entries repeating 1, 600 and 1 times make 602 frames.
    for (const ReplayFrame& frame : frames) count += frame.repeat;
    return count;
}

std::optional<std::string> ReplayFile::ToText(const std::string& path, std::string& error) const {
    try {
        json frameList = json::array();
        for (size_t i = 0; i < frames.size(); ++i) {
            // Neighbouring frames merge when both are empty and equally long, so repeats of 1, 5
            // and 1 become one entry of 7. The previous frame is always part of the last entry
            // written, and testing the list for empty first keeps i - 1 valid. A NaN length never
            // equals itself, so it still reaches FrameToJson and is refused there.
            const bool repeats = !frameList.empty() && Empty(frames[i]) && Empty(frames[i - 1]) &&
                                 frames[i].delta == frames[i - 1].delta;
            if (repeats)
                frameList.back()[3] = frameList.back()[3].get<uint64_t>() + frames[i].repeat;
            else
                frameList.push_back(FrameToJson(frames[i], Indexed("frames", i)));
        }
        json out{{"format", kFormat},
                 {"contentVersion", contentVersion},
                 {"seed", seed},
                 {"headless", headless},
                 {"autoplay", autoplay},
                 {"scriptName", scriptName},
                 {"scriptText", scriptText},
                 {"startTime", startTime},
                 {"save", SaveToJson(save)},
                 {"startLog", startLog},
                 {"frames", std::move(frameList)}};
        // Left out when false; FromJson then keeps the field's default, which is also false.
        if (startsDailyRun) out["startsDailyRun"] = true;
        return out.dump() + "\n";
    } catch (const FieldError& e) {
        error = Refusal(path, e.field + ": " + e.reason);
        return std::nullopt;
    } catch (const json::type_error&) {
        // dump() throws this type error when a string holds invalid UTF-8, for example in the
        // script text or a save entry.
        error = Refusal(path, "the session holds text that is not UTF-8, which JSON cannot hold");
        return std::nullopt;
    }
}

std::optional<std::string> ReplayFile::Write(const std::string& path) const {
    std::string error;
    const std::optional<std::string> text = ToText(path, error);
    // The text is complete before the file is opened, so a session that cannot be written leaves
    // an existing file at this path untouched.
    if (!text) return error;
    std::ofstream file = engine::OpenPrivateOutput(path, std::ios::binary);
    file << *text;
    // Closing flushes the buffered text, so the stream is tested only afterwards; a failed open,
    // write or flush all show up in that one test.
    file.close();
    if (!file) return "could not write the replay " + path;
    return std::nullopt;
}

std::optional<ReplayFile> ReplayFile::Read(const std::string& path, std::string& error) {
    std::string reason;
    const std::optional<std::string> text = engine::ReadBoundedFile(path, kMostBytes, "a replay", reason);
    if (!text) {
        error = Refusal(path, reason);
        return std::nullopt;
    }
    return Parse(*text, path, error);
}

std::optional<ReplayFile> ReplayFile::Parse(std::string_view text, const std::string& path, std::string& error) {
    json in;
    try {
        in = json::parse(text);
    } catch (const json::parse_error& e) {
        // This handler must stay ahead of the next one, since parse_error derives from
        // json::exception.
        error = Refusal(path, "the file is not JSON (a syntax error at byte " + std::to_string(e.byte) + ")");
        return std::nullopt;
    } catch (const json::exception&) {
        // Reached by well-formed JSON whose number overflows a double, such as 1e999.
        error = Refusal(path, "the file holds a number too large for any field");
        return std::nullopt;
    }
    try {
        return FromJson(in);
    } catch (const FieldError& e) {
        error = Refusal(path, e.field + ": " + e.reason);
        return std::nullopt;
    }
}

}  // namespace app
